#pragma once
// The background step of creation, between the adolescence stage and stage 1: the race gives a
// number of background points and each buys one of thirteen options, applied to the character at
// once and noted in the list of options taken. "&Siguiente" copies the list into the background
// notes (and adds the polyglot languages); "&Atras" drops the step, which the opener undoes by
// restoring its stage-0 snapshot. Entered backwards, the dialog goes on with what it showed.
#include <cstdint>
#include <string>

#include "core/arreglo.h"
#include "core/texto.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TPuntos_de_historial : public ui::Form {
public:
    explicit TPuntos_de_historial(Programa& programa);

    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    ui::BitBtn BitBtn4{*this, "BitBtn4"};
    ui::Label Label1{*this, "Label1"};
    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::ListBox ListBox1{GroupBox1, "ListBox1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables. In: entered forwards (end of stage 0) or backwards (from stage 1).
    bool historial_adelante = false;
    // Out: left with "&Atras".
    bool atras_historial = false;
    // Points left, wealth options bought since the last forward entry, and the roll of the status
    // kept (0 = none yet).
    std::int16_t puntos_historial = 0;
    std::uint8_t num_riquezas = 0;
    std::uint8_t nivel_estatus = 0;

    void FormActivate(ui::Component* Sender);
    void BitBtn4Click(ui::Component* Sender); // Seleccionar
    void BitBtn2Click(ui::Component* Sender); // Atras
    void BitBtn3Click(ui::Component* Sender); // Siguiente

    // +15 to the skill at list position `posicion` (0 = the head) when it is a secondary skill,
    // else +10, and its line.
    void aumenta(int posicion);
    // Raises temporary and potential value of characteristic i by n (neither above 101) and
    // derives its normal and total bonus again.
    void aumenta_caracteristica(int n, int i);
    // Ends the dialog forwards: the polyglot languages of the status kept join the known ones.
    void cerrar();

    // What the option dialogs hand back.
    using Idiomas_poliglota = Arreglo<Cadena<30>, 1, 3>;
    struct Rango_5 {
        int habilidad = 0; // kind given five ranks; 0 = none
        std::string nombre;
    };
    struct Especial {
        std::string ventaja; // '' = nothing bought
        std::string desventaja;
    };
    struct Estatus {
        std::string nombre; // '' = nothing bought
        int tirada = 0;
    };

private:
    // The dialogs the options open: each shows its dialog with what it is handed and answers what
    // the dialog handed back. Tests answer them in place of the dialogs.
    virtual int abre_selec_habilidad_secundaria_hoja(int modo_habilidad_hoja); // -1 = none
    virtual bool abre_selec_idioma_historial();                                // false = cancelled
    virtual Arreglo<std::uint8_t, 1, 3> abre_selec_crc_aumentar(int aumento_crc);
    virtual Rango_5 abre_selec_rango_5();
    virtual Especial abre_selec_habilidad_especial();
    virtual std::string abre_selec_objeto_encantado();
    virtual Estatus abre_selec_estatus();
    virtual std::string abre_selec_riqueza(std::uint8_t bonif_riqueza);
    virtual std::string abre_selec_habilidad_armas();
    virtual std::string abre_selec_habilidad_magia();
    // The languages chosen for the polyglot status, kept by the polyglot dialog.
    virtual Idiomas_poliglota& idiomas_poliglota();

    // The options; each answers whether it was bought.
    bool opcion_idioma();
    bool opcion_caracteristicas(int aumento);
    bool opcion_estatus();
    void escribe_puntos();

    Programa& programa_;
};

} // namespace talix
