// The skill-development dialog: its form, buying and giving back ranks under the rules of each kind
// of skill, the keys of its list, inserting and deleting skills. Each scenario runs the dialog as a
// level-up's development over a hand-built skill list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogo.h"
#include "forms/common/TSelec_lista.h"
#include "forms/common/TSelec_montar.h"
#include "forms/development/TIntroduce_habilidad.h"
#include "forms/development/TSelec_idioma.h"
#include "forms/development/TTirada_pv.h"
#include "poner_cruces_escena.h"

using namespace cruces_prueba;

namespace {

const std::string ya_existe = "Esa habilidad ya existe.";
const std::string inferiores = "Desarrolla los rangos inferiores primero.";
const std::string superiores = "Disminuye los rangos superiores primero.";
const std::string seguro_borrar = "¿Seguro que desea borrar esta habilidad?";

} // namespace

TEST(TPoner_cruces, ValoresDeDiseno) {
    Escena e;
    TPoner_cruces& d = e.dlg;
    EXPECT_EQ(d.Caption(), "DESARROLLO DE LAS HABILIDADES DE LA ADOLESCENCIA  (NIVEL 0)");
    EXPECT_EQ(d.ClientWidth(), 632);
    EXPECT_EQ(d.ClientHeight(), 422);
    EXPECT_TRUE(d.Centered());
    const std::vector<std::pair<ui::Label*, std::string>> cabeceras = {{&d.Label1, "Capacidad/Habilidad"},
                                                                       {&d.Label2, "Coste"},
                                                                       {&d.Label3, "5/Rango"},
                                                                       {&d.Label4, "2/Rango"},
                                                                       {&d.Label5, "Rango"},
                                                                       {&d.Label6, "Car."},
                                                                       {&d.Label7, "Niv."},
                                                                       {&d.Label8, "Obj."},
                                                                       {&d.Label10, "Var."},
                                                                       {&d.Label9, "Var."},
                                                                       {&d.Label11, "Total"}};
    for (const auto& [label, texto] : cabeceras) {
        EXPECT_EQ(label->Caption(), texto);
        EXPECT_TRUE(label->Bold()) << texto;
    }
    EXPECT_EQ(d.ListBox1.Font().name, "Courier New");
    EXPECT_TRUE(d.ListBox1.FixedPitch());
    EXPECT_EQ(d.ListBox1.ItemHeight(), 14);
    EXPECT_EQ(d.Label12.Caption(), "Puntos de desarrollo:");
    EXPECT_EQ(d.Button1.Caption(), "&Insertar habilidad");
    EXPECT_EQ(d.Button4.Caption(), "-");
    EXPECT_EQ(d.Button3.Caption(), "+");
    EXPECT_EQ(d.Button4.FontSize(), 16);
    EXPECT_EQ(d.Button3.FontSize(), 16);
    EXPECT_EQ(d.Button2.Caption(), "&Eliminar habilidad");
    EXPECT_EQ(d.BitBtn1.Caption(), "&Modificar");
    EXPECT_FALSE(d.BitBtn1.Visible());
    EXPECT_TRUE(d.Button3.Visible());
    EXPECT_TRUE(d.Button4.Visible());
    EXPECT_EQ(d.BitBtn2.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Siguiente");
    EXPECT_TRUE(d.BitBtn3.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
    EXPECT_FALSE(d.modo_modificar);
    EXPECT_FALSE(d.modo_subir_nivel);
    EXPECT_FALSE(d.atras_poner_cruces);
}

// ---------------------------------------------------------------------------------------------
// Cost pairs
// ---------------------------------------------------------------------------------------------

// "Comercio" holding 4 ranks from earlier stages: "+" pressed, then "-" pressed.
TEST(TPoner_cruces, ParesDeCoste) {
    struct Caso {
        const char* nombre;
        int c1, c2, puntos;
        int mas, comprados, resto;
        int menos, quedan, resto_final;
    } casos[] = {
        {"un rango por etapa", 3, 0, 10, 2, 1, 7, 2, 0, 10},
        {"el segundo cuesta coste2", 2, 5, 10, 3, 2, 3, 1, 1, 8},
        {"se devuelven los dos", 2, 5, 10, 2, 2, 3, 3, 0, 10},
        {"sin limite a coste1", 1, 255, 3, 4, 3, 0, 4, 0, 3},
        {"sin limite devuelve coste1", 2, 255, 7, 3, 3, 1, 1, 2, 3},
        {"el primero no alcanza", 4, 0, 3, 1, 0, 3, 1, 0, 3},
        {"el segundo no alcanza", 2, 9, 5, 2, 1, 3, 1, 0, 5},
        {"nunca un tercero", 1, 1, 10, 3, 2, 8, 0, 2, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena e;
        e.anade(hab_desarrollo_corporal, 0, 0, 0);
        const int comercio = e.anade(60, 4, c.c1, c.c2);
        e.desarrollo(c.puntos);
        for (int i = 0; i < c.mas; ++i) e.mas(comercio);
        e.mira([&] {
            EXPECT_EQ(e.nodo(comercio).rangos_nuevos, 4 + c.comprados);
            EXPECT_EQ(e.nodo(comercio).rangos, 4);
            e.comprueba_puntos(c.resto);
            e.comprueba_lineas();
            EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), comercio);
        });
        for (int i = 0; i < c.menos; ++i) e.menos(comercio);
        e.mira([&] {
            EXPECT_EQ(e.nodo(comercio).rangos_nuevos, 4 + c.quedan);
            e.comprueba_puntos(c.resto_final);
            e.comprueba_lineas();
        });
        e.cierra();
        e.ejecuta();
        EXPECT_TRUE(e.user.boxes().empty());
    }
}

// The keys of the list run the buttons' commands on the selected line, also with the buttons
// hidden; with no line selected, and on an empty list, keys and buttons do nothing.
TEST(TPoner_cruces, TeclasDeLaLista) {
    Escena e;
    e.anade(60, 0, 2, 5);
    e.anade(17, 0, 3, 0);
    e.desarrollo(20);
    e.user.select(e.dlg.ListBox1, 1).keyPress(e.dlg.ListBox1, U'+');
    e.mira([&] {
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 1);
        e.comprueba_puntos(17);
        e.dlg.ListBox1.setItemIndex(-1);
    });
    e.user.keyPress(e.dlg.ListBox1, U'+')
        .keyPress(e.dlg.ListBox1, U'-')
        .keyPress(e.dlg.ListBox1, U'e')
        .click(e.dlg.Button3)
        .click(e.dlg.Button4)
        .click(e.dlg.Button2);
    e.mira([&] {
        ASSERT_EQ(e.nodos(), 2);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 0);
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 1);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), -1);
        e.comprueba_puntos(17);
        e.comprueba_lineas();
        e.dlg.Button3.setVisible(false);
        e.dlg.Button4.setVisible(false);
    });
    e.user.select(e.dlg.ListBox1, 0).keyPress(e.dlg.ListBox1, U'+').keyPress(e.dlg.ListBox1, U'+');
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 2);
        e.comprueba_puntos(10);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
    });
    e.user.keyPress(e.dlg.ListBox1, U'-').keyPress(e.dlg.ListBox1, U'x');
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
        e.comprueba_puntos(15);
    });
    // A line without ranks goes without a question; the last line deleted, the new last line is
    // the one "e" then acts on.
    e.user.select(e.dlg.ListBox1, 1)
        .keyPress(e.dlg.ListBox1, U'-')
        .keyPress(e.dlg.ListBox1, U'E')
        .keyPress(e.dlg.ListBox1, U'e')
        .answerNo(seguro_borrar);
    e.mira([&] {
        ASSERT_EQ(e.nodos(), 1);
        EXPECT_EQ(e.nodo(0).id, 60);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
        e.comprueba_puntos(18);
        e.dlg.Button3.setVisible(true);
        e.dlg.Button4.setVisible(true);
    });
    e.user.keyPress(e.dlg.ListBox1, U'e').answerYes(seguro_borrar);
    e.mira([&] {
        EXPECT_EQ(e.nodos(), 0);
        e.comprueba_puntos(20);
    });
    e.user.keyPress(e.dlg.ListBox1, U'+')
        .keyPress(e.dlg.ListBox1, U'-')
        .keyPress(e.dlg.ListBox1, U'e')
        .click(e.dlg.Button3)
        .click(e.dlg.Button2);
    e.mira([&] {
        e.comprueba_puntos(20);
        e.comprueba_lineas();
    });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(e.user.boxes().size(), 2u);
}

