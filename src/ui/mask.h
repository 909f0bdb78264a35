#pragma once
// Edit masks of the form "positions;save;blank", e.g. "99;0;_".
#include <string>
#include <string_view>

namespace ui {

// One parsed mask.
//   positions: one class letter per character position:
//       '9' an optional digit, '#' an optional digit or sign ('+', '-'), 'c' any one character.
//   save: 0 (or no field): Text is the filled positions; an unfilled position inside the text
//       reads as a blank (so an unfilled first position gives a leading blank) and unfilled
//       positions at the end are dropped. 1: every unfilled position reads as a blank.
//   blank: the character a front end shows for an unfilled position (default '_'). It never
//       appears in Text.
// An empty mask means "no mask": the edit behaves as a plain edit.
// A malformed mask (an unknown class letter, a save field other than 0 or 1) throws
// std::invalid_argument.
struct Mask {
    std::u32string positions;
    bool saveBlanks = false;
    char32_t blank = U'_';

    static Mask parse(std::string_view mask);
    bool empty() const { return positions.empty(); }
    int size() const { return static_cast<int>(positions.size()); }
    // Whether a keystroke c may go into position i (keyboard input only; text written by code is
    // stored as written).
    bool accepts(int i, char32_t c) const;
};

} // namespace ui
