// Every form of the program on the desktop front end, shown with what it holds at run time: no text
// is cut (every visible label, button and edit holds its text, the glyph included, in its font) and
// every control lies inside its form and its group. With TALIX_FORMAS_PNG set to a folder, a picture
// of each form is written there (scripts/screenshot.sh).
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "muestra.h"
#include "qt/form_window.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace {

std::string nombre(const ui::Control& c) {
    return ui::Application::describe(c);
}

std::string texto(const QString& s) {
    return "\"" + s.toStdString() + "\"";
}

// Where the control's text does not fit, or "".
std::string corte_label(const QLabel& l) {
    if (l.text().isEmpty()) return {};
    const QRect cr = l.contentsRect();
    int flags = static_cast<int>(l.alignment());
    if (l.wordWrap()) flags |= Qt::TextWordWrap;
    const QRect need = QFontMetrics(l.font()).boundingRect(cr, flags, l.text());
    if (cr.contains(need)) return {};
    return "label " + texto(l.text()) + " needs " + std::to_string(need.width()) + "x" +
           std::to_string(need.height()) + ", has " + std::to_string(cr.width()) + "x" +
           std::to_string(cr.height());
}

std::string corte_boton(const QPushButton& b) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    if (b.isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    const QRect cr = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
    const QSize t = QFontMetrics(b.font()).size(Qt::TextShowMnemonic, b.text());
    int w = t.width();
    int h = t.height();
    if (!b.icon().isNull()) {
        w += b.iconSize().width() + 4;
        h = std::max(h, b.iconSize().height());
    }
    if (w <= cr.width() && h <= cr.height()) return {};
    return "button " + texto(b.text()) + (b.icon().isNull() ? "" : " with its glyph") + " needs " +
           std::to_string(w) + "x" + std::to_string(h) + ", has " + std::to_string(cr.width()) + "x" +
           std::to_string(cr.height());
}

// The room a line edit leaves for its text (the line edit keeps two pixels on each side of it).
QSize sitio_edit(const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect cr =
        e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).marginsRemoved(e.textMargins());
    return QSize(cr.width() - 2 * 2, cr.height());
}

// A mask edit as wide as its positions: at most two characters more room than its full text.
std::string de_mas_edit(const QLineEdit& e) {
    const QFontMetrics fm(e.font());
    const int lleno = fm.horizontalAdvance(e.text());
    const int holgura = 2 * fm.horizontalAdvance(QLatin1Char('0')) + 2;
    if (sitio_edit(e).width() <= lleno + holgura) return {};
    return "edit " + texto(e.text()) + " is " + std::to_string(sitio_edit(e).width()) +
           " wide for a text of " + std::to_string(lleno);
}

std::string corte_edit(const QLineEdit& e) {
    if (e.text().isEmpty()) return {};
    const QSize room = sitio_edit(e);
    const QSize t = QFontMetrics(e.font()).size(0, e.text());
    if (t.width() <= room.width() && t.height() <= room.height()) return {};
    return "edit " + texto(e.text()) + " needs " + std::to_string(t.width()) + "x" +
           std::to_string(t.height()) + ", has " + std::to_string(room.width()) + "x" +
           std::to_string(room.height());
}

// Every problem of the shown form: cut texts, controls outside the form or their group.
std::vector<std::string> problemas(muestra::Programa_qt& m, ui::Form& f, QWidget& ventana) {
    std::vector<std::string> out;
    const QRect dentro = ventana.rect();
    for (const ui::Control* c : f.controls()) {
        QWidget* w = m.backend.widget(*c);
        if (w == nullptr) {
            out.push_back(nombre(*c) + " has no widget");
            continue;
        }
        if (!w->isVisibleTo(&ventana)) continue;
        const QRect r(w->mapTo(&ventana, QPoint(0, 0)), w->size());
        if (!dentro.contains(r)) out.push_back(nombre(*c) + " lies outside its form");
        if (const ui::Control* up = c->parent().asControl()) {
            QWidget* g = m.backend.widget(*up);
            if (g != nullptr && g->isVisibleTo(&ventana) &&
                !g->rect().contains(QRect(w->mapTo(g, QPoint(0, 0)), w->size())))
                out.push_back(nombre(*c) + " lies outside its group");
        }
        std::string corte;
        if (auto* l = qobject_cast<QLabel*>(w))
            corte = corte_label(*l);
        else if (auto* b = qobject_cast<QPushButton*>(w))
            corte = corte_boton(*b);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            corte = c->kind() == ui::ControlKind::MaskEdit && corte_edit(*e).empty() ? de_mas_edit(*e)
                                                                                     : corte_edit(*e);
        if (!corte.empty()) out.push_back(nombre(*c) + ": " + corte);
        // A fixed-pitch list shows whole lines (unless they are wider than the screen).
        if (auto* l = qobject_cast<QListWidget*>(w); l != nullptr && c->FixedPitch()) {
            const ui::Control* up = c->parent().asControl();
            const bool desplaza = up != nullptr && up->kind() == ui::ControlKind::ScrollBox;
            const int pantalla = l->screen()->availableGeometry().width();
            if (!desplaza && l->horizontalScrollBar()->isVisible() && l->width() < pantalla - 60)
                out.push_back(nombre(*c) + " does not show its whole lines");
        }
        // The buttons that close or move a dialog show their glyph, as every dialog's do.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString sin = QString(b->text()).remove(QLatin1Char('&'));
            static const QStringList con_glifo = {QStringLiteral("Aceptar"), QStringLiteral("Cancelar"),
                                                  QStringLiteral("Siguiente"), QStringLiteral("Atras"),
                                                  QStringLiteral("Terminar")};
            if (con_glifo.contains(sin) && b->icon().isNull()) out.push_back(nombre(*c) + " has no glyph");
        }
    }
    return out;
}

TEST(Formas, TodasSeLeenEnteras) {
    muestra::Programa_qt m;
    const QString carpeta = qEnvironmentVariable("TALIX_FORMAS_PNG");
    if (!carpeta.isEmpty()) QDir().mkpath(carpeta);
    std::set<ui::Form*> vistas;
    for (const muestra::Vista& v : m.vistas()) {
        SCOPED_TRACE(v.nombre);
        QWidget* w = m.muestra(v);
        ASSERT_NE(w, nullptr);
        vistas.insert(v.forma);
        for (const std::string& p : problemas(m, *v.forma, *w)) ADD_FAILURE() << p;
        if (!carpeta.isEmpty()) {
            EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(QString::fromStdString(v.nombre) + ".png")));
        }
        m.oculta(v);
    }
    EXPECT_EQ(vistas.size(), 43u);
    EXPECT_EQ(m.app.forms().size(), 43u);
    // Showing them raised no box: each was given what it needs.
    for (const std::string& caja : m.cajas) ADD_FAILURE() << "a box came up: " << caja;
}

} // namespace
