/*
 * Text primitives built on the text library, which supplies character counting, cutting, UTF-8
 * decoding and the code-page tables. On top of it come blank padding, repetition, whole-string
 * Windows-1252 conversion, byte-order comparison and integer parsing. The functions keep no state
 * of their own, and bad numbers are reported through a result or an exception.
 */
#include "core/texto.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

#include "text/text.h"

namespace talix {

int ancho(std::string_view s) {
    return text::length(s);
}

std::string corta(std::string_view s, int n) {
    return text::cut(s, n);
}

std::string sin_primeros(std::string_view s, int n) {
    return text::after(s, n);
}

std::string blancos(int n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

std::string repite(std::string_view s, int veces) {
    std::string t;
    if (veces > 0) t.reserve(s.size() * static_cast<std::size_t>(veces));
    for (int i = 0; i < veces; ++i) t += s;
    return t;
}

// One string built in place: the sheet pads every field of every line.
std::string alinea_izquierda(std::string_view s, int w) {
    // Blanks are counted in characters but the buffer is reserved in bytes: "ñu" in w = 5 has 2
    // characters and 3 bytes, so 3 blanks are added and 6 bytes reserved.
    const int falta = std::max(0, w - ancho(s));
    std::string r;
    r.reserve(s.size() + static_cast<std::size_t>(falta));
    r.append(s);
    r.append(static_cast<std::size_t>(falta), ' ');
    return r;
}

std::string alinea_derecha(std::string_view s, int w) {
    const int falta = std::max(0, w - ancho(s));
    std::string r;
    r.reserve(s.size() + static_cast<std::size_t>(falta));
    r.append(static_cast<std::size_t>(falta), ' ');
    r.append(s);
    return r;
}

std::string sin_blancos(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

std::u32string a_puntos_codigo(std::string_view s) {
    return text::decode(s);
}

std::string de_puntos_codigo(std::u32string_view s) {
    return text::encode(s);
}

bool representable_cp1252(char32_t c) {
    return text::inCp1252(c);
}

std::string a_cp1252(std::string_view utf8) {
    std::string r;
    // The loop has no step of its own: text::next moves i past the character it reads.
    for (std::size_t i = 0; i < utf8.size();) {
        int b = text::toCp1252(text::next(utf8, i));
        r += static_cast<char>(b < 0 ? '?' : b);
    }
    return r;
}

std::string de_cp1252(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // ASCII bytes are the same in UTF-8. Higher ones take two or three bytes, so the result
        // can outgrow the reserve.
        if (u < 0x80)
            r += b;
        else
            text::append(r, text::fromCp1252(u));
    }
    return r;
}

std::strong_ordering compara_cp1252(std::string_view a, std::string_view b) {
    std::string x = a_cp1252(a), y = a_cp1252(b);
    // Compared as unsigned bytes, because a signed char would make 0xE9 negative and sort it
    // before "a".
    auto ux = reinterpret_cast<const unsigned char*>(x.data());
    auto uy = reinterpret_cast<const unsigned char*>(y.data());
    return std::lexicographical_compare_three_way(ux, ux + x.size(), uy, uy + y.size());
}

Conversion val_entero(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    }
    // Catches texts without digits, such as "", "-" and "$".
    if (i >= s.size()) return {};
    long long v = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        int d = c >= '0' && c <= '9'                 ? c - '0'
                : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
        if (d < 0) return {};
        v = v * base + d;
        // Checking after each digit keeps the next multiplication from overflowing. The extra 1
        // lets "-2147483648" through; without the minus sign, the range test below refuses it.
        if (v > static_cast<long long>(INT_MAX) + 1) return {};
    }
    if (negativo) v = -v;
    if (v > INT_MAX || v < INT_MIN) return {};
    return {static_cast<int>(v), true};
}

int entero_de_texto(std::string_view s) {
    Conversion c = val_entero(s);
    if (!c.ok) throw std::invalid_argument("'" + std::string(s) + "' is not a valid integer value");
    return c.valor;
}

std::string texto_entero(long long v) {
    return std::to_string(v);
}

} // namespace talix
