/*
 * Loops over the application's input query, so an empty result can only mean that the player
 * cancelled.
 */
#include "forms/common/pregunta_texto.h"

namespace talix {

std::string pregunta_texto(ui::Application& app, const std::string& titulo, const std::string& pregunta) {
    std::string texto;
    do {
        texto.clear();
        if (!app.InputQuery(titulo, pregunta, texto)) return {};
    } while (texto.empty());
    return texto;
}

} // namespace talix
