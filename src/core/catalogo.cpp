/*
 * Supplies the names and the spell texts of the spell lists, both keyed by list number from 1.
 * crea_nombres_listas copies the constant names into juego.nombres_listas, which must be done
 * before anything reads a name there, and libera_nombres_listas empties it again. The spell texts
 * need no such preparation: hechizos_lista picks the number range a list belongs to, and
 * lista_del_rango checks the number, fetches the texts and fills a fresh result. Names are not
 * unique, since lists 39 and 161 are both "Conocimientos", so code has to identify a list by its
 * number.
 */
#include "core/catalogo.h"

#include <array>

namespace talix {

namespace {
// By list number, from 1.
constexpr std::array<const char*, numero_listas> nombres = {
    // clang-format off
    "Control de la esencia",                         // 1
    "Sentidos de la esencia",                        // 2
    "Maestría de las runas",                         // 3
    "Barreras mágicas",                              // 4
    "Ilusiones menores",                             // 5
    "Artes de la detección",                         // 6
    "Artes de la apertura",                          // 7
    "Mejora corporal",                               // 8
    "Escudos elementales",                           // 9
    "Artes de la investigación",                     // 10
    "Artes de la invisibilidad",                     // 11
    "Cambio viviente",                               // 12
    "Maestría de los ánimos",                        // 13
    "Bridas de los hechizos",                        // 14
    "Puente en las alturas",                         // 15
    "Mejora de los hechizos",                        // 16
    "Maestría de los portales",                      // 17
    "Artes de la anulación de los hechizos",         // 18
    "Artes de la rapidez",                           // 19
    "Maestría de los escudos",                       // 20
    "Leyes de las barreras",                         // 21
    "Maestría de la detección",                      // 22
    "Artes del clima",                               // 23
    "Purificaciones",                                // 24
    "Defensa mágica",                                // 25
    "Movimientos en las alturas",                    // 26
    "Arte de la luz",                                // 27
    "Arte del sonido",                               // 28
    "Leyes de la naturaleza",                        // 29
    "Artes de los golpes",                           // 30
    "Leyes de la sangre",                            // 31
    "Leyes de los nervios",                          // 32
    "Leyes de los músculos",                         // 33
    "Leyes de los órganos",                          // 34
    "Leyes de los huesos",                           // 35
    "Calmar los ánimos",                             // 36
    "Creaciones",                                    // 37
    "Artes de la localización",                      // 38
    "Conocimientos",                                 // 39
    "Artes simbólicas",                              // 40
    "Indagación",                                    // 41
    "Resistencia al daño",                           // 42
    "Ocultación",                                    // 43
    "Brillo",                                        // 44
    "Anticipación",                                  // 45
    "Esquiva de los ataques",                        // 46
    "Detecciones",                                   // 47
    "Ilusiones",                                     // 48
    "Autocuración",                                  // 49
    "Resistencia a los hechizos",                    // 50
    "Maestría de la mente",                          // 51
    "Maestría de los sentidos",                      // 52
    "Manipulación de los sólidos",                   // 53
    "Manipulación de los líquidos",                  // 54
    "Manipulación de los gases",                     // 55
    "Cambios",                                       // 56
    "Telequinesia",                                  // 57
    "Movimiento",                                    // 58
    "Puerta de la mente",                            // 59
    "Velocidad",                                     // 60
    "Leyes del fuego",                               // 61
    "Leyes de la tierra",                            // 62
    "Leyes de la luz",                               // 63
    "Leyes del hielo",                               // 64
    "Leyes del agua",                                // 65
    "Leyes de los vientos",                          // 66
    "Alteración de la materia",                      // 67
    "Oscuridad",                                     // 68
    "Contactos oscuros",                             // 69
    "Erosión física",                                // 70
    "Convocaciones oscuras",                         // 71
    "Disfraces",                                     // 72
    "Alteraciones de la percepción de la mente",     // 73
    "Maestría de las ilusiones",                     // 74
    "Alteraciones de la luz",                        // 75
    "Alteraciones del sonido",                       // 76
    "Tacto - gusto - olfato",                        // 77
    "Arte del encantamiento",                        // 78
    "Habilidades orgánicas",                         // 79
    "Habilidades inorgánicas",                       // 80
    "Habilidades de los líquidos y los gases",       // 81
    "Implantar hechizos de la esencia",              // 82
    "Implantar hechizos de canalización/mentalismo", // 83
    "Rechazos",                                      // 84
    "Protecciones",                                  // 85
    "Canales",                                       // 86
    "Convocaciones",                                 // 87
    "Artes comunes",                                 // 88
    "Maestría de la vida",                           // 89
    "Enfermedades",                                  // 90
    "Maldiciones",                                   // 91
    "Nigromancia",                                   // 92
    "Canales oscuros",                               // 93
    "Conocimiento de lo oscuro",                     // 94
    "Movimiento de la naturaleza",                   // 95
    "Maestría de las plantas",                       // 96
    "Maestría de los animales",                      // 97
    "Maestría de las hierbas",                       // 98
    "Protección de la naturaleza",                   // 99
    "Conocimiento de la naturaleza",                 // 100
    "Artes de la transferencia",                     // 101
    "Artes de la sangre",                            // 102
    "Artes de los huesos",                           // 103
    "Artes de los músculos",                         // 104
    "Artes de los órganos",                          // 105
    "Artes de la superficie",                        // 106
    "Control de la mente",                           // 107
    "Control de los sentidos",                       // 108
    "Ataque mental",                                 // 109
    "Presencia",                                     // 110
    "Lenguaje de la mente",                          // 111
    "Fusión mental",                                 // 112
    "Subversión de la Mente",                        // 113
    "Dominio de la Mente",                           // 114
    "Erosión de la Mente",                           // 115
    "Muerte de la Mente",                            // 116
    "Enfermedades Mentales",                         // 117
    "Maestría de la sangre",                         // 118
    "Maestría de los músculos",                      // 119
    "Maestría de los huesos",                        // 120
    "Maestría de los golpes",                        // 121
    "Maestría de los nervios y de los órganos",      // 122
    "Miembros artificiales",                         // 123
    "Visión verdadera",                              // 124
    "Percepción verdadera",                          // 125
    "Visiones mentales",                             // 126
    "Percepción a través de los demás",              // 127
    "Visiones del pasado",                           // 128
    "Visiones del futuro",                           // 129
    "Destrucción del alma",                          // 130
    "Destrucción de los fluidos",                    // 131
    "Destrucción de los sólidos",                    // 132
    "Destrucción de las mentes",                     // 133
    "Destrucción de la carne",                       // 134
    "Destrucción de los gases",                      // 135
    "Artes de la confusión",                         // 136
    "Ocultación de los místicos",                    // 137
    "Cambio Místico",                                // 138
    "Alteración de los líquidos",                    // 139
    "Alteración de los sólidos",                     // 140
    "Alteración de los gases",                       // 141
    "Arte de la voz",                                // 142
    "Visión sagrada",                                // 143
    "Voz lejana",                                    // 144
    "Percepción de las estrellas",                   // 145
    "Puente del tiempo",                             // 146
    "Luces de las estrellas",                        // 147
    "Evasiones",                                     // 148
    "Sentidos de los monjes",                        // 149
    "Bridas corporales",                             // 150
    "Renovación corporal",                           // 151
    "Puente de los monjes",                          // 152
    "Artes de los movimientos",                      // 153
    "Murallas interiores",                           // 154
    "Arte de la naturaleza",                         // 155
    "Maestría de los caminos",                       // 156
    "Formas de la naturaleza",                       // 157
    "Canciones de control",                          // 158
    "Control de los sonidos",                        // 159
    "Proyección de los sonidos",                     // 160
    "Conocimientos",                                 // 161
    "Conocimiento de los objetos",                   // 162
    "Guerrero sagrado",                              // 163
    "Rompedor de hechizos",                          // 164
    "Mano de purificación",                          // 165
    "Mano de la curación",                           // 166
    "Comunión",                                      // 167
    "Runas de hoja",                                 // 168
    "Vías de la sangre de la tierra",                // 169
    "Maestria de la entidad",                        // 170
    "Maestria de lo etereo",                         // 171
    "Fuegos de maná",                                // 172
    "Coordinación de hechizos",                      // 173
    "Vías del cambio de forma",                      // 174
    "Maestria de los animales",                      // 175
    "Paz del druida",                                // 176
    "Bastón del druida",                             // 177
    "Formas de la naturaleza del druida",            // 178
    "Maestria del las piedras",                      // 179
    "Maestria de los arboles",                       // 180
    "Distracciones",                                 // 181
    "Cara fantasma",                                 // 182
    "Movimientos fantasma",                          // 183
    "Maestria del veneno",                           // 184
    "Foco adrenal",                                  // 185
    "Vías de la construcción",                       // 186
    "Ley de la investigación",                       // 187
    "Vías humanas",                                  // 188
    "Transporte de la materia",                      // 189
    "Grabación de símbolos",                         // 190
    // clang-format on
};

// Common body of the range functions below. The number n is the catalogue number in every range,
// not an offset from `desde`: list 61 is looked up as 61, not as 1. The result is returned by
// value, so a caller can change its list without touching the texts behind it.
TLista_hechizos lista_del_rango(int n, int desde, int hasta) {
    TLista_hechizos lista;
    // Both ends belong to the range. A number outside it gets the list just as it was constructed,
    // with no slot filled, rather than an exception, so callers may pass 0 or a number past the
    // catalogue.
    if (n < desde || n > hasta) return lista;
    const char* const* textos = detalle::textos_lista(n);
    // A number within the range but without texts ends the same way as one outside it. The caller
    // cannot tell the two cases apart from the result.
    if (textos == nullptr) return lista;
    // Slots count from 1 and the text array from 0, so slot 1 takes textos[0] and the last slot
    // takes textos[huecos_lista - 1]. The loop looks for no end marker: each text array must hold
    // at least huecos_lista entries, or this reads past its end.
    for (int h = 1; h <= huecos_lista; ++h) lista[h] = textos[h - 1];
    return lista;
}

} // namespace

// Copies the names so that nombres_listas[n] is the name of list n. The order of the rows in
// `nombres` is therefore the numbering itself: a row inserted or dropped in the middle renames
// every list after it. A dropped row still compiles, because std::array fills the missing tail
// with a null pointer, which would then reach corta as the last name.
void crea_nombres_listas(Juego& juego) {
    // The extra place lets the list number serve directly as the index. Place 0 stays an empty
    // string and matches no list, in line with 0 standing for "no list chosen" in primera_lista
    // and segunda_lista.
    std::vector<std::string> tabla(numero_listas + 1);
    for (int n = 1; n <= numero_listas; ++n)
        tabla[static_cast<std::size_t>(n)] = corta(nombres[static_cast<std::size_t>(n - 1)], 46);
    // The table is built apart and moved in whole, so if building it throws, the names already in
    // juego stay as they were. A second call simply replaces the table.
    juego.nombres_listas = std::move(tabla);
}

// After this the vector has size 0, so even nombres_listas[1] is out of bounds until
// crea_nombres_listas runs again. Calling it on a table already empty does no harm.
void libera_nombres_listas(Juego& juego) {
    // Swapping with a temporary hands the old storage to that temporary, which frees it at the end
    // of the statement; clear() would drop the names but keep the vector's capacity.
    std::vector<std::string>().swap(juego.nombres_listas);
}

// Lists 1 to 60 are the ones clase_lista sorts into open and closed by tens; from 61 on every list
// is of class 3.
TLista_hechizos hechizos_listas_1_60(int n) {
    return lista_del_rango(n, 1, 60);
}
// Called directly with a number from another range, such as 60 or 118, this gives an unfilled list
// even though that list exists. hechizos_lista is the entry that accepts the whole catalogue.
TLista_hechizos hechizos_listas_61_117(int n) {
    return lista_del_rango(n, 61, 117);
}
// The arcane lists 168 to 174, which have learning scales of their own in aprendizaje.cpp, close
// this range.
TLista_hechizos hechizos_listas_118_174(int n) {
    return lista_del_rango(n, 118, 174);
}
// The upper end is written as a number while `nombres` is sized by numero_listas. If the catalogue
// grows, this bound has to grow with it: a list 191 would have a name and pass lista_valida, yet
// come back from here without texts.
TLista_hechizos hechizos_listas_175_190(int n) {
    return lista_del_rango(n, 175, 190);
}

// Sends each number to the one range that holds it: 60 goes to the first, 61 and 117 to the
// second, 118 and 174 to the third, 175 to the last. Numbers below 1 fall into the first range and
// those above 190 into the last, where the check in lista_del_rango turns them into an unfilled
// list.
TLista_hechizos hechizos_lista(int n) {
    if (n < 61) return hechizos_listas_1_60(n);
    // Each test relies on the ones before it having failed, so the order must stay ascending; with
    // the 175 test first, list 40 would be sent to 118..174 and come back unfilled. The limits
    // must also match the ranges above: with 120 here, list 118 would go to 61..117 and lose its
    // texts.
    if (n < 118) return hechizos_listas_61_117(n);
    if (n < 175) return hechizos_listas_118_174(n);
    return hechizos_listas_175_190(n);
}

} // namespace talix
