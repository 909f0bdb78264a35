#pragma once
// Text helpers private to the library (the library depends on nothing of the game's core).
#include <string>
#include <string_view>

namespace ui::detail {

// Code points of a UTF-8 text; a malformed byte gives U+FFFD.
std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);
std::string encode(char32_t c);
// Number of characters.
int length(std::string_view s);
// The first n characters.
std::string cut(std::string_view s, int n);
// The Windows-1252 byte of a character, or -1 when the code page cannot hold it.
int cp1252Byte(char32_t c);
// What can be typed into a text: a character Windows-1252 holds that is no control character.
bool typeable(char32_t c);
// The text without the characters that cannot be typed.
std::string keepTypeable(std::string_view s);

} // namespace ui::detail
