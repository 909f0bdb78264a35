#pragma once
// Fonts of the desktop front end: the fixed-pitch family of the list boxes and the printed sheets,
// and the QFont of a control from the model's font fields.
#include <QFont>
#include <QString>

#include "ui/component.h"

namespace qtui {

// "Courier New" where installed, else the closest fixed-pitch family that has every character the
// sheets print (•, ø, ª, º, ¿ and the accented letters): Liberation Mono, then DejaVu Sans Mono, then
// any installed one. Chosen once per process.
QString fixedPitchFamily();

// Whether `family` is installed under that very name (not a substitute), is fixed-pitch and has
// every character the sheets print.
bool suitableFixedPitch(const QString& family);

// The characters a fixed-pitch font must have.
const QString& sheetCharacters();

// Whether a control asks for the fixed-pitch family: a fixed-pitch request of its own or of its
// form's font, or the name "Courier New".
bool wantsFixedPitch(const ui::FontSpec& form, const ui::FontSpec& own);

// The font of a control: the form's font, overridden by the control's own fields. A fixed-pitch
// request gives fixedPitchFamily(); with `resolveFixed` false it gives the candidate families
// instead, left to Qt's own matching, which costs nothing until text is drawn (for a control that
// shows no text yet: choosing the family reads font files).
QFont controlFont(const ui::FontSpec& form, const ui::FontSpec& own, const QFont& base,
                  bool resolveFixed = true);

} // namespace qtui
