/*
 * Splits a mask string into its three fields, rejecting malformed ones, and tests one keystroke
 * against one position of the result.
 */
#include "ui/mask.h"

#include <stdexcept>

#include "text/text.h"

namespace ui {

Mask Mask::parse(std::string_view text) {
    Mask m;
    if (text.empty()) return m;
    std::u32string s = ::text::decode(text);
    std::size_t semi = s.find(U';');
    // Without a semicolon, semi is npos and substr takes the whole text. "99;0;_" gives positions
    // "99" and leaves "0;_" for the next two fields.
    m.positions = s.substr(0, semi);
    for (char32_t c : m.positions)
        if (c != U'9' && c != U'#' && c != U'c')
            throw std::invalid_argument("Unsupported edit mask '" + std::string(text) + "'");
    if (semi != std::u32string::npos) {
        std::u32string rest = s.substr(semi + 1);
        std::size_t semi2 = rest.find(U';');
        std::u32string save = rest.substr(0, semi2);
        if (save == U"1")
            m.saveBlanks = true;
        else if (save != U"0" && !save.empty())
            throw std::invalid_argument("Unsupported edit mask '" + std::string(text) + "'");
        if (semi2 != std::u32string::npos) {
            // Everything after the second semicolon counts as the blank, so "99;0;;" yields ';'
            // while "99;0;_;" throws.
            std::u32string blank = rest.substr(semi2 + 1);
            if (blank.size() > 1)
                throw std::invalid_argument("Unsupported edit mask '" + std::string(text) + "'");
            if (!blank.empty()) m.blank = blank[0];
        }
    }
    return m;
}

bool Mask::accepts(int i, char32_t c) const {
    // Control characters are refused before the class is looked at, so a 'c' position doesn't take
    // them either.
    if (i < 0 || i >= size() || c < 0x20 || c == 0x7F) return false;
    bool digit = c >= U'0' && c <= U'9';
    switch (positions[static_cast<std::size_t>(i)]) {
    case U'9':
        return digit;
    case U'#':
        return digit || c == U'+' || c == U'-';
    default:
        return text::inCp1252(c);
    }
}

} // namespace ui
