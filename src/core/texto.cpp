#include "core/texto.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

namespace talix {

namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their own number.
constexpr std::array<char32_t, 32> kAltos = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t de_byte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kAltos[b - 0x80];
    return b;
}

int a_byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kAltos[i] == c) return 0x80 + i;
    return -1;
}

// Decodes one character at s[i], advancing i; malformed input gives U+FFFD and one byte.
char32_t siguiente(std::string_view s, std::size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += len;
    return c;
}

void anade(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Base letter of a Latin-1 accented letter, lower case, for the alphabetical order.
char32_t base_minuscula(char32_t c) {
    static const std::u32string_view con = U"ÀÁÂÃÄÅàáâãäåÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÕÖØòóôõöøÙÚÛÜùúûüÝýÿÇçÑñŠšŽžŸ";
    static const std::u32string_view sin = U"aaaaaaaaaaaaeeeeeeeeiiiiiiiioooooooooooouuuuuuuuyyyccnnsszzy";
    auto p = con.find(c);
    if (p != std::u32string_view::npos) return sin[p];
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    return c;
}

} // namespace

int ancho(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size();) {
        siguiente(s, i);
        ++n;
    }
    return n;
}

std::string corta(std::string_view s, int n) {
    if (n <= 0) return {};
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) siguiente(s, i);
    return std::string(s.substr(0, i));
}

std::string sin_primeros(std::string_view s, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) siguiente(s, i);
    return std::string(s.substr(i));
}

std::string blancos(int n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

// One string built in place: the sheet pads every field of every line.
std::string alinea_izquierda(std::string_view s, int w) {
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
    std::u32string r;
    for (std::size_t i = 0; i < s.size();) r += siguiente(s, i);
    return r;
}

std::string de_puntos_codigo(std::u32string_view s) {
    std::string r;
    for (char32_t c : s) anade(r, c);
    return r;
}

bool representable_cp1252(char32_t c) {
    return a_byte(c) >= 0;
}

std::string a_cp1252(std::string_view utf8) {
    std::string r;
    for (std::size_t i = 0; i < utf8.size();) {
        int b = a_byte(siguiente(utf8, i));
        r += static_cast<char>(b < 0 ? '?' : b);
    }
    return r;
}

std::string de_cp1252(std::string_view bytes) {
    std::string r;
    for (char b : bytes) anade(r, de_byte(static_cast<unsigned char>(b)));
    return r;
}

std::strong_ordering compara_cp1252(std::string_view a, std::string_view b) {
    std::string x = a_cp1252(a), y = a_cp1252(b);
    auto ux = reinterpret_cast<const unsigned char*>(x.data());
    auto uy = reinterpret_cast<const unsigned char*>(y.data());
    return std::lexicographical_compare_three_way(ux, ux + x.size(), uy, uy + y.size());
}

bool antes_alfabetico(std::string_view a, std::string_view b) {
    std::u32string x = a_puntos_codigo(a), y = a_puntos_codigo(b);
    std::u32string bx, by;
    for (char32_t c : x) bx += base_minuscula(c);
    for (char32_t c : y) by += base_minuscula(c);
    if (bx != by) return bx < by;
    return compara_cp1252(a, b) < 0; // same letters: a stable, exact tie-break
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