// The keys the dialog handles run their command and are consumed; any other key is left alone.
TEST(TPoner_cruces, TeclasManejadasSeConsumen) {
    Escena e;
    e.anade(60, 0, 2, 0);
    e.desarrollo(10);
    e.mira([&] {
        e.dlg.ListBox1.setItemIndex(0);
        for (char32_t tecla : {U'+', U'-', U'x', U'e'}) {
            char32_t k = tecla;
            e.dlg.ListBox1KeyPress(&e.dlg.ListBox1, k);
            EXPECT_EQ(k, tecla == U'x' ? U'x' : U'\0');
        }
        // "+" bought the rank, "-" gave it back, "e" deleted the line without ranks.
        EXPECT_EQ(e.nodos(), 0);
        e.comprueba_puntos(10);
    });
    e.cierra();
    e.ejecuta();
    EXPECT_TRUE(e.user.boxes().empty());
}

// ---------------------------------------------------------------------------------------------
// Rules by kind
// ---------------------------------------------------------------------------------------------

// The armour-manoeuvre skills of a group share their ranks, also the two ranks of a stage.
TEST(TPoner_cruces, ArmadurasDeUnGrupo) {
    Escena e;
    e.pj().rangos_armadura[2] = {1, 1};
    e.anade(1, 1, 2, 5);
    e.anade(2, 1, 2, 5);
    e.anade(5, 0, 3, 0);
    e.desarrollo(20);
    e.mas(0);
    e.mira([&] {
        EXPECT_EQ(e.pj().rangos_armadura[2].rangos_nuevos, 2);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 2);
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 2); // "CU: At-6" shows the rank at once
        EXPECT_EQ(e.nodo(2).rangos_nuevos, 0);
        e.comprueba_lineas();
        e.comprueba_puntos(18);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
    });
    // The second rank of the group, bought through the other skill, costs coste2; a third none.
    e.mas(1).click(e.dlg.Button3);
    e.user.select(e.dlg.ListBox1, 0).click(e.dlg.Button3);
    e.mira([&] {
        EXPECT_EQ(e.pj().rangos_armadura[2].rangos_nuevos, 3);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 3);
        e.comprueba_lineas();
        e.comprueba_puntos(13);
    });
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.pj().rangos_armadura[2].rangos_nuevos, 2);
        e.comprueba_puntos(18);
        e.comprueba_lineas();
    });
    e.menos(1).click(e.dlg.Button4);
    e.mira([&] {
        EXPECT_EQ(e.pj().rangos_armadura[2], (Rangos_grupo{1, 1}));
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 1);
        e.comprueba_puntos(20);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 1);
    });
    e.cierra();
    e.ejecuta();
    EXPECT_TRUE(e.user.boxes().empty());
}

