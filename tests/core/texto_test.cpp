/*
 * Checks the text helpers that count in characters although the strings hold UTF-8, where an
 * accented letter takes two bytes. It also checks the conversion to and from cp1252 and the
 * reading of integers. The three tests share no state.
 */
#include <gtest/gtest.h>

#include "core/texto.h"

using namespace talix;

// The first text has 30 characters in 31 bytes, so cutting by bytes would lose its last letter.
TEST(Texto, CortaYRellenaPorCaracteres) {
    struct Caso {
        const char* texto;
        int n;
        const char* cortado;
    } casos[] = {
        {"Sentir deformación de realidad", 30, "Sentir deformación de realidad"},
        {"Sentir deformación de realidad", 12, "Sentir defor"},
        {"Sentir deformación de realidad", 14, "Sentir deforma"},
        {"ñandú", 4, "ñand"},
        {"", 3, ""},
        {"abc", 0, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(corta(c.texto, c.n), c.cortado) << c.texto << " " << c.n;
    EXPECT_EQ(ancho("Sentir deformación de realidad"), 30);
    EXPECT_EQ(alinea_izquierda("Canalización", 14), "Canalización  ");
    EXPECT_EQ(alinea_derecha("ó", 3), "  ó");
    EXPECT_EQ(alinea_derecha("demasiado", 3), "demasiado");
    EXPECT_EQ(sin_primeros("LH2: Maestría élfica", 4), " Maestría élfica");
    EXPECT_EQ(sin_primeros("ñandú", 2), "ndú");
    // Dropping as many characters as there are, or more, leaves an empty text; a negative count
    // drops none.
    EXPECT_EQ(sin_primeros("ab", 2), "");
    EXPECT_EQ(sin_primeros("ab", 5), "");
    EXPECT_EQ(sin_primeros("ab", -1), "ab");
    Cadena<30> c = "Sentir deformación de realidad y más";
    EXPECT_EQ(c.str(), "Sentir deformación de realidad");
}

// Bytes that cp1252 leaves unassigned, such as 0x81, must survive the round trip too.
TEST(Texto, IdaYVueltaCp1252DeCadaByte) {
    for (int b = 0; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        std::string utf8 = de_cp1252(byte);
        EXPECT_EQ(a_cp1252(utf8), byte) << b;
    }
    EXPECT_EQ(a_cp1252("•"), "\x95");
    EXPECT_EQ(a_cp1252("ø"), "\xF8");
    EXPECT_EQ(de_cp1252("\x80"), "€");
    EXPECT_EQ(a_cp1252("日"), "?");
    EXPECT_FALSE(representable_cp1252(U'日'));
    // Both orders agree with the cp1252 byte values: 0x5A < 0x61 and 0x7A < 0xE1.
    EXPECT_TRUE(compara_cp1252("Z", "a") < 0);
    EXPECT_TRUE(compara_cp1252("z", "á") < 0);
}

// Leading blanks are accepted and trailing ones refused. A sign goes before the "$" of a
// hexadecimal number, so "-$10" is -16.
TEST(Texto, TextoAEntero) {
    struct Caso {
        const char* texto;
        bool ok;
        int valor;
    } casos[] = {
        {"12", true, 12},          {"  12", true, 12}, {" 7", true, 7},
        {"-5", true, -5},          {"+5", true, 5},    {"$1F", true, 31},
        {"-$10", true, -16},       {"007", true, 7},   {"12 ", false, 0},
        {"7 ", false, 0},          {"", false, 0},     {"  ", false, 0},
        {"-", false, 0},           {"+", false, 0},    {"1-2", false, 0},
        {"- 5", false, 0},         {"$", false, 0},    {"$G", false, 0},
        {"99999999999", false, 0},
    };
    for (const auto& c : casos) {
        Conversion r = val_entero(c.texto);
        EXPECT_EQ(r.ok, c.ok) << '"' << c.texto << '"';
        // A refused text must also leave valor at 0.
        EXPECT_EQ(r.valor, c.valor) << '"' << c.texto << '"';
        if (c.ok)
            EXPECT_EQ(entero_de_texto(c.texto), c.valor);
        else
            EXPECT_THROW(entero_de_texto(c.texto), std::invalid_argument);
    }
}
