#pragma once
// A control's design values, written in one call with designated initialisers:
//     BitBtn1.design({.caption = "&Atras", .at = {13, 0, 1, 2}, .glyph = "back"});
// The cell is always set (a new control sits at 0, 0); every other field starts at the value a new
// control has, so leaving it out changes nothing. A field that a kind of control does not have is
// ignored by it. Designated initialisers must follow the order of the fields below.
#include <string>
#include <vector>

#include "ui/component.h"

namespace ui {

class Control;

struct Design {
    std::string caption{};            // Label, Button, CheckBox, RadioGroup, GroupBox
    GridCell at{};                    // row, column, row span, column span in the parent's grid
    std::string glyph{};              // BitBtn
    bool isDefault = false;           // Button: Enter clicks it
    bool isCancel = false;            // Button: Esc clicks it
    std::string mask{};               // MaskEdit; sets MaxLength and WidthChars to its positions
    int maxLength = 0;                // Edit
    std::vector<std::string> items{}; // ListBox, ComboBox, RadioGroup
    int itemIndex = -1;               // ListBox, ComboBox, RadioGroup (a RadioGroup runs OnClick)
    int columns = 1;                  // RadioGroup
    bool sorted = false;              // ListBox
    int itemHeight = 0;               // ListBox: pixels per line
    bool checked = false;             // CheckBox (runs OnClick)
    bool wordWrap = false;            // Label
    bool dragSource = false;          // Label
    const Control* over = nullptr;    // Label: a heading over a column of this fixed-pitch list
    int overColumn = 0;               // Label: that column, counted in characters from 0
    FontSpec font{};                  // a whole font; bold, fixedPitch, fontSize and color apply over it
    bool bold = false;
    bool fixedPitch = false;
    int fontSize = 0;
    Color color = Color::Default;
    Align align = Align::Left;
    int widthChars = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
};

} // namespace ui
