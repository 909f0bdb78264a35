#pragma once
// A whole program over the scripted user for the headless benchmarks: a cost table of its own in
// a folder on a memory file system, a generator that draws the same numbers on every run, and the
// steps of the creation chain as a person takes them from the main window.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/costes.h"
#include "core/tablas.h"
#include "forms/background/TPuntos_de_historial.h"
#include "forms/common/TSelec_lista.h"
#include "forms/creation/TAsigna_coste_armas.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/creation/TSelec_mano.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/creation/TTira_poten.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "forms/development/TTirada_lista.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

namespace partida {

namespace fs = std::filesystem;
using namespace talix;

// A folder of this process on /dev/shm (memory), else in the temporary folder; removed on exit.
class Carpeta {
public:
    Carpeta() {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        ruta_ = base / ("talix-bench-" + std::to_string(getpid()));
        fs::remove_all(ruta_, ec);
        fs::create_directories(ruta_);
        // Every skill of every profession costs 2 for its first rank of a stage and 5 for its second.
        std::string bytes(t_costes::tamano_fichero, '\0');
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
            bytes[i] = 2;
            bytes[i + 1] = 5;
        }
        std::ofstream(ruta_ / "costes.tab", std::ios::binary) << bytes;
    }
    ~Carpeta() {
        std::error_code ec;
        fs::remove_all(ruta_, ec);
    }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;
    const fs::path& ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

inline const Carpeta& carpeta() {
    static const Carpeta c;
    return c;
}

// High rolls, the same on every run.
class AzarFijo : public Azar {
public:
    int draw(int n) override { return n < 1 ? 0 : std::max(0, n - 1 - (k_++ % 10)); }

private:
    int k_ = 0;
};

inline const std::string quedan_puntos = "Quedan puntos de desarrollo, ¿quiere perderlos?";
inline const std::string quedan_historial = "Quedan puntos de historial, ¿quiere perderlos?";
inline const std::string imprimir = "¿Desea imprimir el personaje?";

// Where two skills stand in the lists the chains below build.
constexpr int trepar_guerrero = 3 + 8;
constexpr int lista_hechizos_mago = 1 + 28;
constexpr int trepar_mago = 1 + 8;

struct Partida {
    ui::Application app;
    ui::testing::ScriptedUser user{app};
    AzarFijo azar;
    Programa programa{app};
    TForm37& main = programa.Form37();

    Partida() {
        programa.carpetas_costes = {carpeta().ruta().string()};
        programa.usa_azar(azar);
    }
    Personaje& pj() { return programa.pj(); }

    void caracteristicas() {
        static const char* const valores[10] = {"95", "92", "90", "91", "93", "94", "96", "97", "98", "99"};
        TIntroduce_crc& f = programa.Introduce_crc();
        user.menu(main.Crearnuevo1);
        for (int i = 1; i <= 10; ++i) user.typePattern(f.campo(i), valores[i - 1]);
        user.click(f.BitBtn3);
    }
    // Race "Hombre alto", the profession, the values dealt in order.
    void raza_profesion(int profesion) {
        TSelec_raza_prof_reino& f = programa.Selec_raza_prof_reino();
        user.select(f.ComboBox1, 0).select(f.ComboBox2, profesion).click(f.BitBtn3);
        if (reino_profesion[profesion] == Sin_reino) user.toggle(f.CheckBox1);
        user.click(f.BitBtn2);
    }
    void potenciales() {
        TTira_poten& f = programa.Tira_poten();
        user.click(f.BitBtn3).click(f.BitBtn1);
    }
    void idiomas() {
        TSelec_idioma_nivel10& f = programa.Selec_idioma_nivel10();
        for (const char* idioma : {"Oestron", "Sindarin", "Quenya"})
            user.select(f.ListBox1, f.ListBox1.Items().IndexOf(idioma)).click(f.BitBtn1);
        user.click(f.BitBtn3);
    }
    void costes_armas() {
        TAsigna_coste_armas& f = programa.Asigna_coste_armas();
        user.click(f.BitBtn1).click(f.BitBtn3);
    }
    // Two open lists of Esencia.
    void listas_base() {
        TSelec_listas_base& f = programa.Selec_listas_base();
        user.toggle(f.CheckBox1)
            .select(f.ListBox2, 0)
            .click(f.BitBtn3)
            .select(f.ListBox2, 1)
            .click(f.BitBtn3)
            .click(f.BitBtn1)
            .answerYes("Puede seleccionar mas listas, ¿quiere perderlas?");
    }
    // Armour type `tipo`, right-handed, the weapons as (category item, weapon) pairs.
    void armadura_y_armas(int tipo, const std::vector<std::pair<int, std::string_view>>& elegidas) {
        TSelec_armadura& armadura = programa.Selec_armadura();
        TSelec_mano& mano = programa.Selec_mano();
        TSelec_armas& armas = programa.Selec_armas();
        user.select(armadura.ListBox1, tipo - 1).click(armadura.BitBtn2);
        user.select(mano.RadioGroup1, 0).click(mano.BitBtn2);
        for (const auto& [item, arma] : elegidas) {
            const auto nombres = armas_de_tipo[item + 1];
            const auto i = std::find(nombres.begin(), nombres.end(), arma) - nombres.begin();
            user.select(armas.RadioGroup1, item)
                .select(armas.ListBox1, static_cast<int>(i))
                .click(armas.BitBtn3);
        }
        user.click(armas.BitBtn2);
    }
    ui::testing::ScriptedUser& mas(int linea) {
        TPoner_cruces& f = programa.Poner_cruces();
        return user.select(f.ListBox1, linea).click(f.Button3);
    }
    void siguiente_etapa() { user.click(programa.Poner_cruces().BitBtn3).answerYes(quedan_puntos); }
    void nombre_y_medidas() {
        TSelec_peso_altura& f = programa.Selec_peso_altura();
        user.type(f.Edit1, "Marta")
            .type(f.Edit2, "Ana Lu")
            .typePattern(f.MaskEdit1, "180")
            .typePattern(f.MaskEdit2, "80")
            .typePattern(f.MaskEdit3, "55")
            .click(f.BitBtn3);
    }
    void armadura_puesta(int linea) {
        TSelec_armadura_puesta& f = programa.Selec_armadura_puesta();
        user.select(f.ListBox1, linea).click(f.BitBtn3).answerNo(imprimir);
    }

