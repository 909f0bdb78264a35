/*
 * Picks an installed fixed-pitch family that can draw a set list of characters, and builds control
 * fonts from the model's font fields. fixedPitchFamily() keeps its choice in a static, so the
 * search through font files runs once. controlFont() asks wantsFixedPitch() first, then uses that
 * choice or hands Qt the bare candidate names.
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
    // Qt may load a substitute for a name it cannot match, so the loaded family's name is compared
    // too.
    if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0) return false;
    for (QChar c : sheetCharacters())
        if (!raw.supportsCharacter(c)) return false;
    return true;
}

namespace {
const QStringList& candidateFamilies() {
    static const QStringList names = {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                      QStringLiteral("DejaVu Sans Mono")};
    return names;
}
} // namespace

QString fixedPitchFamily() {
    static const QString chosen = [] {
        for (const QString& name : candidateFamilies())
            if (suitableFixedPitch(name)) return name;
        for (const QString& f : QFontDatabase::families())
            if (suitableFixedPitch(f)) return f;
        // Last resort when no family passes: taken without the glyph check.
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return chosen;
}

bool wantsFixedPitch(const ui::FontSpec& form, const ui::FontSpec& own) {
    // The form's fixed-pitch request counts only for a control without a font name: one named
    // "Arial" on such a form stays proportional.
    const std::string& name = own.name.empty() ? form.name : own.name;
    return own.fixedPitch || (own.name.empty() && form.fixedPitch) || name == "Courier New";
}

QFont controlFont(const ui::FontSpec& form, const ui::FontSpec& own, const QFont& base, bool resolveFixed) {
    QFont f = base;
    const std::string& name = own.name.empty() ? form.name : own.name;
    if (wantsFixedPitch(form, own)) {
        if (resolveFixed)
            f.setFamily(fixedPitchFamily());
        else
            f.setFamilies(candidateFamilies());
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
    } else if (!name.empty()) {
        f.setFamily(QString::fromStdString(name));
    }
    // A size of 0 means not set; with both unset, the size of base stays.
    const int px = own.sizePx > 0 ? own.sizePx : form.sizePx;
    if (px > 0) f.setPixelSize(px);
    // A control can add bold but not remove the form's.
    f.setBold(own.bold || form.bold);
    return f;
}

} // namespace qtui
