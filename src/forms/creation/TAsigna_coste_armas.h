#pragma once
// Weapon-cost step of a new character: the profession's six cost slots are dragged onto the six
// weapon categories. "&Siguiente" stores the pair of every category, resets the armour type, the
// shared armour ranks and the chosen spell lists, and opens the step that follows for the
// profession.
#include <string>

#include "core/arreglo.h"
#include "core/personaje.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// The six weapon-cost slots of each profession (0..27).
extern const Arreglo<Arreglo<Coste_par, 1, 6>, 0, 27> tabla_costes_armas;
// The row of tabla_costes_armas a character deals from: its profession, except that a dwarf
// alchemist deals the cleric's slots.
int fila_costes_armas(int raza, int profesion);
// A slot as the pool shows it: "2/7", or "5" for one rank per level; (0, 0) shows nothing.
std::string texto_casilla(Coste_par par);

// What comes after this step.
enum class Paso_tras_costes { Listas_archimago, Listas_base, Armadura };
Paso_tras_costes paso_tras_costes(int profesion);

class TAsigna_coste_armas : public ui::Form {
public:
    explicit TAsigna_coste_armas(Programa& programa);

    // The pool.
    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::Label Label1{GroupBox1, "Label1"}, Label2{GroupBox1, "Label2"}, Label3{GroupBox1, "Label3"},
        Label4{GroupBox1, "Label4"}, Label5{GroupBox1, "Label5"}, Label6{GroupBox1, "Label6"};
    // The categories: headings, names, costs.
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::Label Label19{GroupBox2, "Label19"}, Label20{GroupBox2, "Label20"};
    ui::Label Label7{GroupBox2, "Label7"}, Label8{GroupBox2, "Label8"}, Label9{GroupBox2, "Label9"},
        Label10{GroupBox2, "Label10"}, Label11{GroupBox2, "Label11"}, Label12{GroupBox2, "Label12"};
    ui::Label Label13{GroupBox2, "Label13"}, Label14{GroupBox2, "Label14"}, Label15{GroupBox2, "Label15"},
        Label16{GroupBox2, "Label16"}, Label17{GroupBox2, "Label17"}, Label18{GroupBox2, "Label18"};
    ui::BitBtn BitBtn1{GroupBox2, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over: set when the dialog was left with "&Atras"; the languages step clears it before
    // opening this one.
    bool atras_coste_armas = false;

    // Pool slot k (1..6); the name and cost labels of weapon category k (1..6).
    ui::Label& casilla(int k) const { return *casillas_[k]; }
    ui::Label& nombre(int k) const { return *nombres_[k]; }
    ui::Label& coste(int k) const { return *costes_[k]; }

    void FormActivate(ui::Component* Sender);
    void Label7DragOver(ui::Component* Sender, ui::Component* Source, bool& Accept);
    void Label7DragDrop(ui::Component*, ui::Component* Source) { suelta(1, Source); }
    void Label8DragDrop(ui::Component*, ui::Component* Source) { suelta(2, Source); }
    void Label9DragDrop(ui::Component*, ui::Component* Source) { suelta(3, Source); }
    void Label10DragDrop(ui::Component*, ui::Component* Source) { suelta(4, Source); }
    void Label11DragDrop(ui::Component*, ui::Component* Source) { suelta(5, Source); }
    void Label12DragDrop(ui::Component*, ui::Component* Source) { suelta(6, Source); }
    void Label13DblClick(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

    // A pool slot dropped on category k: onto an empty category it leaves the pool, onto a filled
    // one it takes the category's old cost back.
    void suelta(int categoria, ui::Component* Source);

private:
    // Opens the step after this one and returns its back flag.
    bool abre_siguiente();

    Programa& programa_;
    Arreglo<ui::Label*, 1, 6> casillas_;
    Arreglo<ui::Label*, 1, 6> nombres_;
    Arreglo<ui::Label*, 1, 6> costes_;
};

} // namespace talix