    // A Guerrero with armour type 9, a sword and a bow (34 skills), a few ranks in each stage.
    void guerrero() {
        caracteristicas();
        raza_profesion(Guerrero);
        potenciales();
        idiomas();
        costes_armas();
        armadura_y_armas(9, {{0, "Espada larga"}, {3, "Arco largo"}});
        mas(0);
        mas(1);
        mas(trepar_guerrero);
        siguiente_etapa();
        user.click(programa.Puntos_de_historial().BitBtn3).answerYes(quedan_historial);
        mas(1);
        siguiente_etapa();
        mas(trepar_guerrero);
        siguiente_etapa();
        nombre_y_medidas();
        armadura_puesta(4);
    }

    // A Mago, through every step a pure spell user takes: two base lists, a spell list learnt in
    // the first stage (the list picker and the learning roll), a background option bought.
    void mago() {
        caracteristicas();
        raza_profesion(Mago);
        potenciales();
        idiomas();
        costes_armas();
        listas_base();
        armadura_y_armas(1, {{0, "Daga"}});
        TSelec_lista& selec = programa.Selec_lista();
        mas(lista_hechizos_mago).toggle(selec.CheckBox1).select(selec.ListBox2, 0).click(selec.BitBtn1);
        mas(trepar_mago);
        siguiente_etapa();
        TTirada_lista& tirada = programa.Tirada_lista();
        user.typePattern(tirada.MaskEdit7, "99").click(tirada.BitBtn3).answerMessage("Lista aprendida.");
        TPuntos_de_historial& historial = programa.Puntos_de_historial();
        user.select(historial.RadioGroup1, 2)
            .click(historial.BitBtn4)
            .click(historial.BitBtn3)
            .answerYes(quedan_historial);
        mas(trepar_mago);
        siguiente_etapa();
        siguiente_etapa();
        nombre_y_medidas();
        armadura_puesta(1);
    }

    // The dialogs of one level-up after its menu command: the gain rolls drawn and accepted, the
    // development left with its points, the first worn armour.
    void subir_nivel() {
        TTirada_aumento_crc& aumento = programa.Tirada_aumento_crc();
        user.click(aumento.BitBtn3).click(aumento.BitBtn1);
        siguiente_etapa();
        armadura_puesta(0);
    }
    // The program run from its start-up to its exit command, with what was scripted between.
    void hasta_salir() {
        user.menu(main.Salir1);
        user.run([&] { programa.ejecuta(); });
    }
};

// The skill list lengthened to n lines with copies of a skill of its own kind (one that needs no
// other before it), or shortened to its first n.
inline void lineas(Personaje& pj, std::size_t n) {
    std::vector<THabilidad>& l = pj.lista_habilidades;
    if (n <= l.size()) {
        l.resize(n);
        return;
    }
    const THabilidad copia = l.at(static_cast<std::size_t>(trepar_guerrero));
    l.resize(n, copia);
}

} // namespace partida
