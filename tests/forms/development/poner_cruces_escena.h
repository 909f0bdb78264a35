#pragma once
// A fresh program over the scripted user with the skill-development dialog and a hand-built
// character: the helpers the skill-development tests share.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/costes.h"
#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/tablas.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

namespace cruces_prueba {

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

struct Escena : prueba::EscenaPrograma {
    TPoner_cruces& dlg = programa.Poner_cruces();
    std::string costes = std::string(t_costes::tamano_fichero, '\0');

    // A Guerrero of race "Hombre común", realm Esencia, every characteristic at 50 with no bonus,
    // level 1, right-handed.
    explicit Escena(int profesion = Guerrero) {
        crea_nombres_listas(programa.juego());
        Personaje& p = pj();
        p.raza = Hombre_comun;
        p.profesion = static_cast<std::int16_t>(profesion);
        p.reino = Esencia;
        p.mano = 0;
        p.nivel = 1;
        p.tipo_armadura = 1;
        for (int i = 1; i <= 10; ++i) p.caracteristicas.temporal[i] = 50;
    }

    Personaje& pj() { return programa.pj(); }
    Juego& juego() { return programa.juego(); }
    THabilidad& nodo(int i) { return pj().lista_habilidades.at(static_cast<std::size_t>(i)); }
    int nodos() { return static_cast<int>(pj().lista_habilidades.size()); }

    // The cost pair of kind `clase` in the table, for the character's profession.
    void coste(int clase, int c1, int c2) {
        const std::size_t i = 56 * static_cast<std::size_t>(tabla_habilidades[clase].fila_coste - 1) +
                              2 * static_cast<std::size_t>(pj().profesion);
        costes[i] = static_cast<char>(c1);
        costes[i + 1] = static_cast<char>(c2);
        juego().tabla_costes.carga_bytes(costes);
    }
    // Appends a node of kind `clase` holding `rangos` ranks, with its own cost pair.
    int anade(int clase, int rangos, int c1, int c2, std::string nombre = {}) {
        anade_habilidad(juego(), clase, tipo_arma_de_habilidad(clase), nombre);
        THabilidad& h = pj().lista_habilidades.back();
        h.rangos = h.rangos_nuevos = static_cast<std::uint8_t>(rangos);
        h.coste1 = static_cast<std::uint8_t>(c1);
        h.coste2 = static_cast<std::uint8_t>(c2);
        return nodos() - 1;
    }

    // The development of a level-up over the hand-built list, with `puntos` points to spend.
    void desarrollo(int puntos) {
        pj().puntos_desarrollo = Puntos(puntos);
        dlg.modo_subir_nivel = true;
    }
    void ejecuta() {
        user.run([&] { dlg.ShowModal(); });
    }

    ScriptedUser& mas(int linea) { return user.select(dlg.ListBox1, linea).click(dlg.Button3); }
    ScriptedUser& menos(int linea) { return user.select(dlg.ListBox1, linea).click(dlg.Button4); }
    ScriptedUser& mira(std::function<void()> f) { return user.check(dlg, std::move(f)); }
    ScriptedUser& cierra() {
        return user.check(dlg, [this] { dlg.Close(); });
    }

    // What the list box and the points label must show.
    void comprueba_lineas() {
        ASSERT_EQ(dlg.ListBox1.Items().Count(), nodos());
        for (int i = 0; i < nodos(); ++i)
            EXPECT_EQ(dlg.ListBox1.Items()[i], linea_habilidad(juego(), nodo(i))) << "line " << i;
    }
    void comprueba_puntos(int puntos) {
        EXPECT_EQ(dlg.puntos_restantes, puntos);
        EXPECT_EQ(dlg.Label12.Caption(), "Puntos de desarrollo: " + std::to_string(puntos));
    }
    std::vector<std::string> mensajes() const { return user.boxTexts(BoxKind::Message); }
};

} // namespace cruces_prueba
