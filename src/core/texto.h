#pragma once
// Text helpers. Texts are UTF-8 in memory and always representable in Windows-1252; widths, cuts
// and padding count characters, never bytes. The character files and the cost table hold
// Windows-1252 bytes, converted at the file boundary only.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace talix {

// Number of characters of a UTF-8 text.
int ancho(std::string_view s);
// The first n characters (the whole text when it is shorter).
std::string corta(std::string_view s, int n);
// The text after its first n characters (empty when it is not longer).
std::string sin_primeros(std::string_view s, int n);
// Left-aligned in w: the text, then blanks up to w characters; a wider text is returned whole.
std::string alinea_izquierda(std::string_view s, int w);
// Right-aligned in w: blanks before the text up to w characters; a wider text is returned whole.
std::string alinea_derecha(std::string_view s, int w);
// n blanks.
std::string blancos(int n);
// The text `veces` times over.
std::string repite(std::string_view s, int veces);
// The text without any blank (' ').
std::string sin_blancos(std::string_view s);
// Every character of the text as a code point (invalid UTF-8 bytes come back as U+FFFD).
std::u32string a_puntos_codigo(std::string_view s);
std::string de_puntos_codigo(std::u32string_view s);

// Windows-1252. Every byte 0..255 maps to one character; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, so
// that every byte survives a round trip.
bool representable_cp1252(char32_t c);
// Encodes; a character Windows-1252 cannot hold becomes '?'.
std::string a_cp1252(std::string_view utf8);
std::string de_cp1252(std::string_view bytes);
// Order of two texts as their Windows-1252 bytes compare.
std::strong_ordering compara_cp1252(std::string_view a, std::string_view b);

// Text to integer. Leading blanks are skipped, then an optional sign and decimal digits, or "$"
// and hexadecimal digits; anything else (a trailing blank or the empty text included) is an error
// with the value 0. Values outside the 32-bit range are errors too.
struct Conversion {
    int valor = 0;
    bool ok = false;
};
Conversion val_entero(std::string_view s);
// The same conversion, throwing std::invalid_argument ("'x' is not a valid integer value").
int entero_de_texto(std::string_view s);

// Whole numbers with a leading "-".
std::string texto_entero(long long v);

// A string with a declared maximum of N characters: assignment cuts to N.
template <int N> class Cadena {
public:
    static constexpr int maximo = N;
    Cadena() = default;
    Cadena(std::string_view s) : s_(corta(s, N)) {}
    Cadena(const char* s) : s_(corta(s, N)) {}
    Cadena(const std::string& s) : s_(corta(s, N)) {}
    Cadena& operator=(std::string_view s) {
        s_ = corta(s, N);
        return *this;
    }
    Cadena& operator=(const std::string& s) { return *this = std::string_view(s); }
    // A text of N bytes or fewer holds at most N characters: it is taken over whole.
    Cadena& operator=(std::string&& s) {
        if (s.size() <= N)
            s_ = std::move(s);
        else
            s_ = corta(s, N);
        return *this;
    }
    Cadena& operator=(const char* s) { return *this = std::string_view(s); }

    const std::string& str() const { return s_; }
    operator const std::string&() const { return s_; }
    bool empty() const { return s_.empty(); }
    int longitud() const { return ancho(s_); }

    bool operator==(const Cadena&) const = default;
    friend bool operator==(const Cadena& a, std::string_view b) { return a.s_ == b; }

private:
    std::string s_;
};

} // namespace talix
