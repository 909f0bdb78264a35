/*
 * Picks a curse from a d100 roll and shows its description. Two parallel tables hold the pages and
 * the last roll of each, and `texto_maldicion` joins them. MaskEdit7Change stores the name and the
 * roll, and accepting merely closes the dialog with both left for the caller to read. Nothing is
 * written to the character here.
 */
#include "forms/background/TSelec_maldicion.h"

#include <array>

#include "forms/main/programa.h"

namespace talix {

namespace {

// A page: its short name and up to five lines of at most 56 characters, already broken and
// justified with double blanks; the page ends at its first missing line.
const Entrada_pagina<lineas_maldicion> entradas_maldicion[] = {
    // 1..20
    {"No puedes rehusar una oferta de hospitalidad.",
     {
         "No puedes rehusar una oferta de hospitalidad,  venga  de",
         "quien venga: si te ofrecen comida,  bebida  o  un  techo",
         "para pasar la noche, has de aceptarlo  aunque  sospeches",
         "una trampa.",
     }},
    // 21..30
    {"No puedes trabar amistad con ningún animal.",
     {
         "Los animales desconfían de ti: ninguno se deja acariciar",
         "ni domesticar por ti, y las monturas sólo te obedecen  a",
         "la fuerza.",
         "No puedes trabar amistad con ningún animal.",
     }},
    // 31..40
    {"No puedes ignorar llamadas de auxilio.",
     {
         "Cuando alguien pide auxilio a tu alcance has de  acudir,",
         "aunque te ponga en peligro o te aparte de tu camino.",
         "No puedes ignorar una llamada de auxilio.",
     }},
    // 41..60
    {"No puedes rehusar un reto personal",
     {
         "Si alguien te desafía  a  un  duelo,  una  carrera,  una",
         "apuesta o cualquier otra prueba, has de aceptar el  reto",
         "aunque sepas que vas a perder.",
     }},
    // 61..80
    {"Devuelves el triple de lo que te prestan",
     {
         "No puedes aceptar un prestamo sin devolver el  triple de",
         "su importe.",
     }},
    // 81..100
    {"No puedes atacar si no te atacan.",
     {
         "No puedes atacar a nadie que antes no te haya atacado  a",
         "ti o a los tuyos: sólo puedes defenderte o  responder  a",
         "una agresión, nunca golpear el primero.",
     }},
};

// The last roll of each curse, in the order of the pages.
constexpr int hasta_maldicion[] = {20, 30, 40, 60, 80, 100};
// A page added without its limit, or a limit without its page, stops the build. Only the counts
// are compared, so the order of the two tables has to be kept by hand.
static_assert(std::size(hasta_maldicion) == std::size(entradas_maldicion));

} // namespace

// A roll of 35 is past 30 but within 40, the third limit, so it gives the third page, "No puedes
// ignorar llamadas de auxilio."
Texto_maldicion texto_maldicion(int tirada) {
    return pagina_de_tirada<lineas_maldicion>(entradas_maldicion, hasta_maldicion, tirada);
}

TSelec_maldicion::TSelec_maldicion(Programa& programa)
    : Forma_tirada_habilidad(programa, "TSelec_maldicion", "TIRADA PARA DETERMINAR TIPO DE MALDICIÓN",
                             lineas_maldicion, 57) {
    MaskEdit7.OnChange = ui::handler(this, &TSelec_maldicion::MaskEdit7Change);
    BitBtn1.OnClick = ui::handler(this, &TSelec_maldicion::BitBtn1Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_maldicion::BitBtn2Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_maldicion::BitBtn3Click);
    OnActivate = ui::handler(this, &TSelec_maldicion::FormActivate);
}

// The dialog object keeps its fields between openings, so the last curse is wiped here; with the
// roll at 0, accepting straight away is refused.
void TSelec_maldicion::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    MaskEdit7.setText("");
    nombre_maldicion = "";
    tirada_maldicion = 0;
    MaskEdit7.SetFocus();
}

// Every line of the page is shown, the blank ones too, so the list always holds five.
void TSelec_maldicion::MaskEdit7Change(ui::Component*) {
    const Tirada_texto t = lee_tirada(MaskEdit7.Text());
    ListBox1.Items().Clear();
    nombre_maldicion = "";
    // A number outside 1 to 100 is stored as 0, which BitBtn3Click takes as no roll; 100 itself is
    // valid. The check comes before the cast, so a larger number such as 300 cannot wrap round
    // into a valid roll.
    tirada_maldicion = static_cast<std::uint8_t>(t.tirada >= 1 && t.tirada <= 100 ? t.tirada : 0);
    if (!t.numero) return;
    const Texto_maldicion pagina = texto_maldicion(t.tirada);
    for (const std::string& l : pagina.lineas) ListBox1.Items().Add(l);
    nombre_maldicion = pagina.nombre;
}

// Writes only the edit; MaskEdit7Change does the reading and the lookup, so drawn and typed rolls
// share one path.
void TSelec_maldicion::BitBtn1Click(ui::Component*) {
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

// Both results are cleared, so a caller sees a cancel as roll 0 with an empty name.
void TSelec_maldicion::BitBtn2Click(ui::Component*) {
    nombre_maldicion = "";
    tirada_maldicion = 0;
    Close();
}

void TSelec_maldicion::BitBtn3Click(ui::Component*) {
    // The test is on the roll, not the name, since 0 covers both an empty edit and a number out of
    // range.
    if (tirada_maldicion == 0) {
        programa_.app().ShowMessage("Introduce una tirada primero.");
        return;
    }
    Close();
}

} // namespace talix
