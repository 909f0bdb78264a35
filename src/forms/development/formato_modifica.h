#pragma once
// Text conversion shared by the two modification dialogs: their fields and labels hold decimal
// texts padded with blanks, read back as integers.
#include <string_view>

namespace talix {

// Every blank removed; an empty result is 0, a text that is not a number (a lone sign, say) is 0.
int texto_a_entero(std::string_view texto);

} // namespace talix
