/*
 * Sets up a form whose fixed-pitch list box holds lines of text; activation empties that list, and
 * Button2 closes the form.
 */
#include "app/TImprimir.h"

#include "app/programa.h"

namespace talix {

TImprimir::TImprimir(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TImprimir");
    setCaption("Imprimir");
    ListBox1.setName("ListBox1");
    ListBox1.setFont({"Courier New", 11, false, ui::Color::Black, true});
    ListBox1.setItemHeight(14);
    ListBox1.place(0, 0, 1, 2);
    Button1.setName("Button1");
    Button1.setCaption("Imprimir");
    Button1.place(1, 0);
    Button1.OnClick = ui::handler(this, &TImprimir::Button1Click);
    Button2.setName("Button2");
    Button2.setCaption("Cerrar");
    Button2.place(1, 1);
    Button2.OnClick = ui::handler(this, &TImprimir::Button2Click);
}

// The constructor does not bind this to OnActivate, so a caller has to invoke it directly to start
// from an empty list.
void TImprimir::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
}

void TImprimir::Button1Click(ui::Component*) {}

void TImprimir::Button2Click(ui::Component*) {
    Close();
}

} // namespace talix
