#pragma once
// The characters the program's files can hold (Windows-1252): what a person may type into the
// boxes the front end shows itself (the input query).
#include <QString>

namespace qtui {

bool inCp1252(char32_t c);
// The text without the characters Windows-1252 cannot hold.
QString keepCp1252(const QString& text);

} // namespace qtui