// A degree never has more ranks than the degree below it, nor fewer than the one above.
TEST(TPoner_cruces, GradosDeArtesMarciales) {
    Escena e;
    for (int k = 43; k <= 46; ++k) e.anade(k, 0, 1, 255);
    e.desarrollo(20);
    e.mas(1).answerMessage(inferiores);
    e.mas(0);
    e.mas(1);
    e.mas(1).answerMessage(inferiores);
    e.mas(3).answerMessage(inferiores);
    e.menos(0).answerMessage(superiores);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 1);
        EXPECT_EQ(e.nodo(2).rangos_nuevos, 0);
        EXPECT_EQ(e.nodo(3).rangos_nuevos, 0);
        e.comprueba_puntos(18);
    });
    for (int linea : {0, 2, 3}) e.mas(linea);
    // Degree 4 goes back without a test; degree 3 then has more ranks than degree 4.
    for (int linea : {3, 2, 1, 0}) e.menos(linea);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 0);
        EXPECT_EQ(e.nodo(2).rangos_nuevos, 0);
        EXPECT_EQ(e.nodo(3).rangos_nuevos, 0);
        e.comprueba_puntos(19);
        e.comprueba_lineas();
    });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(e.mensajes().size(), 4u);
}

// "Desarrollo corporal": each rank asks its hit-point roll; giving the rank back takes back the
// roll of that rank of the stage; at the race's cap nothing is asked.
TEST(TPoner_cruces, DesarrolloCorporalConSuTirada) {
    Escena e;
    TTirada_pv& tirada = e.programa.Tirada_pv();
    e.anade(hab_desarrollo_corporal, 0, 2, 5);
    e.desarrollo(20);
    e.mas(0).typePattern(tirada.MaskEdit7, "7").click(tirada.BitBtn3);
    e.mira([&] {
        EXPECT_EQ(e.pj().tiradas_pv[1], 7);
        EXPECT_EQ(e.pj().puntos_vida_desarrollo, 7);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
        e.comprueba_puntos(18);
        e.comprueba_lineas();
    });
    // A cancelled roll buys nothing.
    e.mas(0).click(tirada.BitBtn2);
    e.mas(0).typePattern(tirada.MaskEdit7, "3").click(tirada.BitBtn3);
    e.mira([&] {
        EXPECT_EQ(e.pj().tiradas_pv[2], 3);
        EXPECT_EQ(e.pj().puntos_vida_desarrollo, 10);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 2);
        e.comprueba_puntos(13);
    });
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.pj().puntos_vida_desarrollo, 7);
        e.comprueba_puntos(18);
    });
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.pj().puntos_vida_desarrollo, 0);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 0);
        e.comprueba_puntos(20);
        // The race's cap ("Hombre común": 120) reached by the total.
        e.pj().puntos_vida_desarrollo = 120;
        e.dlg.pinta_habilidades();
        EXPECT_GE(obtener_total(e.juego(), e.nodo(0)), 120);
    });
    e.mas(0).answerMessage("Ha alcazado los pv. máximos permitidos por su raza.");
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 0);
        e.comprueba_puntos(20);
    });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(tirada.activations(), 3);
}

// With a second cost of 255 every rank keeps its roll, and each one given back takes back its own.
TEST(TPoner_cruces, DesarrolloCorporalSinLimite) {
    Escena e;
    TTirada_pv& tirada = e.programa.Tirada_pv();
    e.anade(hab_desarrollo_corporal, 2, 1, 255);
    e.pj().puntos_vida_desarrollo = 9;
    e.pj().tiradas_pv[2] = 6; // from an earlier stage
    e.desarrollo(10);
    for (const char* t : {"2", "5", "8"}) e.mas(0).typePattern(tirada.MaskEdit7, t).click(tirada.BitBtn3);
    e.mira([&] {
        EXPECT_EQ(e.pj().puntos_vida_desarrollo, 24);
        EXPECT_EQ(e.pj().tiradas_pv[1], 2);
        EXPECT_EQ(e.pj().tiradas_pv[2], 5);
        e.comprueba_puntos(7);
    });
    for (int quedan : {16, 11, 9}) {
        e.menos(0);
        e.mira([&e, quedan] { EXPECT_EQ(e.pj().puntos_vida_desarrollo, quedan); });
    }
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.pj().puntos_vida_desarrollo, 9);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 2);
        e.comprueba_puntos(10);
    });
    e.cierra();
    e.ejecuta();
}

