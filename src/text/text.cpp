/*
 * Reads and writes UTF-8, maps characters to and from Windows-1252, and puts texts in alphabetical
 * order. next decodes one character and moves the caller's index, and decoding, counting, cutting
 * and filtering are loops over it; encodeTo is the counterpart that writes. Sorting turns a text
 * into a key through a table of base letters built at compile time, and falls back on code page
 * bytes when two keys are equal. Nothing is kept between calls: the tables are constants.
 */
#include "text/text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace text {

namespace {

// Code points of the bytes 0x80..0x9F.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// The caller must make sure that i is below s.size(), since the first byte is read unchecked. The
// lead byte gives the length and its low bits, then each further byte adds six: C3 A9 gives 3,
// then 3 << 6 | 0x29 = 0xE9.
char32_t next(std::string_view s, std::size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    // Length 0 is a byte that cannot start a character. It and a sequence cut off by the end of
    // the text still use up one byte, so the loops over next always finish.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is given up, because the byte that broke the sequence may start a
        // character itself: C3 41 gives U+FFFD and then 'A'.
        if ((b >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += len;
    return c;
}

// The caller provides the room; no terminator is written. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
char* encodeTo(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(encodeTo(bytes, c) - bytes));
}

std::u32string decode(std::string_view s) {
    std::u32string r;
    for (std::size_t i = 0; i < s.size();) r += next(s, i);
    return r;
}

std::string encode(std::u32string_view s) {
    std::string r;
    for (char32_t c : s) append(r, c);
    return r;
}

std::string encode(char32_t c) {
    std::string r;
    append(r, c);
    return r;
}

int length(std::string_view s) {
    int n = 0;
    // Each malformed byte counts as one character, in step with what decode returns.
    for (std::size_t i = 0; i < s.size(); ++n) next(s, i);
    return n;
}

namespace {

// Bytes taken by the first n characters.
std::size_t prefix(std::string_view s, int n) {
    // No character is shorter than a byte: n characters or more cover a text of n bytes.
    if (n >= 0 && s.size() <= static_cast<std::size_t>(n)) return s.size();
    // A negative n skips the loop and gives 0, so after returns the whole text for it.
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) next(s, i);
    return i;
}

} // namespace

std::string cut(std::string_view s, int n) {
    return n <= 0 ? std::string() : std::string(s.substr(0, prefix(s, n)));
}

std::string after(std::string_view s, int n) {
    // prefix never passes s.size(), so substr cannot throw here.
    return std::string(s.substr(prefix(s, n)));
}

char32_t fromCp1252(unsigned char b) {
    return b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : b;
}

int toCp1252(char32_t c) {
    // 0x80..0x9F must go through the table: 0x81 is found there as itself, while 0x80 gives -1
    // because that byte holds U+20AC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    return -1;
}

std::string keepTypable(std::string_view s) {
    std::string kept;
    for (std::size_t i = 0; i < s.size();) {
        // A malformed byte arrives as U+FFFD, which the code page lacks, so it is dropped too.
        char32_t c = next(s, i);
        if (typable(c)) append(kept, c);
    }
    return kept;
}

namespace {

// Base letters of the characters below U+0180, lower case: an accented letter of Latin-1 or
// Windows-1252 gives its letter, any other character itself.
constexpr std::array<char32_t, 0x180> kBaseLower = [] {
    std::array<char32_t, 0x180> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<char32_t>(i);
    for (char32_t u = U'A'; u <= U'Z'; ++u) t[u] = u - U'A' + U'a';
    constexpr std::u32string_view with = U"ÀÁÂÃÄÅàáâãäåÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÕÖØòóôõöøÙÚÛÜùúûüÝýÿÇçÑñŠšŽžŸ";
    constexpr std::u32string_view base = U"aaaaaaaaaaaaeeeeeeeeiiiiiiiioooooooooooouuuuuuuuyyyccnnsszzy";
    static_assert(with.size() == base.size());
    // The two strings pair up by position, so a letter added to one needs its base at the same
    // place in the other. The table must also reach past the highest letter listed.
    for (std::size_t i = 0; i < with.size(); ++i) t[with[i]] = base[i];
    return t;
}();

char32_t baseLower(char32_t c) {
    return c < kBaseLower.size() ? kBaseLower[c] : c;
}

// The byte of a character in the code page; characters it lacks after every byte.
int byteOf(char32_t c) {
    // Adding 0x100 puts a character without a byte above 0xFF, the largest value a real byte can
    // give.
    int b = toCp1252(c);
    return b < 0 ? 0x100 + static_cast<int>(c & 0xFFFF) : b;
}

} // namespace

char32_t baseLetter(char32_t c) {
    return baseLower(c);
}

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Eight ASCII bytes with their capitals made small letters (the bit that tells them apart set).
std::uint64_t lowerAscii(std::uint64_t w) {
    // Needs every byte below 0x80, so that no sum carries into its neighbour. 'A' + 0x3F = 0x80
    // sets the top bit, 'Z' + 0x25 = 0x7F does not yet, and '[' + 0x25 = 0x80 does. The top bit
    // left for capitals, shifted by two, is 0x20.
    const std::uint64_t from_a = (w + 0x3F3F3F3F3F3F3F3Fu) & kHighBits;
    const std::uint64_t past_z = (w + 0x2525252525252525u) & kHighBits;
    return w | (from_a & ~past_z) >> 2;
}

} // namespace

