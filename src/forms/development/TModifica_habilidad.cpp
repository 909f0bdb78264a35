#include "forms/development/TModifica_habilidad.h"

#include "core/lista_habilidades.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/common/TSelec_lista.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

const std::string coste_no_valido = "Ese no es un coste válido.";
const std::string maximo_cruces = "El número máximo de cruces para esa habilidad es 20.";
const std::string fuera_99 = "El número tiene que estar entre -99 y 99.";
const std::string fuera_199 = "El número tiene que estar entre -199 y 99.";
const std::string falta_campo = "Falta llenar algún campo.";
const std::string menos_cruces = "No puedes tener menos cruces en el nivel siguiente que en el actual.";
const std::string coste1_cero = "El coste 1 ha de tener un valor distinto de 0.";

constexpr int maximo_rangos_lista = 20;
// A second cost of 255: any number of ranks at the first cost.
constexpr int coste_libre = 255;
// The largest cost a node holds.
constexpr int coste_maximo = 255;

// The second cost as the field shows it.
std::string texto_coste2(int coste2) {
    return coste2 == coste_libre ? "*" : texto_entero(coste2);
}

bool solo_cifras(std::string_view t) {
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return !t.empty();
}

// The field's text without the blanks of unfilled positions.
std::string texto_de(const ui::Edit& campo) {
    return sin_blancos(campo.Text());
}

// The value while typing: a text that does not read as a number yet (a lone sign) is not judged.
Conversion valor_tecleado(const ui::Edit& campo) {
    return val_entero(texto_de(campo));
}

// The value at "&Aceptar": a text that does not read as a number ends the command.
int valor_final(const ui::Edit& campo) {
    return entero_de_texto(texto_de(campo));
}

bool es_lista(int clase) {
    return clase == hab_lista_hechizos || clase == hab_segunda_lista_hechizos;
}

} // namespace

TModifica_habilidad::TModifica_habilidad(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TModifica_habilidad");
    setCaption("MODIFICA LOS CAMPOS");
    setClientSize(365, 318);
    setCentered(true);
    GroupBox1.design({.at = {0, 0, 1, 2}, .width = 341, .height = 253});
    Label1.design({.caption = "Nombre habilidad:", .at = {0, 0}, .align = ui::Align::Right});
    Label2.design({.caption = "Coste 1:", .at = {1, 0}, .align = ui::Align::Right});
    Label3.design({.caption = "Coste 2:", .at = {2, 0}, .align = ui::Align::Right});
    Label4.design({.caption = "Nº cruces nivel actual:", .at = {3, 0}, .align = ui::Align::Right});
    Label5.design({.caption = "Nº cruces nivel siguiente:", .at = {4, 0}, .align = ui::Align::Right});
    Label6.design({.caption = "Objeto:", .at = {5, 0}, .align = ui::Align::Right});
    Label7.design({.caption = "Especial 1:", .at = {6, 0}, .align = ui::Align::Right});
    Label8.design({.caption = "Especial 2:", .at = {7, 0}, .align = ui::Align::Right});
    edit1.design({.at = {0, 1}, .maxLength = 60, .width = 197});

    struct Campo {
        ui::MaskEdit& campo;
        const char* mascara;
        void (TModifica_habilidad::*cambio)(ui::Component*);
    } campos[] = {
        {MaskEdit1, "999", &TModifica_habilidad::MaskEdit1Change},
        {MaskEdit2, "ccc", &TModifica_habilidad::MaskEdit2Change},
        {MaskEdit3, "99", &TModifica_habilidad::MaskEdit3Change},
        {MaskEdit4, "99", &TModifica_habilidad::MaskEdit4Change},
        {MaskEdit5, "#99", &TModifica_habilidad::MaskEdit5Change},
        {MaskEdit6, "#99", &TModifica_habilidad::MaskEdit5Change},
        {MaskEdit7, "#999", &TModifica_habilidad::MaskEdit7Change},
    };
    int fila = 1;
    for (const Campo& c : campos) {
        // One character wider than the mask.
        c.campo.design({.at = {fila++, 1}, .mask = c.mascara, .widthChars = ancho(c.mascara) + 1});
        if (c.cambio) c.campo.OnChange = ui::handler(this, c.cambio);
    }

    BitBtn2.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel", .width = 89, .height = 25});
    BitBtn2.OnClick = ui::handler(this, &TModifica_habilidad::BitBtn2Click);
    BitBtn3.design(
        {.caption = "&Aceptar", .at = {1, 1}, .glyph = "ok", .isDefault = true, .width = 89, .height = 25});
    BitBtn3.OnClick = ui::handler(this, &TModifica_habilidad::BitBtn3Click);

    OnActivate = ui::handler(this, &TModifica_habilidad::FormActivate);
}