// Every skill that takes a specialisation asks it on its first rank and bears the prefix of its
// kind followed by the choice.
TEST(TPoner_cruces, PrefijosDeEspecialidad) {
    const std::vector<std::pair<int, std::string>> prefijos = {
        {104, "Artesano:"},
        {117, "Desarmar con armas un"},
        {106, "Desarmar sin armas un"},
        {180, "Promoción ante"},
        {99, "Entrenar"},
        {19, "Montar"},
        {75, "Inmovilizar"},
        {182, "Tocar"},
        {183, "Tocar"},
        {184, "Tocar"},
        {115, "Tácticas"},
        {114, "Juego táctico:"},
        {112, "Leer labios:"},
        {118, "Administración"},
        {120, "Antropología"},
        {140, "F/D Religiosa:"},
        {143, "Historia"},
        {148, "Cuidar"},
        {149, "Controlar"},
        {150, "Conducir"},
        {151, "Distribuir carga en"},
        {161, "Fuego artillería"},
        {199, "Adivinación"},
        {209, "Tolerar"},
        {165, "Desenvainar rápido"},
    };
    for (const auto& [clase, prefijo] : prefijos) {
        SCOPED_TRACE(tabla_habilidades[clase].nombre);
        Escena e;
        TSelec_montar& montar = e.programa.Selec_montar();
        e.anade(clase, 0, 3, 0);
        e.desarrollo(10);
        std::string opcion;
        e.mas(0);
        e.user.check(montar, [&] {
            EXPECT_EQ(montar.habilidad_especialidad, clase);
            ASSERT_GT(montar.ListBox1.Items().Count(), 1);
            opcion = montar.ListBox1.Items()[0];
        });
        e.user.select(montar.ListBox1, 0).click(montar.BitBtn3);
        e.mira([&] {
            EXPECT_EQ(e.nodo(0).nombre.str(), corta(prefijo + " " + opcion, 60));
            EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
            e.comprueba_puntos(7);
        });
        e.cierra();
        e.ejecuta();
    }
}

// The specialisation is asked only while the skill has no rank and its kind's name; two lines
// never bear the same name; giving back every rank forgets it.
TEST(TPoner_cruces, EspecialidadUnaVez) {
    Escena e;
    TSelec_montar& montar = e.programa.Selec_montar();
    e.anade(19, 0, 3, 6);
    e.anade(19, 0, 3, 6);
    e.desarrollo(20);
    e.mas(0).select(montar.ListBox1, 0).click(montar.BitBtn3);
    e.mas(0);
    e.mas(1).select(montar.ListBox1, 0).click(montar.BitBtn3).answerMessage(ya_existe);
    e.mas(1).click(montar.BitBtn2);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).nombre.str(), "Montar Caballo");
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 2);
        EXPECT_EQ(e.nodo(1).nombre.str(), "Montar");
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 0);
        e.comprueba_puntos(11);
        e.comprueba_lineas();
    });
    e.mas(1).select(montar.ListBox1, 1).click(montar.BitBtn3);
    e.menos(0);
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(1).nombre.str(), "Montar Camello");
        EXPECT_EQ(e.nodo(0).nombre.str(), "Montar");
        e.comprueba_puntos(17);
        e.comprueba_lineas();
    });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(montar.activations(), 4);
    EXPECT_EQ(e.mensajes(), std::vector<std::string>{ya_existe});
}

// A name longer than a line holds is compared as the line will hold it: a second specialisation
// or language that differs only past the cut is refused.
TEST(TPoner_cruces, NombreLargoComparadoComoSeGuarda) {
    // 70 characters each; "Montar " or "Hablar " and the first 53 are the same.
    const std::string comun = std::string(52, 'c') + "ñ";
    const std::string primero = comun + std::string(17, 'A');
    const std::string segundo = comun + std::string(17, 'B');
    for (const int clase : {19, hab_linguistica}) {
        SCOPED_TRACE(tabla_habilidades[clase].nombre);
        Escena e;
        TSelec_montar& montar = e.programa.Selec_montar();
        TSelec_idioma& idioma = e.programa.Selec_idioma();
        e.anade(clase, 0, 3, 0);
        e.anade(clase, 0, 3, 0);
        e.desarrollo(20);
        auto elige = [&](int linea, const std::string& texto) {
            e.mas(linea);
            if (clase == hab_linguistica)
                e.user.select(idioma.ListBox1, idioma.ListBox1.Items().Count() - 1)
                    .answerInput(texto)
                    .click(idioma.BitBtn3);
            else
                e.user.select(montar.ListBox1, 3).answerInput(texto).click(montar.BitBtn3);
        };
        const std::string guardado = corta((clase == hab_linguistica ? "Hablar " : "Montar ") + primero, 60);
        elige(0, primero);
        elige(1, segundo);
        e.user.answerMessage(ya_existe);
        e.mira([&] {
            EXPECT_EQ(e.nodo(0).nombre.str(), guardado);
            EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
            EXPECT_EQ(e.nodo(1).nombre.str(), tabla_habilidades[clase].nombre);
            EXPECT_EQ(e.nodo(1).rangos_nuevos, 0);
            e.comprueba_puntos(20 - e.nodo(0).coste1);
            e.comprueba_lineas();
        });
        e.cierra();
        e.ejecuta();
        EXPECT_EQ(e.mensajes(), std::vector<std::string>{ya_existe});
    }
}

