/*
 * Chooses the fixed-pitch family of the program and builds control fonts from the form's and the
 * control's fields. Candidates are tried in order of preference, and each must pass the same test
 * of name, pitch and characters. The choice is kept in a static, so fonts installed later in the
 * run are not considered.
 */
#include "qt/fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

namespace qtui {

const QString& sheetCharacters() {
    static const QString chars = QString::fromUtf8("•øØªº¿¡·§«»"
                                                   "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ"
                                                   "àáâãäåçèéêëìíîïñòóôõöùúûüýÿŠšŽžŸ");
    return chars;
}

bool suitableFixedPitch(const QString& family) {
    bool installed = false;
    for (const QString& f : QFontDatabase::families())
        if (f.compare(family, Qt::CaseInsensitive) == 0) installed = true;
    if (!installed || !QFontDatabase::isFixedPitch(family)) return false;
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter, QFont::NoFontMerging);
    // The raw font is the one file the family resolves to, without fallback fonts, so a missing
    // glyph is seen as missing.
    QRawFont raw = QRawFont::fromFont(font);
    // Font matching may quietly substitute another family; comparing the resolved name exposes
    // that.
    if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0) return false;
    for (QChar c : sheetCharacters())
        if (!raw.supportsCharacter(c)) return false;
    return true;
}

QString fixedPitchFamily() {
    static const QString chosen = [] {
        for (const char* name : {"Courier New", "Liberation Mono", "DejaVu Sans Mono"})
            if (suitableFixedPitch(QString::fromLatin1(name))) return QString::fromLatin1(name);
        for (const QString& f : QFontDatabase::families())
            if (suitableFixedPitch(f)) return f;
        // Last resort when no family passes: the system's fixed font, taken without the character
        // test.
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return chosen;
}

QFont controlFont(const ui::FontSpec& form, const ui::FontSpec& own, const QFont& base) {
    // Whatever neither specification sets keeps the value of the base font.
    QFont f = base;
    const std::string& name = own.name.empty() ? form.name : own.name;
    // A control's own name overrides the form's fixed-pitch request: on a fixed-pitch form, a
    // control named "Arial" gets Arial unless it asks for fixed pitch itself.
    const bool fixed = own.fixedPitch || (own.name.empty() && form.fixedPitch) || name == "Courier New";
    if (fixed) {
        f.setFamily(fixedPitchFamily());
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
    } else if (!name.empty()) {
        f.setFamily(QString::fromStdString(name));
    }
    const int px = own.sizePx > 0 ? own.sizePx : form.sizePx;
    if (px > 0) f.setPixelSize(px);
    // Bold adds up, so a control cannot switch off the bold of its form.
    f.setBold(own.bold || form.bold);
    return f;
}

} // namespace qtui
