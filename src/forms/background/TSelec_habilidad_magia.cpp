/*
 * Turns a d100 roll into a magic-section ability, following the same path from edit to slot as the
 * general roll. MaskEdit7Change keeps the roll and the short name, and BitBtn3Click checks them,
 * records the ability and then adds its characteristic bonus. The +25 ability opens a second
 * dialog in between, and `cancelado_habilidad_magia` carries its outcome back.
 */
#include "forms/background/TSelec_habilidad_magia.h"

#include "forms/background/TSelec_crc_25.h"
#include "forms/main/programa.h"

namespace talix {

TSelec_habilidad_magia::TSelec_habilidad_magia(Programa& programa)
    : Forma_tirada_habilidad(programa, "TSelec_habilidad_magia", "TIRADA DE HABILIDAD EN SECCÍON DE MAGIA",
                             lineas_seccion, columnas_seccion) {
    MaskEdit7.OnChange = ui::handler(this, &TSelec_habilidad_magia::MaskEdit7Change);
    BitBtn1.OnClick = ui::handler(this, &TSelec_habilidad_magia::BitBtn1Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_habilidad_magia::BitBtn2Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_habilidad_magia::BitBtn3Click);
    OnActivate = ui::handler(this, &TSelec_habilidad_magia::FormActivate);
}

// The range test comes first, so a characteristic bonus, code 120 for example, answers false even
// when a slot holds it.
bool TSelec_habilidad_magia::la_tiene(int tirada) const {
    const int codigo = codigo_magia(tirada);
    return codigo >= primera_magia && codigo <= ultima_nombrada_magia &&
           programa_.pj().tiene_habilidad_especial(codigo);
}

void TSelec_habilidad_magia::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    MaskEdit7.setText("");
    nombre_habilidad_magia = "";
    tirada_habilidad_magia = 0;
    MaskEdit7.SetFocus();
}

// The name is emptied before the number check; text that is no number therefore cannot be accepted
// under the name of the previous roll.
void TSelec_habilidad_magia::MaskEdit7Change(ui::Component*) {
    const Tirada_texto t = lee_tirada(MaskEdit7.Text());
    tirada_habilidad_magia = static_cast<std::int16_t>(t.tirada);
    ListBox1.Items().Clear();
    nombre_habilidad_magia = "";
    if (!t.numero) return;
    const Texto_seccion pagina = texto_habilidad_magia(t.tirada);
    muestra(pagina.lineas);
    nombre_habilidad_magia = pagina.nombre;
}

void TSelec_habilidad_magia::BitBtn1Click(ui::Component*) {
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

void TSelec_habilidad_magia::BitBtn2Click(ui::Component*) {
    nombre_habilidad_magia = "";
    Close();
}

// A named ability already held is refused; the dialog stays for another roll or "&Cancelar".
void TSelec_habilidad_magia::BitBtn3Click(ui::Component*) {
    if (nombre_habilidad_magia.empty()) {
        programa_.app().ShowMessage("Introduzca una tirada primero.");
        return;
    }
    if (la_tiene(tirada_habilidad_magia)) {
        programa_.app().ShowMessage(ya_posee_habilidad);
        return;
    }
    // Must be cleared before the call, since `anade_habilidad_magia` only ever sets it to true.
    cancelado_habilidad_magia = false;
    const int hueco = anade_habilidad_magia();
    if (cancelado_habilidad_magia) return;
    const int codigo = codigo_magia(tirada_habilidad_magia);
    Bonif_crc b = bonif_habilidad_seccion(codigo);
    // For the +25 the characteristic depends on the player's choice, so it is read back from the
    // slot just written.
    if (codigo == habilidad_25_magia && hueco != 0) b.crc = programa_.pj().habilidades_especiales[hueco].dato;
    // A zero in either field means there is no bonus to add, as for an ability that is only
    // recorded.
    if (b.crc != 0 && b.bonif != 0) suma_bonif_especial(programa_.pj(), b.crc, b.bonif);
    Close();
}

int TSelec_habilidad_magia::anade_habilidad_magia() {
    Personaje& pj = programa_.pj();
    const int codigo = codigo_magia(tirada_habilidad_magia);
    const int hueco = hueco_libre(pj);
    if (codigo != habilidad_25_magia) {
        pj.habilidades_especiales[hueco] = {static_cast<std::uint8_t>(codigo), 0};
        return hueco;
    }
    TSelec_crc_25& selec = programa_.Selec_crc_25();
    selec.crc_fisicas = false;
    selec.ShowModal();
    const Crc_25 c = crc_habilidad_25(false, selec.RadioGroup1.ItemIndex());
    // A choice that maps to no characteristic counts as a cancel. The slot and the name are still
    // untouched here, so the player can accept again.
    if (selec.cancelado_crc_25 || c.crc == 0) {
        cancelado_habilidad_magia = true;
        return 0;
    }
    pj.habilidades_especiales[hueco] = {static_cast<std::uint8_t>(codigo), static_cast<std::uint8_t>(c.crc)};
    // Appended only once the choice is valid; the dialog then closes, so the name does not gain a
    // second ending.
    nombre_habilidad_magia = nombre_habilidad_magia.str() + c.nombre;
    return hueco;
}

} // namespace talix
