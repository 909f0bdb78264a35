/*
 * Checks UTF-8 text against the Windows-1252 code page, from single characters up to whole sort
 * keys. The first tests settle how characters are decoded, encoded and counted; the later ones
 * build on that, comparing the collation key with a decode, baseLetter and encode done character
 * by character. The key is tested both as a returned string and as bytes written into a caller's
 * buffer.
 */
#include "text/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, EveryByteOfTheCodePageRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        char32_t c = text::fromCp1252(static_cast<unsigned char>(b));
        EXPECT_EQ(text::toCp1252(c), b) << b;
        std::string utf8 = text::encode(c);
        std::size_t i = 0;
        // next moves i past the bytes it reads, so i equal to the size proves that the whole
        // encoding was one character; byte 0x80, the euro sign, takes three.
        EXPECT_EQ(text::next(utf8, i), c) << b;
        EXPECT_EQ(i, utf8.size()) << b;
    }
}

TEST(Text, WhatTheCodePageHoldsAndWhatMayBeTyped) {
    // held and typable differ for control characters: tab, 0x7F and 0x81 have a byte in the code
    // page but may not be typed.
    struct Case {
        char32_t c;
        bool held;
        bool typable;
    } cases[] = {
        {U'a', true, true},      {U' ', true, true},     {U'ñ', true, true},     {U'€', true, true},
        {U'•', true, true},      {U'Ÿ', true, true},     {U'\t', true, false},   {0x7F, true, false},
        {0x81, true, false},     {0x9D, true, false},    {0x0100, false, false}, {0x2603, false, false},
        {0x1F600, false, false}, {0xFFFD, false, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(text::inCp1252(k.c), k.held) << static_cast<unsigned>(k.c);
        EXPECT_EQ(text::typable(k.c), k.typable) << static_cast<unsigned>(k.c);
    }
}

TEST(Text, CountsAndCutsCharactersNotBytes) {
    EXPECT_EQ(text::length("Añadir €"), 8);
    // Two characters are three bytes here, as ñ takes two; a cut by bytes would split it.
    EXPECT_EQ(text::cut("Añadir €", 2), "Añ");
    EXPECT_EQ(text::cut("Añ", 5), "Añ");
    EXPECT_EQ(text::cut("Añ", 0), "");
    EXPECT_EQ(text::after("Añadir", 2), "adir");
    EXPECT_EQ(text::after("Añ", 2), "");
    EXPECT_EQ(text::decode("\xC3"), U"\uFFFD");   // cut short
    EXPECT_EQ(text::decode("\xC3x"), U"\uFFFDx"); // bad continuation
    EXPECT_EQ(text::decode("\xFFñ"), U"\uFFFDñ"); // no such lead byte
    EXPECT_EQ(text::encode(U"a\u00F1\u20AC\U0001F600"), "añ€\xF0\x9F\x98\x80");
}

TEST(Text, BaseLettersOfTheCodePage) {
    // Every letter of the code page with an accent, in upper and lower case, beside its base.
    const std::u32string_view con = U"ÀÁÂÃÄÅàáâãäåÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÕÖØòóôõöøÙÚÛÜùúûüÝýÿÇçÑñŠšŽžŸ";
    const std::u32string_view sin = U"aaaaaaaaaaaaeeeeeeeeiiiiiiiioooooooooooouuuuuuuuyyyccnnsszzy";
    for (std::size_t i = 0; i < con.size(); ++i) EXPECT_EQ(text::baseLetter(con[i]), sin[i]) << i;
    // The loop also visits the literal's terminating null, which must map to itself. Only A to Z
    // change here; Æ and ß stay as they are.
    for (char32_t c : U"AZaz09 .Æßµ€日") {
        const char32_t esperado = c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
        EXPECT_EQ(text::baseLetter(c), esperado) << static_cast<unsigned>(c);
    }
    EXPECT_EQ(text::collationKey("Ñandú ÁRBOL"), "nandu arbol");
    EXPECT_TRUE(text::alphabeticalLess("ábaco", "bote"));
    EXPECT_TRUE(text::alphabeticalLess("Zarpa", "zorro"));
    EXPECT_TRUE(text::alphabeticalLess("Zurdo", "zurdo")); // same letters: by the code-page bytes
    EXPECT_FALSE(text::alphabeticalLess("zurdo", "Zurdo"));
    EXPECT_FALSE(text::alphabeticalLess("agua", "agua"));
}

TEST(Text, CollationKeysOfTextsOfEveryShape) {
    // Texts of every length around a word, ASCII runs broken by accented letters, characters of
    // three and four bytes and bytes that are no character, at the start, the middle and the end.
    const std::vector<std::string> textos = {
        "",
        "A",
        "Zurdo",
        "ÁRBOL",
        "Abcdefg",
        "Abcdefgh",
        "Abcdefghí",
        "Ñandú ÁRBOL",
        "Tocar instrumento: Laúd 12",
        "Conocimientos de hierbas 10",
        "ª lista de hechizos",
        "x\xC3",
        "\xC3"
        "x",
        "Abcdefghijklmnó",
        "Abcdefghijklmnop€",
        "Música 2047",
        "日本語 y más",
        "\xFF\xFE"
        "abcdefgh\xF0\x9F\x98\x80",
        std::string("Nul\0dentro de ÉL", 17),
    };
    for (const std::string& t : textos) {
        SCOPED_TRACE(t);
        std::u32string letras = text::decode(t);
        for (char32_t& c : letras) c = text::baseLetter(c);
        const std::string esperada = text::encode(letras);
        EXPECT_EQ(text::collationKey(t), esperada);
        // Written in place: nothing more than seven bytes past its end.
        std::string espacio(3 * t.size() + 7 + 8, '#');
        // A byte that is no character becomes U+FFFD, three bytes long, so the buffer allows three
        // times the text's size. The 7 is room the writer may spill into and the last 8 are a
        // guard.
        const std::size_t largo =
            static_cast<std::size_t>(text::writeCollationKey(espacio.data(), t) - espacio.data());
        ASSERT_EQ(largo, esperada.size());
        EXPECT_EQ(espacio.substr(0, largo), esperada);
        // The seven bytes after the key may hold anything; those beyond must still be '#'. For the
        // empty text these are the last 8 of 15.
        EXPECT_EQ(espacio.substr(largo + 7), std::string(espacio.size() - largo - 7, '#'));
    }
}

} // namespace
