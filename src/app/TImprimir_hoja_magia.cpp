/*
 * Sets up a form with a fixed-pitch list box for lines of text and one button that closes it.
 */
#include "app/TImprimir_hoja_magia.h"

#include "app/programa.h"

namespace talix {

TImprimir_hoja_magia::TImprimir_hoja_magia(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TImprimir_hoja_magia");
    ListBox1.setName("ListBox1");
    ListBox1.setFont({"Courier New", 11, false, ui::Color::Black, true});
    ListBox1.setItemHeight(14);
    ListBox1.place(0, 0);
    Button1.setName("Button1");
    Button1.place(1, 0);
    Button1.OnClick = ui::handler(this, &TImprimir_hoja_magia::Button1Click);
}

// Not bound to OnActivate in the constructor; a caller invokes it to drop the lines left from
// before.
void TImprimir_hoja_magia::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
}

void TImprimir_hoja_magia::Button1Click(ui::Component*) {
    Close();
}

} // namespace talix