void TModifica_habilidad::inicio(THabilidad* node) {
    habilidad_editada = node;
    if (!node) return;
    edit1.setText(node->nombre.str());
    MaskEdit1.setText(texto_entero(node->coste1));
    MaskEdit2.setText(texto_coste2(node->coste2));
    MaskEdit3.setText(texto_entero(node->rangos));
    MaskEdit4.setText(texto_entero(node->rangos_nuevos));
    MaskEdit5.setText(texto_entero(node->bonif_objeto));
    MaskEdit6.setText(texto_entero(node->bonif_especial1));
    MaskEdit7.setText(texto_entero(node->bonif_especial2));
}

void TModifica_habilidad::FormActivate(ui::Component*) {
    edit1.SetFocus();
}

void TModifica_habilidad::BitBtn2Click(ui::Component*) {
    Close();
}

// ---------------------------------------------------------------------------------------------
// Checks while typing. A refused value gives the field back what the node holds; that write runs
// the handler again, and holding the same text it stops there.
// ---------------------------------------------------------------------------------------------

// A first cost is a whole number up to what a node holds.
void TModifica_habilidad::MaskEdit1Change(ui::Component*) {
    if (!habilidad_editada) return;
    const std::string t = texto_de(MaskEdit1);
    if (t.empty() || (solo_cifras(t) && val_entero(t).valor <= coste_maximo)) return;
    programa_.app().ShowMessage(coste_no_valido);
    MaskEdit1.setText(texto_entero(habilidad_editada->coste1));
}

// A second cost is "*" (any number of ranks at the first cost) or a whole number below it.
void TModifica_habilidad::MaskEdit2Change(ui::Component*) {
    if (!habilidad_editada) return;
    const std::string t = texto_de(MaskEdit2);
    if (t.empty() || t == "*" || (solo_cifras(t) && val_entero(t).valor < coste_libre)) return;
    programa_.app().ShowMessage(coste_no_valido);
    MaskEdit2.setText(texto_coste2(habilidad_editada->coste2));
}

void TModifica_habilidad::comprueba_rangos(ui::MaskEdit& campo, int guardado) {
    if (!habilidad_editada || !es_lista(habilidad_editada->id)) return;
    const Conversion v = valor_tecleado(campo);
    if (!v.ok || v.valor <= maximo_rangos_lista) return;
    programa_.app().ShowMessage(maximo_cruces);
    campo.setText(texto_entero(guardado));
}

void TModifica_habilidad::MaskEdit3Change(ui::Component*) {
    if (habilidad_editada) comprueba_rangos(MaskEdit3, habilidad_editada->rangos);
}

void TModifica_habilidad::MaskEdit4Change(ui::Component*) {
    if (habilidad_editada) comprueba_rangos(MaskEdit4, habilidad_editada->rangos_nuevos);
}

void TModifica_habilidad::MaskEdit5Change(ui::Component* Sender) {
    if (!habilidad_editada) return;
    ui::MaskEdit* campo = nullptr;
    int guardado = 0;
    if (Sender == &MaskEdit5) {
        campo = &MaskEdit5;
        guardado = habilidad_editada->bonif_objeto;
    } else if (Sender == &MaskEdit6) {
        campo = &MaskEdit6;
        guardado = habilidad_editada->bonif_especial1;
    } else {
        return;
    }
    const Conversion v = valor_tecleado(*campo);
    if (!v.ok || v.valor < 100) return;
    programa_.app().ShowMessage(fuera_99);
    campo->setText(texto_entero(guardado));
}