// A first "Lingüística" rank picks the language, whose cost the line takes and "+" charges; the
// line given back keeps that cost.
TEST(TPoner_cruces, Linguistica) {
    Escena e;
    e.coste(hab_linguistica, 2, 0);
    TSelec_idioma& idioma = e.programa.Selec_idioma();
    e.anade(hab_linguistica, 0, 2, 0);
    e.anade(hab_linguistica, 0, 2, 0);
    e.desarrollo(20);
    int coste = 0;
    e.mas(0).select(idioma.ListBox1, 0).select(idioma.RadioGroup2, 2);
    e.user.check(idioma, [&] {
        idioma.obtener_coste_multiplicado();
        coste = idioma.coste_idioma;
    });
    e.user.click(idioma.BitBtn3);
    e.mira([&] {
        EXPECT_NE(coste, 2);
        EXPECT_EQ(e.nodo(0).nombre.str(), "Hablar " + std::string(idiomas_seleccion()[0]));
        EXPECT_EQ(e.nodo(0).coste1, coste);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
        e.comprueba_puntos(20 - coste);
        e.comprueba_lineas();
    });
    e.mas(1).select(idioma.ListBox1, 0).click(idioma.BitBtn3).answerMessage(ya_existe);
    e.mas(1).click(idioma.BitBtn2);
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(1).nombre.str(), "Lingüística");
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 0);
        EXPECT_EQ(e.nodo(0).nombre.str(), "Lingüística");
        EXPECT_EQ(e.nodo(0).coste1, coste);
        e.comprueba_puntos(20);
    });
    e.cierra();
    e.ejecuta();
}

// The first rank of a spell list picks the list; every rank of the stage goes back; a cancelled
// picker buys nothing.
TEST(TPoner_cruces, ListaDeHechizos) {
    Escena e(Mago);
    e.coste(hab_lista_hechizos, 4, 255);
    TSelec_lista& selec = e.programa.Selec_lista();
    e.anade(hab_lista_hechizos, 0, 4, 255);
    e.desarrollo(10);
    e.mas(0).toggle(selec.CheckBox1).select(selec.ListBox2, 0);
    e.user.check(selec, [&] { EXPECT_FALSE(selec.modo_lista_hechizo); });
    e.user.click(selec.BitBtn1);
    e.mas(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).nombre.str(), "LH: " + e.juego().nombre_lista(1));
        EXPECT_EQ(e.pj().primera_lista, 1);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 2);
        e.comprueba_puntos(2);
        e.comprueba_lineas();
    });
    e.menos(0);
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).nombre.str(), "Lista de hechizos");
        EXPECT_EQ(e.pj().primera_lista, 0);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 0);
        e.comprueba_puntos(10);
    });
    e.mas(0).click(selec.BitBtn2);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 0);
        EXPECT_EQ(e.nodo(0).nombre.str(), "Lista de hechizos");
        e.comprueba_puntos(10);
    });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(selec.activations(), 2);
}

// At 20 ranks a first list gets a second-list line after it; "-" deletes that line while it
// has no rank.
TEST(TPoner_cruces, VeinteRangosYSegundaLista) {
    Escena e(Mago);
    e.coste(hab_segunda_lista_hechizos, 4, 255);
    e.anade(hab_lista_hechizos, 19, 4, 255, "LH: Lo que sea");
    e.anade(24, 0, 2, 0);
    e.desarrollo(20);
    // Chosen after the stage began, so that the opening asks no learning roll.
    e.mira([&] { e.pj().primera_lista = 3; });
    e.mas(0);
    e.mira([&] {
        ASSERT_EQ(e.nodos(), 3);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 20);
        const THabilidad& segunda = e.nodo(1);
        EXPECT_EQ(segunda.id, hab_segunda_lista_hechizos);
        EXPECT_EQ(segunda.nombre.str(), "2ª lista de hechizos");
        EXPECT_EQ(segunda.coste1, 4);
        EXPECT_EQ(segunda.coste2, 255);
        EXPECT_EQ(segunda.rangos + segunda.rangos_nuevos + segunda.bonif_objeto + segunda.bonif_especial1 +
                      segunda.bonif_especial2 + segunda.tipo_arma,
                  0);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 1);
        e.comprueba_puntos(16);
        e.comprueba_lineas();
    });
    // No 21st rank, and no second line twice.
    e.mas(0);
    e.mira([&] {
        EXPECT_EQ(e.nodos(), 3);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 20);
        e.comprueba_puntos(16);
        e.nodo(1).rangos_nuevos = 1;
        e.dlg.pinta_habilidades();
    });
    e.menos(0).answerMessage("Elimina los grados de la 2ª lista de hechizos primero.");
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 20);
        e.nodo(1).rangos_nuevos = 0;
        e.pj().segunda_lista = 5;
    });
    e.menos(0);
    e.mira([&] {
        ASSERT_EQ(e.nodos(), 2);
        EXPECT_EQ(e.nodo(1).id, 24);
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 19);
        EXPECT_EQ(e.nodo(0).nombre.str(), "LH: Lo que sea");
        EXPECT_EQ(e.pj().segunda_lista, 0);
        EXPECT_EQ(e.pj().primera_lista, 3);
        e.comprueba_puntos(20);
        e.comprueba_lineas();
    });
    e.cierra();
    e.ejecuta();
}

