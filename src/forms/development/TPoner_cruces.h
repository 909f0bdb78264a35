#pragma once
// The skill-development dialog. It shows the character's skills, one line each, and spends the
// development points of the current stage on ranks ("+"), gives back ranks bought in this stage
// ("-"), inserts and deletes skills. The same dialog runs the three creation stages (adolescence,
// then levels 1 and 2 around the background step), the development of a level-up, and the skill
// modification of the main window. Three snapshots let "&Atras" go back to an earlier stage as it
// stood.
//
// Nodes are addressed by their position in the skill list (the selected line): inserting a line
// moves the nodes after it, so no method keeps a reference to a node across a change of the list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/arreglo.h"
#include "core/personaje.h"
#include "core/puntos.h"
#include "core/rangos.h"
#include "core/texto.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// A snapshot of the character while skills are developed. Each snapshot fills the fields it
// keeps; its list copy is taken with copia_habilidades and given back at most once.
struct Copia_desarrollo {
    std::vector<THabilidad> lista_habilidades;
    Caracteristicas caracteristicas;
    Arreglo<Cadena<30>, 1, 11> idiomas;
    std::int16_t puntos_restantes = 0;
    Puntos puntos_desarrollo;
    Puntos pp_nivel;
    Arreglo<std::int16_t, 1, 2> tiradas_pv;
    std::vector<std::int16_t> tiradas_pv_mas;
    std::int16_t puntos_vida_desarrollo = 0;
    Arreglo<Rangos_grupo, 1, 5> rangos_armadura;
    Arreglo<std::uint8_t, 1, 190> listas_conocidas;
    std::uint8_t primera_lista = 0;
    std::uint8_t segunda_lista = 0;
};

// The rank rules are core's (Rangos_etapa); the dialog answers their pickers and shows what they did.
class TPoner_cruces : public ui::Form, private Elecciones_rango {
public:
    explicit TPoner_cruces(Programa& programa);

    static constexpr std::string_view titulo_adolescencia =
        "DESARROLLO DE LAS HABILIDADES DE LA ADOLESCENCIA  (NIVEL 0)";
    static constexpr std::string_view titulo_modificacion = "MODIFICACIÓN DE HABILIDADES";
    // "DESARROLLO DE LAS HABILIDADES (NIVEL n)".
    static std::string titulo_nivel(int nivel);

    // Column headings over the list.
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label6{*this, "Label6"};
    ui::Label Label7{*this, "Label7"};
    ui::Label Label8{*this, "Label8"};
    ui::Label Label10{*this, "Label10"};
    ui::Label Label9{*this, "Label9"};
    ui::Label Label11{*this, "Label11"};
    ui::ListBox ListBox1{*this, "ListBox1"};
    ui::Label Label12{*this, "Label12"};
    ui::Button Button1{*this, "Button1"};
    ui::Button Button4{*this, "Button4"};
    ui::Button Button3{*this, "Button3"};
    ui::Button Button2{*this, "Button2"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Development points left in the current stage.
    std::int16_t puntos_restantes = 0;
    // Set by the opener: the dialog runs as a level-up's development / as the skill modification.
    bool modo_subir_nivel = false;
    bool modo_modificar = false;
    // The dialog was left with "&Atras" ("&Cancelar" when modifying); the opener clears it.
    bool atras_poner_cruces = false;
    // The end of stage 0; the start of stage 1 (taken when the background step goes forwards);
    // the end of stage 1, or the start of a level-up or of a modification.
    Copia_desarrollo copia_nivel_0;
    Copia_desarrollo copia_historial;
    Copia_desarrollo copia_nivel_1;

    void FormActivate(ui::Component* Sender);
    void Button3Click(ui::Component* Sender); // "+"
    void Button4Click(ui::Component* Sender); // "-"
    void Button1Click(ui::Component* Sender); // "&Insertar habilidad"
    void Button2Click(ui::Component* Sender); // "&Eliminar habilidad"
    void BitBtn1Click(ui::Component* Sender); // "&Modificar"
    void BitBtn2Click(ui::Component* Sender); // "&Atras" / "&Cancelar"
    void BitBtn3Click(ui::Component* Sender); // "&Siguiente" / "&Aceptar"
    void ListBox1KeyPress(ui::Component* Sender, char32_t& Key);

    // The list box shows every node in list order; armour-manoeuvre nodes first take the ranks of
    // their group.
    void pinta_habilidades();
    // The part every snapshot keeps, taken and given back.
    void guarda_etapa(Copia_desarrollo& c);
    void recupera_etapa(Copia_desarrollo& c);
    // Restore a snapshot and show the points left.
    void recuperar_nivel_0();
    void recuperar_nivel_1();

    // The rank rules of "+" and "-" by kind, on the node at list position `linea`, with the list
    // shown again as they changed it. Each clears its flag and sets it only when a rank was bought
    // or given back; the caller then charges or refunds the cost.
    void Procesa_pv_mas(int linea, std::int16_t& tirada, bool& comprado);
    void procesa_mas_comun(int linea, bool& comprado, std::string_view prefijo);
    void procesa_lenguaje_mas(int linea, bool& comprado);
    void procesa_domino_hechizos_mas(int linea, bool& comprado);
    void procesa_lista_mas(int linea, bool& comprado);
    void procesa_lista_menos(int linea, bool& hecho);
    // Always buys.
    void Procesa_armadura_mas(int linea);
    // Refunds the rank itself (rank 1 or 2 of the stage) and leaves its flag clear.
    void Procesa_armadura_menos(int linea, int rango, bool& hecho);
    void Procesa_am_mas(int linea, bool& comprado);
    void Procesa_am_menos(int linea, bool& hecho);

private:
    // What the pickers answer.
    struct Introducida {
        int clase = 0; // 0: nothing chosen
        int arma = 0;
        std::string nombre;
    };

    // The dialogs this one opens; the pickers of the rank rules among them.
    Introducida abre_introduce_habilidad();
    Idioma elige_idioma() override;
    std::string elige_especialidad(int clase) override;
    int tira_pv() override;
    Lista elige_lista(bool con_hechizo) override;
    void abre_modifica_habilidad(int linea);
    // Each answers whether the dialog came back with its back flag.
    bool abre_puntos_de_historial(bool adelante);
    bool abre_selec_peso_altura();
    bool abre_selec_armadura_puesta();

    Personaje& pj();
    // The line the commands act on: the selected one; -1 when none is selected.
    int linea_actual() const;
    THabilidad& nodo(int linea);
    void redibuja(int linea);
    void repinta(int linea);
    // The rank rules over this stage, and the list shown again as they changed it.
    Rangos_etapa rangos();
    void muestra(Repinte repinte, int seleccion);
    void escribe_puntos();
    void empieza_etapa();

    void lista_inicial();
    void pon_habilidades_fijas();
    void calcula_puntos_desarrollo();
    void guarda_nivel_0();
    void guarda_nivel_1();
    void recupera_historial();

    Programa& programa_;
    // The base-spell level bonus before a level-up's development changed it, put back when that
    // level-up is left with "&Atras".
    std::int16_t bonif_hechizos_base_ = 0;
    // The hit-point rolls of the third and later "Desarrollo corporal" ranks of a stage (only a
    // second cost of 255 buys them); the first two are in tiradas_pv.
    std::vector<std::int16_t> tiradas_pv_mas_;
};

} // namespace talix
