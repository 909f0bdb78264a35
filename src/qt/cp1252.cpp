/*
 * Tests code points against Windows-1252 and filters a text down to those that pass.
 */
#include "qt/cp1252.h"

#include <QList>
#include <algorithm>
#include <array>

namespace qtui {

bool inCp1252(char32_t c) {
    // 0x80..0x9F of the code page hold these; 0x81, 0x8D, 0x8F, 0x90 and 0x9D hold nothing.
    static constexpr std::array<char32_t, 27> upper = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                                       0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                                       0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    // U+0080 to U+009F are control characters and fall through to the list, which lacks them:
    // U+0080 is refused, while the euro sign U+20AC passes.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    return std::find(upper.begin(), upper.end(), c) != upper.end();
}

QString keepCp1252(const QString& text) {
    QString out;
    // Works on whole code points, so a surrogate pair is dropped as one character.
    for (char32_t c : text.toUcs4())
        if (inCp1252(c)) out += QString::fromUcs4(&c, 1);
    return out;
}

} // namespace qtui