char* writeCollationKey(char* out, std::string_view s) {
    const char* p = s.data();
    const char* const end = p + s.size();
    while (p < end) {
        // Eight ASCII bytes at once; the last few of a text of eight or more from its last eight,
        // written as a whole word (zeros after them).
        std::uint64_t w;
        if (end - p >= 8) {
            std::memcpy(&w, p, 8);
            // With a non-ASCII byte among the eight, one character is handled below and the word
            // is tried again from the next one.
            if ((w & kHighBits) == 0) {
                w = lowerAscii(w);
                std::memcpy(out, &w, 8);
                out += 8;
                p += 8;
                continue;
            }
        } else if (std::endian::native == std::endian::little && s.size() >= 8) {
            // k is 1 to 7. The load reaches back over bytes already done, and in little-endian
            // order the right shift drops exactly those: for k = 3 it removes 40 bits. Eight bytes
            // are written but only k count, hence the spare seven in the buffer.
            const auto k = static_cast<unsigned>(end - p);
            std::memcpy(&w, end - 8, 8);
            w >>= 8 * (8 - k);
            if ((w & kHighBits) == 0) {
                w = lowerAscii(w);
                std::memcpy(out, &w, 8);
                return out + k;
            }
        }
        const auto b = static_cast<unsigned char>(*p);
        // Below 'A' the unsigned difference wraps to a huge number, so one comparison checks both
        // ends of the range.
        if (b < 0x80) {
            *out++ = static_cast<char>(b + (static_cast<unsigned>(b - 'A') < 26u ? 'a' - 'A' : 0));
            ++p;
        } else if ((b >> 5) == 6 && end - p >= 2 && (static_cast<unsigned char>(p[1]) >> 6) == 2) {
            // Two bytes: the accented letters and the rest of Latin-1 and Latin Extended.
            out = encodeTo(out, baseLower(static_cast<char32_t>((b & 0x1F) << 6 | (p[1] & 0x3F))));
            p += 2;
        } else {
            // Longer sequences and malformed bytes end up here. One malformed byte becomes U+FFFD,
            // three bytes long, which is what the buffer size must allow for.
            std::size_t i = static_cast<std::size_t>(p - s.data());
            out = encodeTo(out, baseLower(next(s, i)));
            p = s.data() + i;
        }
    }
    return out;
}

std::string collationKey(std::string_view s) {
    std::string key(3 * s.size() + 7, '\0');
    key.resize(static_cast<std::size_t>(writeCollationKey(key.data(), s) - key.data()));
    return key;
}

bool codePageLess(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int x = byteOf(next(a, i));
        const int y = byteOf(next(b, j));
        if (x != y) return x < y;
    }
    // When one text is the start of the other, the shorter comes first; equal texts give false, as
    // a sort needs.
    return i >= a.size() && j < b.size();
}

bool alphabeticalLess(std::string_view a, std::string_view b) {
    // "Été" and "ete" share the key "ete", so the bytes decide: 0x65 is below 0xC9 and "ete" comes
    // first.
    const int c = collationKey(a).compare(collationKey(b));
    return c != 0 ? c < 0 : codePageLess(a, b);
}

} // namespace text
