// Typing goes where it should: the dialogs that name no focused control open with the focus on
// their first field, so the first digits typed reach it; the lists do type-ahead with the keys
// their handlers leave.
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TTira_poten.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "muestra.h"
#include "qt/form_window.h"
#include "qt_support.h"

namespace {

TEST(Foco, LoPrimeroQueSeTecleaLlegaAlPrimerCampo) {
    struct Caso {
        const char* nombre;
        std::function<ui::Form&(talix::Programa&)> forma;
        std::function<ui::MaskEdit&(talix::Programa&)> primero;
        std::string esperado; // the field's Text after "45"
    };
    const std::vector<Caso> casos = {
        {"TIntroduce_crc", [](talix::Programa& p) -> ui::Form& { return p.Introduce_crc(); },
         [](talix::Programa& p) -> ui::MaskEdit& { return p.Introduce_crc().MaskEdit1; }, "45"},
        {"TTira_poten", [](talix::Programa& p) -> ui::Form& { return p.Tira_poten(); },
         [](talix::Programa& p) -> ui::MaskEdit& { return p.Tira_poten().MaskEdit1; }, "45"},
        {"TTirada_aumento_crc", [](talix::Programa& p) -> ui::Form& { return p.Tirada_aumento_crc(); },
         [](talix::Programa& p) -> ui::MaskEdit& { return p.Tirada_aumento_crc().MaskEdit1; }, "45"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        muestra::Programa_qt m;
        ui::Form& f = c.forma(m.programa);
        ui::MaskEdit& campo = c.primero(m.programa);
        QWidget* enfocado = nullptr;
        qtest_support::TimedScript script(m.backend);
        script.when(
            "the dialog on the screen",
            [&] { return m.backend.window(f) != nullptr && m.backend.window(f)->isVisible(); },
            [&] {
                // What a person types goes to the window's focused widget.
                enfocado = m.backend.window(f)->focusWidget();
                EXPECT_EQ(enfocado, m.backend.widget(campo));
                if (enfocado != nullptr) qtest_support::typeText(enfocado, QStringLiteral("45"));
                f.Close();
            });
        script.start();
        f.ShowModal();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(f.ActiveControl(), &campo);
        EXPECT_NE(enfocado, nullptr);
        EXPECT_EQ(campo.Text(), c.esperado);
    }
}

TEST(Foco, LasListasSaltanALaLineaQueEmpiezaPorLaLetra) {
    muestra::Programa_qt m;
    talix::TPoner_cruces& d = m.programa.Poner_cruces();
    d.modo_modificar = true;
    auto lista = [&] { return qobject_cast<QListWidget*>(m.backend.widget(d.ListBox1)); };
    // The next line after `desde` that starts with the letter, either case.
    auto siguiente = [&](int desde, char letra) {
        const int n = d.ListBox1.Items().Count();
        for (int k = 1; k <= n; ++k) {
            const int i = (desde + k) % n;
            const char c = d.ListBox1.Items()[i][0];
            if (c == letra || c == letra - 'a' + 'A') return i;
        }
        return -1;
    };
    std::vector<int> vistas, esperadas;
    qtest_support::TimedScript script(m.backend);
    script.when(
        "the skills on the screen", [&] { return m.backend.window(d) != nullptr && lista() != nullptr; },
        [&] {
            // "a" and "n" are left by the dialog's handler: each goes to the next line starting
            // with it; "+" is the dialog's own key (it buys nothing while modifying) and moves
            // nothing.
            int en = d.ListBox1.ItemIndex();
            for (const char* k : {"a", "A", "+", "n"}) {
                if (*k != '+') en = siguiente(en, static_cast<char>(*k | 0x20));
                esperadas.push_back(en);
                qtest_support::typeText(lista(), QString::fromLatin1(k));
                vistas.push_back(d.ListBox1.ItemIndex());
                // The list shows the model's selection.
                EXPECT_EQ(lista()->currentRow(), d.ListBox1.ItemIndex());
            }
            d.Close();
        });
    script.start();
    d.ShowModal();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(vistas, esperadas);
    EXPECT_NE(esperadas.front(), esperadas[1]);
    EXPECT_TRUE(m.cajas.empty());
}

} // namespace
