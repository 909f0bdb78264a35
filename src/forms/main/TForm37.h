#pragma once
// The main window: the character sheet in a scrolling list box and the menus that start
// everything the player can do.
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace talix {

class Programa;

class TForm37 : public ui::Form {
public:
    explicit TForm37(Programa& programa);

    ui::ScrollBox ScrollBox1{*this, "ScrollBox1"};
    ui::ListBox ListBox1{ScrollBox1, "ListBox1"};

    ui::MainMenu MainMenu1{*this};
    ui::MenuItem sa1{MainMenu1, "sa1"};
    ui::MenuItem Crearnuevo1{sa1, "Crearnuevo1"};
    ui::MenuItem Subirnivel1{sa1, "Subirnivel1"};
    ui::MenuItem Modificar2{sa1, "Modificar2"};
    ui::MenuItem Caracteristicas1{Modificar2, "Caracteristicas1"};
    ui::MenuItem Habilidadesespeciales1{Modificar2, "Habilidadesespeciales1"};
    ui::MenuItem Habilidades1{Modificar2, "Habilidades1"};
    ui::MenuItem Imprimir1{sa1, "Imprimir1"};
    ui::MenuItem HojadePersonaje1{Imprimir1, "HojadePersonaje1"};
    ui::MenuItem HojadeMagia1{Imprimir1, "HojadeMagia1"};
    ui::MenuItem Cargarpersonaje1{sa1, "Cargarpersonaje1"};
    ui::MenuItem Grabarpersonaje1{sa1, "Grabarpersonaje1"};
    ui::MenuItem Salir1{sa1, "Salir1"};
    ui::MenuItem Opciones1{MainMenu1, "Opciones1"};
    ui::MenuItem Modificar1{Opciones1, "Modificar1"};

    ui::FileDialog OpenDialog1{*this, ui::FileDialogKind::Open};
    ui::FileDialog SaveDialog1{*this, ui::FileDialogKind::Save};

    void FormActivate(ui::Component* Sender);
    void FormClose(ui::Component* Sender);
    void FormResize(ui::Component* Sender);

    void Crearnuevo1Click(ui::Component* Sender);
    void Subirnivel1Click(ui::Component* Sender);
    void Caracteristicas1Click(ui::Component* Sender);
    void Habilidadesespeciales1Click(ui::Component* Sender);
    void Habilidades1Click(ui::Component* Sender);
    void HojadePersonaje1Click(ui::Component* Sender);
    void HojadeMagia1Click(ui::Component* Sender);
    void Cargarpersonaje1Click(ui::Component* Sender);
    void Grabarpersonaje1Click(ui::Component* Sender);
    void Salir1Click(ui::Component* Sender);
    void Modificar1Click(ui::Component* Sender);

    // The sheet composed again and copied into the list box.
    void refresca_listado();
    // The bonuses derived again under the current options, with pp_nivel.
    void recalcula_bonificaciones();
    // The four items that need a character.
    void habilita_personaje(bool si);

private:
    Programa& programa_;
};

} // namespace talix
