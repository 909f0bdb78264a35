/*
 * Turns a typed or drawn roll into a special ability of the weapons section and writes it to the
 * character. Each change of the roll text looks up its page and name, and accepting needs that
 * name, refuses a named ability already held, records the ability and then adds its bonus. The +25
 * ability asks for a physical characteristic in a second dialog before anything is recorded.
 */
#include "forms/background/TSelec_habilidad_armas.h"

#include "forms/background/TSelec_crc_25.h"
#include "forms/main/programa.h"

namespace talix {

TSelec_habilidad_armas::TSelec_habilidad_armas(Programa& programa)
    : Forma_tirada_habilidad(programa, "TSelec_habilidad_armas", "TIRADA DE HABILIDAD EN LA SECCIÓN DE ARMAS",
                             lineas_seccion, columnas_seccion) {
    MaskEdit7.OnChange = ui::handler(this, &TSelec_habilidad_armas::MaskEdit7Change);
    BitBtn1.OnClick = ui::handler(this, &TSelec_habilidad_armas::BitBtn1Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_habilidad_armas::BitBtn2Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_habilidad_armas::BitBtn3Click);
    OnActivate = ui::handler(this, &TSelec_habilidad_armas::FormActivate);
}

// Only codes from primera_armas to ultima_nombrada_armas can count as already held; an ability
// with a code outside that range may be taken repeatedly.
bool TSelec_habilidad_armas::la_tiene(int tirada) const {
    const int codigo = codigo_habilidad_armas(tirada);
    return codigo >= primera_armas && codigo <= ultima_nombrada_armas &&
           programa_.pj().tiene_habilidad_especial(codigo);
}

void TSelec_habilidad_armas::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    MaskEdit7.setText("");
    nombre_habilidad_armas = "";
    tirada_habilidad_armas = 0;
    MaskEdit7.SetFocus();
}

void TSelec_habilidad_armas::MaskEdit7Change(ui::Component*) {
    const Tirada_texto t = lee_tirada(MaskEdit7.Text());
    tirada_habilidad_armas = static_cast<std::int16_t>(t.tirada);
    ListBox1.Items().Clear();
    // Emptied before the text is judged, so a text that is no number leaves no name and accepting
    // asks for a roll.
    nombre_habilidad_armas = "";
    if (!t.numero) return;
    const Texto_seccion pagina = texto_habilidad_armas(t.tirada);
    muestra(pagina.lineas);
    nombre_habilidad_armas = pagina.nombre;
}

void TSelec_habilidad_armas::BitBtn1Click(ui::Component*) {
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

void TSelec_habilidad_armas::BitBtn2Click(ui::Component*) {
    nombre_habilidad_armas = "";
    Close();
}

// A named ability already held is refused; the dialog stays for another roll or "&Cancelar".
void TSelec_habilidad_armas::BitBtn3Click(ui::Component*) {
    if (nombre_habilidad_armas.empty()) {
        programa_.app().ShowMessage("Introduzca una tirada primero.");
        return;
    }
    if (la_tiene(tirada_habilidad_armas)) {
        programa_.app().ShowMessage(ya_posee_habilidad);
        return;
    }
    // Reset first because anota_especial only ever sets it to true; a cancelled earlier try would
    // otherwise stop this one.
    cancelado_habilidad_armas = false;
    const int hueco = anota_especial();
    if (cancelado_habilidad_armas) return;
    const int codigo = codigo_habilidad_armas(tirada_habilidad_armas);
    Bonif_crc b = bonif_habilidad_seccion(codigo);
    // The +25 ability takes its characteristic from the entry just stored, so the recording has to
    // come before the bonus.
    if (codigo == habilidad_25_armas && hueco != 0) b.crc = programa_.pj().habilidades_especiales[hueco].dato;
    if (b.crc != 0 && b.bonif != 0) suma_bonif_especial(programa_.pj(), b.crc, b.bonif);
    Close();
}

int TSelec_habilidad_armas::anota_especial() {
    Personaje& pj = programa_.pj();
    const int codigo = codigo_habilidad_armas(tirada_habilidad_armas);
    // The slot is found before the second dialog but written only after it, so cancelling there
    // leaves the character unchanged.
    const int hueco = hueco_libre(pj);
    if (codigo != habilidad_25_armas) {
        pj.habilidades_especiales[hueco] = {static_cast<std::uint8_t>(codigo), 0};
        return hueco;
    }
    TSelec_crc_25& selec = programa_.Selec_crc_25();
    selec.crc_fisicas = true;
    selec.ShowModal();
    // The true here must match crc_fisicas above: the position is read against the list that was
    // offered.
    const Crc_25 c = crc_habilidad_25(true, selec.RadioGroup1.ItemIndex());
    if (selec.cancelado_crc_25 || c.crc == 0) {
        cancelado_habilidad_armas = true;
        return 0;
    }
    pj.habilidades_especiales[hueco] = {static_cast<std::uint8_t>(codigo), static_cast<std::uint8_t>(c.crc)};
    nombre_habilidad_armas = nombre_habilidad_armas.str() + c.nombre;
    return hueco;
}

} // namespace talix
