// The headings placed over a column of a fixed-pitch list (or cell) start, on the screen, at that
// character column of the text under them: the text's origin plus N character widths, within one
// pixel; headings of one row over one list do not run into each other; and they stay in place
// when the list's lines change.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QStyle>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/creation/TSelec_armadura_puesta.h"
#include "muestra.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace {

// Where the first character of a list's lines is drawn, in `in`'s coordinates: the item's left
// plus the margin item views keep before their text.
double origen_lista(const QListWidget& l, const QWidget& in) {
    const int margen = l.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1;
    const int izquierda = l.count() > 0 ? l.visualItemRect(l.item(0)).left() : 0;
    return l.viewport()->mapTo(&in, QPoint(izquierda + margen, 0)).x();
}

// The same for a left-aligned one-line label.
double origen_label(const QLabel& l, const QWidget& in) {
    return l.mapTo(&in, l.contentsRect().topLeft()).x();
}

double ancho_caracter(const QWidget& w) {
    return QFontMetricsF(w.font()).horizontalAdvance(QLatin1Char('0'));
}

// The origin is where the list really draws: the leftmost ink of a line that is not selected
// lies within half a character of its first non-blank column.
void comprueba_que_dibuja_ahi(const QListWidget& l) {
    int fila = -1;
    for (int r = 0; r < l.count() && fila < 0; ++r)
        if (!l.item(r)->isSelected() && !l.item(r)->text().trimmed().isEmpty()) fila = r;
    ASSERT_GE(fila, 0);
    const QString texto = l.item(fila)->text();
    int k = 0;
    while (texto[k] == QLatin1Char(' ')) ++k;
    const QImage imagen = l.viewport()->grab().toImage();
    const QRect r = l.visualItemRect(l.item(fila));
    int tinta = -1;
    for (int x = r.left(); x <= r.right() && tinta < 0; ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (QColor(imagen.pixel(x, y)).lightness() < 128) {
                tinta = x;
                break;
            }
    const double origen = origen_lista(l, *l.viewport());
    const double cw = ancho_caracter(l);
    EXPECT_GE(tinta, origen + k * cw - 1) << texto.toStdString();
    EXPECT_LE(tinta, origen + (k + 0.5) * cw) << texto.toStdString();
}

struct Cabecera {
    const ui::Label* label;
    QLabel* vista;
    double inicio; // where its text starts on the screen
    double fin;
    double columna; // where the column it is placed over starts
};

std::vector<Cabecera> cabeceras(muestra::Programa_qt& m, ui::Form& f, QWidget& ventana) {
    std::vector<Cabecera> out;
    for (const ui::Control* c : f.controls()) {
        const auto* l = dynamic_cast<const ui::Label*>(c);
        if (l == nullptr || l->over() == nullptr) continue;
        auto* vista = qobject_cast<QLabel*>(m.backend.widget(*l));
        QWidget* bajo = m.backend.widget(*l->over());
        if (vista == nullptr || bajo == nullptr) {
            ADD_FAILURE() << "no widget for " << l->Name();
            continue;
        }
        std::optional<double> origen;
        if (auto* lista = qobject_cast<QListWidget*>(bajo)) origen = origen_lista(*lista, ventana);
        if (auto* celda = qobject_cast<QLabel*>(bajo)) origen = origen_label(*celda, ventana);
        if (!origen) {
            ADD_FAILURE() << l->Name() << " is over a control with no text column";
            continue;
        }
        const QRect cr = vista->contentsRect();
        double widest = 0;
        for (const QString& linea : vista->text().split(QLatin1Char('\n')))
            widest = std::max(widest, QFontMetricsF(vista->font()).horizontalAdvance(linea));
        const double inicio = vista->mapTo(&ventana, cr.topLeft()).x();
        const double columna =
            *origen +
            QFontMetricsF(bajo->font()).horizontalAdvance(QString(l->overColumn(), QLatin1Char('0')));
        out.push_back({l, vista, inicio, inicio + widest, columna});
    }
    return out;
}

void comprueba(muestra::Programa_qt& m, ui::Form& f, QWidget& ventana) {
    const std::vector<Cabecera> cs = cabeceras(m, f, ventana);
    EXPECT_FALSE(cs.empty());
    std::map<std::pair<const ui::Control*, int>, std::vector<const Cabecera*>> filas;
    for (const Cabecera& c : cs) {
        SCOPED_TRACE(c.label->Name() + " \"" + c.label->Caption() + "\"");
        EXPECT_TRUE(c.vista->isVisible());
        EXPECT_NEAR(c.inicio, c.columna, 1.0);
        // Sized to its text: the widest line fills it.
        EXPECT_LE(c.fin, c.vista->mapTo(&ventana, c.vista->contentsRect().topRight()).x() + 1.0);
        filas[{c.label->over(), c.label->cell().row}].push_back(&c);
    }
    for (auto& [clave, fila] : filas) {
        std::sort(fila.begin(), fila.end(), [](auto* a, auto* b) { return a->inicio < b->inicio; });
        for (std::size_t i = 0; i + 1 < fila.size(); ++i)
            EXPECT_LE(fila[i]->fin, fila[i + 1]->inicio)
                << fila[i]->label->Caption() << " runs into " << fila[i + 1]->label->Caption();
    }
}

TEST(Cabeceras, CadaCabeceraEmpiezaEnSuColumna) {
    muestra::Programa_qt m;
    const std::vector<std::string> con_cabeceras = {
        "TPoner_cruces",   "TPoner_cruces_modificacion", "Tselec_habilidad_secundaria_hoja",
        "TSelec_armadura", "TSelec_armadura_puesta",     "TSelec_crc_aumentar"};
    int vistas = 0;
    for (const muestra::Vista& v : m.vistas()) {
        if (std::find(con_cabeceras.begin(), con_cabeceras.end(), v.nombre) == con_cabeceras.end()) continue;
        SCOPED_TRACE(v.nombre);
        ++vistas;
        QWidget* w = m.muestra(v);
        ASSERT_NE(w, nullptr);
        comprueba(m, *v.forma, *w);
        for (const ui::Control* c : v.forma->controls())
            if (auto* l = dynamic_cast<const ui::Label*>(c); l != nullptr && l->over() != nullptr)
                if (auto* lista = qobject_cast<QListWidget*>(m.backend.widget(*l->over()))) {
                    comprueba_que_dibuja_ahi(*lista);
                    break;
                }
        m.oculta(v);
    }
    EXPECT_EQ(vistas, static_cast<int>(con_cabeceras.size()));
}

TEST(Cabeceras, SiguenEnSuColumnaCuandoLaListaCambia) {
    muestra::Programa_qt m;
    for (const muestra::Vista& v : m.vistas()) {
        if (v.nombre != "TSelec_armadura_puesta") continue;
        QWidget* w = m.muestra(v);
        ASSERT_NE(w, nullptr);
        // A line much longer than the others widens the list, and the window with it.
        auto& d = static_cast<talix::TSelec_armadura_puesta&>(*v.forma);
        const int antes = m.backend.widget(d.ListBox1)->width();
        d.ListBox1.Items().Add(talix::linea_armadura_puesta("CO: At-20 de un nombre muy largo", -120), 20);
        QApplication::processEvents();
        EXPECT_GT(m.backend.widget(d.ListBox1)->width(), antes);
        comprueba(m, *v.forma, *w);
        m.oculta(v);
    }
}

} // namespace