// A second rank of a spell list in one stage keeps the 20-rank cap and brings the second list.
TEST(TPoner_cruces, SegundoRangoDeLista) {
    Escena e(Mago);
    e.anade(hab_lista_hechizos, 18, 2, 3, "LH: Lo que sea");
    e.desarrollo(20);
    e.mas(0);
    e.mas(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 20);
        ASSERT_EQ(e.nodos(), 2);
        EXPECT_EQ(e.nodo(1).id, hab_segunda_lista_hechizos);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 1);
        e.comprueba_puntos(15);
        e.nodo(0).rangos = 19;
        e.dlg.pinta_habilidades();
    });
    // One rank of the stage at the cap: the second is not bought.
    e.mas(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 20);
        EXPECT_EQ(e.nodos(), 2);
        e.comprueba_puntos(15);
    });
    e.cierra();
    e.ejecuta();
}

// The first rank of an arcane list costs what the profession pays for it; when that is more than
// the points left the rank goes back with the list.
TEST(TPoner_cruces, ListasArcanas) {
    struct Caso {
        int profesion, conocida, puntos;
        bool comprado;
        int coste;
    } casos[] = {
        {Mago, 0, 10, true, 2},      {Mago, 19, 10, true, 2},  {Mago, 20, 10, true, 3},
        {Druida, 25, 10, true, 3},   {Brujo, 25, 10, true, 2}, {Monje, 0, 10, true, 4},
        {Monje, 20, 10, true, 8},    {Bardo, 20, 5, false, 4}, {Guerrero, 20, 10, true, 4},
        {Archimago, 0, 10, true, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(nombre_profesion(c.profesion)) + " " + std::to_string(c.conocida));
        Escena e(c.profesion);
        e.coste(hab_lista_hechizos, 4, 0);
        TSelec_lista& selec = e.programa.Selec_lista();
        e.pj().nivel = 40; // every part of the list may be learnt
        e.pj().listas_conocidas[168] = static_cast<std::uint8_t>(c.conocida);
        e.anade(hab_lista_hechizos, 0, 4, 0);
        e.desarrollo(c.puntos);
        e.mas(0).toggle(selec.CheckBox8).select(selec.ListBox2, 0).click(selec.BitBtn1);
        if (!c.comprado)
            e.user.answerMessage(
                "No tienes suficientes puntos de desarrollo para aprender una lista arcana.");
        e.mira([&] {
            const THabilidad& h = e.nodo(0);
            EXPECT_EQ(h.coste1, c.coste);
            if (c.comprado) {
                EXPECT_EQ(h.rangos_nuevos, 1);
                EXPECT_EQ(h.nombre.str(), "LH: " + e.juego().nombre_lista(168));
                EXPECT_EQ(e.pj().primera_lista, 168);
                e.comprueba_puntos(c.puntos - c.coste);
            } else {
                EXPECT_EQ(h.rangos_nuevos, 0);
                EXPECT_EQ(h.nombre.str(), "Lista de hechizos");
                EXPECT_EQ(e.pj().primera_lista, 0);
                e.comprueba_puntos(c.puntos);
            }
        });
        e.cierra();
        e.ejecuta();
    }
}

// A list line given back takes the full first cost of the spell lists, while a new line of a
// character with ability 22 costs half.
TEST(TPoner_cruces, ListaDevueltaConElCosteEntero) {
    Escena e(Mago);
    e.coste(hab_lista_hechizos, 6, 0);
    TSelec_lista& selec = e.programa.Selec_lista();
    e.pj().habilidades_especiales[3] = {22, 9};
    e.pj().nivel = 40;
    anade_habilidad(e.juego(), hab_lista_hechizos, 0);
    e.desarrollo(10);
    e.mira([&] { EXPECT_EQ(e.nodo(0).coste1, 3); });
    e.mas(0).toggle(selec.CheckBox1).select(selec.ListBox2, 0).click(selec.BitBtn1);
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).coste1, 6);
        e.comprueba_puntos(10);
    });
    e.cierra();
    e.ejecuta();
}