void TModifica_habilidad::MaskEdit7Change(ui::Component*) {
    if (!habilidad_editada) return;
    const Conversion v = valor_tecleado(MaskEdit7);
    if (!v.ok || (v.valor < 100 && v.valor > -200)) return;
    programa_.app().ShowMessage(fuera_199);
    MaskEdit7.setText("0");
}

// ---------------------------------------------------------------------------------------------
// "&Aceptar"
// ---------------------------------------------------------------------------------------------

void TModifica_habilidad::BitBtn3Click(ui::Component*) {
    THabilidad* h = habilidad_editada;
    if (!h) {
        Close();
        return;
    }
    ui::Application& app = programa_.app();
    Personaje& pj = programa_.pj();

    const ui::MaskEdit* campos[] = {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4,
                                    &MaskEdit5, &MaskEdit6, &MaskEdit7};
    bool falta = edit1.Text().empty();
    for (const ui::MaskEdit* c : campos) falta = falta || texto_de(*c).empty();
    for (const ui::MaskEdit* c : {&MaskEdit5, &MaskEdit6, &MaskEdit7}) falta = falta || texto_de(*c) == "-";
    if (falta) {
        app.ShowMessage(falta_campo);
        return;
    }
    if (valor_final(MaskEdit4) < valor_final(MaskEdit3)) {
        app.ShowMessage(menos_cruces);
        return;
    }
    if (valor_final(MaskEdit1) == 0) {
        app.ShowMessage(coste1_cero);
        return;
    }

    // Every field is read before the node changes, so that a text that is not a number leaves
    // the node as it was.
    const int coste1 = valor_final(MaskEdit1);
    const int coste2 = texto_de(MaskEdit2) == "*" ? coste_libre : valor_final(MaskEdit2);
    const int rangos = valor_final(MaskEdit3);
    const int rangos_nuevos = valor_final(MaskEdit4);
    const int objeto = valor_final(MaskEdit5);
    const int especial1 = valor_final(MaskEdit6);
    const int especial2 = valor_final(MaskEdit7);

    // A spell-list line learning no list takes one now; without it nothing is written and the
    // dialog stays open.
    int lista = 0;
    const bool primera = h->id == hab_lista_hechizos && pj.primera_lista == 0;
    const bool segunda = h->id == hab_segunda_lista_hechizos && pj.segunda_lista == 0;
    if (primera || segunda) {
        lista = elige_lista();
        if (lista < 1) return;
    }

    h->nombre = edit1.Text();
    h->coste1 = static_cast<std::uint8_t>(coste1);
    h->coste2 = static_cast<std::uint8_t>(coste2);
    h->rangos = static_cast<std::uint8_t>(rangos);
    h->rangos_nuevos = static_cast<std::uint8_t>(rangos_nuevos);
    h->bonif_objeto = static_cast<std::int16_t>(objeto);
    h->bonif_especial1 = static_cast<std::int16_t>(especial1);
    h->bonif_especial2 = static_cast<std::int16_t>(especial2);

    // The armour skills of a group share its ranks: the group and every skill of it take the
    // edited pair.
    if (const int g = grupo_armadura(h->id); g != 0) {
        pj.rangos_armadura[g] = {h->rangos, h->rangos_nuevos};
        for (THabilidad& otra : pj.lista_habilidades)
            if (grupo_armadura(otra.id) == g) {
                otra.rangos = h->rangos;
                otra.rangos_nuevos = h->rangos_nuevos;
            }
    }

    if (primera || segunda) {
        h->nombre = (primera ? "LH: " : "LH2: ") + programa_.juego().nombre_lista(lista);
        (primera ? pj.primera_lista : pj.segunda_lista) = static_cast<std::uint8_t>(lista);
    } else if (h->id == hab_lista_hechizos && h->rangos_nuevos == 0) {
        h->nombre = "Lista de hechizos";
        pj.primera_lista = 0;
    } else if (h->id == hab_segunda_lista_hechizos && h->rangos_nuevos == 0) {
        h->nombre = "2ª lista de hechizos";
        pj.segunda_lista = 0;
    }
    Close();
}

int TModifica_habilidad::elige_lista() {
    TSelec_lista& selec = programa_.Selec_lista();
    selec.modo_lista_hechizo = false;
    selec.ShowModal();
    return selec.lista_elegida;
}

} // namespace talix
