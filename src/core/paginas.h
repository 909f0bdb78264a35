#pragma once
// The pages of the d100 tables the background rolls on: each entry is written as a short name
// and its description lines (nullptr past its text); a roll shows it as lines of text.
#include <array>
#include <cstddef>
#include <string>

#include "core/arreglo.h"

namespace talix {

// A page as the data files write it.
template <std::size_t N> struct Entrada_pagina {
    const char* nombre;
    std::array<const char*, N> lineas;
};

// A page as a dialog shows it: its description lines ('' past the page's text) and its short name.
template <int N> struct Pagina {
    Arreglo<std::string, 1, N> lineas;
    std::string nombre;
};

// The stored lines as text, '' for the missing ones.
template <std::size_t N, int M>
void copia_lineas(const std::array<const char*, N>& origen, Arreglo<std::string, 1, M>& destino) {
    static_assert(N == M);
    for (int i = 1; i <= M; ++i) {
        const char* l = origen[static_cast<std::size_t>(i - 1)];
        destino[i] = l ? l : "";
    }
}

// The page of an entry: its lines and its name.
template <int N> Pagina<N> pagina_de(const Entrada_pagina<static_cast<std::size_t>(N)>& e) {
    Pagina<N> p;
    copia_lineas(e.lineas, p.lineas);
    p.nombre = e.nombre;
    return p;
}

// The page of roll `tirada` in a table of B entries whose bands end at the rolls of `hasta`
// (the last one 100); empty lines and no name for a roll outside 1..100.
template <int N, std::size_t B>
Pagina<N> pagina_de_tirada(const Entrada_pagina<static_cast<std::size_t>(N)> (&entradas)[B],
                           const int (&hasta)[B], int tirada) {
    if (tirada < 1 || tirada > 100) return {};
    std::size_t k = 0;
    while (tirada > hasta[k]) ++k;
    return pagina_de<N>(entradas[k]);
}

} // namespace talix
