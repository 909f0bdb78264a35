#pragma once
// What the shared rules ask of the program: its message box, its Yes/No box and the rolls that a
// dialog takes. The program implements it over its forms; tests script it.
#include <string>

namespace talix {

class Interaccion {
public:
    virtual ~Interaccion() = default;
    // A box with one OK button.
    virtual void mensaje(const std::string& texto) = 0;
    // The Yes/No box; true only for Yes.
    virtual bool confirma(const std::string& texto) = 0;
    // The learning roll of a spell list: the d100 result 1..100 that the roll dialog leaves.
    virtual int tirada_lista() = 0;
};

} // namespace talix
