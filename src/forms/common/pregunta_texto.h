#pragma once
// The one-line query of the "Otro" entries of the pickers: a name of the player's own.
#include <string>

#include "ui/application.h"

namespace talix {

// Asks again while the player confirms an empty text; the empty text when the query is cancelled.
std::string pregunta_texto(ui::Application& app, const std::string& titulo, const std::string& pregunta);

} // namespace talix
