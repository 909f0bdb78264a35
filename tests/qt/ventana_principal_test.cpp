// The main window on the desktop: the sheet list fills the window from the start and grows with
// it, and scroll bars show only when the sheet needs them.
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "forms/main/TForm37.h"
#include "muestra.h"
#include "qt/form_window.h"
#include "qt_support.h"

namespace {

TEST(VentanaPrincipal, LaHojaLlenaLaVentanaYSoloSeDesplazaCuandoHaceFalta) {
    muestra::Programa_qt m;
    talix::TForm37& main = m.programa.Form37();
    auto lista = [&] { return qobject_cast<QListWidget*>(m.backend.widget(main.ListBox1)); };
    auto caja = [&] { return qobject_cast<QScrollArea*>(m.backend.widget(main.ScrollBox1)); };
    auto ventana = [&] { return m.backend.window(main); };
    auto barras = [&](QAbstractScrollArea* a) {
        return std::pair{a->horizontalScrollBar()->isVisible(), a->verticalScrollBar()->isVisible()};
    };
    // The list against the window's client area: what the frame and margins leave of it.
    auto llena = [&] {
        QWidget* cliente = ventana()->client();
        const QRect r(lista()->mapTo(cliente, QPoint(0, 0)), lista()->size());
        EXPECT_LE(cliente->width() - r.right(), 30);
        EXPECT_LE(cliente->height() - r.bottom(), 30);
        EXPECT_LE(r.left(), 14);
        EXPECT_LE(r.top(), 14);
    };

    qtest_support::TimedScript script(m.backend);
    script
        .when(
            "the main window shown",
            [&] { return ventana() != nullptr && ventana()->isVisible() && lista(); },
            [&] {
                QApplication::processEvents();
                // Its first size is laid out like any other.
                EXPECT_EQ(main.ScrollBox1.Width(), main.ClientWidth() - 25);
                EXPECT_EQ(main.ScrollBox1.Height(), main.ClientHeight() - 25);
                llena();
                // No sheet: nothing to scroll.
                EXPECT_EQ(barras(lista()), std::pair(false, false));
                EXPECT_EQ(barras(caja()), std::pair(false, false));
                main.refresca_listado();
            })
        .when(
            "the sheet shown", [&] { return lista()->count() > 40; },
            [&] {
                QApplication::processEvents();
                // 120 columns and more lines than fit: the list scrolls both ways, its box never.
                EXPECT_EQ(barras(lista()), std::pair(true, true));
                EXPECT_EQ(barras(caja()), std::pair(false, false));
                llena();
                ventana()->resize(1100, 900 + ventana()->menuBar()->height());
            })
        .when(
            "the window enlarged", [&] { return main.ClientWidth() >= 1000; },
            [&] {
                QApplication::processEvents();
                // The list grows with the window: whole lines, no horizontal bar, no margins.
                llena();
                EXPECT_FALSE(lista()->horizontalScrollBar()->isVisible());
                EXPECT_EQ(barras(caja()), std::pair(false, false));
                ventana()->resize(500, 300 + ventana()->menuBar()->height());
            })
        .when(
            "the window made small", [&] { return main.ClientWidth() <= 500; },
            [&] {
                QApplication::processEvents();
                llena();
                EXPECT_EQ(barras(lista()), std::pair(true, true));
                EXPECT_EQ(barras(caja()), std::pair(false, false));
                main.Close();
            });
    script.start();
    m.app.Run(main);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(m.cajas.empty());
}

} // namespace
