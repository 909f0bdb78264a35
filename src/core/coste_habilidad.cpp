/*
 * Looks up what a skill kind costs and formats cost pairs as text. The lookup hands its pair over
 * as a packed word, which texto_coste_habilidad unpacks for texto_coste. Weapon categories can be
 * formatted straight from the character, without a lookup.
 */
#include "core/coste_habilidad.h"

#include "core/puntos.h"
#include "core/tablas.h"
#include "core/texto.h"

namespace talix {

namespace {
constexpr int habilidad_especial_listas = 22; // spell lists at half their first cost
}

std::uint16_t coste_habilidad(const Juego& juego, int clase) {
    const int fila = tabla_habilidades[clase].fila_coste;
    const Personaje& pj = juego.pj;
    // A negative row is a weapon category with its sign flipped: -3 reads coste_armas[3].
    if (fila < 0) return pj.coste_armas[-fila].palabra();
    Coste_par par = Coste_par::de_palabra(juego.tabla_costes.obtener_costes(fila, pj.profesion));
    // Half of 1 would round to even and become 0, hence the exclusion; 5 becomes 2.
    if (pj.tiene_habilidad_especial(habilidad_especial_listas) &&
        (clase == hab_lista_hechizos || clase == hab_segunda_lista_hechizos) && par.coste1 != 1)
        par.coste1 = static_cast<std::uint8_t>(redondeo_par(par.coste1, 2));
    return par.palabra();
}

std::string texto_coste(Coste_par par) {
    std::string t = std::to_string(par.coste1);
    if (par.coste2 == 255)
        t += "/*";
    else if (par.coste2 != 0)
        t += "/" + std::to_string(par.coste2);
    else if (ancho(t) == 1)
        t += "  ";
    else
        t += " ";
    return t + " ";
}

std::string texto_coste_arma(const Juego& juego, int tipo) {
    return texto_coste(juego.pj.coste_armas[tipo]);
}

std::string texto_coste_habilidad(const Juego& juego, int clase) {
    return texto_coste(Coste_par::de_palabra(coste_habilidad(juego, clase)));
}

} // namespace talix