// "Dominio hechizos" asks a list and a spell; the same spell is never mastered on two lines.
TEST(TPoner_cruces, DominioHechizos) {
    Escena e(Mago);
    TSelec_lista& selec = e.programa.Selec_lista();
    e.anade(hab_dominio_hechizos, 0, 3, 0);
    e.anade(hab_dominio_hechizos, 0, 3, 0);
    e.desarrollo(10);
    auto elige = [&](int linea) {
        e.mas(linea).toggle(selec.CheckBox1).select(selec.ListBox2, 0);
        e.user.check(selec, [&] { EXPECT_TRUE(selec.modo_lista_hechizo); });
        e.user.select(selec.ListBox1, 0).click(selec.BitBtn1);
    };
    std::string hechizo;
    elige(0);
    e.mira([&] {
        hechizo = selec.hechizo_elegido.str();
        ASSERT_FALSE(hechizo.empty());
        EXPECT_EQ(e.nodo(0).nombre.str(), corta("DH: " + hechizo, 60));
        EXPECT_EQ(e.nodo(0).rangos_nuevos, 1);
        e.comprueba_puntos(7);
    });
    elige(1);
    e.user.answerMessage(ya_existe);
    e.mas(1).click(selec.BitBtn2);
    e.mira([&] {
        EXPECT_EQ(e.nodo(1).nombre.str(), "Dominio hechizos");
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 0);
        e.comprueba_puntos(7);
    });
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).nombre.str(), "Dominio hechizos");
        e.comprueba_puntos(10);
    });
    e.cierra();
    e.ejecuta();
}

// A "DH: " line holding ranks from an earlier stage takes more as any skill does, its spell kept
// and no picker shown: the first rank of the stage at coste1, the second at coste2 (every one at
// coste1 with 255); "-" gives them back at the same costs.
TEST(TPoner_cruces, DominioHechizosEnEtapaPosterior) {
    struct Caso {
        int c1, c2, puntos;
        int mas, comprados, resto;
    } casos[] = {
        {3, 0, 10, 2, 1, 7}, {3, 5, 10, 3, 2, 2}, {2, 255, 7, 4, 3, 1},
        {4, 0, 3, 1, 0, 3},  {3, 8, 10, 2, 1, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.c1) + "/" + std::to_string(c.c2));
        Escena e(Mago);
        TSelec_lista& selec = e.programa.Selec_lista();
        const int dh = e.anade(hab_dominio_hechizos, 2, c.c1, c.c2, "DH: Luz de vela");
        e.desarrollo(c.puntos);
        for (int i = 0; i < c.mas; ++i) e.mas(dh);
        e.mira([&] {
            EXPECT_EQ(e.nodo(dh).rangos_nuevos, 2 + c.comprados);
            EXPECT_EQ(e.nodo(dh).nombre.str(), "DH: Luz de vela");
            e.comprueba_puntos(c.resto);
            e.comprueba_lineas();
        });
        for (int i = 0; i < c.comprados; ++i) e.menos(dh);
        e.mira([&] {
            EXPECT_EQ(e.nodo(dh).rangos_nuevos, 2);
            EXPECT_EQ(e.nodo(dh).nombre.str(), "DH: Luz de vela");
            e.comprueba_puntos(c.puntos);
        });
        e.cierra();
        e.ejecuta();
        EXPECT_EQ(selec.activations(), 0);
        EXPECT_TRUE(e.user.boxes().empty());
    }
}

// A weapon skill given back to no rank keeps its weapon's name.
TEST(TPoner_cruces, ArmaConservaSuNombre) {
    Escena e;
    e.anade(92, 0, 2, 0, "Daga der.");
    e.desarrollo(5);
    e.mas(0);
    e.menos(0);
    e.mira([&] {
        EXPECT_EQ(e.nodo(0).nombre.str(), "Daga der.");
        e.comprueba_puntos(5);
    });
    e.cierra();
    e.ejecuta();
}

// ---------------------------------------------------------------------------------------------
// Inserting and deleting
// ---------------------------------------------------------------------------------------------

