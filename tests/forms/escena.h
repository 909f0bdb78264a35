#pragma once
// What the form tests share: a scripted random source, a folder of the test's own, and the
// program on a headless application driven by the scripted user.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/azar.h"
#include "core/costes.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/testing/scripted_user.h"

namespace talix::prueba {

// Draws the planned values in order and keeps every bound asked; an unplanned draw or a planned
// value out of range fails the test.
class AzarGuion : public Azar {
public:
    std::deque<int> valores;
    std::vector<int> pedidos;
    int draw(int n) override {
        pedidos.push_back(n);
        if (valores.empty()) {
            ADD_FAILURE() << "unplanned draw of " << n;
            return 0;
        }
        const int v = valores.front();
        valores.pop_front();
        EXPECT_LT(v, n) << "planned draw out of range";
        return v;
    }
};

// A temporary folder named after the running test, removed with it; with a cost table of
// `coste` in every byte when asked, so that the main window can start.
struct Carpeta {
    std::filesystem::path ruta;
    explicit Carpeta(bool con_costes = true, char coste = '\x02')
        : ruta(std::filesystem::temp_directory_path() /
               ("talix-" + std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
        std::filesystem::remove_all(ruta);
        std::filesystem::create_directories(ruta);
        if (con_costes) {
            std::ofstream f(ruta / "costes.tab", std::ios::binary);
            f << std::string(t_costes::tamano_fichero, coste);
        }
    }
    ~Carpeta() { std::filesystem::remove_all(ruta); }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;
};

// The program on a headless application, with the scripted user answering for the player.
struct EscenaPrograma {
    ui::Application app;
    ui::testing::ScriptedUser user{app};
    Programa programa{app};

    // The data of a list box's lines (the numbers they stand for), line by line.
    static std::vector<int> numeros(const ui::ListBox& caja) {
        std::vector<int> v;
        for (int i = 0; i < caja.Items().Count(); ++i) v.push_back(caja.Items().Data(i));
        return v;
    }
    // The whole numbers from `desde` to `hasta`.
    static std::vector<int> de_a(int desde, int hasta) {
        std::vector<int> v;
        for (int n = desde; n <= hasta; ++n) v.push_back(n);
        return v;
    }

    // Starts the program through its main window with the character already in place (created,
    // or only being built), an old sheet on show; runs `pasos` and leaves through "Salir".
    void ejecuta_con_personaje(bool creado, const std::function<void()>& pasos) {
        TForm37& main = programa.Form37();
        user.check(main, [&] {
            programa.juego().personaje_creado = creado;
            main.habilita_personaje(true);
            main.ListBox1.Items().Add("una hoja vieja");
        });
        pasos();
        user.menu(main.Salir1);
        user.run([&] { programa.ejecuta(); });
    }
    // The lines the sheet composes from the state as it is now.
    std::vector<std::string> hoja() {
        programa.Imprimir().FormActivate(nullptr);
        return programa.Imprimir().ListBox1.Items().texts();
    }
};

} // namespace talix::prueba
