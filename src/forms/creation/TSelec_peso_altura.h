#pragma once
// The name, sex, height, weight and appearance step of the creation chain, with its generator:
// a name of random syllables, a random sex, a height from an open-ended d100 through the race's
// table of feet and inches, a weight from the height row through the race's table of pounds, and
// a random appearance. "&Siguiente" stores what the fields hold and opens the worn-armour step.
#include <string>

#include "core/azar.h"
#include "core/personaje.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// A height as the race tables give it. Only the total in inches matters to the callers.
struct Pies_pulgadas {
    int pies = 0;
    int pulgadas = 0; // 0..11 once normalised
    int total() const { return pies * 12 + pulgadas; }
    static Pies_pulgadas de_pulgadas(int total);
};

// Open-ended d100: 1..100; a roll of 96..100 adds another open-ended roll (without the low
// option), and with `bajo` a roll of 1..5 takes one away instead.
int tirada_abierta(Azar& azar, bool bajo);
// Band 1..27 of a height roll, which is first clamped into -220..320.
int banda_altura(int tirada);
// Height in inches of row `fila` of height table `tabla` (1..6); beyond either end of the table
// an inch a row.
int pulgadas_fila(int tabla, int fila);
// The random height of `raza` for a man or a woman, with the table row (`fila`, may lie outside
// 1..27) and the table (1..6) that the weight reads. Special ability 19 of `pj` makes every roll
// 320.
Pies_pulgadas calcula_altura(Azar& azar, const Personaje& pj, int raza, bool hombre, int& fila, int& tabla);
// Build modifier of the weight row: one d100 through the race's modifier table.
int modificador_peso(Azar& azar, int raza, bool hombre);
// The random weight in pounds from the height's row and table.
int calcula_peso(Azar& azar, int raza, int fila, int tabla, bool hombre);
// Averages of the race, as text: centimetres and kilograms.
std::string altura_media(int raza, bool hombre);
std::string peso_medio(int raza, bool hombre);
// Inches to centimetres and pounds to kilograms, halves to the even neighbour.
int pulgadas_a_cm(int pulgadas);
int libras_a_kg(int libras);
// A word of 1..5 random syllables, its first letter upper case.
std::string genera_nombre(Azar& azar);
// The character name "A&leatorio" offers.
std::string nombre_aleatorio(Azar& azar);

class TSelec_peso_altura : public ui::Form {
public:
    explicit TSelec_peso_altura(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::Edit Edit1{GroupBox1, "Edit1"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::Edit Edit2{GroupBox2, "Edit2"};
    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    ui::GroupBox GroupBox5{*this, "GroupBox5"};
    ui::MaskEdit MaskEdit3{GroupBox5, "MaskEdit3"};
    ui::GroupBox GroupBox3{*this, "GroupBox3"};
    ui::MaskEdit MaskEdit1{GroupBox3, "MaskEdit1"};
    ui::Label Label5{GroupBox3, "Label5"};
    ui::GroupBox GroupBox4{*this, "GroupBox4"};
    ui::MaskEdit MaskEdit2{GroupBox4, "MaskEdit2"};
    ui::Label Label6{GroupBox4, "Label6"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label4{*this, "Label4"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Set by "&Atras"; the skill-development step clears it before showing this one.
    bool atras_peso_altura = false;

    void FormActivate(ui::Component* Sender);
    void RadioGroup1Click(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

private:
    bool hombre() const { return RadioGroup1.ItemIndex() != 1; }
    void muestra_medias();

    Programa& programa_;
};

} // namespace talix
