#pragma once
// Text helpers private to the library (the library depends on nothing of the game's core).
#include <string>
#include <string_view>

namespace ui::detail {

// Code points of a UTF-8 text; a malformed byte gives U+FFFD.
std::u32string decode(std::string_view s);
// The code point that starts at byte i (U+FFFD for a malformed byte); i moves past it.
char32_t next(std::string_view s, std::size_t& i);
// Appends the UTF-8 bytes of c.
void append(std::string& out, char32_t c);
// Writes the UTF-8 bytes of c (at most four) at out; returns the end of what it wrote.
char* encodeTo(char* out, char32_t c);
std::string encode(std::u32string_view s);
std::string encode(char32_t c);
// Number of characters.
int length(std::string_view s);
// The first n characters.
std::string cut(std::string_view s, int n);
// The Windows-1252 byte of a character, or -1 when the code page cannot hold it.
int cp1252Byte(char32_t c);

} // namespace ui::detail
