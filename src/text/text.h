#pragma once
// Text below every other layer: UTF-8 decoding and encoding, the Windows-1252 code page and
// character counts. Texts are UTF-8 in memory; widths and cuts count characters, never bytes.
#include <string>
#include <string_view>

namespace text {

// Decodes the character at s[i] and advances i past it; a malformed sequence gives U+FFFD and
// advances one byte.
char32_t next(std::string_view s, std::size_t& i);
// Appends the UTF-8 encoding of c.
void append(std::string& out, char32_t c);
// Writes the UTF-8 encoding of c (at most four bytes) at out; returns the end of what it wrote.
char* encodeTo(char* out, char32_t c);

// Every character of a UTF-8 text as a code point.
std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);
std::string encode(char32_t c);

// Number of characters.
int length(std::string_view s);
// The first n characters (the whole text when it is shorter).
std::string cut(std::string_view s, int n);
// The text after its first n characters (empty when it is not longer).
std::string after(std::string_view s, int n);

// Windows-1252. Every byte 0..255 is one character: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so that
// every byte of a file survives a round trip.
char32_t fromCp1252(unsigned char b);
// The byte of a character, or -1 when the code page cannot hold it.
int toCp1252(char32_t c);
inline bool inCp1252(char32_t c) {
    return toCp1252(c) >= 0;
}
// What a person may type into a text: a character the code page holds that is not a control
// character.
inline bool typable(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F) && inCp1252(c);
}
// The text with only the characters a person may type.
std::string keepTypable(std::string_view s);

// The alphabetical order of sorted lists: case-insensitive, accented letters beside their base
// letter; texts of the same letters keep a fixed order by their Windows-1252 bytes.
bool alphabeticalLess(std::string_view a, std::string_view b);
// The letter a character stands for in that order: lower case, without its accent ('É' gives 'e').
char32_t baseLetter(char32_t c);
// The collation key of a text: its letters as baseLetter gives them, in UTF-8. The bytes of two
// keys compare as the texts do in the alphabetical order, up to texts of the same letters.
// Written at out, which has room for three bytes per byte of the text (no character takes more)
// and seven more (the bytes past the end may be written too); returns the end.
char* writeCollationKey(char* out, std::string_view s);
std::string collationKey(std::string_view s);
// For texts of the same key: the order of their Windows-1252 bytes (characters the code page
// lacks after every byte).
bool codePageLess(std::string_view a, std::string_view b);

} // namespace text