TEST(TPoner_cruces, InsertarHabilidad) {
    Escena e;
    TIntroduce_habilidad& intro = e.programa.Introduce_habilidad();
    e.anade(17, 0, 2, 0);
    e.anade(19, 0, 2, 0);
    e.anade(hab_desarrollo_corporal, 0, 2, 0);
    e.desarrollo(10);
    auto elige = [&](int tipo, const char* nombre) {
        e.user.click(e.dlg.Button1).select(intro.RadioGroup1, tipo);
        e.user.check(intro,
                     [&intro, nombre] { ASSERT_GE(intro.ListBox1.Items().IndexOf(nombre), 0) << nombre; });
        // The index is only known once the picker has listed its skills.
        e.user.check(intro, [&intro, nombre] {
            intro.app().userSelect(intro.ListBox1, intro.ListBox1.Items().IndexOf(nombre));
        });
        e.user.click(intro.BitBtn3);
    };
    // "Montar" may stand twice; it goes before the selected line.
    e.user.select(e.dlg.ListBox1, 1);
    elige(3, "Montar");
    e.mira([&] {
        ASSERT_EQ(e.nodos(), 4);
        EXPECT_EQ(e.nodo(1).id, 19);
        EXPECT_EQ(e.nodo(2).id, 19);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 1);
        e.comprueba_lineas();
    });
    // "Trepar" is on the sheet already: its line is selected instead.
    e.user.select(e.dlg.ListBox1, 3);
    elige(4, "Trepar");
    e.user.answerMessage("Esa habilidad ya está en la hoja.");
    e.mira([&] {
        EXPECT_EQ(e.nodos(), 4);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
    });
    // A higher martial-arts degree brings its lower degrees.
    e.user.select(e.dlg.ListBox1, 3);
    elige(5, "AM: Golpe 3");
    e.mira([&] {
        ASSERT_EQ(e.nodos(), 7);
        EXPECT_EQ(e.nodo(3).id, 43);
        EXPECT_EQ(e.nodo(4).id, 44);
        EXPECT_EQ(e.nodo(5).id, 45);
        EXPECT_EQ(e.nodo(6).id, hab_desarrollo_corporal);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 5);
        e.comprueba_lineas();
    });
    e.user.click(e.dlg.Button1).click(intro.BitBtn2);
    e.mira([&] { EXPECT_EQ(e.nodos(), 7); });
    e.cierra();
    e.ejecuta();
}

// Deleting refunds the ranks of the stage into the points shown; "Desarrollo corporal" stays.
TEST(TPoner_cruces, EliminarHabilidad) {
    Escena e;
    e.anade(17, 2, 2, 5);
    e.anade(hab_desarrollo_corporal, 0, 2, 0);
    e.anade(60, 0, 3, 0);
    e.desarrollo(20);
    e.mas(0).click(e.dlg.Button3);
    e.mira([&] { e.comprueba_puntos(13); });
    e.user.click(e.dlg.Button2).answerNo(seguro_borrar);
    e.mira([&] {
        EXPECT_EQ(e.nodos(), 3);
        e.comprueba_puntos(13);
    });
    e.user.click(e.dlg.Button2).answerYes(seguro_borrar);
    e.mira([&] {
        ASSERT_EQ(e.nodos(), 2);
        EXPECT_EQ(e.nodo(0).id, hab_desarrollo_corporal);
        e.comprueba_puntos(20);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
        e.comprueba_lineas();
    });
    e.user.click(e.dlg.Button2).answerMessage("No se puede borrar esa habilidad");
    e.mira([&] { EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0); });
    // The last line goes without a question, and then the new last line is selected.
    e.user.select(e.dlg.ListBox1, 1).click(e.dlg.Button2);
    e.mira([&] {
        ASSERT_EQ(e.nodos(), 1);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
        e.comprueba_lineas();
    });
    e.cierra();
    e.ejecuta();
}

// After a deletion the line now standing at the deleted one's place is selected, or the new last
// line when the last went; "+" then buys a rank of that line. A lower martial-arts degree takes
// its higher degrees with it.
TEST(TPoner_cruces, SeleccionTrasEliminar) {
    struct Caso {
        const char* nombre;
        std::vector<int> clases;
        int borrada;
        std::vector<int> quedan;
        int seleccionada; // -1: none
    } casos[] = {
        {"la primera", {17, 18, 60}, 0, {18, 60}, 0},
        {"una de en medio", {17, 18, 60}, 1, {17, 60}, 1},
        {"la ultima", {17, 18, 60}, 2, {17, 18}, 1},
        {"la ultima de dos", {17, 18}, 1, {17}, 0},
        {"un grado con los superiores", {17, 43, 44, 45}, 1, {17}, 0},
        {"un grado en medio", {17, 43, 44, 45, 60}, 2, {17, 43, 60}, 2},
        {"la unica", {60}, 0, {}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena e;
        for (std::size_t i = 0; i < c.clases.size(); ++i) e.anade(c.clases[i], 0, static_cast<int>(i) + 1, 0);
        e.desarrollo(20);
        e.user.select(e.dlg.ListBox1, c.borrada).click(e.dlg.Button2);
        int coste = 0;
        e.mira([&] {
            std::vector<int> quedan;
            for (const THabilidad& h : e.pj().lista_habilidades) quedan.push_back(h.id);
            EXPECT_EQ(quedan, c.quedan);
            EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), c.seleccionada);
            e.comprueba_lineas();
            if (c.seleccionada >= 0) coste = e.nodo(c.seleccionada).coste1;
        });
        e.user.click(e.dlg.Button3);
        e.mira([&] {
            for (int i = 0; i < e.nodos(); ++i)
                EXPECT_EQ(e.nodo(i).rangos_nuevos, i == c.seleccionada ? 1 : 0) << "line " << i;
            e.comprueba_puntos(20 - coste);
        });
        e.cierra();
        e.ejecuta();
        EXPECT_TRUE(e.user.boxes().empty());
    }
}
