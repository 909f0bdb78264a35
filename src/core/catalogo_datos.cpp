// Spell texts of the 190 lists. One block per list, one line per slot: levels 1..20, 25, 30 and 50;
// "" is a level without a spell. The marks behind a name are printed as they stand.
#include <cstddef>
#include <iterator>

#include "core/catalogo.h"

namespace talix::detalle {

namespace {

// One block of the table: the list number as typed in the data, and the texts of its slots. It is
// a plain aggregate so that the nested braces of the table can fill it at compile time, which is
// what lets the checks at the end of the data run inside static_assert. The texts are pointers to
// string literals, so they live as long as the program and nobody frees them.
struct Lista_datos {
    // Number typed at the head of the block. The lookup never reads it: textos_lista goes by
    // position alone. Its one use is in numeradas_en_orden, which compares it with the position of
    // the block, so a block pasted in the wrong place stops the build instead of giving one list
    // the spells of another.
    int numero;
    // The index counts from 0 while slots count from 1, so slot s is at index s - 1. Indexes 0..19
    // are levels 1..20, and the last three, 20, 21 and 22, are slots 21, 22 and 23, which
    // nivel_hueco turns into levels 25, 30 and 50. A text's level comes only from its place, so a
    // level without a spell must be written as "" and not left out. In list 1, dropping the "" of
    // level 11 would move "Disipar esencia (15 m R) *" from level 12 to 11 and shift everything
    // after it too.
    const char* hechizos[huecos_lista];
};

// The size is left to the compiler, so std::size(listas) is the number of blocks really written
// and can be checked against numero_listas. A comma lost between two texts still compiles, because
// adjacent literals join into one; the block then has 22 texts and a null at its end, which
// bloques_completos catches. A 24th text is a compile error by itself. List 101 holds running
// prose in place of spell names, one line of it per slot, so its lines must keep their order and
// their width; no code here treats that block differently.
constexpr Lista_datos listas[] = {
    // clang-format off
    {1, { // Control de la esencia
        "Detectar esencia (30 m R) c",                    // 1
        "Resistencia a la esencia I s",                   // 2
        "Neutralizar esencia (3 m R) c *",                // 3
        "Desviar esencia I *",                            // 4
        "Detectar esencia (90 m R) c",                    // 5
        "Resistencia a la esencia II s",                  // 6
        "Disipar esencia (3 m R) *",                      // 7
        "Desviar esencia II *",                           // 8
        "Neutralizar esencia (15 m R) c *",               // 9
        "Resistencia a la esencia III s",                 // 10
        "",                                               // 11
        "Disipar esencia (15 m R) *",                     // 12
        "",                                               // 13
        "Desviar esencia III *",                          // 14
        "Neutralizar esencia (30 m R) c *",               // 15
        "",                                               // 16
        "Disipar esencia (30 m R) *",                     // 17
        "",                                               // 18
        "",                                               // 19
        "Resistencia a la esencia V s",                   // 20
        "Neutralizar esencia verdadero (3 m/niv R) c *",  // 25
        "Disipar esencia verdadero *",                    // 30
        "Dominio de la esencia s *",                      // 50
    }},
    {2, { // Sentidos de la esencia
        "Oír (3 m) c",                                    // 1
        "Visión nocturna (30 m) s",                       // 2
        "Oler (3 m) c",                                   // 3
        "Ver invisible (3 m R) c",                        // 4
        "Oír (30 m) c",                                   // 5
        "Vista lejana (30 m/niv) c",                      // 6
        "Sentir presencias (3 m/niv R) c",                // 7
        "Visión a través (0'5 m) c",                      // 8
        "Oír lejano (30 m/niv) c",                        // 9
        "Ojo flotante (30 m) c",                          // 10
        "",                                               // 11
        "Visión nocturna verdadera s",                    // 12
        "Sentido de la esencia (15 m R) c",               // 13
        "",                                               // 14
        "Ojo flotante (300 m) c",                         // 15
        "",                                               // 16
        "Visión a través (3 m) c",                        // 17
        "",                                               // 18
        "Oír lejano (1600 m/niv) c",                      // 19
        "Sentidos agudizados (10x) s",                    // 20
        "Ojo flotante verdadero c",                       // 25
        "Sentidos de la esencia verdaderos c s",          // 30
        "Visión de la esencia c *",                       // 50
    }},
    {3, { // Maestría de las runas
        "Runa I",                                         // 1
        "Leer runas c",                                   // 2
        "Runa de protección I",                           // 3
        "Runa II",                                        // 4
        "Runa de alarma (3 m R)",                         // 5
        "Runa III",                                       // 6
        "Runa de protección II",                          // 7
        "Runa de carga (1-10)",                           // 8
        "Runa IV",                                        // 9
        "Runa V",                                         // 10
        "Runa de protección III",                         // 11
        "",                                               // 12
        "Runa VI",                                        // 13
        "",                                               // 14
        "Runa de barrera (3 m R)",                        // 15
        "Runa VIII",                                      // 16
        "",                                               // 17
        "Runa X",                                         // 18
        "",                                               // 19
        "Runa de disparo retardado *",                    // 20
        "Runa de protección verdadera",                   // 25
        "Runa verdadera",                                 // 30
        "Maestría de las runas verdadera *",              // 50
    }},
    {4, { // Barreras mágicas
        "Escudo s",                                       // 1
        "Desviar proyectiles I *",                        // 2
        "Muro de aire (3 m x 3 m) c",                     // 3
        "Bloquear I *",                                   // 4
        "Muro de hielo (3 m x 3 m x 0'3 m)",              // 5
        "Desviar proyectiles II *",                       // 6
        "Escudo contra el fuego (3 m R)",                 // 7
        "Muro de piedra (3 m x 3 m x 0'3 m)",             // 8
        "Bloquear II *",                                  // 9
        "Escudo contra el frío (3 m R)",                  // 10
        "",                                               // 11
        "Desviar proyectiles III *",                      // 12
        "Muro de fuego (3 m x 6 m) c",                    // 13
        "",                                               // 14
        "Bloquear III *",                                 // 15
        "",                                               // 16
        "Muro de fuerza (3 m x 3 m) c",                   // 17
        "",                                               // 18
        "Desviar hechizos (3 m R) *",                     // 19
        "Bloqueo total s *",                              // 20
        "Muro de fuerza verdadero (3 m/niv) c",           // 25
        "Barrera verdadera (3 m R)",                      // 30
        "Barrera de esencia (30 m R) c",                  // 50
    }},
    {5, { // Ilusiones menores
        "Sonido falso (3 m R)",                           // 1
        "Luz ilusoria (3 m R)",                           // 2
        "Imagen fija (3 m)",                              // 3
        "Ilusión I",                                      // 4
        "Sonido ilusorio (30 m R) c",                     // 5
        "Olor falso (3 m R)",                             // 6
        "Imagen móvil (3 m) c",                           // 7
        "Ilusión II",                                     // 8
        "Presencia ilusoria c",                           // 9
        "Ilusión III",                                    // 10
        "Imagen fantasmal (6 m) c",                       // 11
        "",                                               // 12
        "Ilusión V",                                      // 13
        "",                                               // 14
        "Sonido fantasmal (90 m R) c",                    // 15
        "",                                               // 16
        "Ilusión VII",                                    // 17
        "",                                               // 18
        "",                                               // 19
        "Ilusión X",                                      // 20
        "Fantasma verdadero c",                           // 25
        "Ilusión verdadera",                              // 30
        "Ilusión permanente *",                           // 50
    }},
    {6, { // Artes de la detección
        "Detectar esencia (3 m R) c",                     // 1
        "Detectar canalización (3 m R) c",                // 2
        "Detectar mentalismo (3 m R) c",                  // 3
        "Detectar invisible (3 m R) c",                   // 4
        "Detectar trampas (3 m R) c",                     // 5
        "Detectar maldad (3 m R) c",                      // 6
        "Detectar metales (3 m R) c",                     // 7
        "Detectar vida (30 m R) c",                       // 8
        "Detectar maldiciones (3 m R) c",                 // 9
        "Detectar ilusiones (3 m R) c",                   // 10
        "Detectar poder (30 m R) c",                      // 11
        "",                                               // 12
        "Detectar seres (30 m R) c",                      // 13
        "",                                               // 14
        "Detectar trampas verdadero (30 m R) c",          // 15
        "",                                               // 16
        "",                                               // 17
        "Detectar todo (30 m R) c",                       // 18
        "",                                               // 19
        "Detección a distancia (300 m R) c",              // 20
        "Detección verdadera (3 m/niv R) c",              // 25
        "Detección instantánea (30 m R) *",               // 30
        "Detección permanente s",                         // 50
    }},
    {7, { // Artes de la apertura
        "Abrir cerradura I",                              // 1
        "Sacudir (0'5 Kg)",                               // 2
        "Detectar trampas (3 m R) c",                     // 3
        "Abrir cerradura II",                             // 4
        "Desarmar trampas I",                             // 5
        "Cerrar (3 m R)",                                 // 6
        "Sacudir (5 Kg)",                                 // 7
        "Abrir cerradura III",                            // 8
        "Desarmar trampas II",                            // 9
        "Abrir cerradura mágica (3 m R)",                 // 10
        "",                                               // 11
        "Sacudir (50 Kg)",                                // 12
        "",                                               // 13
        "Abrir cerradura V",                              // 14
        "Desarmar trampas III",                           // 15
        "",                                               // 16
        "Sellar (3 m R)",                                 // 17
        "",                                               // 18
        "",                                               // 19
        "Abrir cerradura verdadero",                      // 20
        "Desarmar trampas verdadero",                     // 25
        "Abrir portal (3 m R)",                           // 30
        "Apertura total (30 m R) *",                      // 50
    }},
    {8, { // Mejora corporal
        "Agilidad I s",                                   // 1
        "Fuerza I s",                                     // 2
        "Resistencia al cansancio s",                     // 3
        "Agilidad II s",                                  // 4
        "Fuerza II s",                                    // 5
        "Rapidez (1 asalto) s",                           // 6
        "Respiración (1 min/niv) s",                      // 7
        "Agilidad III s",                                 // 8
        "Fuerza III s",                                   // 9
        "Rapidez (3 asaltos) s",                          // 10
        "Piel de corteza s",                              // 11
        "",                                               // 12
        "Salto (15 m) s",                                 // 13
        "",                                               // 14
        "Fuerza V s",                                     // 15
        "Piel de piedra s",                               // 16
        "",                                               // 17
        "Rapidez (1 asalto/niv) s",                       // 18
        "",                                               // 19
        "Agilidad verdadera s",                           // 20
        "Fuerza verdadera s",                             // 25
        "Piel de hierro s",                               // 30
        "Cuerpo perfecto s *",                            // 50
    }},
    {9, { // Escudos elementales
        "Protección contra el calor (3 m R)",             // 1
        "Protección contra el frío (3 m R)",              // 2
        "Escudo del viento s",                            // 3
        "Resistencia al fuego I",                         // 4
        "Resistencia al frío I",                          // 5
        "Escudo de la tierra s",                          // 6
        "Protección contra la luz (3 m R)",               // 7
        "Resistencia al fuego II",                        // 8
        "Resistencia al frío II",                         // 9
        "Protección contra el rayo (3 m R)",              // 10
        "",                                               // 11
        "Escudo del fuego s",                             // 12
        "",                                               // 13
        "Resistencia al rayo II",                         // 14
        "Escudo del hielo s",                             // 15
        "",                                               // 16
        "",                                               // 17
        "Escudo elemental (3 m R)",                       // 18
        "",                                               // 19
        "Resistencia elemental s",                        // 20
        "Escudo elemental verdadero (3 m R)",             // 25
        "Inmunidad elemental s",                          // 30
        "Dominio de los elementos (30 m R) c",            // 50
    }},
    {10, { // Artes de la investigación
        "Origen (1 objeto)",                              // 1
        "Visión del pasado (1 min) c",                    // 2
        "Analizar metales",                               // 3
        "Analizar esencia",                               // 4
        "Historia del objeto I c",                        // 5
        "Visión del pasado (1 hora) c",                   // 6
        "Analizar pociones",                              // 7
        "Analizar canalización",                          // 8
        "Historia del objeto II c",                       // 9
        "Analizar mentalismo",                            // 10
        "Visión del pasado (1 día) c",                    // 11
        "",                                               // 12
        "Analizar poder",                                 // 13
        "",                                               // 14
        "Historia del objeto III c",                      // 15
        "",                                               // 16
        "Visión del pasado (1 año) c",                    // 17
        "",                                               // 18
        "",                                               // 19
        "Analizar todo",                                  // 20
        "Historia verdadera c",                           // 25
        "Visión del pasado verdadera c",                  // 30
        "Conocimiento de los objetos *",                  // 50
    }},
    {11, { // Artes de la invisibilidad
        "Invisibilidad (0'3 m R)",                        // 1
        "Desenfocar s",                                   // 2
        "Ocultar rastro (3 m R)",                         // 3
        "Invisibilidad (3 m R)",                          // 4
        "Silencio (3 m R)",                               // 5
        "Desenfocar (3 m R)",                             // 6
        "Invisibilidad verdadera I s",                    // 7
        "Oscurecer (3 m R)",                              // 8
        "Invisibilidad (6 m R)",                          // 9
        "Invisibilidad verdadera II s",                   // 10
        "",                                               // 11
        "Invisibilidad de objetos (5 Kg/niv)",            // 12
        "",                                               // 13
        "Invisibilidad verdadera III s",                  // 14
        "Invisibilidad (15 m R)",                         // 15
        "",                                               // 16
        "",                                               // 17
        "Invisibilidad en movimiento s",                  // 18
        "",                                               // 19
        "Invisibilidad en grupo (3 m R)",                 // 20
        "Invisibilidad verdadera V s",                    // 25
        "Invisibilidad permanente s",                     // 30
        "Invisibilidad absoluta (30 m R) c",              // 50
    }},
    {12, { // Cambio viviente
        "Cambio de rostro s",                             // 1
        "Voz falsa s",                                    // 2
        "Cambio de tamaño (10%) s",                       // 3
        "Cambio de forma I s",                            // 4
        "Cambio de colores (3 m R)",                      // 5
        "Cambio de tamaño (25%) s",                       // 6
        "Cambio de forma II s",                           // 7
        "Cambio de rostro (3 m R)",                       // 8
        "Forma animal I s",                               // 9
        "Cambio de tamaño (50%) s",                       // 10
        "",                                               // 11
        "Cambio de forma III s",                          // 12
        "Forma animal II s",                              // 13
        "",                                               // 14
        "Cambio de tamaño (100%) s",                      // 15
        "",                                               // 16
        "Forma animal III s",                             // 17
        "",                                               // 18
        "",                                               // 19
        "Cambio de forma verdadero s",                    // 20
        "Forma animal verdadera s",                       // 25
        "Cambio de otros (3 m R)",                        // 30
        "Cambio permanente (3 m R) *",                    // 50
    }},
    {13, { // Maestría de los ánimos
        "Calma I (3 m R)",                                // 1
        "Miedo I (3 m R)",                                // 2
        "Alegría (3 m R)",                                // 3
        "Calma II (3 m R)",                               // 4
        "Tristeza (3 m R)",                               // 5
        "Miedo II (3 m R)",                               // 6
        "Valor (3 m R)",                                  // 7
        "Ira (3 m R)",                                    // 8
        "Calma III (3 m R)",                              // 9
        "Miedo III (3 m R)",                              // 10
        "Desesperación (3 m R)",                          // 11
        "Confianza (3 m R)",                              // 12
        "Calma IV (30 m R)",                              // 13
        "Pasión (3 m R)",                                 // 14
        "Miedo V (30 m R)",                               // 15
        "Apatía (3 m R)",                                 // 16
        "Calma V (30 m R)",                               // 17
        "Pánico (30 m R) *",                              // 18
        "Serenidad (3 m/niv R)",                          // 19
        "Maestría de los ánimos c",                       // 20
        "Calma verdadera (30 m R)",                       // 25
        "Miedo verdadero (30 m R) *",                     // 30
        "Dominio de los ánimos (3 m/niv R) c",            // 50
    }},
    {14, { // Bridas de los hechizos
        "Almacenar hechizos",                             // 1
        "",                                               // 2
        "",                                               // 3
        "",                                               // 4
        "Hechizo en suspenso I *",                        // 5
        "",                                               // 6
        "",                                               // 7
        "Desvío de hechizos I *",                         // 8
        "",                                               // 9
        "Retorno de hechizos *",                          // 10
        "Hechizo en suspenso III *",                      // 11
        "",                                               // 12
        "",                                               // 13
        "Hechizo en suspenso V *",                        // 14
        "Desvío de hechizos III *",                       // 15
        "",                                               // 16
        "Hechizo en suspenso X *",                        // 17
        "",                                               // 18
        "",                                               // 19
        "Dominio del hechizo en suspenso *",              // 20
        "Desvío verdadero de los hechizos *",             // 25
        "Hechizo en suspenso verdadero *",                // 30
        "Retorno verdadero de los hechizos *",            // 50
    }},
    {15, { // Puente en las alturas
        "Caída de pluma (3 m R) *",                       // 1
        "Salto (3 m) s",                                  // 2
        "Levitación (3 m/niv) c",                         // 3
        "Trepar s",                                       // 4
        "Caída lenta (3 m R) *",                          // 5
        "Puente de aire (3 m) c",                         // 6
        "Salto (15 m) s",                                 // 7
        "Vuelo (23 m/asalto) c s",                        // 8
        "Levitación (30 m/niv) c",                        // 9
        "Puente de aire (15 m) c",                        // 10
        "Paso del viento (30 m) s",                       // 11
        "Vuelo (45 m/asalto) c s",                        // 12
        "Puente de aire (30 m) c",                        // 13
        "Salto (30 m) s",                                 // 14
        "Vuelo (70 m/asalto) c s",                        // 15
        "Paso del viento (90 m) s",                       // 16
        "Puente de aire (3 m/niv) c",                     // 17
        "Vuelo en grupo (3 m R) c",                       // 18
        "Paso del viento (300 m) s",                      // 19
        "Vuelo (140 m/asalto) c s",                       // 20
        "Puente en las alturas verdadero (30 m/niv) c",   // 25
        "Vuelo verdadero s",                              // 30
        "Señor de los cielos s *",                        // 50
    }},
    {16, { // Mejora de los hechizos
        "Potenciar hechizo I *",                          // 1
        "Ampliar alcance (2x) *",                         // 2
        "Prolongar duración (2x) *",                      // 3
        "Potenciar hechizo II *",                         // 4
        "Ampliar área (2x) *",                            // 5
        "Ampliar alcance (3x) *",                         // 6
        "Prolongar duración (3x) *",                      // 7
        "Potenciar hechizo III *",                        // 8
        "Hechizo doble I *",                              // 9
        "Ampliar alcance (5x) *",                         // 10
        "",                                               // 11
        "Prolongar duración (5x) *",                      // 12
        "Potenciar hechizo IV *",                         // 13
        "",                                               // 14
        "Hechizo doble II *",                             // 15
        "",                                               // 16
        "Ampliar área (5x) *",                            // 17
        "",                                               // 18
        "",                                               // 19
        "Potenciar hechizo V *",                          // 20
        "Hechizo doble verdadero *",                      // 25
        "Prolongar duración (10x) *",                     // 30
        "Mejora verdadera de los hechizos *",             // 50
    }},
    {17, { // Maestría de los portales
        "Detectar portales (3 m R) c",                    // 1
        "Portal (3 m)",                                   // 2
        "Abrir portal menor (3 m R)",                     // 3
        "Portal (15 m)",                                  // 4
        "Cerrar portal (3 m R) *",                        // 5
        "Portal (30 m)",                                  // 6
        "Saltar (3 m/niv) s *",                           // 7
        "Portal (90 m)",                                  // 8
        "Sellar portal (3 m R)",                          // 9
        "Portal (300 m)",                                 // 10
        "",                                               // 11
        "Portal (1500 m)",                                // 12
        "",                                               // 13
        "Portal (15 Km)",                                 // 14
        "Saltar (30 m/niv) s *",                          // 15
        "",                                               // 16
        "Portal (150 Km)",                                // 17
        "",                                               // 18
        "",                                               // 19
        "Portal de regreso s",                            // 20
        "Portal (1500 Km)",                               // 25
        "Portal verdadero",                               // 30
        "Portal a otros planos c",                        // 50
    }},
    {18, { // Artes de la anulación de los hechizos
        "Detectar hechizos (3 m R) c",                    // 1
        "Anular hechizos I (3 m R) *",                    // 2
        "Cancelar esencia (3 m R) *",                     // 3
        "Cancelar canalización (3 m R) *",                // 4
        "Cancelar mentalismo (3 m R) *",                  // 5
        "Anular hechizos II (3 m R) *",                   // 6
        "Disipar hechizos I (3 m R)",                     // 7
        "Anular hechizos III (3 m R) *",                  // 8
        "Disipar hechizos II (3 m R)",                    // 9
        "Cancelar todo (3 m R) *",                        // 10
        "",                                               // 11
        "Anular hechizos V (15 m R) *",                   // 12
        "",                                               // 13
        "Disipar hechizos III (15 m R)",                  // 14
        "Zona de anulación (3 m R) c",                    // 15
        "",                                               // 16
        "Anular hechizos VII (30 m R) *",                 // 17
        "",                                               // 18
        "",                                               // 19
        "Disipar hechizos V (30 m R)",                    // 20
        "Anulación verdadera (3 m/niv R) *",              // 25
        "Zona de anulación verdadera (30 m R) c",         // 30
        "Anulación permanente (3 m R)",                   // 50
    }},
    {19, { // Artes de la rapidez
        "Rapidez I s",                                    // 1
        "Reflejos s",                                     // 2
        "Acelerar (2x) s",                                // 3
        "Rapidez II s",                                   // 4
        "Correr (3x) s",                                  // 5
        "Acelerar (3x) s *",                              // 6
        "Rapidez III s",                                  // 7
        "Reflejos verdaderos s",                          // 8
        "Correr (5x) s",                                  // 9
        "Rapidez IV s",                                   // 10
        "",                                               // 11
        "Acelerar en grupo (3 m R)",                      // 12
        "Rapidez V s",                                    // 13
        "",                                               // 14
        "Correr (10x) s",                                 // 15
        "",                                               // 16
        "Rapidez VII s",                                  // 17
        "",                                               // 18
        "",                                               // 19
        "Rapidez X s",                                    // 20
        "Rapidez verdadera s *",                          // 25
        "Acelerar verdadero (3 m R) *",                   // 30
        "Detener el tiempo (1 asalto) s *",               // 50
    }},
    {20, { // Maestría de los escudos
        "Escudo s",                                       // 1
        "Escudo contra proyectiles s",                    // 2
        "Escudo doble s",                                 // 3
        "Escudo móvil (3 m R) c",                         // 4
        "Escudo contra hechizos I s",                     // 5
        "Escudo de fuerza I s",                           // 6
        "Escudo contra hechizos II s",                    // 7
        "Escudo de grupo (3 m R)",                        // 8
        "Escudo reflector s *",                           // 9
        "Escudo contra hechizos III s",                   // 10
        "",                                               // 11
        "Escudo de fuerza II s",                          // 12
        "",                                               // 13
        "Escudo reflector verdadero s *",                 // 14
        "Escudo contra hechizos V s",                     // 15
        "",                                               // 16
        "",                                               // 17
        "Escudo total s",                                 // 18
        "",                                               // 19
        "Escudo de grupo verdadero (3 m R)",              // 20
        "Escudo verdadero s *",                           // 25
        "Escudo permanente s",                            // 30
        "Maestría de los escudos verdadera s *",          // 50
    }},
    {21, { // Leyes de las barreras
        "Barrera de aire (3 m R)",                        // 1
        "Protección I (3 m R)",                           // 2
        "Muro de niebla (3 m x 3 m) c",                   // 3
        "Barrera contra proyectiles (3 m R)",             // 4
        "Protección II (3 m R)",                          // 5
        "Muro de espinas (3 m x 3 m)",                    // 6
        "Barrera de agua (3 m x 3 m)",                    // 7
        "Círculo de protección (3 m R)",                  // 8
        "Protección III (3 m R)",                         // 9
        "Muro de piedra (3 m x 3 m x 0'5 m)",             // 10
        "Barrera contra la maldad (3 m R)",               // 11
        "",                                               // 12
        "Muro de hielo (6 m x 3 m x 1 m)",                // 13
        "",                                               // 14
        "Protección V (3 m R)",                           // 15
        "",                                               // 16
        "Círculo sagrado (6 m R)",                        // 17
        "",                                               // 18
        "",                                               // 19
        "Barrera verdadera (3 m/niv R)",                  // 20
        "Muro sagrado (30 m x 3 m)",                      // 25
        "Protección verdadera (30 m R)",                  // 30
        "Santuario (30 m R)",                             // 50
    }},
    {22, { // Maestría de la detección
        "Detectar canalización (30 m R) c",               // 1
        "Detectar maldad (30 m R) c",                     // 2
        "Detectar vida (30 m R) c",                       // 3
        "Detectar trampas (15 m R) c",                    // 4
        "Detectar maldiciones (30 m R) c",                // 5
        "Detectar esencia (30 m R) c",                    // 6
        "Detectar mentalismo (30 m R) c",                 // 7
        "Detectar muertos vivientes (30 m R) c",          // 8
        "Detectar veneno (3 m R) c",                      // 9
        "Detectar invisibles (30 m R) c",                 // 10
        "Localizar (30 m/niv) c",                         // 11
        "",                                               // 12
        "Detectar demonios (30 m R) c",                   // 13
        "",                                               // 14
        "Detectar intenciones (3 m R) c",                 // 15
        "",                                               // 16
        "Localizar (1600 m/niv) c",                       // 17
        "",                                               // 18
        "",                                               // 19
        "Detección verdadera (30 m R) c",                 // 20
        "Maestría de la detección (3 m/niv R) c",         // 25
        "Detección a distancia (1600 m/niv) c",           // 30
        "Detección verdadera permanente s",               // 50
    }},
    {23, { // Artes del clima
        "Predecir el tiempo (1 día)",                     // 1
        "Brisa (3 m R) c",                                // 2
        "Niebla (3 m/niv R)",                             // 3
        "Predecir el tiempo (3 días)",                    // 4
        "Calor (3 m R) c",                                // 5
        "Frío (3 m R) c",                                 // 6
        "Lluvia (30 m/niv R) c",                          // 7
        "Viento (30 m R) c",                              // 8
        "Predecir el tiempo (1 semana)",                  // 9
        "Tormenta (30 m/niv R) c",                        // 10
        "Calma del clima (30 m/niv R)",                   // 11
        "",                                               // 12
        "Granizo (30 m R) c",                             // 13
        "",                                               // 14
        "Relámpago (30 m) &",                             // 15
        "",                                               // 16
        "Dominio del viento (90 m R) c",                  // 17
        "",                                               // 18
        "",                                               // 19
        "Tormenta verdadera (300 m R) c",                 // 20
        "Cambiar el clima (1600 m R)",                    // 25
        "Dominio del clima (1600 m/niv R) c",             // 30
        "Clima verdadero (15 Km R)",                      // 50
    }},
    {24, { // Purificaciones
        "Purificar comida (5 Kg/niv)",                    // 1
        "Purificar agua (5 Kg/niv)",                      // 2
        "Neutralizar veneno I",                           // 3
        "Curar enfermedad I",                             // 4
        "Purificar aire (3 m R)",                         // 5
        "Neutralizar veneno II",                          // 6
        "Curar enfermedad II",                            // 7
        "Quitar maldición I",                             // 8
        "Neutralizar veneno III",                         // 9
        "Curar enfermedad III",                           // 10
        "Purificar lugar (3 m R)",                        // 11
        "Quitar maldición II",                            // 12
        "",                                               // 13
        "Neutralizar veneno V",                           // 14
        "Curar enfermedad V",                             // 15
        "",                                               // 16
        "",                                               // 17
        "Quitar maldición III",                           // 18
        "",                                               // 19
        "Purificación verdadera",                         // 20
        "Neutralizar veneno verdadero *",                 // 25
        "Quitar maldición verdadero",                     // 30
        "Purificación total (30 m R) *",                  // 50
    }},
    {25, { // Defensa mágica
        "Resistencia a los hechizos I",                   // 1
        "Protección contra la esencia I",                 // 2
        "Protección contra el mentalismo I",              // 3
        "Protección contra la canalización I",            // 4
        "Resistencia a los hechizos II",                  // 5
        "Protección contra la esencia II",                // 6
        "Protección contra el mentalismo II",             // 7
        "Protección contra la canalización II",           // 8
        "Resistencia a los hechizos III",                 // 9
        "Neutralizar hechizo (3 m R) *",                  // 10
        "",                                               // 11
        "Protección contra la esencia III",               // 12
        "",                                               // 13
        "Protección contra el mentalismo III",            // 14
        "Resistencia a los hechizos V",                   // 15
        "",                                               // 16
        "",                                               // 17
        "Protección contra la canalización III",          // 18
        "",                                               // 19
        "Resistencia verdadera (3 m R)",                  // 20
        "Protección verdadera (3 m/niv R)",               // 25
        "Neutralizar hechizo verdadero (30 m R) *",       // 30
        "Inmunidad a los hechizos s",                     // 50
    }},
    {26, { // Movimientos en las alturas
        "Caída de pluma s *",                             // 1
        "Trepar s",                                       // 2
        "Andar sobre muros s",                            // 3
        "Saltar (6 m) s",                                 // 4
        "Levitar (1 m/niv) c s",                          // 5
        "Andar sobre el agua s",                          // 6
        "Caída lenta (3 m R) *",                          // 7
        "Saltar (15 m) s",                                // 8
        "Levitar (3 m/niv) c s",                          // 9
        "Andar sobre el aire s",                          // 10
        "Vuelo (15 m/asalto) c s",                        // 11
        "",                                               // 12
        "Saltar (30 m) s",                                // 13
        "",                                               // 14
        "Vuelo (30 m/asalto) c s",                        // 15
        "",                                               // 16
        "Andar sobre el aire en grupo (3 m R)",           // 17
        "",                                               // 18
        "",                                               // 19
        "Vuelo (60 m/asalto) c s",                        // 20
        "Vuelo verdadero s",                              // 25
        "Levitar en grupo (3 m R) c",                     // 30
        "Alas de la fe s *",                              // 50
    }},
    {27, { // Arte de la luz
        "Proyectar luz (3 m R)",                          // 1
        "Luz (3 m R)",                                    // 2
        "Destello (3 m R) *",                             // 3
        "Luz (15 m R)",                                   // 4
        "Deslumbrar (3 m R) *",                           // 5
        "Luz mágica (15 m R)",                            // 6
        "Sombra (3 m R)",                                 // 7
        "Rayo de luz (30 m) &",                           // 8
        "Luz (30 m R)",                                   // 9
        "Destello cegador (15 m R) *",                    // 10
        "Luz sagrada (30 m R)",                           // 11
        "",                                               // 12
        "Rayo de sol (30 m) &",                           // 13
        "",                                               // 14
        "Luz (300 m R)",                                  // 15
        "",                                               // 16
        "",                                               // 17
        "Rayo de sol (90 m) &",                           // 18
        "",                                               // 19
        "Luz del amanecer (30 m/niv R)",                  // 20
        "Luz verdadera (300 m R)",                        // 25
        "Sol interior (90 m R) *",                        // 30
        "Luz eterna (30 m R)",                            // 50
    }},
    {28, { // Arte del sonido
        "Silencio (0'3 m R)",                             // 1
        "Sonido (3 m R)",                                 // 2
        "Ventriloquía (15 m) c",                          // 3
        "Silencio (3 m R)",                               // 4
        "Grito (3 m R) *",                                // 5
        "Amplificar voz (3x) c",                          // 6
        "Sonido lejano (30 m) c",                         // 7
        "Silencio (6 m R)",                               // 8
        "Ensordecer (15 m R) *",                          // 9
        "Amplificar voz (10x) c",                         // 10
        "Onda sonora (15 m) &",                           // 11
        "",                                               // 12
        "Silencio (15 m R)",                              // 13
        "",                                               // 14
        "Grito aturdidor (15 m R) *",                     // 15
        "",                                               // 16
        "",                                               // 17
        "Onda sonora (30 m) &",                           // 18
        "",                                               // 19
        "Silencio verdadero (30 m R)",                    // 20
        "Grito verdadero (30 m R) *",                     // 25
        "Sonido ensordecedor (3 m/niv R) *",              // 30
        "Voz del trueno (300 m R) *",                     // 50
    }},
    {29, { // Leyes de la naturaleza
        "Hablar con los animales c",                      // 1
        "Encontrar camino s",                             // 2
        "Orientación s",                                  // 3
        "Escuchar a las plantas c",                       // 4
        "Ocultar rastro (3 m R)",                         // 5
        "Calmar animales (3 m R)",                        // 6
        "Encontrar agua (1600 m R)",                      // 7
        "Crecimiento (10x)",                              // 8
        "Paso sin huella s",                              // 9
        "Sanar plantas",                                  // 10
        "Hablar con la tierra c",                         // 11
        "",                                               // 12
        "Crecimiento (100x)",                             // 13
        "",                                               // 14
        "Dominar animales (3 m R) c",                     // 15
        "",                                               // 16
        "Brotes tempranos (10x;3 m R)",                   // 17
        "",                                               // 18
        "",                                               // 19
        "Comunión con la naturaleza c",                   // 20
        "Crecimiento verdadero (1000x)",                  // 25
        "Dominar animales verdadero (30 m R) c",          // 30
        "Señor de la naturaleza s *",                     // 50
    }},
    {30, { // Artes de los golpes
        "Golpe I *",                                      // 1
        "Puño de piedra s",                               // 2
        "Aturdir (3 m) *",                                // 3
        "Golpe II *",                                     // 4
        "Empujar (3 m) *",                                // 5
        "Golpe a distancia (15 m) *",                     // 6
        "Golpe III *",                                    // 7
        "Derribar (3 m) *",                               // 8
        "Golpe de fuerza (30 m) &",                       // 9
        "Golpe IV *",                                     // 10
        "Golpe aturdidor (15 m) *",                       // 11
        "",                                               // 12
        "Golpe V *",                                      // 13
        "",                                               // 14
        "Golpe de fuerza (90 m) &",                       // 15
        "",                                               // 16
        "",                                               // 17
        "Golpe VII *",                                    // 18
        "",                                               // 19
        "Golpe X *",                                      // 20
        "Golpe verdadero *",                              // 25
        "Golpe de fuerza verdadero (30 m/niv) &",         // 30
        "Golpe del cielo (300 m) &",                      // 50
    }},
    {31, { // Leyes de la sangre
        "Coagular (1 herida) *",                          // 1
        "Detener hemorragia I",                           // 2
        "Cerrar herida (1-5)",                            // 3
        "Coagular (3 heridas) *",                         // 4
        "Detener hemorragia II",                          // 5
        "Curar cortes (1-10)",                            // 6
        "Restaurar sangre (10%)",                         // 7
        "Detener hemorragia III",                         // 8
        "Cerrar herida (1-10)",                           // 9
        "Curar cortes (1-20)",                            // 10
        "Restaurar sangre (25%)",                         // 11
        "",                                               // 12
        "Detener hemorragia V",                           // 13
        "",                                               // 14
        "Cerrar herida verdadero",                        // 15
        "",                                               // 16
        "",                                               // 17
        "Restaurar sangre (50%)",                         // 18
        "",                                               // 19
        "Maestría de la sangre *",                        // 20
        "Detener hemorragia verdadero *",                 // 25
        "Restaurar sangre verdadero",                     // 30
        "Sangre de vida (3 m R) *",                       // 50
    }},
    {32, { // Leyes de los nervios
        "Aliviar dolor",                                  // 1
        "Reparar nervios I",                              // 2
        "Sentir nervios c",                               // 3
        "Reparar nervios II",                             // 4
        "Restaurar sensibilidad",                         // 5
        "Reparar nervios III",                            // 6
        "Curar parálisis (1 miembro)",                    // 7
        "Reparar nervios IV",                             // 8
        "Regenerar nervios (1 día)",                      // 9
        "Reparar nervios V",                              // 10
        "Curar parálisis (total)",                        // 11
        "",                                               // 12
        "Regenerar nervios (1 hora)",                     // 13
        "",                                               // 14
        "Reparar nervios verdadero",                      // 15
        "",                                               // 16
        "",                                               // 17
        "Regenerar nervios (1 min)",                      // 18
        "",                                               // 19
        "Maestría de los nervios",                        // 20
        "Curar ceguera y sordera",                        // 25
        "Regeneración nerviosa verdadera",                // 30
        "Restaurar mente y nervios *",                    // 50
    }},
    {33, { // Leyes de los músculos
        "Aliviar calambres",                              // 1
        "Reparar músculos I",                             // 2
        "Curar tirones",                                  // 3
        "Reparar músculos II",                            // 4
        "Reparar tendones I",                             // 5
        "Reparar músculos III",                           // 6
        "Reparar tendones II",                            // 7
        "Unir músculos (1 día)",                          // 8
        "Reparar músculos IV",                            // 9
        "Reparar tendones III",                           // 10
        "Unir músculos (1 hora)",                         // 11
        "",                                               // 12
        "Regenerar músculos (1 semana)",                  // 13
        "",                                               // 14
        "Reparar músculos verdadero",                     // 15
        "",                                               // 16
        "",                                               // 17
        "Regenerar músculos (1 día)",                     // 18
        "",                                               // 19
        "Maestría de los músculos",                       // 20
        "Reparar tendones verdadero",                     // 25
        "Regenerar músculos verdadero",                   // 30
        "Cuerpo restaurado *",                            // 50
    }},
    {34, { // Leyes de los órganos
        "Diagnosticar c",                                 // 1
        "Aliviar órganos",                                // 2
        "Reparar órganos I",                              // 3
        "Curar fiebre",                                   // 4
        "Reparar ojos",                                   // 5
        "Reparar órganos II",                             // 6
        "Reparar oídos",                                  // 7
        "Reparar órganos III",                            // 8
        "Curar envenenamiento interno",                   // 9
        "Reparar órganos IV",                             // 10
        "Regenerar ojos (1 semana)",                      // 11
        "",                                               // 12
        "Reparar órganos V",                              // 13
        "",                                               // 14
        "Regenerar órganos (1 semana)",                   // 15
        "",                                               // 16
        "",                                               // 17
        "Regenerar órganos (1 día)",                      // 18
        "",                                               // 19
        "Maestría de los órganos",                        // 20
        "Regenerar órganos verdadero",                    // 25
        "Restaurar cerebro",                              // 30
        "Renacer de los órganos *",                       // 50
    }},
    {35, { // Leyes de los huesos
        "Sentir huesos c",                                // 1
        "Reparar huesos I",                               // 2
        "Aliviar fractura",                               // 3
        "Reparar huesos II",                              // 4
        "Unir fractura (1 día)",                          // 5
        "Reparar articulaciones I",                       // 6
        "Reparar huesos III",                             // 7
        "Unir fractura (1 hora)",                         // 8
        "Reparar articulaciones II",                      // 9
        "Reparar cráneo",                                 // 10
        "Reparar huesos IV",                              // 11
        "",                                               // 12
        "Unir fractura (1 min)",                          // 13
        "",                                               // 14
        "Regenerar huesos (1 semana)",                    // 15
        "",                                               // 16
        "",                                               // 17
        "Reparar huesos verdadero",                       // 18
        "",                                               // 19
        "Maestría de los huesos",                         // 20
        "Regenerar huesos (1 día)",                       // 25
        "Regenerar huesos verdadero",                     // 30
        "Esqueleto renovado *",                           // 50
    }},
    {36, { // Calmar los ánimos
        "Calmar (1 objetivo)",                            // 1
        "Sueño I (3 m R)",                                // 2
        "Tranquilidad (3 m R)",                           // 3
        "Calmar (3 objetivos)",                           // 4
        "Sueño II (3 m R)",                               // 5
        "Quitar miedo (3 m R)",                           // 6
        "Calmar (5 objetivos)",                           // 7
        "Sueño III (3 m R)",                              // 8
        "Apaciguar (15 m R)",                             // 9
        "Calmar (10 objetivos)",                          // 10
        "Sueño V (15 m R)",                               // 11
        "",                                               // 12
        "Quitar odio (3 m R)",                            // 13
        "",                                               // 14
        "Calmar (1/niv)",                                 // 15
        "",                                               // 16
        "",                                               // 17
        "Sueño VII (15 m R)",                             // 18
        "",                                               // 19
        "Paz (30 m R)",                                   // 20
        "Calmar verdadero (30 m R)",                      // 25
        "Sueño verdadero (30 m R)",                       // 30
        "Paz verdadera (300 m R) *",                      // 50
    }},
    {37, { // Creaciones
        "Crear agua (5 l)",                               // 1
        "Crear comida (1 día)",                           // 2
        "Crear fuego (0'3 m R)",                          // 3
        "Crear cuerda (15 m)",                            // 4
        "Crear madera (5 Kg)",                            // 5
        "Crear agua (50 l)",                              // 6
        "Crear piedra (50 Kg)",                           // 7
        "Crear comida (1 día/niv)",                       // 8
        "Crear arma I",                                   // 9
        "Crear metal (5 Kg)",                             // 10
        "Crear refugio (3 m R)",                          // 11
        "",                                               // 12
        "Crear arma II",                                  // 13
        "",                                               // 14
        "Crear metal (50 Kg)",                            // 15
        "",                                               // 16
        "",                                               // 17
        "Crear arma III",                                 // 18
        "",                                               // 19
        "Crear puente (3 m/niv)",                         // 20
        "Crear torre (15 m)",                             // 25
        "Creación verdadera (50 Kg/niv)",                 // 30
        "Crear fortaleza (30 m R)",                       // 50
    }},
    {38, { // Artes de la localización
        "Orientación s",                                  // 1
        "Localizar objeto (30 m R) c",                    // 2
        "Localizar persona (30 m R) c",                   // 3
        "Localizar agua (300 m R) c",                     // 4
        "Localizar objeto (300 m R) c",                   // 5
        "Localizar camino s",                             // 6
        "Localizar persona (300 m R) c",                  // 7
        "Localizar metales (30 m R) c",                   // 8
        "Localizar objeto (1600 m R) c",                  // 9
        "Localizar persona (1600 m R) c",                 // 10
        "Localizar portal (300 m R) c",                   // 11
        "",                                               // 12
        "Localizar objeto (15 Km R) c",                   // 13
        "",                                               // 14
        "Localizar persona (15 Km R) c",                  // 15
        "",                                               // 16
        "",                                               // 17
        "Localizar verdadero (150 Km R) c",               // 18
        "",                                               // 19
        "Localizar (1600 m/niv) c",                       // 20
        "Localización verdadera (15 Km/niv) c",           // 25
        "Localizar en otros planos c",                    // 30
        "Localización absoluta *",                        // 50
    }},
    {39, { // Conocimientos
        "Saber del objeto",                               // 1
        "Conocer idioma I c",                             // 2
        "Saber de criaturas",                             // 3
        "Conocer idioma II c",                            // 4
        "Saber de plantas",                               // 5
        "Saber de lugares",                               // 6
        "Conocer idioma III c",                           // 7
        "Saber de hechizos",                              // 8
        "Saber de objetos mágicos",                       // 9
        "Conocer idioma V c",                             // 10
        "Saber de la historia",                           // 11
        "",                                               // 12
        "Saber de runas",                                 // 13
        "",                                               // 14
        "Conocer idioma verdadero c",                     // 15
        "",                                               // 16
        "",                                               // 17
        "Saber de los dioses",                            // 18
        "",                                               // 19
        "Conocimiento verdadero",                         // 20
        "Saber de lo oculto",                             // 25
        "Sabiduría de los antiguos",                      // 30
        "Omnisciencia (1 pregunta) *",                    // 50
    }},
    {40, { // Artes simbólicas
        "Leer símbolos c",                                // 1
        "Símbolo I",                                      // 2
        "Símbolo de alarma (3 m R)",                      // 3
        "Símbolo II",                                     // 4
        "Símbolo de protección I",                        // 5
        "Símbolo III",                                    // 6
        "Símbolo de miedo (3 m R)",                       // 7
        "Símbolo IV",                                     // 8
        "Símbolo de protección II",                       // 9
        "Símbolo V",                                      // 10
        "Símbolo de sueño (3 m R)",                       // 11
        "",                                               // 12
        "Símbolo VI",                                     // 13
        "",                                               // 14
        "Símbolo de protección III",                      // 15
        "",                                               // 16
        "",                                               // 17
        "Símbolo VIII",                                   // 18
        "",                                               // 19
        "Símbolo X",                                      // 20
        "Símbolo verdadero",                              // 25
        "Símbolo permanente",                             // 30
        "Símbolo sagrado (30 m R)",                       // 50
    }},
    {41, { // Indagación
        "Sentir presencias (3 m R) c",                    // 1
        "Escuchar pensamientos (3 m) c",                  // 2
        "Leer emociones (3 m) c",                         // 3
        "Detectar mentiras (3 m) c",                      // 4
        "Sentir presencias (30 m R) c",                   // 5
        "Escuchar pensamientos (15 m) c",                 // 6
        "Leer intenciones (3 m) c",                       // 7
        "Sonsacar (3 m) ·",                               // 8
        "Leer recuerdos I (3 m) c",                       // 9
        "Detectar mentiras (15 m) c",                     // 10
        "Leer recuerdos II (3 m) c",                      // 11
        "",                                               // 12
        "Escuchar pensamientos (30 m) c",                 // 13
        "",                                               // 14
        "Leer recuerdos III (3 m) c",                     // 15
        "",                                               // 16
        "",                                               // 17
        "Sonsacar verdadero (15 m) ·",                    // 18
        "",                                               // 19
        "Indagación verdadera (30 m) c",                  // 20
        "Leer la mente (3 m/niv) c",                      // 25
        "Leer recuerdos verdadero (30 m) c",              // 30
        "Mente abierta (30 m R) c ·",                     // 50
    }},
    {42, { // Resistencia al daño
        "Aguantar (1 asalto) s",                          // 1
        "Resistir el dolor s",                            // 2
        "Piel dura I s",                                  // 3
        "Aguantar (3 asaltos) s",                         // 4
        "Resistir golpes I s §",                          // 5
        "Piel dura II s",                                 // 6
        "Aguantar (1 asalto/niv) s",                      // 7
        "Resistir golpes II s §",                         // 8
        "Piel dura III s",                                // 9
        "Resistir el dolor verdadero s",                  // 10
        "Resistir golpes III s §",                        // 11
        "",                                               // 12
        "Piel dura V s",                                  // 13
        "",                                               // 14
        "Aguantar verdadero s",                           // 15
        "",                                               // 16
        "",                                               // 17
        "Resistir golpes V s §",                          // 18
        "",                                               // 19
        "Piel de roca s",                                 // 20
        "Resistencia verdadera al daño s §",              // 25
        "Cuerpo invulnerable (1 asalto) s *",             // 30
        "Inmortal (1 asalto/niv) s *",                    // 50
    }},
    {43, { // Ocultación
        "Sombras s",                                      // 1
        "Silencio s",                                     // 2
        "Ocultar rastro s",                               // 3
        "Sombras (3 m R)",                                // 4
        "Camuflaje s",                                    // 5
        "Ocultar olor s",                                 // 6
        "Ocultar presencia s",                            // 7
        "Sombras verdaderas s",                           // 8
        "Camuflaje en grupo (3 m R)",                     // 9
        "Ocultar mente s §",                              // 10
        "Ocultar objeto (5 Kg/niv)",                      // 11
        "",                                               // 12
        "Desaparecer s c",                                // 13
        "",                                               // 14
        "Ocultar presencia verdadera s",                  // 15
        "",                                               // 16
        "",                                               // 17
        "Ocultar mente verdadera s §",                    // 18
        "",                                               // 19
        "Invisibilidad s",                                // 20
        "Desaparecer verdadero s c",                      // 25
        "Ocultación total s",                             // 30
        "Ocultación eterna s §",                          // 50
    }},
    {44, { // Brillo
        "Brillo s",                                       // 1
        "Luz (3 m R)",                                    // 2
        "Destello (3 m R) *",                             // 3
        "Aura s",                                         // 4
        "Brillo cegador (3 m R) *",                       // 5
        "Luz (15 m R)",                                   // 6
        "Aura de respeto (3 m R)",                        // 7
        "Rayo de luz (30 m) &",                           // 8
        "Aura de miedo (3 m R)",                          // 9
        "Destello (15 m R) *",                            // 10
        "Brillo verdadero s",                             // 11
        "",                                               // 12
        "Rayo de luz (90 m) &",                           // 13
        "",                                               // 14
        "Aura de poder (15 m R)",                         // 15
        "",                                               // 16
        "",                                               // 17
        "Destello cegador (30 m R) *",                    // 18
        "",                                               // 19
        "Brillo del sol s",                               // 20
        "Aura verdadera (30 m R)",                        // 25
        "Rayo de luz verdadero (300 m) &",                // 30
        "Brillo eterno s *",                              // 50
    }},
    {45, { // Anticipación
        "Presentir peligro s §",                          // 1
        "Sexto sentido (1 asalto) s",                     // 2
        "Anticipar golpe I s *",                          // 3
        "Presentir emboscada (30 m R) s",                 // 4
        "Anticipar golpe II s *",                         // 5
        "Sexto sentido (3 asaltos) s",                    // 6
        "Anticipar hechizo I s *",                        // 7
        "Presentir peligro verdadero s §",                // 8
        "Anticipar golpe III s *",                        // 9
        "Sexto sentido (1 asalto/niv) s",                 // 10
        "Anticipar hechizo II s *",                       // 11
        "",                                               // 12
        "Presentir trampas (3 m R) s",                    // 13
        "",                                               // 14
        "Anticipar golpe V s *",                          // 15
        "",                                               // 16
        "",                                               // 17
        "Anticipar hechizo III s *",                      // 18
        "",                                               // 19
        "Anticipación verdadera s",                       // 20
        "Prever (1 min) s c",                             // 25
        "Prever (1 hora) s c",                            // 30
        "Prever el destino s c",                          // 50
    }},
    {46, { // Esquiva de los ataques
        "Esquivar I s *",                                 // 1
        "Evitar proyectiles I s",                         // 2
        "Esquivar II s *",                                // 3
        "Desviar (1 ataque) s *",                         // 4
        "Evitar proyectiles II s",                        // 5
        "Esquivar III s *",                               // 6
        "Desviar (2 ataques) s *",                        // 7
        "Evitar proyectiles III s",                       // 8
        "Esquivar IV s *",                                // 9
        "Desviar (3 ataques) s *",                        // 10
        "Esquivar V s *",                                 // 11
        "",                                               // 12
        "Evitar proyectiles V s",                         // 13
        "",                                               // 14
        "Desviar (1 ataque/niv) s *",                     // 15
        "",                                               // 16
        "",                                               // 17
        "Esquivar VII s *",                               // 18
        "",                                               // 19
        "Esquiva verdadera s *",                          // 20
        "Evitar proyectiles verdadero s",                 // 25
        "Desviar verdadero s *",                          // 30
        "Intocable (1 asalto/niv) s *",                   // 50
    }},
    {47, { // Detecciones
        "Detectar mentalismo (3 m R) c",                  // 1
        "Detectar esencia (3 m R) c",                     // 2
        "Detectar canalización (3 m R) c",                // 3
        "Detectar presencia (30 m R) c",                  // 4
        "Detectar enemigos (3 m R) c",                    // 5
        "Detectar mentalismo (30 m R) c",                 // 6
        "Detectar invisibles (3 m R) c",                  // 7
        "Detectar trampas (3 m R) c",                     // 8
        "Detectar enemigos (30 m R) c",                   // 9
        "Detectar mentes (30 m R) c",                     // 10
        "Detectar todo (3 m R) c",                        // 11
        "",                                               // 12
        "Detectar presencia (300 m R) c",                 // 13
        "",                                               // 14
        "Detectar mentes (300 m R) c",                    // 15
        "",                                               // 16
        "",                                               // 17
        "Detectar todo (30 m R) c",                       // 18
        "",                                               // 19
        "Detección verdadera (3 m/niv R) c",              // 20
        "Detectar a distancia (1600 m R) c",              // 25
        "Detectar mentes verdadero (1600 m/niv) c",       // 30
        "Detección total (15 Km R) c",                    // 50
    }},
    {48, { // Ilusiones
        "Ilusión I",                                      // 1
        "Sonido ilusorio (3 m R)",                        // 2
        "Imagen ilusoria (3 m)",                          // 3
        "Ilusión II",                                     // 4
        "Imagen móvil (3 m) c",                           // 5
        "Olor ilusorio (3 m R)",                          // 6
        "Ilusión III",                                    // 7
        "Tacto ilusorio (3 m R)",                         // 8
        "Imagen múltiple (1-5) s",                        // 9
        "Ilusión V",                                      // 10
        "Imagen móvil (30 m) c",                          // 11
        "",                                               // 12
        "Ilusión VII",                                    // 13
        "",                                               // 14
        "Fantasma (30 m) c",                              // 15
        "",                                               // 16
        "",                                               // 17
        "Ilusión X",                                      // 18
        "",                                               // 19
        "Ilusión verdadera",                              // 20
        "Fantasma verdadero (3 m/niv) c",                 // 25
        "Ilusión permanente",                             // 30
        "Mundo ilusorio (30 m R) c",                      // 50
    }},
    {49, { // Autocuración
        "Curarse (1-10) s",                               // 1
        "Coagular s *",                                   // 2
        "Dormir curativo s",                              // 3
        "Curarse (2-20) s",                               // 4
        "Aliviar dolor s",                                // 5
        "Reparar huesos s",                               // 6
        "Curarse (3-30) s",                               // 7
        "Reparar músculos s",                             // 8
        "Neutralizar veneno s",                           // 9
        "Curarse (5-50) s",                               // 10
        "Reparar órganos s",                              // 11
        "",                                               // 12
        "Regenerar (1 pv/asalto) s §",                    // 13
        "",                                               // 14
        "Curarse (10-100) s",                             // 15
        "",                                               // 16
        "",                                               // 17
        "Regenerar miembro s",                            // 18
        "",                                               // 19
        "Curación verdadera s",                           // 20
        "Regenerar (3 pv/asalto) s §",                    // 25
        "Curación total s *",                             // 30
        "Resurrección propia s §",                        // 50
    }},
    {50, { // Resistencia a los hechizos
        "Resistir esencia I s",                           // 1
        "Resistir canalización I s",                      // 2
        "Resistir mentalismo I s",                        // 3
        "Resistir hechizos I s",                          // 4
        "Resistir esencia II s",                          // 5
        "Resistir canalización II s",                     // 6
        "Resistir mentalismo II s",                       // 7
        "Resistir hechizos II s",                         // 8
        "Escudo mental s §",                              // 9
        "Resistir hechizos III s",                        // 10
        "Resistir esencia III s",                         // 11
        "",                                               // 12
        "Resistir canalización III s",                    // 13
        "",                                               // 14
        "Resistir mentalismo III s",                      // 15
        "",                                               // 16
        "",                                               // 17
        "Resistir hechizos V s",                          // 18
        "",                                               // 19
        "Escudo mental verdadero s §",                    // 20
        "Resistencia verdadera s",                        // 25
        "Reflejar hechizos s *",                          // 30
        "Inmunidad a los hechizos s §",                   // 50
    }},
    {51, { // Maestría de la mente
        "Calmar mente (3 m) ·",                           // 1
        "Sugestión (3 m) ·",                              // 2
        "Confundir (3 m) ·",                              // 3
        "Sueño (3 m) ·",                                  // 4
        "Controlar I c ·",                                // 5
        "Sugestión (15 m) ·",                             // 6
        "Olvidar (1 min) ·",                              // 7
        "Controlar II c ·",                               // 8
        "Confundir (15 m) ·",                             // 9
        "Olvidar (1 hora) ·",                             // 10
        "Controlar III c ·",                              // 11
        "",                                               // 12
        "Dominar (3 m) c ·",                              // 13
        "",                                               // 14
        "Olvidar (1 día) ·",                              // 15
        "",                                               // 16
        "",                                               // 17
        "Controlar V c ·",                                // 18
        "",                                               // 19
        "Dominar (30 m) c ·",                             // 20
        "Controlar verdadero c ·",                        // 25
        "Olvidar verdadero ·",                            // 30
        "Maestría de la mente (3 m/niv) c ·",             // 50
    }},
    {52, { // Maestría de los sentidos
        "Vista aguda s",                                  // 1
        "Oído agudo s",                                   // 2
        "Olfato agudo s",                                 // 3
        "Visión nocturna s",                              // 4
        "Tacto sensible s",                               // 5
        "Vista lejana (10x) s c",                         // 6
        "Oído lejano (10x) s c",                          // 7
        "Ver invisibles s c",                             // 8
        "Sentidos agudos s",                              // 9
        "Visión en la oscuridad s",                       // 10
        "Vista lejana (100x) s c",                        // 11
        "",                                               // 12
        "Oído lejano (100x) s c",                         // 13
        "",                                               // 14
        "Sentir vibraciones (30 m R) s",                  // 15
        "",                                               // 16
        "",                                               // 17
        "Sentidos agudos verdaderos s",                   // 18
        "",                                               // 19
        "Sentido de la verdad s c",                       // 20
        "Visión verdadera s c",                           // 25
        "Sentidos verdaderos s",                          // 30
        "Maestría de los sentidos verdadera s",           // 50
    }},
    {53, { // Manipulación de los sólidos
        "Ablandar madera (5 Kg)",                         // 1
        "Endurecer (5 Kg)",                               // 2
        "Ablandar piedra (5 Kg)",                         // 3
        "Moldear madera (5 Kg/niv) c",                    // 4
        "Agrietar (1-10)",                                // 5
        "Moldear piedra (5 Kg/niv) c",                    // 6
        "Ablandar metal (5 Kg)",                          // 7
        "Endurecer (50 Kg)",                              // 8
        "Moldear metal (5 Kg/niv) c",                     // 9
        "Romper (1-20) *",                                // 10
        "Atravesar madera (0'3 m) s",                     // 11
        "",                                               // 12
        "Atravesar piedra (0'3 m) s",                     // 13
        "",                                               // 14
        "Moldear metal (50 Kg/niv) c",                    // 15
        "",                                               // 16
        "",                                               // 17
        "Romper (1-50) *",                                // 18
        "",                                               // 19
        "Atravesar metal (0'3 m) s",                      // 20
        "Atravesar sólidos (3 m) s",                      // 25
        "Moldear sólidos verdadero (500 Kg) c",           // 30
        "Maestría de los sólidos (3 m/niv R) c",          // 50
    }},
    {54, { // Manipulación de los líquidos
        "Calentar líquidos (5 l)",                        // 1
        "Enfriar líquidos (5 l)",                         // 2
        "Mover líquidos (5 l) c",                         // 3
        "Purificar líquidos (5 l/niv)",                   // 4
        "Hervir líquidos (5 l)",                          // 5
        "Helar líquidos (5 l)",                           // 6
        "Mover líquidos (50 l) c",                        // 7
        "Andar sobre el agua s",                          // 8
        "Separar aguas (3 m) c",                          // 9
        "Respirar agua s",                                // 10
        "Chorro de agua (30 m) &",                        // 11
        "",                                               // 12
        "Mover líquidos (500 l) c",                       // 13
        "",                                               // 14
        "Separar aguas (30 m) c",                         // 15
        "",                                               // 16
        "",                                               // 17
        "Chorro de agua (90 m) &",                        // 18
        "",                                               // 19
        "Remolino (30 m R) c",                            // 20
        "Mover líquidos verdadero (5000 l) c",            // 25
        "Separar aguas verdadero (300 m) c",              // 30
        "Maestría de los líquidos (30 m/niv R) c",        // 50
    }},
    {55, { // Manipulación de los gases
        "Brisa (3 m R) c",                                // 1
        "Aire puro (3 m R)",                              // 2
        "Niebla (3 m R)",                                 // 3
        "Mover gases (3 m R) c",                          // 4
        "Respirar (1 min/niv) s",                         // 5
        "Ráfaga (15 m) *",                                // 6
        "Niebla (15 m R)",                                // 7
        "Nube tóxica (3 m R) c",                          // 8
        "Mover gases (15 m R) c",                         // 9
        "Ráfaga (30 m) *",                                // 10
        "Vacío (0'3 m R) c",                              // 11
        "",                                               // 12
        "Nube tóxica (15 m R) c",                         // 13
        "",                                               // 14
        "Torbellino (15 m R) c",                          // 15
        "",                                               // 16
        "",                                               // 17
        "Vacío (3 m R) c",                                // 18
        "",                                               // 19
        "Tornado (30 m R) c",                             // 20
        "Mover gases verdadero (30 m/niv R) c",           // 25
        "Vacío verdadero (15 m R) c",                     // 30
        "Maestría de los gases (300 m R) c",              // 50
    }},
    {56, { // Cambios
        "Cambio de rostro s",                             // 1
        "Cambio de voz s",                                // 2
        "Cambio de piel s",                               // 3
        "Cambio de altura (10%) s",                       // 4
        "Respirar agua s",                                // 5
        "Garras s",                                       // 6
        "Cambio de peso (25%) s",                         // 7
        "Visión de gato s",                               // 8
        "Piel de escamas s",                              // 9
        "Cambio de altura (25%) s",                       // 10
        "Alas s c",                                       // 11
        "",                                               // 12
        "Forma de bestia I s",                            // 13
        "",                                               // 14
        "Cambio de altura (50%) s",                       // 15
        "",                                               // 16
        "",                                               // 17
        "Forma de bestia II s",                           // 18
        "",                                               // 19
        "Cambio verdadero s",                             // 20
        "Forma de bestia verdadera s",                    // 25
        "Forma de dragón s c",                            // 30
        "Cambio de esencia s *",                          // 50
    }},
    {57, { // Telequinesia
        "Telequinesia (0'25 Kg) c",                       // 1
        "Empujar (0'5 Kg) *",                             // 2
        "Telequinesia (1 Kg) c",                          // 3
        "Empujar (5 Kg) *",                               // 4
        "Telequinesia (2'5 Kg) c",                        // 5
        "Lanzar (0'5 Kg;15 m) &",                         // 6
        "Telequinesia (5 Kg) c",                          // 7
        "Empujar (25 Kg) *",                              // 8
        "Telequinesia (10 Kg) c",                         // 9
        "Lanzar (5 Kg;30 m) &",                           // 10
        "Telequinesia (25 Kg) c",                         // 11
        "Sujetar (5 Kg/niv) c",                           // 12
        "Telequinesia (50 Kg) c",                         // 13
        "Empujar (100 Kg) *",                             // 14
        "Telequinesia (100 Kg) c",                        // 15
        "Lanzar (25 Kg;30 m) &",                          // 16
        "Telequinesia (250 Kg) c",                        // 17
        "Sujetar (10 Kg/niv) c",                          // 18
        "Telequinesia (500 Kg) c",                        // 19
        "Telequinesia (5 Kg/niv) c",                      // 20
        "Lanzar verdadero (50 Kg;90 m) &",                // 25
        "Telequinesia verdadera (25 Kg/niv) c",           // 30
        "Maestría de la telequinesia (100 Kg/niv) c",     // 50
    }},
    {58, { // Movimiento
        "Paso largo s",                                   // 1
        "Trepar s",                                       // 2
        "Correr (2x) s",                                  // 3
        "Saltar (6 m) s",                                 // 4
        "Levitación s c",                                 // 5
        "Correr (3x) s",                                  // 6
        "Andar sobre el agua s",                          // 7
        "Saltar (15 m) s",                                // 8
        "Traslado (3 m) s *",                             // 9
        "Levitación (3 m/niv) s c",                       // 10
        "Traslado (15 m) s *",                            // 11
        "",                                               // 12
        "Vuelo (15 m/asalto) s c",                        // 13
        "",                                               // 14
        "Traslado (30 m) s *",                            // 15
        "",                                               // 16
        "",                                               // 17
        "Vuelo (30 m/asalto) s c",                        // 18
        "",                                               // 19
        "Traslado (3 m/niv) s *",                         // 20
        "Traslado (30 m/niv) s *",                        // 25
        "Vuelo verdadero s c",                            // 30
        "Traslado verdadero s *",                         // 50
    }},
    {59, { // Puerta de la mente
        "Sentir lugar (30 m R) c",                        // 1
        "Marcar lugar s",                                 // 2
        "Puerta (3 m) s *",                               // 3
        "Sentir lugar (300 m R) c",                       // 4
        "Puerta (15 m) s *",                              // 5
        "Regreso I s",                                    // 6
        "Puerta (30 m) s *",                              // 7
        "Puerta de grupo (3 m R) *",                      // 8
        "Puerta (90 m) s *",                              // 9
        "Regreso II s",                                   // 10
        "Puerta (300 m) s *",                             // 11
        "",                                               // 12
        "Puerta (1600 m) s *",                            // 13
        "",                                               // 14
        "Regreso III s",                                  // 15
        "",                                               // 16
        "",                                               // 17
        "Puerta (15 Km) s *",                             // 18
        "",                                               // 19
        "Puerta (1600 m/niv) s *",                        // 20
        "Puerta de grupo verdadera (3 m/niv R) *",        // 25
        "Puerta verdadera s *",                           // 30
        "Puerta a otros planos s c",                      // 50
    }},
    {60, { // Velocidad
        "Rapidez (1 asalto) s",                           // 1
        "Carrera (2x) s",                                 // 2
        "Reflejos rápidos s §",                           // 3
        "Rapidez (2 asaltos) s",                          // 4
        "Carrera (3x) s",                                 // 5
        "Rapidez (3 asaltos) s",                          // 6
        "Mente rápida s",                                 // 7
        "Carrera (4x) s",                                 // 8
        "Rapidez (5 asaltos) s",                          // 9
        "Reflejos verdaderos s §",                        // 10
        "Rapidez (1 asalto/niv) s",                       // 11
        "",                                               // 12
        "Carrera (5x) s",                                 // 13
        "",                                               // 14
        "Rapidez (2 asaltos/niv) s",                      // 15
        "",                                               // 16
        "",                                               // 17
        "Mente rápida verdadera s",                       // 18
        "",                                               // 19
        "Velocidad verdadera s",                          // 20
        "Rapidez (3 asaltos/niv) s",                      // 25
        "Carrera verdadera (10x) s",                      // 30
        "Velocidad absoluta s *",                         // 50
    }},
    {61, { // Leyes del fuego
        "Calentar (0'5 Kg)",                              // 1
        "Chispa (3 m) &",                                 // 2
        "Prender fuego (3 m)",                            // 3
        "Dardo de fuego (30 m) &",                        // 4
        "Calentar (5 Kg/niv)",                            // 5
        "Rayo de fuego (30 m) &",                         // 6
        "Muro de fuego (3 m x 6 m) c",                    // 7
        "Bola de fuego (30 m) &",                         // 8
        "Rayo de fuego (60 m) &",                         // 9
        "Bola de fuego (60 m) &",                         // 10
        "",                                               // 11
        "Fundir (5 Kg/niv)",                              // 12
        "",                                               // 13
        "Rayo de fuego (90 m) &",                         // 14
        "Bola de fuego (90 m) &",                         // 15
        "",                                               // 16
        "",                                               // 17
        "Lluvia de fuego (30 m R) &",                     // 18
        "",                                               // 19
        "Columna de fuego (3 m R) &",                     // 20
        "Rayo de fuego verdadero (300 m) &",              // 25
        "Bola de fuego verdadera (300 m) &",              // 30
        "Señor del fuego s c",                            // 50
    }},
    {62, { // Leyes de la tierra
        "Ablandar tierra (0'3 m R)",                      // 1
        "Agujero (0'3 m)",                                // 2
        "Muro de tierra (3 m x 3 m x 0'3 m)",             // 3
        "Ablandar piedra (0'3 m R)",                      // 4
        "Piedra voladora (30 m) &",                       // 5
        "Agujero (3 m)",                                  // 6
        "Muro de piedra (3 m x 3 m x 0'3 m)",             // 7
        "Temblor (3 m R)",                                // 8
        "Rayo de piedra (30 m) &",                        // 9
        "",                                               // 10
        "",                                               // 11
        "Grieta (3 m x 30 m)",                            // 12
        "",                                               // 13
        "Muro de piedra (3 m x 3 m x 1 m)",               // 14
        "Temblor (30 m R)",                               // 15
        "",                                               // 16
        "",                                               // 17
        "",                                               // 18
        "Terremoto (30 m R) c",                           // 19
        "Atravesar piedra s",                             // 20
        "Muro de piedra verdadero (3 m/niv)",             // 25
        "Terremoto (300 m R) c",                          // 30
        "Señor de la tierra s c",                         // 50
    }},
    {63, { // Leyes de la luz
        "Luz (3 m R)",                                    // 1
        "Destello (3 m R) *",                             // 2
        "Proyectar luz (15 m)",                           // 3
        "Rayo de luz (30 m) &",                           // 4
        "Sombras (3 m R)",                                // 5
        "Luz cegadora (3 m R) *",                         // 6
        "Rayo de luz (60 m) &",                           // 7
        "",                                               // 8
        "Relámpago (30 m) &",                             // 9
        "Luz solar (15 m R)",                             // 10
        "",                                               // 11
        "Relámpago (60 m) &",                             // 12
        "",                                               // 13
        "Luz solar (30 m R)",                             // 14
        "Relámpago (90 m) &",                             // 15
        "",                                               // 16
        "",                                               // 17
        "Bola de relámpagos (30 m) &",                    // 18
        "",                                               // 19
        "Relámpago verdadero (300 m) &",                  // 20
        "Rayo solar (90 m) &",                            // 25
        "Tormenta de relámpagos (30 m R) &",              // 30
        "Señor de la luz s c",                            // 50
    }},
    {64, { // Leyes del hielo
        "Enfriar (0'5 Kg)",                               // 1
        "Escarcha (3 m R)",                               // 2
        "Helar (5 Kg)",                                   // 3
        "Dardo de hielo (30 m) &",                        // 4
        "Enfriar (5 Kg/niv)",                             // 5
        "Rayo de hielo (30 m) &",                         // 6
        "Muro de hielo (3 m x 3 m x 0'3 m)",              // 7
        "Bola de frío (30 m) &",                          // 8
        "",                                               // 9
        "Rayo de hielo (60 m) &",                         // 10
        "",                                               // 11
        "Bola de frío (60 m) &",                          // 12
        "Helar (50 Kg/niv)",                              // 13
        "",                                               // 14
        "Rayo de hielo (90 m) &",                         // 15
        "",                                               // 16
        "",                                               // 17
        "Tormenta de hielo (30 m R) &",                   // 18
        "",                                               // 19
        "Bola de frío (90 m) &",                          // 20
        "Rayo de hielo verdadero (300 m) &",              // 25
        "Muro de hielo verdadero (3 m/niv)",              // 30
        "Señor del hielo s c",                            // 50
    }},
    {65, { // Leyes del agua
        "Crear agua (5 l)",                               // 1
        "Purificar agua (5 l/niv)",                       // 2
        "Respirar agua (1 min/niv)",                      // 3
        "Chorro de agua (15 m) &",                        // 4
        "Muro de agua (3 m x 3 m)",                       // 5
        "Ola (3 m R) *",                                  // 6
        "Chorro de agua (30 m) &",                        // 7
        "",                                               // 8
        "Separar aguas (3 m/niv) c",                      // 9
        "Bola de agua (30 m) &",                          // 10
        "",                                               // 11
        "",                                               // 12
        "Ola (15 m R) *",                                 // 13
        "",                                               // 14
        "Remolino (15 m R) c",                            // 15
        "",                                               // 16
        "",                                               // 17
        "",                                               // 18
        "Chorro de agua (90 m) &",                        // 19
        "Bola de agua (60 m) &",                          // 20
        "Maremoto (30 m R) *",                            // 25
        "Remolino verdadero (30 m/niv R) c",              // 30
        "Señor del agua s c",                             // 50
    }},
    {66, { // Leyes de los vientos
        "Brisa (3 m R) c",                                // 1
        "Aire puro (3 m R)",                              // 2
        "Ráfaga (15 m) *",                                // 3
        "Muro de viento (3 m x 3 m) c",                   // 4
        "Respirar (3 m R)",                               // 5
        "Rayo de viento (30 m) &",                        // 6
        "Ráfaga (30 m) *",                                // 7
        "Vacío (0'3 m R) c",                              // 8
        "",                                               // 9
        "Torbellino (3 m R) c",                           // 10
        "",                                               // 11
        "Rayo de viento (60 m) &",                        // 12
        "",                                               // 13
        "",                                               // 14
        "Torbellino (15 m R) c",                          // 15
        "",                                               // 16
        "Vacío (3 m R) c",                                // 17
        "",                                               // 18
        "",                                               // 19
        "Tornado (30 m R) c",                             // 20
        "Rayo de viento verdadero (300 m) &",             // 25
        "Tornado verdadero (90 m R) c",                   // 30
        "Señor de los vientos s c",                       // 50
    }},
    {67, { // Alteración de la materia
        "Reparar (0'5 Kg)",                               // 1
        "Endurecer (0'5 Kg)",                             // 2
        "Ablandar (0'5 Kg)",                              // 3
        "Reparar (5 Kg)",                                 // 4
        "Transformar I (0'5 Kg)",                         // 5
        "Endurecer (5 Kg/niv)",                           // 6
        "Ablandar (5 Kg/niv)",                            // 7
        "",                                               // 8
        "Reparar (5 Kg/niv)",                             // 9
        "Transformar II (5 Kg)",                          // 10
        "",                                               // 11
        "Desintegrar (0'5 Kg) *",                         // 12
        "",                                               // 13
        "Transformar III (5 Kg/niv)",                     // 14
        "",                                               // 15
        "",                                               // 16
        "Desintegrar (5 Kg) *",                           // 17
        "",                                               // 18
        "",                                               // 19
        "Transformar V (50 Kg/niv)",                      // 20
        "Desintegrar (5 Kg/niv) *",                       // 25
        "Transformación verdadera (500 Kg)",              // 30
        "Señor de la materia c",                          // 50
    }},
    {68, { // Oscuridad
        "Sombra (3 m R)",                                 // 1
        "Oscuridad (3 m R)",                              // 2
        "Ver en la oscuridad s",                          // 3
        "Sombras s",                                      // 4
        "Oscuridad (15 m R)",                             // 5
        "Rayo de oscuridad (30 m) &",                     // 6
        "Frío de la sombra (3 m R)",                      // 7
        "",                                               // 8
        "Oscuridad (30 m R)",                             // 9
        "Rayo de oscuridad (60 m) &",                     // 10
        "",                                               // 11
        "Oscuridad mágica (15 m R)",                      // 12
        "",                                               // 13
        "",                                               // 14
        "Rayo de oscuridad (90 m) &",                     // 15
        "",                                               // 16
        "",                                               // 17
        "Noche (300 m R)",                                // 18
        "",                                               // 19
        "Bola de oscuridad (30 m) &",                     // 20
        "Oscuridad verdadera (3 m/niv R)",                // 25
        "Noche eterna (1600 m R)",                        // 30
        "Señor de la oscuridad s c",                      // 50
    }},
    {69, { // Contactos oscuros
        "Sentir lo oscuro (30 m R) c",                    // 1
        "Hablar con las sombras c",                       // 2
        "Invocar sombra I (3 m)",                         // 3
        "Pacto menor (1 día)",                            // 4
        "Hablar con los muertos c",                       // 5
        "Invocar sombra II (3 m)",                        // 6
        "Ojo de la sombra (300 m) c",                     // 7
        "",                                               // 8
        "Invocar sombra III (3 m)",                       // 9
        "Pacto (1 semana)",                               // 10
        "",                                               // 11
        "Contactar demonio menor c",                      // 12
        "",                                               // 13
        "Invocar sombra V (3 m)",                         // 14
        "",                                               // 15
        "Contactar demonio mayor c",                      // 16
        "",                                               // 17
        "",                                               // 18
        "",                                               // 19
        "Pacto oscuro (1 año)",                           // 20
        "Invocar sombra verdadera (3 m)",                 // 25
        "Contactar señor oscuro c",                       // 30
        "Puerta al abismo (3 m R) c",                     // 50
    }},
    {70, { // Erosión física
        "Debilitar (1 asalto)",                           // 1
        "Corroer (0'5 Kg)",                               // 2
        "Herida (1-5)",                                   // 3
        "Debilitar (3 asaltos)",                          // 4
        "Marchitar (3 m)",                                // 5
        "Herida (1-10)",                                  // 6
        "Corroer (5 Kg)",                                 // 7
        "",                                               // 8
        "Envejecer (1 año) *",                            // 9
        "Herida (2-20)",                                  // 10
        "",                                               // 11
        "Debilitar (1 asalto/niv)",                       // 12
        "",                                               // 13
        "Corroer (5 Kg/niv)",                             // 14
        "Herida (5-50)",                                  // 15
        "",                                               // 16
        "",                                               // 17
        "Envejecer (10 años) *",                          // 18
        "",                                               // 19
        "Marchitar (30 m R)",                             // 20
        "Herida verdadera (10-100)",                      // 25
        "Envejecer verdadero (1 año/niv) *",              // 30
        "Polvo (3 m) *",                                  // 50
    }},
    {71, { // Convocaciones oscuras
        "Convocar I (3 m)",                               // 1
        "Controlar convocado I c",                        // 2
        "Convocar II (3 m)",                              // 3
        "Desterrar I (3 m R) *",                          // 4
        "Convocar III (3 m)",                             // 5
        "Controlar convocado II c",                       // 6
        "Convocar IV (3 m)",                              // 7
        "",                                               // 8
        "Convocar V (3 m)",                               // 9
        "Desterrar II (3 m R) *",                         // 10
        "Controlar convocado III c",                      // 11
        "",                                               // 12
        "Convocar VI (3 m)",                              // 13
        "",                                               // 14
        "Convocar VII (3 m)",                             // 15
        "",                                               // 16
        "",                                               // 17
        "Convocar VIII (3 m)",                            // 18
        "",                                               // 19
        "Convocar X (3 m)",                               // 20
        "Convocar demonio (3 m) c",                       // 25
        "Controlar convocado verdadero c",                // 30
        "Convocar señor del abismo (3 m) c",              // 50
    }},
    {72, { // Disfraces
        "Cambiar rostro s",                               // 1
        "Cambiar voz s",                                  // 2
        "Cambiar ropas s",                                // 3
        "Cambiar color de piel s",                        // 4
        "Disfraz I s",                                    // 5
        "Cambiar rostro (3 m R)",                         // 6
        "",                                               // 7
        "Disfraz II s",                                   // 8
        "Cambiar estatura (10%) s",                       // 9
        "Disfraz de grupo (3 m R)",                       // 10
        "",                                               // 11
        "Disfraz III s",                                  // 12
        "",                                               // 13
        "",                                               // 14
        "Disfraz V s",                                    // 15
        "",                                               // 16
        "",                                               // 17
        "Cambiar estatura (25%) s",                       // 18
        "",                                               // 19
        "Disfraz verdadero s",                            // 20
        "Disfraz de grupo verdadero (3 m/niv R)",         // 25
        "Disfraz perfecto s §",                           // 30
        "Mil rostros s *",                                // 50
    }},
    {73, { // Alteraciones de la percepción de la mente
        "Distraer (3 m) ·",                               // 1
        "Confundir sentidos (3 m) ·",                     // 2
        "Ver lo que no es (3 m) ·",                       // 3
        "Oír lo que no es (3 m) ·",                       // 4
        "Ceguera mental (3 m) ·",                         // 5
        "Sordera mental (3 m) ·",                         // 6
        "Distraer (15 m) ·",                              // 7
        "",                                               // 8
        "Alucinación I (15 m) ·",                         // 9
        "",                                               // 10
        "Alucinación II (15 m) ·",                        // 11
        "",                                               // 12
        "Ceguera mental (30 m) ·",                        // 13
        "",                                               // 14
        "Alucinación III (30 m) ·",                       // 15
        "",                                               // 16
        "",                                               // 17
        "Alucinación V (30 m) ·",                         // 18
        "",                                               // 19
        "Percepción falsa (3 m/niv) c ·",                 // 20
        "Alucinación verdadera (30 m) ·",                 // 25
        "Ceguera total (30 m) ·",                         // 30
        "Mundo falso (30 m R) c ·",                       // 50
    }},
    {74, { // Maestría de las ilusiones
        "Ilusión I",                                      // 1
        "Aumentar ilusión (2x)",                          // 2
        "Ilusión II",                                     // 3
        "Prolongar ilusión (1 min/niv)",                  // 4
        "Ilusión III",                                    // 5
        "Mover ilusión (30 m) c",                         // 6
        "Ilusión IV",                                     // 7
        "",                                               // 8
        "Ilusión V",                                      // 9
        "Aumentar ilusión (5x)",                          // 10
        "",                                               // 11
        "Ilusión VII",                                    // 12
        "",                                               // 13
        "Prolongar ilusión (1 hora/niv)",                 // 14
        "Ilusión X",                                      // 15
        "",                                               // 16
        "",                                               // 17
        "",                                               // 18
        "Ilusión XV",                                     // 19
        "Ilusión XX",                                     // 20
        "Ilusión verdadera",                              // 25
        "Ilusión permanente",                             // 30
        "Maestría de las ilusiones verdadera c",          // 50
    }},
    {75, { // Alteraciones de la luz
        "Luz (3 m R)",                                    // 1
        "Sombra (3 m R)",                                 // 2
        "Desenfocar s",                                   // 3
        "Destello (3 m R) *",                             // 4
        "Imagen desplazada s",                            // 5
        "Luz (15 m R)",                                   // 6
        "Invisibilidad (0'3 m R)",                        // 7
        "",                                               // 8
        "Imagen desplazada (3 m R)",                      // 9
        "Invisibilidad (3 m R)",                          // 10
        "",                                               // 11
        "Destello cegador (15 m R) *",                    // 12
        "",                                               // 13
        "",                                               // 14
        "Invisibilidad (15 m R)",                         // 15
        "",                                               // 16
        "",                                               // 17
        "Espejismo (300 m R) c",                          // 18
        "",                                               // 19
        "Invisibilidad verdadera s",                      // 20
        "Espejismo verdadero (1600 m R) c",               // 25
        "Invisibilidad en grupo (3 m/niv R)",             // 30
        "Dominio de la luz (300 m R) c",                  // 50
    }},
    {76, { // Alteraciones del sonido
        "Silencio (0'3 m R)",                             // 1
        "Sonido falso (3 m R)",                           // 2
        "Ventriloquía (15 m) c",                          // 3
        "Silencio (3 m R)",                               // 4
        "Voz falsa s",                                    // 5
        "Sonido falso (30 m R)",                          // 6
        "Amplificar sonido (3x) c",                       // 7
        "",                                               // 8
        "Silencio (15 m R)",                              // 9
        "Ruido ensordecedor (3 m R) *",                   // 10
        "",                                               // 11
        "Sonido falso (300 m R)",                         // 12
        "",                                               // 13
        "",                                               // 14
        "Amplificar sonido (10x) c",                      // 15
        "",                                               // 16
        "",                                               // 17
        "Silencio (30 m R)",                              // 18
        "",                                               // 19
        "Ruido ensordecedor (30 m R) *",                  // 20
        "Silencio verdadero (3 m/niv R)",                 // 25
        "Sonido falso verdadero (1600 m R)",              // 30
        "Dominio del sonido (300 m R) c",                 // 50
    }},
    {77, { // Tacto - gusto - olfato
        "Olor falso (3 m R)",                             // 1
        "Sabor falso (0'5 Kg)",                           // 2
        "Tacto falso (3 m R)",                            // 3
        "Ocultar olor s",                                 // 4
        "Olor falso (30 m R)",                            // 5
        "Sabor falso (5 Kg/niv)",                         // 6
        "Tacto falso (15 m R)",                           // 7
        "",                                               // 8
        "Hedor (3 m R) *",                                // 9
        "Tacto ilusorio I (3 m R)",                       // 10
        "",                                               // 11
        "Olor falso (300 m R)",                           // 12
        "",                                               // 13
        "Tacto ilusorio II (3 m R)",                      // 14
        "",                                               // 15
        "",                                               // 16
        "Hedor (15 m R) *",                               // 17
        "",                                               // 18
        "",                                               // 19
        "Tacto ilusorio III (15 m R)",                    // 20
        "Tacto ilusorio verdadero (30 m R)",              // 25
        "Sentidos falsos (30 m R) c",                     // 30
        "Dominio de los sentidos (300 m R) c",            // 50
    }},
    {78, { // Arte del encantamiento
        "Detectar encantamiento (3 m R) c",               // 1
        "Encantar arma I (1 día)",                        // 2
        "Encantar armadura I (1 día)",                    // 3
        "Encantar objeto I (1 día)",                      // 4
        "Encantar arma II (1 semana)",                    // 5
        "Encantar armadura II (1 semana)",                // 6
        "",                                               // 7
        "Encantar objeto II (1 semana)",                  // 8
        "Encantar arma III (1 mes)",                      // 9
        "Encantar armadura III (1 mes)",                  // 10
        "",                                               // 11
        "Encantar objeto III (1 mes)",                    // 12
        "",                                               // 13
        "",                                               // 14
        "Encantar arma V (3 meses)",                      // 15
        "",                                               // 16
        "",                                               // 17
        "Encantar armadura V (3 meses)",                  // 18
        "",                                               // 19
        "Encantar objeto V (3 meses)",                    // 20
        "Encantar arma verdadero (1 año)",                // 25
        "Encantamiento permanente *",                     // 30
        "Obra maestra encantada",                         // 50
    }},
    {79, { // Habilidades orgánicas
        "Trabajar cuero (1 día)",                         // 1
        "Trabajar madera (1 día)",                        // 2
        "Conservar (5 Kg/niv)",                           // 3
        "Trabajar hueso (1 día)",                         // 4
        "Endurecer cuero (0'5 Kg)",                       // 5
        "Endurecer madera (5 Kg)",                        // 6
        "",                                               // 7
        "Madera de hierro (5 Kg)",                        // 8
        "Trabajar tela (1 día)",                          // 9
        "Cuero mágico (0'5 Kg)",                          // 10
        "",                                               // 11
        "Madera mágica (5 Kg)",                           // 12
        "",                                               // 13
        "",                                               // 14
        "Hueso mágico (0'5 Kg)",                          // 15
        "",                                               // 16
        "",                                               // 17
        "Tela mágica (0'5 Kg/niv)",                       // 18
        "",                                               // 19
        "Madera verdadera (5 Kg/niv)",                    // 20
        "Cuero verdadero (5 Kg/niv)",                     // 25
        "Material orgánico perfecto",                     // 30
        "Obra orgánica verdadera",                        // 50
    }},
    {80, { // Habilidades inorgánicas
        "Trabajar metal (1 día)",                         // 1
        "Trabajar piedra (1 día)",                        // 2
        "Pulir gema (1 día)",                             // 3
        "Fundir (0'5 Kg)",                                // 4
        "Templar metal (5 Kg)",                           // 5
        "Trabajar cristal (1 día)",                       // 6
        "",                                               // 7
        "Acero mágico (0'5 Kg)",                          // 8
        "Tallar gema (1 día)",                            // 9
        "Piedra mágica (5 Kg)",                           // 10
        "",                                               // 11
        "Plata lunar (0'5 Kg)",                           // 12
        "",                                               // 13
        "",                                               // 14
        "Cristal mágico (0'5 Kg)",                        // 15
        "",                                               // 16
        "",                                               // 17
        "Acero verdadero (5 Kg/niv)",                     // 18
        "",                                               // 19
        "Gema de poder",                                  // 20
        "Metal eterno (5 Kg/niv)",                        // 25
        "Material inorgánico perfecto",                   // 30
        "Obra inorgánica verdadera",                      // 50
    }},
    {81, { // Habilidades de los líquidos y los gases
        "Destilar (0'5 l)",                               // 1
        "Preparar poción I (1 día)",                      // 2
        "Conservar poción (1 año)",                       // 3
        "Embotellar gas (0'5 l)",                         // 4
        "Preparar poción II (1 día)",                     // 5
        "Preparar veneno I (1 día)",                      // 6
        "",                                               // 7
        "Preparar poción III (1 semana)",                 // 8
        "Preparar veneno II (1 semana)",                  // 9
        "Gas mágico (5 l)",                               // 10
        "",                                               // 11
        "Preparar poción V (1 semana)",                   // 12
        "",                                               // 13
        "",                                               // 14
        "Preparar veneno V (1 mes)",                      // 15
        "",                                               // 16
        "",                                               // 17
        "Elixir (1 mes)",                                 // 18
        "",                                               // 19
        "Preparar poción verdadera (1 mes)",              // 20
        "Elixir verdadero (3 meses)",                     // 25
        "Esencia líquida (1 año)",                        // 30
        "Elixir de la vida (1 año)",                      // 50
    }},
    {82, { // Implantar hechizos de la esencia
        "Implantar hechizo I (1 día)",                    // 1
        "Cargar runa I",                                  // 2
        "Implantar hechizo II (1 día)",                   // 3
        "Cargar varita (1-10)",                           // 4
        "Implantar hechizo III (1 semana)",               // 5
        "Cargar runa II",                                 // 6
        "",                                               // 7
        "Implantar hechizo IV (1 semana)",                // 8
        "Cargar vara (1-30)",                             // 9
        "Implantar hechizo V (1 semana)",                 // 10
        "",                                               // 11
        "Cargar runa III",                                // 12
        "",                                               // 13
        "Implantar hechizo VII (1 mes)",                  // 14
        "Cargar báculo (1-50)",                           // 15
        "",                                               // 16
        "",                                               // 17
        "",                                               // 18
        "",                                               // 19
        "Implantar hechizo X (1 mes)",                    // 20
        "Implantar hechizo verdadero (3 meses)",          // 25
        "Objeto de poder (2x)",                           // 30
        "Objeto de poder verdadero (4x)",                 // 50
    }},
    {83, { // Implantar hechizos de canalización/mentalismo
        "Implantar canalización I (1 día)",               // 1
        "Implantar mentalismo I (1 día)",                 // 2
        "Implantar canalización II (1 día)",              // 3
        "Implantar mentalismo II (1 día)",                // 4
        "Cargar amuleto (1-10)",                          // 5
        "Implantar canalización III (1 semana)",          // 6
        "",                                               // 7
        "Implantar mentalismo III (1 semana)",            // 8
        "Cargar talismán (1-30)",                         // 9
        "Implantar canalización V (1 semana)",            // 10
        "",                                               // 11
        "Implantar mentalismo V (1 semana)",              // 12
        "",                                               // 13
        "",                                               // 14
        "Cargar reliquia (1-50)",                         // 15
        "",                                               // 16
        "",                                               // 17
        "Implantar canalización X (1 mes)",               // 18
        "",                                               // 19
        "Implantar mentalismo X (1 mes)",                 // 20
        "Implantar verdadero (3 meses)",                  // 25
        "Reliquia de poder (2x)",                         // 30
        "Reliquia verdadera (4x)",                        // 50
    }},
    {84, { // Rechazos
        "Rechazar muertos vivientes I (3 m R)",           // 1
        "Rechazar demonios I (3 m R)",                    // 2
        "Rechazar maldad (3 m R)",                        // 3
        "Rechazar muertos vivientes II (3 m R)",          // 4
        "Rechazar demonios II (3 m R)",                   // 5
        "",                                               // 6
        "Rechazar muertos vivientes III (15 m R)",        // 7
        "Rechazar demonios III (15 m R)",                 // 8
        "Destruir muertos vivientes I (3 m R) *",         // 9
        "Rechazar maldad verdadero (15 m R)",             // 10
        "",                                               // 11
        "Destruir demonios I (3 m R) *",                  // 12
        "",                                               // 13
        "",                                               // 14
        "Destruir muertos vivientes II (15 m R) *",       // 15
        "",                                               // 16
        "",                                               // 17
        "Destruir demonios II (15 m R) *",                // 18
        "",                                               // 19
        "Rechazo verdadero (30 m R)",                     // 20
        "Destruir muertos vivientes verdadero (30 m R) *", // 25
        "Destruir demonios verdadero (30 m R) *",         // 30
        "Santidad (3 m/niv R) *",                         // 50
    }},
    {85, { // Protecciones
        "Protección I (3 m R)",                           // 1
        "Protección contra la maldad (3 m R)",            // 2
        "Bendición I (3 m R)",                            // 3
        "Protección II (3 m R)",                          // 4
        "Protección contra el fuego (3 m R)",             // 5
        "Bendición II (3 m R)",                           // 6
        "",                                               // 7
        "Protección III (3 m R)",                         // 8
        "Protección contra el frío (3 m R)",              // 9
        "Bendición III (15 m R)",                         // 10
        "",                                               // 11
        "Protección V (15 m R)",                          // 12
        "",                                               // 13
        "",                                               // 14
        "Protección contra hechizos (3 m R)",             // 15
        "",                                               // 16
        "",                                               // 17
        "Bendición V (15 m R)",                           // 18
        "",                                               // 19
        "Protección verdadera (15 m R)",                  // 20
        "Bendición verdadera (30 m R)",                   // 25
        "Protección divina (3 m/niv R)",                  // 30
        "Escudo de los dioses (30 m R)",                  // 50
    }},
    {86, { // Canales
        "Recibir canal c",                                // 1
        "Canalizar I (15 m)",                             // 2
        "Sentir canal (30 m R) c",                        // 3
        "Canalizar II (300 m)",                           // 4
        "Canal de curación (15 m)",                       // 5
        "Canalizar III (1600 m)",                         // 6
        "",                                               // 7
        "Canal de poder (2x)",                            // 8
        "Canalizar IV (15 Km)",                           // 9
        "Canal de curación (1600 m)",                     // 10
        "",                                               // 11
        "Canalizar V (150 Km)",                           // 12
        "",                                               // 13
        "",                                               // 14
        "Canal de poder (3x)",                            // 15
        "",                                               // 16
        "",                                               // 17
        "Canalizar VII (1500 Km)",                        // 18
        "",                                               // 19
        "Canalizar verdadero",                            // 20
        "Canal de poder verdadero (5x)",                  // 25
        "Canal divino",                                   // 30
        "Canal eterno",                                   // 50
    }},
    {87, { // Convocaciones
        "Convocar animal I (3 m)",                        // 1
        "Convocar espíritu menor (3 m)",                  // 2
        "Convocar animal II (3 m)",                       // 3
        "Controlar convocado I c",                        // 4
        "Convocar animal III (3 m)",                      // 5
        "Convocar espíritu (3 m)",                        // 6
        "",                                               // 7
        "Convocar animal V (3 m)",                        // 8
        "Controlar convocado II c",                       // 9
        "Convocar elemental menor (3 m)",                 // 10
        "",                                               // 11
        "Convocar espíritu mayor (3 m)",                  // 12
        "",                                               // 13
        "",                                               // 14
        "Convocar elemental (3 m)",                       // 15
        "",                                               // 16
        "",                                               // 17
        "Controlar convocado III c",                      // 18
        "",                                               // 19
        "Convocar elemental mayor (3 m)",                 // 20
        "Convocar ángel (3 m)",                           // 25
        "Convocar ángel mayor (3 m)",                     // 30
        "Convocar al enviado divino (3 m) c",             // 50
    }},
    {88, { // Artes comunes
        "Luz (3 m R)",                                    // 1
        "Purificar comida (5 Kg/niv)",                    // 2
        "Sanar (1-10)",                                   // 3
        "Bendecir agua (5 l)",                            // 4
        "Detectar maldad (30 m R) c",                     // 5
        "Calmar (3 m R)",                                 // 6
        "",                                               // 7
        "Sanar (2-20)",                                   // 8
        "Crear comida (1 día/niv)",                       // 9
        "Quitar miedo (15 m R)",                          // 10
        "",                                               // 11
        "Sanar (3-30)",                                   // 12
        "",                                               // 13
        "Bendecir lugar (3 m R)",                         // 14
        "",                                               // 15
        "",                                               // 16
        "",                                               // 17
        "Sanar (5-50)",                                   // 18
        "",                                               // 19
        "Oración (30 m R)",                               // 20
        "Sanar (10-100)",                                 // 25
        "Oración verdadera (3 m/niv R)",                  // 30
        "Milagro *",                                      // 50
    }},
    {89, { // Maestría de la vida
        "Detectar vida (30 m R) c",                       // 1
        "Preservar cuerpo (1 día/niv)",                   // 2
        "Estabilizar *",                                  // 3
        "Vida prestada (1-10)",                           // 4
        "Preservar alma (1 día)",                         // 5
        "Detener la muerte (1 min/niv) *",                // 6
        "",                                               // 7
        "Devolver la vida (1x)",                          // 8
        "Preservar alma (1 semana)",                      // 9
        "Devolver la vida (2x)",                          // 10
        "",                                               // 11
        "Vida prestada (5-50)",                           // 12
        "",                                               // 13
        "",                                               // 14
        "Devolver la vida (5x)",                          // 15
        "",                                               // 16
        "",                                               // 17
        "",                                               // 18
        "",                                               // 19
        "Devolver la vida (10x)",                         // 20
        "Devolver la vida (50x)",                         // 25
        "Devolver la vida (200x)",                        // 30
        "Vida verdadera *",                               // 50
    }},
    {90, { // Enfermedades
        "Detectar enfermedad (3 m R) c",                  // 1
        "Aliviar enfermedad",                             // 2
        "Causar fiebre (3 m) *",                          // 3
        "Curar enfermedad I",                             // 4
        "Causar enfermedad I (3 m)",                      // 5
        "Curar enfermedad II",                            // 6
        "",                                               // 7
        "Causar enfermedad II (3 m)",                     // 8
        "Curar enfermedad III",                           // 9
        "Plaga I (3 m R)",                                // 10
        "",                                               // 11
        "Curar enfermedad V",                             // 12
        "",                                               // 13
        "",                                               // 14
        "Plaga II (15 m R)",                              // 15
        "",                                               // 16
        "",                                               // 17
        "Curar enfermedad verdadero",                     // 18
        "",                                               // 19
        "Plaga III (30 m R)",                             // 20
        "Inmunidad a las enfermedades (3 m R)",           // 25
        "Plaga verdadera (300 m R)",                      // 30
        "Señor de las plagas s",                          // 50
    }},
    {91, { // Maldiciones
        "Mal de ojo (3 m)",                               // 1
        "Detectar maldición (3 m R) c",                   // 2
        "Maldición I (3 m)",                              // 3
        "Quitar maldición I",                             // 4
        "Maldición II (3 m)",                             // 5
        "Mala suerte (3 m) *",                            // 6
        "",                                               // 7
        "Maldición III (15 m)",                           // 8
        "Quitar maldición II",                            // 9
        "Maldición IV (15 m)",                            // 10
        "",                                               // 11
        "Maldición V (15 m)",                             // 12
        "",                                               // 13
        "",                                               // 14
        "Quitar maldición III",                           // 15
        "",                                               // 16
        "",                                               // 17
        "Maldición VII (30 m)",                           // 18
        "",                                               // 19
        "Maldición X (30 m)",                             // 20
        "Maldición verdadera (30 m)",                     // 25
        "Quitar maldición verdadero",                     // 30
        "Maldición eterna (3 m)",                         // 50
    }},
    {92, { // Nigromancia
        "Hablar con los muertos (1 pregunta) c",          // 1
        "Animar cadáver I (3 m)",                         // 2
        "Detectar muertos vivientes (30 m R) c",          // 3
        "Animar esqueleto I (3 m)",                       // 4
        "Controlar muerto viviente I c",                  // 5
        "Animar cadáver II (3 m)",                        // 6
        "",                                               // 7
        "Animar esqueleto II (3 m)",                      // 8
        "Controlar muerto viviente II c",                 // 9
        "Hablar con los muertos (1 pregunta/niv) c",      // 10
        "",                                               // 11
        "Crear espectro (3 m)",                           // 12
        "",                                               // 13
        "",                                               // 14
        "Controlar muerto viviente III c",                // 15
        "",                                               // 16
        "",                                               // 17
        "Crear aparecido (3 m)",                          // 18
        "",                                               // 19
        "Animar ejército (1/niv)",                        // 20
        "Controlar muerto viviente verdadero c",          // 25
        "Crear señor de la muerte (3 m)",                 // 30
        "Muerte en vida s *",                             // 50
    }},
    {93, { // Canales oscuros
        "Canal oscuro I (15 m)",                          // 1
        "Sentir canal oscuro (30 m R) c",                 // 2
        "Absorber vida (1-5)",                            // 3
        "Canal oscuro II (300 m)",                        // 4
        "Drenar poder (1-5)",                             // 5
        "Absorber vida (1-10)",                           // 6
        "",                                               // 7
        "Canal oscuro III (1600 m)",                      // 8
        "Drenar poder (2-20)",                            // 9
        "Absorber vida (2-20)",                           // 10
        "",                                               // 11
        "Canal oscuro V (15 Km)",                         // 12
        "",                                               // 13
        "",                                               // 14
        "Drenar poder (5-50)",                            // 15
        "",                                               // 16
        "",                                               // 17
        "Absorber vida (5-50)",                           // 18
        "",                                               // 19
        "Canal oscuro verdadero",                         // 20
        "Drenar poder verdadero (10-100)",                // 25
        "Absorber vida verdadero (10-100)",               // 30
        "Canal del abismo",                               // 50
    }},
    {94, { // Conocimiento de lo oscuro
        "Saber de lo oscuro (1 objeto)",                  // 1
        "Detectar lo oscuro (30 m R) c",                  // 2
        "Saber de demonios",                              // 3
        "Saber de muertos vivientes",                     // 4
        "Leer escritos oscuros c",                        // 5
        "Saber de maldiciones",                           // 6
        "",                                               // 7
        "Saber de rituales oscuros",                      // 8
        "Detectar lo oscuro (300 m R) c",                 // 9
        "Saber de nombres oscuros",                       // 10
        "",                                               // 11
        "Visión oscura (1600 m) c",                       // 12
        "",                                               // 13
        "",                                               // 14
        "Saber de señores oscuros",                       // 15
        "",                                               // 16
        "",                                               // 17
        "Visión oscura (15 Km) c",                        // 18
        "",                                               // 19
        "Conocimiento oscuro verdadero",                  // 20
        "Nombre verdadero (1 demonio)",                   // 25
        "Visión del abismo c",                            // 30
        "Saber absoluto de lo oscuro *",                  // 50
    }},
    {95, { // Movimiento de la naturaleza
        "Paso sin huella s",                              // 1
        "Trepar árboles s",                               // 2
        "Andar sobre la nieve s",                         // 3
        "Paso por la espesura s",                         // 4
        "Andar sobre el agua s",                          // 5
        "Correr con el viento (2x) s",                    // 6
        "",                                               // 7
        "Paso de los árboles (30 m) s *",                 // 8
        "Andar por la tierra (0'3 m) s",                  // 9
        "Correr con el viento (3x) s",                    // 10
        "",                                               // 11
        "Paso de los árboles (300 m) s *",                // 12
        "",                                               // 13
        "",                                               // 14
        "Andar por la tierra (3 m) s",                    // 15
        "",                                               // 16
        "",                                               // 17
        "Paso de los árboles (1600 m) s *",               // 18
        "",                                               // 19
        "Paso de la naturaleza (3 m R) *",                // 20
        "Paso de los árboles (1600 m/niv) s *",           // 25
        "Camino verde (15 m/niv R)",                      // 30
        "Uno con la naturaleza s *",                      // 50
    }},
    {96, { // Maestría de las plantas
        "Hablar con las plantas c",      // 1
        "Crecimiento veloz (2x) *",      // 2
        "",                              // 3
        "Enredar las raíces (3 m R) c",  // 4
        "Reconocer las plantas",         // 5
        "Crecimiento veloz (10x) *",     // 6
        "",                              // 7
        "Muro de espinos (3 m/niv) c",   // 8
        "Sendero entre las ramas",       // 9
        "Crecimiento veloz (50x) *",     // 10
        "",                              // 11
        "Despertar un árbol c",          // 12
        "Plantas guardianas (30 m R)",   // 13
        "",                              // 14
        "Crecimiento veloz (100x) *",    // 15
        "Marchitar (3 m R) c",           // 16
        "",                              // 17
        "Bosque viviente (10 m/niv) c",  // 18
        "Plantar un bosque *",           // 19
        "Dominio de las plantas *",      // 20
        "",                              // 25
        "Pastor de árboles *",           // 30
        "Señor de los bosques *",        // 50
    }},
    {97, { // Maestría de los animales
        "Calmar a un animal c",                   // 1
        "Hablar con los animales c",              // 2
        "Sentidos del animal c",                  // 3
        "",                                       // 4
        "Llamada de los animales (300 m/niv) c",  // 5
        "Amistad animal",                         // 6
        "",                                       // 7
        "Dominar a un animal I c",                // 8
        "Curar a un animal (1-10)",               // 9
        "Mensajero animal (1600 m/niv)",          // 10
        "",                                       // 11
        "Dominar a un animal III c",              // 12
        "Forma del animal s *",                   // 13
        "",                                       // 14
        "Manada (1 animal/niv) c",                // 15
        "Ojos de la bandada (300 m/niv) c",       // 16
        "",                                       // 17
        "Dominar a un animal V c",                // 18
        "Guardián animal *",                      // 19
        "Maestría de los animales *",             // 20
        "Dominio verdadero de los animales *",    // 25
        "",                                       // 30
        "Señor de las bestias *",                 // 50
    }},
    {98, { // Maestría de las hierbas
        "Conocer las hierbas",             // 1
        "Encontrar hierbas (30 m/niv)",    // 2
        "Conservar las hierbas",           // 3
        "",                                // 4
        "Potenciar las hierbas (2x) *",    // 5
        "Cultivar hierbas",                // 6
        "Purificar un brebaje",            // 7
        "",                                // 8
        "Encontrar hierbas (300 m/niv)",   // 9
        "Potenciar las hierbas (5x) *",    // 10
        "",                                // 11
        "Preparar un remedio *",           // 12
        "Crear una hierba menor *",        // 13
        "",                                // 14
        "Potenciar las hierbas (10x) *",   // 15
        "Crear una hierba mayor *",        // 16
        "Jardín de remedios",              // 17
        "",                                // 18
        "Encontrar hierbas (1600 m/niv)",  // 19
        "Maestría de las hierbas *",       // 20
        "Crear una hierba verdadera *",    // 25
        "",                                // 30
        "Fuente de todas las hierbas *",   // 50
    }},
    {99, { // Protección de la naturaleza
        "Resistencia al frío s",                    // 1
        "Resistencia al calor s",                   // 2
        "Piel de corteza (3 m R) *",                // 3
        "",                                         // 4
        "Refugio natural",                          // 5
        "Protección de los elementos s",            // 6
        "",                                         // 7
        "Guardia de las raíces (3 m R) c",          // 8
        "Alejar las alimañas (3 m/niv)",            // 9
        "Círculo del bosque (3 m R) *",             // 10
        "Resistir los venenos s *",                 // 11
        "",                                         // 12
        "Escudo de hojas *",                        // 13
        "Protección contra la tormenta s",          // 14
        "",                                         // 15
        "Santuario de la naturaleza (3 m/niv) *",   // 16
        "",                                         // 17
        "Piel de piedra (3 m R) *",                 // 18
        "Resistir la magia s *",                    // 19
        "Guardián del bosque *",                    // 20
        "Santuario verdadero *",                    // 25
        "",                                         // 30
        "Protección verdadera de la naturaleza *",  // 50
    }},
    {100, { // Conocimiento de la naturaleza
        "Predecir el tiempo (1 día)",              // 1
        "Conocer el lugar",                        // 2
        "Orientación s",                           // 3
        "Rastros del animal c",                    // 4
        "",                                        // 5
        "Predecir el tiempo (3 días)",             // 6
        "Sentir el peligro natural (30 m R) c",    // 7
        "",                                        // 8
        "Lectura de los vientos c",                // 9
        "Historia del lugar (1 año/niv) c",        // 10
        "",                                        // 11
        "Predecir el tiempo (1 semana)",           // 12
        "Agua oculta (100 m/niv)",                 // 13
        "Sentir la naturaleza (1600 m/niv) c",     // 14
        "",                                        // 15
        "Llamar a la lluvia (1600 m/niv) *",       // 16
        "Historia del lugar (10 años/niv) c",      // 17
        "",                                        // 18
        "Voz de la tierra c",                      // 19
        "Conocimiento de la naturaleza *",         // 20
        "",                                        // 25
        "Ojos de la tierra (1600 m/niv) c",        // 30
        "Sabiduría verdadera de la naturaleza *",  // 50
    }},
    {101, { // Artes de la transferencia
        "Esta lista de hechizos está dedicada por completo a que",  // 1
        "el Sanador pueda tomar sobre su propio cuerpo las heri-",  // 2
        "das  de otros seres.  Con cada hechizo de transferencia",  // 3
        "el  daño  pasa del herido al Sanador:  la sangre que se",  // 4
        "pierde, los huesos rotos, los músculos desgarrados, los",  // 5
        "órganos dañados,  las quemaduras, el aturdimiento y aun",  // 6
        "los venenos y las enfermedades. El herido queda sano en",  // 7
        "el acto,  y en ese mismo instante el Sanador sufre toda",  // 8
        "la herida, con sus efectos y su dolor. Por eso el Sana-",  // 9
        "dor  debe  conocer bien sus límites:  si toma más de lo",  // 10
        "que su cuerpo aguanta,  puede caer inconsciente o morir",  // 11
        "en  lugar de aquel a quien quería salvar.  Después debe",  // 12
        "curarse a sí mismo con los hechizos de las demás listas",  // 13
        "del Sanador,  que solo actúan sobre su propio cuerpo, o",  // 14
        "dejar que el descanso y las hierbas hagan su trabajo.",    // 15
        "El  alcance de la transferencia es el tacto,  salvo que",  // 16
        "el hechizo diga otra cosa,  y una misma herida no puede",  // 17
        "pasarse dos veces. Tampoco puede el Sanador devolver la",  // 18
        "herida al herido ni dársela a un tercero, y mientras la",  // 19
        "lleva  sufre  sus penalizaciones como cualquier herido.",  // 20
        "Un Sanador prudente, por tanto, no vuelve a tomar sobre",  // 25
        "sí  heridas graves de otros seres hasta que sus propias",  // 30
        "heridas hayan curado.",                                    // 50
    }},
    {102, { // Artes de la sangre
        "Coagular I s",                       // 1
        "Reparar un corte menor s",           // 2
        "Coagular III s",                     // 3
        "",                                   // 4
        "Limpiar la sangre s",                // 5
        "Coagular V s",                       // 6
        "Reparar un corte mayor s",           // 7
        "",                                   // 8
        "Unir los vasos s",                   // 9
        "Coagular verdadero s *",             // 10
        "Regenerar la sangre (0'5 l/niv) s",  // 11
        "",                                   // 12
        "Transfundir (3 m R) c",              // 13
        "Sangre pura s *",                    // 14
        "Detener toda hemorragia s",          // 15
        "",                                   // 16
        "Regenerar la sangre (1 l/niv) s",    // 17
        "Unión verdadera de los vasos s",     // 18
        "",                                   // 19
        "Maestría de la sangre s *",          // 20
        "Renovar la sangre s *",              // 25
        "",                                   // 30
        "Sangre eterna s *",                  // 50
    }},
    {103, { // Artes de los huesos
        "Diagnóstico de los huesos c",     // 1
        "Reparar una fisura s",            // 2
        "",                                // 3
        "Soldar una fractura (1 día) s",   // 4
        "Reparar los cartílagos s",        // 5
        "",                                // 6
        "Soldar una fractura (1 hora) s",  // 7
        "Unir las articulaciones s",       // 8
        "",                                // 9
        "Reparar el cráneo s",             // 10
        "Soldar una fractura (1 min) s",   // 11
        "Reparar la columna s *",          // 12
        "",                                // 13
        "Soldar los huesos rotos s",       // 14
        "Regenerar un hueso s *",          // 15
        "",                                // 16
        "Rehacer el esqueleto s *",        // 17
        "Huesos de hierro s",              // 18
        "",                                // 19
        "Maestría de los huesos s *",      // 20
        "Regenerar el esqueleto s *",      // 25
        "",                                // 30
        "Huesos eternos s *",              // 50
    }},
    {104, { // Artes de los músculos
        "Diagnóstico de los músculos c",      // 1
        "Aliviar un tirón s",                 // 2
        "Reparar un esguince s",              // 3
        "",                                   // 4
        "Reparar un músculo (1 día) s",       // 5
        "Unir los tendones s",                // 6
        "",                                   // 7
        "Reparar un músculo (1 hora) s",      // 8
        "Unir los ligamentos s",              // 9
        "",                                   // 10
        "Reparar un músculo (1 min) s",       // 11
        "Regenerar un tendón s *",            // 12
        "Fuerza restaurada s",                // 13
        "",                                   // 14
        "Regenerar un músculo s *",           // 15
        "Unión verdadera de los tendones s",  // 16
        "",                                   // 17
        "Músculos de acero s",                // 18
        "",                                   // 19
        "Maestría de los músculos s *",       // 20
        "Regenerar un miembro s *",           // 25
        "Renovar la carne s *",               // 30
        "Cuerpo incansable s *",              // 50
    }},
    {105, { // Artes de los órganos
        "Diagnóstico de los órganos c",  // 1
        "Aliviar el dolor s",            // 2
        "Reparar un órgano menor s",     // 3
        "",                              // 4
        "Despertar s *",                 // 5
        "Limpiar los venenos I s",       // 6
        "",                              // 7
        "Reparar un órgano mayor s",     // 8
        "Devolver la vista s *",         // 9
        "Devolver el oído s *",          // 10
        "",                              // 11
        "Limpiar los venenos III s",     // 12
        "Regenerar un ojo s *",          // 13
        "",                              // 14
        "Reparar el corazón s *",        // 15
        "Regenerar un órgano s *",       // 16
        "",                              // 17
        "Limpiar los venenos V s",       // 18
        "Reparar los nervios s *",       // 19
        "Maestría de los órganos s *",   // 20
        "",                              // 25
        "Regenerar el cerebro s *",      // 30
        "Cuerpo renovado s *",           // 50
    }},
    {106, { // Artes de la superficie
        "Cerrar un arañazo s",                // 1
        "Curar una quemadura leve s",         // 2
        "Cerrar una herida (1-10) s",         // 3
        "",                                   // 4
        "Curar la congelación s",             // 5
        "Cerrar una herida (1-20) s",         // 6
        "Borrar las cicatrices s",            // 7
        "",                                   // 8
        "Curar una quemadura grave s",        // 9
        "Cerrar una herida (1-30) s",         // 10
        "",                                   // 11
        "Regenerar la piel s *",              // 12
        "Cerrar una herida (1-50) s",         // 13
        "",                                   // 14
        "Curar las llagas s",                 // 15
        "Piel nueva s *",                     // 16
        "",                                   // 17
        "Cerrar una herida (1-100) s",        // 18
        "Curar las quemaduras mortales s *",  // 19
        "Maestría de la superficie s *",      // 20
        "Curación verdadera de la piel s *",  // 25
        "",                                   // 30
        "Piel inmaculada s *",                // 50
    }},
    {107, { // Control de la mente
        "Adormecer I (30 m R) c",           // 1
        "Confusión (30 m R) c",             // 2
        "Adormecer III (30 m R) c",         // 3
        "Orden simple (30 m R) c",          // 4
        "",                                 // 5
        "Inmovilizar (30 m R) c",           // 6
        "Adormecer V (30 m R) c",           // 7
        "Olvido (30 m R) c",                // 8
        "",                                 // 9
        "Orden I (30 m R) c",               // 10
        "Encanto (30 m R) c",               // 11
        "Adormecer VII (30 m R) c",         // 12
        "",                                 // 13
        "Orden III (30 m R) c",             // 14
        "Marioneta (30 m R) c",             // 15
        "",                                 // 16
        "Orden V (30 m R) c",               // 17
        "Control de masas (3 m/niv R) c",   // 18
        "",                                 // 19
        "Maestría del control *",           // 20
        "Orden verdadera (30 m R) c",       // 25
        "",                                 // 30
        "Control verdadero de la mente *",  // 50
    }},
    {108, { // Control de los sentidos
        "Aturdir la vista (30 m R) c",           // 1
        "Ruido fantasma (30 m R) c",             // 2
        "Ceguera I (30 m R) c",                  // 3
        "Sordera I (30 m R) c",                  // 4
        "",                                      // 5
        "Entumecer (30 m R) c",                  // 6
        "Ceguera III (30 m R) c",                // 7
        "Sordera III (30 m R) c",                // 8
        "Falso olor (30 m R)",                   // 9
        "",                                      // 10
        "Privar de los sentidos (30 m R) c",     // 11
        "Visión falsa (30 m R) c",               // 12
        "",                                      // 13
        "Ceguera V (30 m R) c",                  // 14
        "Confundir los sentidos (3 m/niv R) c",  // 15
        "",                                      // 16
        "Sentidos ajenos (30 m R) c",            // 17
        "Privación total (30 m R) c",            // 18
        "",                                      // 19
        "Maestría de los sentidos *",            // 20
        "",                                      // 25
        "Privación verdadera (30 m R) c",        // 30
        "Señor de los sentidos *",               // 50
    }},
    {109, { // Ataque mental
        "Punzada mental (30 m R)",          // 1
        "Aturdimiento I (30 m R)",          // 2
        "Golpe mental I (30 m R)",          // 3
        "",                                 // 4
        "Aturdimiento III (30 m R)",        // 5
        "Golpe mental III (30 m R)",        // 6
        "Dolor (30 m R) c",                 // 7
        "",                                 // 8
        "Aturdimiento V (30 m R)",          // 9
        "Golpe mental V (30 m R)",          // 10
        "Embate mental (3 m R)",            // 11
        "",                                 // 12
        "Terror (30 m R) c",                // 13
        "Golpe mental X (30 m R)",          // 14
        "",                                 // 15
        "Tormenta mental (3 m/niv R)",      // 16
        "Aturdimiento verdadero (30 m R)",  // 17
        "",                                 // 18
        "Golpe mental verdadero (30 m R)",  // 19
        "Quebrar la mente (30 m R) *",      // 20
        "Tempestad mental (3 m/niv R) *",   // 25
        "",                                 // 30
        "Aniquilar la mente (30 m R) *",    // 50
    }},
    {110, { // Presencia
        "Presencia (3 m R) c ·",               // 1
        "Sentir mentes (3 m/niv) c ·",         // 2
        "Presencia (30 m R) c ·",              // 3
        "Localizar una mente (30 m/niv) c",    // 4
        "",                                    // 5
        "Sentir emociones (30 m R) c",         // 6
        "Presencia (100 m R) c ·",             // 7
        "Rastro mental c",                     // 8
        "",                                    // 9
        "Mente en guardia s ·",                // 10
        "Presencia (300 m R) c ·",             // 11
        "Contar mentes (30 m/niv) c",          // 12
        "",                                    // 13
        "Localizar una mente (1600 m/niv) c",  // 14
        "Presencia (1600 m R) c ·",            // 15
        "",                                    // 16
        "Sentir intenciones (30 m R) c",       // 17
        "",                                    // 18
        "Vigilia mental s",                    // 19
        "Presencia verdadera c · *",           // 20
        "Presencia lejana (16 km/niv) c ·",    // 25
        "",                                    // 30
        "Presencia universal c · *",           // 50
    }},
    {111, { // Lenguaje de la mente
        "Comprender las palabras c",            // 1
        "Hablar a una mente (3 m R) c",         // 2
        "Comprender un idioma c",               // 3
        "",                                     // 4
        "Hablar a una mente (30 m R) c",        // 5
        "Leer la escritura c",                  // 6
        "Hablar un idioma c",                   // 7
        "",                                     // 8
        "Hablar a una mente (300 m R) c",       // 9
        "Lengua de los animales c",             // 10
        "",                                     // 11
        "Comprensión total c",                  // 12
        "Hablar a muchas mentes (30 m R) c",    // 13
        "",                                     // 14
        "Hablar a una mente (1600 m/niv) c",    // 15
        "Don de lenguas c *",                   // 16
        "",                                     // 17
        "Lengua de los monstruos c",            // 18
        "Escritura de la mente *",              // 19
        "Maestría del lenguaje de la mente *",  // 20
        "Hablar a una mente (16 km/niv) c",     // 25
        "",                                     // 30
        "Lenguaje universal *",                 // 50
    }},
    {112, { // Fusión mental
        "Contacto mental (3 m R) c",           // 1
        "Compartir un recuerdo (3 m R) c",     // 2
        "",                                    // 3
        "Fusión superficial (3 m R) c",        // 4
        "Leer los pensamientos (3 m R) c",     // 5
        "",                                    // 6
        "Fusión I (3 m R) c",                  // 7
        "Compartir los sentidos (30 m R) c",   // 8
        "",                                    // 9
        "Fusión III (3 m R) c",                // 10
        "Buscar un recuerdo (3 m R) c",        // 11
        "",                                    // 12
        "Fusión V (3 m R) c",                  // 13
        "Vínculo mental & *",                  // 14
        "",                                    // 15
        "Fusión profunda (3 m R) c",           // 16
        "Cambiar un recuerdo (3 m R) c",       // 17
        "",                                    // 18
        "Fusión lejana (1600 m/niv) c",        // 19
        "Fusión verdadera c *",                // 20
        "Fusión de muchas mentes (30 m R) c",  // 25
        "",                                    // 30
        "Mente compartida & *",                // 50
    }},
    {113, { // Subversión de la Mente
        "Duda (30 m R) c",                  // 1
        "Sugerir (30 m R) c",               // 2
        "",                                 // 3
        "Falso recuerdo (3 m R) c",         // 4
        "Desconfianza (30 m R) c",          // 5
        "Sugestión I (30 m R) c",           // 6
        "",                                 // 7
        "Traición (30 m R) c",              // 8
        "Borrar un recuerdo (3 m R) c",     // 9
        "Sugestión III (30 m R) c",         // 10
        "",                                 // 11
        "Orden oculta (30 m R) *",          // 12
        "Mente dividida (30 m R) c",        // 13
        "",                                 // 14
        "Sugestión V (30 m R) c",           // 15
        "Lealtad falsa (30 m R) *",         // 16
        "",                                 // 17
        "Reescribir la memoria (3 m R) *",  // 18
        "Agente dormido (3 m R) *",         // 19
        "Subversión de la mente *",         // 20
        "",                                 // 25
        "Sugestión verdadera (30 m R) *",   // 30
        "Subversión verdadera *",           // 50
    }},
    {114, { // Dominio de la Mente
        "Mando (3 m R) c",                  // 1
        "Obediencia I (30 m R) c",          // 2
        "Mando (30 m R) c",                 // 3
        "",                                 // 4
        "Obediencia III (30 m R) c",        // 5
        "Sumisión (30 m R) c",              // 6
        "",                                 // 7
        "Esclavizar I (30 m R) c",          // 8
        "Obediencia V (30 m R) c",          // 9
        "",                                 // 10
        "Esclavizar III (30 m R) c",        // 11
        "Mando múltiple (3 m/niv R) c",     // 12
        "",                                 // 13
        "Esclavizar V (30 m R) c",          // 14
        "Sumisión de masas (3 m/niv R) c",  // 15
        "",                                 // 16
        "Esclavizar X (30 m R) c",          // 17
        "Siervo eterno (3 m R) *",          // 18
        "",                                 // 19
        "Dominio de la mente *",            // 20
        "Esclavitud verdadera (30 m R) *",  // 25
        "",                                 // 30
        "Dominio absoluto *",               // 50
    }},
    {115, { // Erosión de la Mente
        "Fatiga mental (30 m R)",            // 1
        "Olvidar una palabra (30 m R)",      // 2
        "Desgaste I (30 m R)",               // 3
        "",                                  // 4
        "Lentitud mental (30 m R) c",        // 5
        "Desgaste III (30 m R)",             // 6
        "Olvidar una habilidad (30 m R) *",  // 7
        "",                                  // 8
        "Desgaste V (30 m R)",               // 9
        "Estupidez (30 m R) *",              // 10
        "",                                  // 11
        "Borrar los idiomas (3 m R) *",      // 12
        "Desgaste X (30 m R)",               // 13
        "",                                  // 14
        "Vaciar la memoria (3 m R) *",       // 15
        "Amnesia (30 m R) *",                // 16
        "",                                  // 17
        "Desgaste verdadero (30 m R)",       // 18
        "",                                  // 19
        "Erosión de la mente *",             // 20
        "Mente vacía (3 m R) *",             // 25
        "",                                  // 30
        "Erosión verdadera *",               // 50
    }},
    {116, { // Muerte de la Mente
        "Pesadilla (30 m R)",                // 1
        "Herida mental I (30 m R)",          // 2
        "",                                  // 3
        "Herida mental III (30 m R)",        // 4
        "Parálisis mental (30 m R) c",       // 5
        "",                                  // 6
        "Herida mental V (30 m R)",          // 7
        "Coma (3 m R) *",                    // 8
        "",                                  // 9
        "Herida mental X (30 m R)",          // 10
        "Locura (30 m R) *",                 // 11
        "",                                  // 12
        "Ataque al corazón (3 m R) *",       // 13
        "Mente quebrada (30 m R) *",         // 14
        "",                                  // 15
        "Muerte mental (3 m R) *",           // 16
        "Onda de muerte (3 m/niv R) *",      // 17
        "",                                  // 18
        "Muerte mental (30 m R) *",          // 19
        "Muerte de la mente *",              // 20
        "Muerte mental lejana (300 m R) *",  // 25
        "",                                  // 30
        "Muerte verdadera de la mente *",    // 50
    }},
    {117, { // Enfermedades Mentales
        "Manía leve (30 m R)",               // 1
        "Miedo irracional (30 m R)",         // 2
        "Obsesión I (30 m R)",               // 3
        "",                                  // 4
        "Melancolía (30 m R)",               // 5
        "Paranoia (30 m R) *",               // 6
        "Obsesión III (30 m R)",             // 7
        "",                                  // 8
        "Fobia (30 m R) *",                  // 9
        "Delirios (30 m R) *",               // 10
        "Obsesión V (30 m R)",               // 11
        "",                                  // 12
        "Mente escindida (30 m R) *",        // 13
        "Histeria (3 m/niv R)",              // 14
        "",                                  // 15
        "Catatonia (30 m R) *",              // 16
        "Demencia (30 m R) *",               // 17
        "",                                  // 18
        "Epidemia de locura (3 m/niv R) *",  // 19
        "Maestría de la locura *",           // 20
        "Locura verdadera (30 m R) *",       // 25
        "Curar la mente (3 m R) *",          // 30
        "Señor de la demencia *",            // 50
    }},
    {118, { // Maestría de la sangre
        "Cortar la hemorragia I (3 m R)",           // 1
        "Cerrar un vaso (3 m R)",                   // 2
        "Cortar la hemorragia III (3 m R)",         // 3
        "",                                         // 4
        "Cortar la hemorragia V (3 m R)",           // 5
        "Reponer la sangre (3 m R) c",              // 6
        "Purgar la sangre (3 m R)",                 // 7
        "",                                         // 8
        "Cortar la hemorragia X (3 m R)",           // 9
        "Reparar las venas (3 m R) *",              // 10
        "Sangre de otro (3 m R) c",                 // 11
        "",                                         // 12
        "Unir las arterias (3 m R) *",              // 13
        "Curar el mal de sangre (3 m R)",           // 14
        "",                                         // 15
        "Hemorragia detenida (3 m/niv R) *",        // 16
        "Sangre renovada (3 m R) *",                // 17
        "",                                         // 18
        "Sangre limpia (3 m/niv R)",                // 19
        "Maestría de la sangre *",                  // 20
        "Coagulación verdadera (30 m R) *",         // 25
        "Sanar la sangre de muchos (3 m/niv R) *",  // 30
        "Sangre de la vida *",                      // 50
    }},
    {119, { // Maestría de los músculos
        "Aliviar un calambre (3 m R)",             // 1
        "Reparar un esguince (3 m R)",             // 2
        "",                                        // 3
        "Curar un músculo (1 día;3 m R)",          // 4
        "Unir un tendón (3 m R)",                  // 5
        "",                                        // 6
        "Curar un músculo (1 hora;3 m R)",         // 7
        "Unir los ligamentos (3 m R)",             // 8
        "Fuerza devuelta (3 m R) c",               // 9
        "",                                        // 10
        "Curar un músculo (1 min;3 m R)",          // 11
        "Regenerar un tendón (3 m R) *",           // 12
        "",                                        // 13
        "Regenerar un músculo (3 m R) *",          // 14
        "Cuerpo sin fatiga (3 m R) c",             // 15
        "",                                        // 16
        "Curación de los músculos (3 m/niv R) *",  // 17
        "Regenerar los tendones (30 m R) *",       // 18
        "",                                        // 19
        "Maestría de los músculos *",              // 20
        "Regenerar un miembro (3 m R) *",          // 25
        "",                                        // 30
        "Carne renovada *",                        // 50
    }},
    {120, { // Maestría de los huesos
        "Ver los huesos (3 m R) c",            // 1
        "Unir una fisura (3 m R)",             // 2
        "Soldar una fractura (1 día;3 m R)",   // 3
        "",                                    // 4
        "Reparar un cartílago (3 m R)",        // 5
        "Soldar una fractura (1 hora;3 m R)",  // 6
        "",                                    // 7
        "Reparar una articulación (3 m R)",    // 8
        "Soldar una fractura (1 min;3 m R)",   // 9
        "Reparar el cráneo (3 m R) *",         // 10
        "",                                    // 11
        "Reparar la columna (3 m R) *",        // 12
        "Soldar los huesos (3 m/niv R)",       // 13
        "",                                    // 14
        "Regenerar un hueso (3 m R) *",        // 15
        "Huesos de roble (3 m R) c",           // 16
        "",                                    // 17
        "Regenerar el esqueleto (3 m R) *",    // 18
        "Soldadura verdadera (30 m R) *",      // 19
        "Maestría de los huesos *",            // 20
        "",                                    // 25
        "Esqueleto renovado (3 m/niv R) *",    // 30
        "Huesos inquebrantables *",            // 50
    }},
    {121, { // Maestría de los golpes
        "Curar golpes (1-10)",                // 1
        "Aliviar el aturdimiento (3 m R)",    // 2
        "Curar golpes (2-20)",                // 3
        "Curar un moratón (3 m R)",           // 4
        "",                                   // 5
        "Curar golpes (3-30)",                // 6
        "Reanimar (3 m R) *",                 // 7
        "",                                   // 8
        "Curar golpes (5-50)",                // 9
        "Curar una conmoción (3 m R) *",      // 10
        "",                                   // 11
        "Curar golpes a muchos (3 m/niv R)",  // 12
        "Curar golpes (10-100)",              // 13
        "",                                   // 14
        "Levantar al caído (3 m R) *",        // 15
        "Cuerpo entero (3 m R) *",            // 16
        "",                                   // 17
        "Curar todos los golpes (3 m R) *",   // 18
        "",                                   // 19
        "Maestría de los golpes *",           // 20
        "Curación verdadera (30 m R) *",      // 25
        "Curar a la hueste (3 m/niv R) *",    // 30
        "Aliento de vida *",                  // 50
    }},
    {122, { // Maestría de los nervios y de los órganos
        "Aliviar el dolor (3 m R)",         // 1
        "Ver los órganos (3 m R) c",        // 2
        "Reparar un nervio (3 m R)",        // 3
        "",                                 // 4
        "Despertar del sueño (3 m R) *",    // 5
        "Reparar un órgano menor (3 m R)",  // 6
        "Purgar un veneno I (3 m R)",       // 7
        "",                                 // 8
        "Reparar un órgano mayor (3 m R)",  // 9
        "Devolver la vista (3 m R) *",      // 10
        "Devolver el oído (3 m R) *",       // 11
        "",                                 // 12
        "Purgar un veneno III (3 m R)",     // 13
        "Regenerar un nervio (3 m R) *",    // 14
        "",                                 // 15
        "Regenerar un órgano (3 m R) *",    // 16
        "Purgar un veneno V (3 m R)",       // 17
        "",                                 // 18
        "Reparar el corazón (3 m R) *",     // 19
        "Maestría de los nervios *",        // 20
        "",                                 // 25
        "Regenerar el cerebro (3 m R) *",   // 30
        "Cuerpo restaurado (3 m/niv R) *",  // 50
    }},
    {123, { // Miembros artificiales
        "Ajustar una prótesis c",      // 1
        "Unir la madera al hueso",     // 2
        "",                            // 3
        "Dedo artificial *",           // 4
        "Mano artificial *",           // 5
        "",                            // 6
        "Pie artificial *",            // 7
        "Ojo de cristal *",            // 8
        "",                            // 9
        "Brazo artificial *",          // 10
        "Pierna artificial *",         // 11
        "",                            // 12
        "Oído artificial *",           // 13
        "Articulación de metal *",     // 14
        "",                            // 15
        "Miembro vivo *",              // 16
        "Sentir con el miembro c",     // 17
        "",                            // 18
        "Órgano artificial *",         // 19
        "Maestría de los miembros *",  // 20
        "",                            // 25
        "Cuerpo artificial *",         // 30
        "Forjador de cuerpos *",       // 50
    }},
    {124, { // Visión verdadera
        "Ver lo invisible (3 m R) c",           // 1
        "Ver en la oscuridad s",                // 2
        "Ver a través de la niebla s",          // 3
        "Detectar ilusiones (3 m R) c",         // 4
        "",                                     // 5
        "Visión lejana (30 m/niv) c",           // 6
        "Ver lo invisible (30 m R) c",          // 7
        "Ver a través de la madera (0'5 m) c",  // 8
        "",                                     // 9
        "Visión verdadera I c",                 // 10
        "Ver a través de la piedra (0'5 m) c",  // 11
        "Visión lejana (300 m/niv) c",          // 12
        "",                                     // 13
        "Visión verdadera III c",               // 14
        "Ver a través del metal (3 cm) c",      // 15
        "",                                     // 16
        "Visión verdadera V c",                 // 17
        "Visión lejana (1600 m/niv) c",         // 18
        "Ver el aura c",                        // 19
        "Visión verdadera *",                   // 20
        "",                                     // 25
        "Ojos que todo lo ven c *",             // 30
        "Visión absoluta *",                    // 50
    }},
    {125, { // Percepción verdadera
        "Oír lo oculto (3 m R) c",           // 1
        "Escuchar (30 m) c",                 // 2
        "Olfato agudo s",                    // 3
        "Sentir lo invisible (3 m R) c",     // 4
        "",                                  // 5
        "Escuchar (300 m) c",                // 6
        "Tacto lejano (3 m/niv) c",          // 7
        "Percepción I c",                    // 8
        "",                                  // 9
        "Escucha lejana (1600 m/niv) c",     // 10
        "Percepción III c",                  // 11
        "Sentir las presencias (30 m R) c",  // 12
        "",                                  // 13
        "Percepción V c",                    // 14
        "Gusto revelador c",                 // 15
        "",                                  // 16
        "Percepción lejana (1600 m/niv) c",  // 17
        "Sentir lo oculto (30 m R) c",       // 18
        "",                                  // 19
        "Percepción verdadera *",            // 20
        "Sentidos verdaderos c *",           // 25
        "",                                  // 30
        "Percepción absoluta *",             // 50
    }},
    {126, { // Visiones mentales
        "Visión de un rostro c",                // 1
        "Leer las emociones (3 m R) c",         // 2
        "Visión de un lugar conocido c",        // 3
        "",                                     // 4
        "Leer los pensamientos (3 m R) c",      // 5
        "Visión de un objeto c",                // 6
        "Buscar a una persona (1600 m/niv) c",  // 7
        "",                                     // 8
        "Visión de un sueño (3 m R) c",         // 9
        "Visión de un lugar lejano c",          // 10
        "",                                     // 11
        "Leer la memoria (3 m R) c",            // 12
        "Visión compartida (30 m R) c",         // 13
        "Visión de la intención (3 m R) c",     // 14
        "",                                     // 15
        "Visión de la mente oculta c",          // 16
        "Visión de muchas mentes (30 m R) c",   // 17
        "",                                     // 18
        "Recorrer los sueños c",                // 19
        "Visiones mentales verdaderas *",       // 20
        "",                                     // 25
        "Visión del alma c *",                  // 30
        "Señor de las visiones *",              // 50
    }},
    {127, { // Percepción a través de los demás
        "Ver por otros ojos (3 m R) c",           // 1
        "Oír por otros oídos (3 m R) c",          // 2
        "Ver por otros ojos (30 m R) c",          // 3
        "",                                       // 4
        "Sentir por otro cuerpo (3 m R) c",       // 5
        "Ojos del animal (300 m R) c",            // 6
        "",                                       // 7
        "Ver por otros ojos (300 m R) c",         // 8
        "Oír por otros oídos (300 m R) c",        // 9
        "Sentidos ajenos I c",                    // 10
        "",                                       // 11
        "Ver por otros ojos (1600 m/niv) c",      // 12
        "Sentidos ajenos III c",                  // 13
        "",                                       // 14
        "Sentidos del pájaro (1600 m/niv) c",     // 15
        "Sentidos ajenos V c",                    // 16
        "",                                       // 17
        "Ver por muchos ojos (30 m R) c",         // 18
        "Percepción ajena lejana (16 km/niv) c",  // 19
        "Percepción a través de los demás *",     // 20
        "",                                       // 25
        "Todos los ojos c *",                     // 30
        "Mil ojos *",                             // 50
    }},
    {128, { // Visiones del pasado
        "Visión de la última hora c",            // 1
        "Eco de un lugar (1 día/niv) c",         // 2
        "Historia de un objeto (1 día/niv) c",   // 3
        "",                                      // 4
        "Visión del pasado (1 semana/niv) c",    // 5
        "Rastro de la muerte c",                 // 6
        "",                                      // 7
        "Historia de un objeto (1 año/niv) c",   // 8
        "Visión del pasado (1 mes/niv) c",       // 9
        "",                                      // 10
        "Voz de los muertos c *",                // 11
        "Visión del pasado (1 año/niv) c",       // 12
        "",                                      // 13
        "Historia de un lugar (10 años/niv) c",  // 14
        "Vidas anteriores c",                    // 15
        "Visión del pasado (10 años/niv) c",     // 16
        "",                                      // 17
        "Historia de un linaje c",               // 18
        "Visión del pasado (100 años/niv) c",    // 19
        "Visiones del pasado verdaderas *",      // 20
        "",                                      // 25
        "Memoria del mundo c *",                 // 30
        "Visión de todos los tiempos *",         // 50
    }},
    {129, { // Visiones del futuro
        "Presentimiento s",                  // 1
        "Anticipar (1 asalto) c",            // 2
        "Augurio I c",                       // 3
        "",                                  // 4
        "Anticipar (1 min) c",               // 5
        "Augurio III c",                     // 6
        "Sueño profético",                   // 7
        "",                                  // 8
        "Anticipar (1 hora) c",              // 9
        "Augurio V c",                       // 10
        "",                                  // 11
        "Visión del futuro (1 día) c",       // 12
        "Presagio *",                        // 13
        "",                                  // 14
        "Visión del futuro (1 semana) c",    // 15
        "Destino de otro c",                 // 16
        "",                                  // 17
        "Visión del futuro (1 mes) c",       // 18
        "Profecía *",                        // 19
        "Visiones del futuro verdaderas *",  // 20
        "Visión del futuro (1 año) c *",     // 25
        "",                                  // 30
        "Conocer el destino *",              // 50
    }},
    {130, { // Destrucción del alma
        "Dolor del alma (30 m R)",           // 1
        "Temblor del alma (30 m R)",         // 2
        "Herida del alma I (30 m R)",        // 3
        "",                                  // 4
        "Desgarrar el alma I (30 m R)",      // 5
        "Herida del alma III (30 m R)",      // 6
        "",                                  // 7
        "Desgarrar el alma III (30 m R)",    // 8
        "Herida del alma V (30 m R)",        // 9
        "Alma encadenada (3 m R) *",         // 10
        "",                                  // 11
        "Desgarrar el alma V (30 m R)",      // 12
        "Robar el alma (3 m R) *",           // 13
        "",                                  // 14
        "Quebrar el alma (30 m R) *",        // 15
        "Cautiverio del alma (3 m R) *",     // 16
        "",                                  // 17
        "Desgarrar el alma X (30 m R)",      // 18
        "Alma hueca (30 m R) *",             // 19
        "Destrucción del alma (30 m R) *",   // 20
        "Exilio del alma (3 m R) *",         // 25
        "",                                  // 30
        "Destrucción verdadera del alma *",  // 50
    }},
    {131, { // Destrucción de los fluidos
        "Agriar un líquido (0'5 l/niv)",           // 1
        "Hervir la sangre I (30 m R)",             // 2
        "Corromper el agua (5 l/niv)",             // 3
        "",                                        // 4
        "Hervir la sangre III (30 m R)",           // 5
        "Secar (3 m R)",                           // 6
        "",                                        // 7
        "Sed (30 m R) *",                          // 8
        "Hervir la sangre V (30 m R)",             // 9
        "",                                        // 10
        "Envenenar el agua (100 l/niv)",           // 11
        "Sangre de fuego (30 m R) *",              // 12
        "",                                        // 13
        "Deshidratar (30 m R) *",                  // 14
        "Hervir la sangre X (30 m R)",             // 15
        "",                                        // 16
        "Fluidos podridos (3 m/niv R) *",          // 17
        "Secar el cuerpo (30 m R) *",              // 18
        "Sangre negra (30 m R) *",                 // 19
        "Destrucción de los fluidos *",            // 20
        "Pudrir las aguas (1600 m/niv) *",         // 25
        "",                                        // 30
        "Destrucción verdadera de los fluidos *",  // 50
    }},
    {132, { // Destrucción de los sólidos
        "Grieta (0'5 Kg)",                         // 1
        "Oxidar (1 Kg/niv)",                       // 2
        "Quebrar la madera (5 Kg/niv)",            // 3
        "",                                        // 4
        "Pudrir la madera (10 Kg/niv)",            // 5
        "Romper la piedra (5 Kg/niv)",             // 6
        "Corroer el metal (1 Kg/niv)",             // 7
        "",                                        // 8
        "Estallido (3 m R)",                       // 9
        "Quebrar la piedra (50 Kg/niv)",           // 10
        "Desmoronar un muro (3 m/niv)",            // 11
        "",                                        // 12
        "Fundir el metal (5 Kg/niv) *",            // 13
        "Terremoto menor (3 m/niv R) *",           // 14
        "Polvo (3 m R) *",                         // 15
        "",                                        // 16
        "Ruina (30 m/niv) *",                      // 17
        "Disolver (50 Kg/niv) *",                  // 18
        "",                                        // 19
        "Destrucción de los sólidos *",            // 20
        "Terremoto (30 m/niv R) *",                // 25
        "",                                        // 30
        "Destrucción verdadera de los sólidos *",  // 50
    }},
    {133, { // Destrucción de las mentes
        "Ruido en la mente (30 m R)",             // 1
        "Dolor mental (30 m R)",                  // 2
        "Golpe a la mente I (30 m R)",            // 3
        "Confusión (30 m R) c",                   // 4
        "",                                       // 5
        "Golpe a la mente III (30 m R)",          // 6
        "Mente perdida (30 m R) *",               // 7
        "",                                       // 8
        "Golpe a la mente V (30 m R)",            // 9
        "Locura (30 m R) *",                      // 10
        "Borrar la mente (3 m R) *",              // 11
        "",                                       // 12
        "Golpe a la mente X (30 m R)",            // 13
        "Furia ciega (3 m/niv R) c",              // 14
        "",                                       // 15
        "Mente rota (30 m R) *",                  // 16
        "Ola de locura (3 m/niv R) *",            // 17
        "",                                       // 18
        "Idiotez (30 m R) *",                     // 19
        "Destrucción de las mentes *",            // 20
        "Golpe verdadero a la mente (30 m R) *",  // 25
        "",                                       // 30
        "Destrucción verdadera de las mentes *",  // 50
    }},
    {134, { // Destrucción de la carne
        "Llaga (30 m R)",                       // 1
        "Herida I (30 m R)",                    // 2
        "Pudrir la carne I (30 m R)",           // 3
        "Fiebre (30 m R) *",                    // 4
        "",                                     // 5
        "Herida III (30 m R)",                  // 6
        "Pudrir la carne III (30 m R)",         // 7
        "Marchitar un miembro (3 m R) *",       // 8
        "",                                     // 9
        "Herida V (30 m R)",                    // 10
        "Peste (3 m R) *",                      // 11
        "Pudrir la carne V (30 m R)",           // 12
        "",                                     // 13
        "Secar la carne (30 m R) *",            // 14
        "Herida X (30 m R)",                    // 15
        "",                                     // 16
        "Plaga (3 m/niv R) *",                  // 17
        "Muerte de la carne (3 m R) *",         // 18
        "",                                     // 19
        "Destrucción de la carne *",            // 20
        "Herida verdadera (30 m R) *",          // 25
        "",                                     // 30
        "Destrucción verdadera de la carne *",  // 50
    }},
    {135, { // Destrucción de los gases
        "Aire viciado (3 m R)",                  // 1
        "Hedor (3 m R)",                         // 2
        "Nube de polvo (3 m R)",                 // 3
        "",                                      // 4
        "Aire pesado (3 m/niv R)",               // 5
        "Nube nauseabunda (3 m R) c",            // 6
        "Apagar el fuego (3 m/niv)",             // 7
        "",                                      // 8
        "Aire muerto (3 m R) *",                 // 9
        "Nube de veneno (3 m R) c",              // 10
        "Asfixia (30 m R)",                      // 11
        "",                                      // 12
        "Vacío (3 m R) *",                       // 13
        "Nube de muerte (3 m/niv R) c",          // 14
        "",                                      // 15
        "Asfixia múltiple (3 m/niv R)",          // 16
        "Niebla corrosiva (3 m/niv R) c",        // 17
        "",                                      // 18
        "Aliento robado (30 m R) *",             // 19
        "Destrucción de los gases *",            // 20
        "Tormenta de veneno (30 m/niv R) *",     // 25
        "Aire sin vida (30 m/niv R) *",          // 30
        "Destrucción verdadera de los gases *",  // 50
    }},
    {136, { // Artes de la confusión
        "Distraer (3 m R) c",              // 1
        "Falso sonido (30 m R)",           // 2
        "Desorientar (30 m R) c",          // 3
        "Confusión I (30 m R) c",          // 4
        "",                                // 5
        "Olvido breve (30 m R)",           // 6
        "Confusión III (30 m R) c",        // 7
        "Camino perdido (3 m/niv R)",      // 8
        "",                                // 9
        "Confusión V (30 m R) c",          // 10
        "Imagen doble s",                  // 11
        "Laberinto (3 m/niv R) c",         // 12
        "",                                // 13
        "Confusión X (30 m R) c",          // 14
        "Espejismo (30 m R) c",            // 15
        "",                                // 16
        "Caos (3 m/niv R) c",              // 17
        "Desconcierto masivo (30 m R) c",  // 18
        "",                                // 19
        "Maestría de la confusión *",      // 20
        "Confusión verdadera (30 m R) *",  // 25
        "",                                // 30
        "Señor del desconcierto *",        // 50
    }},
    {137, { // Ocultación de los místicos
        "Sombras s",                             // 1
        "Silencio (3 m R) c",                    // 2
        "Ocultar el rastro s",                   // 3
        "Camuflaje s",                           // 4
        "",                                      // 5
        "Invisibilidad (3 m R)",                 // 6
        "Ocultar el aura s",                     // 7
        "",                                      // 8
        "Rostro olvidado s",                     // 9
        "Invisibilidad (3 m/niv R)",             // 10
        "Ocultación de la mente s",              // 11
        "",                                      // 12
        "Pasar inadvertido s *",                 // 13
        "Ocultar un objeto (5 Kg/niv)",          // 14
        "",                                      // 15
        "Invisibilidad verdadera s *",           // 16
        "Ocultar un lugar (3 m/niv) *",          // 17
        "",                                      // 18
        "Sombra viviente s *",                   // 19
        "Maestría de la ocultación *",           // 20
        "Desaparecer s *",                       // 25
        "Ocultación de un grupo (3 m/niv R) *",  // 30
        "Ocultación absoluta s *",               // 50
    }},
    {138, { // Cambio Místico
        "Cambiar el color del pelo s",     // 1
        "Cambiar el rostro s",             // 2
        "Cambiar la voz s",                // 3
        "",                                // 4
        "Cambiar la estatura (10%) s",     // 5
        "Cambiar a otro (3 m R) *",        // 6
        "Forma menor I s",                 // 7
        "",                                // 8
        "Cambiar la estatura (25%) s",     // 9
        "Forma menor III s",               // 10
        "",                                // 11
        "Forma de un animal s *",          // 12
        "Cambiar a otro (30 m R) *",       // 13
        "Forma de otra raza s *",          // 14
        "",                                // 15
        "Forma mayor s *",                 // 16
        "Cambio de muchos (3 m/niv R) *",  // 17
        "",                                // 18
        "Forma de un monstruo s *",        // 19
        "Maestría del cambio *",           // 20
        "Cambio verdadero s *",            // 25
        "",                                // 30
        "Mil formas s *",                  // 50
    }},
    {139, { // Alteración de los líquidos
        "Limpiar el agua (5 l/niv)",             // 1
        "Calentar un líquido (5 l/niv)",         // 2
        "Enfriar un líquido (5 l/niv)",          // 3
        "",                                      // 4
        "Cambiar el sabor (1 l/niv)",            // 5
        "Congelar un líquido (5 l/niv)",         // 6
        "Espesar el agua (3 m R)",               // 7
        "",                                      // 8
        "Caminar sobre el agua s",               // 9
        "Cambiar el color (10 l/niv)",           // 10
        "Agua en vino (1 l/niv)",                // 11
        "",                                      // 12
        "Respirar el agua s *",                  // 13
        "Separar las aguas (3 m/niv) c",         // 14
        "",                                      // 15
        "Líquido en sólido (10 l/niv) *",        // 16
        "Corriente dominada (30 m/niv) c",       // 17
        "",                                      // 18
        "Transmutar un líquido (10 l/niv) *",    // 19
        "Maestría de los líquidos *",            // 20
        "Alterar un lago (1600 m/niv) c",        // 25
        "Maestría verdadera de los líquidos *",  // 30
        "Señor de las aguas *",                  // 50
    }},
    {140, { // Alteración de los sólidos
        "Ablandar la madera (1 Kg/niv)",      // 1
        "Ablandar la piedra (0'5 Kg/niv)",    // 2
        "Endurecer la madera (5 Kg/niv)",     // 3
        "",                                   // 4
        "Moldear la arcilla (10 Kg/niv)",     // 5
        "Ablandar el metal (0'5 Kg/niv)",     // 6
        "Alisar la piedra (3 m/niv)",         // 7
        "",                                   // 8
        "Moldear la piedra (5 Kg/niv) c",     // 9
        "Endurecer el metal (5 Kg/niv)",      // 10
        "Pasar por la piedra s",              // 11
        "",                                   // 12
        "Moldear el metal (5 Kg/niv) c",      // 13
        "Piedra en barro (3 m/niv) *",        // 14
        "",                                   // 15
        "Madera en piedra (10 Kg/niv) *",     // 16
        "Transmutar un sólido (5 Kg/niv) *",  // 17
        "",                                   // 18
        "Muro alterado (3 m/niv) *",          // 19
        "Maestría de los sólidos *",          // 20
        "Alterar una montaña (30 m/niv) c",   // 25
        "",                                   // 30
        "Señor de la piedra *",               // 50
    }},
    {141, { // Alteración de los gases
        "Aire fresco (3 m R)",               // 1
        "Brisa (3 m R) c",                   // 2
        "Niebla (3 m/niv R) c",              // 3
        "",                                  // 4
        "Perfume (3 m R)",                   // 5
        "Aire quieto (3 m/niv R) c",         // 6
        "Disipar la niebla (30 m/niv)",      // 7
        "",                                  // 8
        "Aire respirable (3 m R) s",         // 9
        "Ráfaga (30 m R)",                   // 10
        "Gas en agua (3 m R) *",             // 11
        "",                                  // 12
        "Niebla espesa (30 m/niv R) c",      // 13
        "Forma gaseosa s *",                 // 14
        "",                                  // 15
        "Viento dominado (300 m/niv) c",     // 16
        "Aire sólido (3 m R) c",             // 17
        "",                                  // 18
        "Transmutar un gas (3 m/niv) *",     // 19
        "Maestría de los gases *",           // 20
        "",                                  // 25
        "Forma de la niebla verdadera s *",  // 30
        "Señor de los vientos *",            // 50
    }},
    {142, { // Arte de la voz
        "Voz potente (30 m R)",           // 1
        "Voz tranquilizadora (3 m R) c",  // 2
        "Voz de mando (3 m R) c",         // 3
        "",                               // 4
        "Voz persuasiva (3 m R) c",       // 5
        "Voz proyectada (300 m) c",       // 6
        "Voz de aliento (3 m/niv R) c",   // 7
        "",                               // 8
        "Voz del miedo (30 m R) c",       // 9
        "Voz de la verdad (3 m R) c",     // 10
        "Voz de mando (30 m R) c",        // 11
        "",                               // 12
        "Voz de la calma (3 m/niv R) c",  // 13
        "Voz que aturde (30 m R)",        // 14
        "",                               // 15
        "Voz de los astros (30 m R) c",   // 16
        "Voz de mando (3 m/niv R) c",     // 17
        "Voz que hiere (30 m R)",         // 18
        "",                               // 19
        "Maestría de la voz *",           // 20
        "Voz verdadera c *",              // 25
        "Voz del trueno (30 m/niv R) *",  // 30
        "Voz del firmamento *",           // 50
    }},
    {143, { // Visión sagrada
        "Ver el bien y el mal (3 m R) c",    // 1
        "Ver la magia (3 m R) c",            // 2
        "Ver a los no muertos (30 m R) c",   // 3
        "",                                  // 4
        "Visión del sacrilegio (30 m R) c",  // 5
        "Ver la maldición (3 m R) c",        // 6
        "Visión de los signos c",            // 7
        "",                                  // 8
        "Ver lo sagrado (300 m R) c",        // 9
        "Visión del alma (3 m R) c",         // 10
        "Visión sagrada I c",                // 11
        "",                                  // 12
        "Visión de los dioses c *",          // 13
        "Visión sagrada III c",              // 14
        "",                                  // 15
        "Ver lo profano (1600 m/niv) c",     // 16
        "Visión sagrada V c",                // 17
        "Visión del destino sagrado c",      // 18
        "",                                  // 19
        "Visión sagrada verdadera *",        // 20
        "",                                  // 25
        "Ojos del cielo c *",                // 30
        "Visión divina *",                   // 50
    }},
    {144, { // Voz lejana
        "Susurro lejano (30 m) c",                // 1
        "Llamar a un conocido (300 m) c",         // 2
        "Mensaje (1600 m/niv)",                   // 3
        "",                                       // 4
        "Conversación (1600 m/niv) c",            // 5
        "Susurro lejano (300 m) c",               // 6
        "Voz del viento (16 km/niv)",             // 7
        "",                                       // 8
        "Conversación (16 km/niv) c",             // 9
        "Mensaje a muchos (1600 m/niv)",          // 10
        "",                                       // 11
        "Voz lejana I c",                         // 12
        "Conversación múltiple (16 km/niv) c",    // 13
        "Voz lejana III c",                       // 14
        "",                                       // 15
        "Mensaje de las estrellas (160 km/niv)",  // 16
        "Voz lejana V c",                         // 17
        "",                                       // 18
        "Voz a través de los mundos c",           // 19
        "Maestría de la voz lejana *",            // 20
        "Conversación sin límite c *",            // 25
        "",                                       // 30
        "Voz de los cielos *",                    // 50
    }},
    {145, { // Percepción de las estrellas
        "Leer las estrellas c",                // 1
        "Hora por las estrellas",              // 2
        "Orientación estelar s",               // 3
        "Carta astral c",                      // 4
        "",                                    // 5
        "Conocer el signo (3 m R) c",          // 6
        "Influjo de los astros (1 día) c",     // 7
        "",                                    // 8
        "Augurio estelar I c",                 // 9
        "Conjunción favorable *",              // 10
        "Influjo de los astros (1 semana) c",  // 11
        "",                                    // 12
        "Augurio estelar III c",               // 13
        "Sentir el cometa c",                  // 14
        "Influjo de los astros (1 mes) c",     // 15
        "",                                    // 16
        "Augurio estelar V c",                 // 17
        "Destino escrito c *",                 // 18
        "Influjo de los astros (1 año) c",     // 19
        "Percepción de las estrellas *",       // 20
        "",                                    // 25
        "Mapa de los cielos c *",              // 30
        "Voluntad de las estrellas *",         // 50
    }},
    {146, { // Puente del tiempo
        "Sentir el tiempo s",                           // 1
        "Retrasar (3 m R) c",                           // 2
        "Rapidez I s",                                  // 3
        "",                                             // 4
        "Retrasar (30 m R) c",                          // 5
        "Rapidez III s",                                // 6
        "Conservar (1 día/niv)",                        // 7
        "",                                             // 8
        "Detener un objeto en el tiempo (5 Kg/niv) *",  // 9
        "Rapidez V s",                                  // 10
        "Ralentizar a muchos (3 m/niv R) c",            // 11
        "",                                             // 12
        "Paso del tiempo (10x) *",                      // 13
        "Detener el tiempo (1 asalto) *",               // 14
        "",                                             // 15
        "Volver atrás (1 asalto) *",                    // 16
        "Paso del tiempo (100x) *",                     // 17
        "Detener el tiempo (3 asaltos) *",              // 18
        "",                                             // 19
        "Puente del tiempo *",                          // 20
        "Volver atrás (1 min) *",                       // 25
        "Detener el tiempo (1 min/niv) *",              // 30
        "Señor del tiempo *",                           // 50
    }},
    {147, { // Luces de las estrellas
        "Luz estelar (3 m R)",              // 1
        "Chispa de estrella (30 m R)",      // 2
        "Destello (3 m R)",                 // 3
        "Luz de luna (3 m/niv R)",          // 4
        "",                                 // 5
        "Rayo estelar (30 m R)",            // 6
        "Luz guía (300 m)",                 // 7
        "",                                 // 8
        "Dardo de estrella (30 m R)",       // 9
        "Globo de luz (3 m R) c",           // 10
        "Rayo de luna (30 m R)",            // 11
        "",                                 // 12
        "Lluvia de estrellas (3 m R)",      // 13
        "Luz cegadora (3 m/niv R)",         // 14
        "Rayo estelar (100 m R)",           // 15
        "",                                 // 16
        "Estrella fugaz (30 m R) *",        // 17
        "Luz eterna *",                     // 18
        "Lluvia de estrellas (10 m R)",     // 19
        "Luces de las estrellas *",         // 20
        "",                                 // 25
        "Caída de la estrella (30 m R) *",  // 30
        "Nova *",                           // 50
    }},
    {148, { // Evasiones
        "Esquiva I s",                   // 1
        "Apartarse s",                   // 2
        "Esquiva III s",                 // 3
        "Evasión de proyectiles I s",    // 4
        "",                              // 5
        "Esquiva V s",                   // 6
        "Evasión de proyectiles III s",  // 7
        "Salto atrás (3 m) s",           // 8
        "",                              // 9
        "Esquiva X s",                   // 10
        "Evasión de proyectiles V s",    // 11
        "Evasión de hechizos I s",       // 12
        "",                              // 13
        "Esquiva XV s",                  // 14
        "Evasión de hechizos III s",     // 15
        "",                              // 16
        "Esquiva XX s",                  // 17
        "Evasión de proyectiles X s",    // 18
        "Evasión de hechizos V s",       // 19
        "Maestría de la evasión s *",    // 20
        "",                              // 25
        "Evasión verdadera s *",         // 30
        "Intocable s *",                 // 50
    }},
    {149, { // Sentidos de los monjes
        "Ver en la penumbra s",               // 1
        "Oído atento s",                      // 2
        "Sentir el peligro (3 m R) s",        // 3
        "",                                   // 4
        "Percibir lo invisible s",            // 5
        "Sentir el peligro (30 m R) s",       // 6
        "Oído de la noche s",                 // 7
        "",                                   // 8
        "Ver en la oscuridad total s",        // 9
        "Sentir la intención (3 m R) s",      // 10
        "",                                   // 11
        "Sentido del combate s",              // 12
        "Sentir el peligro (300 m R) s",      // 13
        "Sentidos unidos s",                  // 14
        "",                                   // 15
        "Ver sin ojos s",                     // 16
        "Percepción interior s *",            // 17
        "Sentidos agudos s",                  // 18
        "",                                   // 19
        "Sentidos del maestro s *",           // 20
        "Percepción total s *",               // 25
        "",                                   // 30
        "Sentidos verdaderos del monje s *",  // 50
    }},
    {150, { // Bridas corporales
        "Contener el dolor s",         // 1
        "Respiración lenta s",         // 2
        "Contener el frío s",          // 3
        "Contener el calor s",         // 4
        "",                            // 5
        "Ayuno s",                     // 6
        "Sueño ligero s",              // 7
        "",                            // 8
        "Contener la hemorragia s",    // 9
        "Latido lento s",              // 10
        "Contener el veneno s",        // 11
        "",                            // 12
        "Resistir la fatiga s",        // 13
        "Trance de muerte s *",        // 14
        "",                            // 15
        "Cuerpo dormido s",            // 16
        "Contener la enfermedad s *",  // 17
        "",                            // 18
        "Dominio del dolor s *",       // 19
        "Maestría del cuerpo s *",     // 20
        "Cuerpo sin límites s *",      // 25
        "",                            // 30
        "Cuerpo perfecto s *",         // 50
    }},
    {151, { // Renovación corporal
        "Sanar (1-10) s",             // 1
        "Detener la sangre s",        // 2
        "Sanar (2-20) s",             // 3
        "Aliviar el aturdimiento s",  // 4
        "",                           // 5
        "Sanar (3-30) s",             // 6
        "Soldar un hueso s",          // 7
        "",                           // 8
        "Sanar (5-50) s",             // 9
        "Reparar un músculo s",       // 10
        "Limpiar el veneno s",        // 11
        "",                           // 12
        "Sanar (10-100) s",           // 13
        "Regenerar s *",              // 14
        "",                           // 15
        "Reparar un órgano s",        // 16
        "Renovación I s",             // 17
        "",                           // 18
        "Renovación III s",           // 19
        "Renovación verdadera s *",   // 20
        "Regenerar un miembro s *",   // 25
        "Cuerpo renacido s *",        // 30
        "Juventud eterna s *",        // 50
    }},
    {152, { // Puente de los monjes
        "Salto (3 m) s",                // 1
        "Caída lenta s",                // 2
        "Salto (10 m) s",               // 3
        "Correr por los muros s",       // 4
        "",                             // 5
        "Caminar sobre el agua s",      // 6
        "Salto (30 m) s",               // 7
        "",                             // 8
        "Pasos sin huella s",           // 9
        "Correr por el aire s",         // 10
        "Salto (100 m) s",              // 11
        "",                             // 12
        "Puente (30 m/niv) s",          // 13
        "Paso lejano (30 m) s",         // 14
        "",                             // 15
        "Paso lejano (300 m) s",        // 16
        "Vuelo s",                      // 17
        "",                             // 18
        "Paso lejano (1600 m/niv) s",   // 19
        "Puente del maestro s *",       // 20
        "Paso lejano (16 km/niv) s *",  // 25
        "",                             // 30
        "Puente a los mundos s *",      // 50
    }},
    {153, { // Artes de los movimientos
        "Paso silencioso s",                   // 1
        "Caminar sin huellas s",               // 2
        "Paso firme s",                        // 3
        "Trepar s",                            // 4
        "",                                    // 5
        "Nadar s",                             // 6
        "Paso por la maleza s",                // 7
        "",                                    // 8
        "Marcha larga (10 Km/niv) s",          // 9
        "Paso por la nieve s",                 // 10
        "Paso por el pantano s",               // 11
        "",                                    // 12
        "Marcha veloz (2x) s",                 // 13
        "Paso por el bosque s",                // 14
        "Caminar sobre el agua s",             // 15
        "",                                    // 16
        "Marcha veloz (3x) s",                 // 17
        "Sin huella para el grupo (3 m R) *",  // 18
        "",                                    // 19
        "Maestría de los movimientos s *",     // 20
        "Paso de las hojas s *",               // 25
        "Marcha veloz (5x) s *",               // 30
        "Caminante eterno s *",                // 50
    }},
    {154, { // Murallas interiores
        "Resistencia al frío s",               // 1
        "Resistencia al calor s",              // 2
        "Resistir el hambre s",                // 3
        "Resistir el sueño s",                 // 4
        "",                                    // 5
        "Resistir la sed s",                   // 6
        "Resistir la fatiga s",                // 7
        "",                                    // 8
        "Resistir la enfermedad s",            // 9
        "Resistir el veneno s",                // 10
        "",                                    // 11
        "Resistir el miedo s",                 // 12
        "Muralla interior I s",                // 13
        "Resistir los elementos s *",          // 14
        "",                                    // 15
        "Muralla interior III s",              // 16
        "Resistir la magia s *",               // 17
        "",                                    // 18
        "Muralla interior V s",                // 19
        "Murallas interiores verdaderas s *",  // 20
        "Fortaleza del bosque s *",            // 25
        "Muralla inquebrantable s *",          // 30
        "Ciudadela del alma s *",              // 50
    }},
    {155, { // Arte de la naturaleza
        "Encontrar comida s",                    // 1
        "Encontrar agua (300 m/niv) s",          // 2
        "Encender fuego s",                      // 3
        "Refugio s",                             // 4
        "",                                      // 5
        "Anunciar el tiempo (1 día)",            // 6
        "Hierbas del camino (30 m/niv)",         // 7
        "",                                      // 8
        "Hablar con los animales c",             // 9
        "Camuflaje del bosque s",                // 10
        "",                                      // 11
        "Anunciar el tiempo (1 semana)",         // 12
        "Sentir la naturaleza (300 m/niv) c",    // 13
        "Amigo del bosque",                      // 14
        "",                                      // 15
        "Refugio seguro (3 m R) *",              // 16
        "Llamar a los animales (1600 m/niv) c",  // 17
        "",                                      // 18
        "Voz del bosque c",                      // 19
        "Arte de la naturaleza *",               // 20
        "Uno con el bosque s *",                 // 25
        "Sentir la naturaleza (16 km/niv) c",    // 30
        "Hijo de la tierra s *",                 // 50
    }},
    {156, { // Maestría de los caminos
        "Orientación s",                      // 1
        "Seguir el rastro c",                 // 2
        "Encontrar el camino s",              // 3
        "Rastro viejo (1 día/niv) c",         // 4
        "",                                   // 5
        "Atajo s",                            // 6
        "Borrar el rastro (3 m R)",           // 7
        "",                                   // 8
        "Rastro oculto c",                    // 9
        "Camino seguro (1600 m/niv)",         // 10
        "Falso rastro",                       // 11
        "",                                   // 12
        "Rastro antiguo (1 semana/niv) c",    // 13
        "Senda escondida (3 m/niv)",          // 14
        "",                                   // 15
        "Camino más corto *",                 // 16
        "Encontrar un lugar (1600 m/niv) c",  // 17
        "",                                   // 18
        "Rastro en la roca c",                // 19
        "Maestría de los caminos *",          // 20
        "Rastro de cualquier ser c *",        // 25
        "Señor de las sendas *",              // 30
        "Todos los caminos *",                // 50
    }},
    {157, { // Formas de la naturaleza
        "Huella falsa s",                    // 1
        "Olor del bosque s",                 // 2
        "Forma de la hoja s",                // 3
        "Piel de corteza s",                 // 4
        "",                                  // 5
        "Forma del lobo s *",                // 6
        "Garras s",                          // 7
        "",                                  // 8
        "Forma del oso s *",                 // 9
        "Ojos del halcón s",                 // 10
        "Forma del árbol s *",               // 11
        "",                                  // 12
        "Forma del halcón s *",              // 13
        "Forma de la roca s *",              // 14
        "",                                  // 15
        "Forma de la bestia mayor s *",      // 16
        "Forma de la niebla s *",            // 17
        "",                                  // 18
        "Forma de la serpiente s *",         // 19
        "Maestría de las formas s *",        // 20
        "Forma verdadera de la bestia s *",  // 25
        "",                                  // 30
        "Todas las formas s *",              // 50
    }},
    {158, { // Canciones de control
        "Canción de calma (3 m/niv R) c",  // 1
        "Canción de sueño I c",            // 2
        "Canción de atención c",           // 3
        "Canción del valor c",             // 4
        "",                                // 5
        "Canción de sueño III c",          // 6
        "Canción del miedo c",             // 7
        "",                                // 8
        "Canción de la quietud c",         // 9
        "Canción de sueño V c",            // 10
        "Canción del olvido c",            // 11
        "",                                // 12
        "Canción de la obediencia c",      // 13
        "Canción de la danza c",           // 14
        "",                                // 15
        "Canción de la furia c",           // 16
        "Canción de sueño X c",            // 17
        "",                                // 18
        "Canción del encanto c",           // 19
        "Maestría de las canciones *",     // 20
        "Canción del dominio c *",         // 25
        "Canción de los mil oyentes c *",  // 30
        "Canción verdadera *",             // 50
    }},
    {159, { // Control de los sonidos
        "Silencio (3 m R) c",                 // 1
        "Amortiguar (3 m R) c",               // 2
        "Imitar un sonido",                   // 3
        "Ampliar el sonido (3 m R) c",        // 4
        "",                                   // 5
        "Silencio (30 m R) c",                // 6
        "Sonido fantasma (30 m R)",           // 7
        "",                                   // 8
        "Imitar una voz",                     // 9
        "Burbuja de silencio (3 m/niv R) c",  // 10
        "Estruendo (3 m R)",                  // 11
        "",                                   // 12
        "Silencio (3 m/niv R) c",             // 13
        "Sonido que aturde (30 m R)",         // 14
        "",                                   // 15
        "Zona de silencio (30 m/niv R) c",    // 16
        "Eco sin fin (3 m R) c",              // 17
        "",                                   // 18
        "Grito que rompe (3 m R)",            // 19
        "Maestría de los sonidos *",          // 20
        "Silencio verdadero c *",             // 25
        "Trueno (30 m R) *",                  // 30
        "Señor de los sonidos *",             // 50
    }},
    {160, { // Proyección de los sonidos
        "Lanzar la voz (30 m) c",                // 1
        "Ventriloquía (30 m R) c",               // 2
        "Sonido lejano (100 m) c",               // 3
        "Escuchar lejos (30 m) c",               // 4
        "",                                      // 5
        "Lanzar la voz (300 m) c",               // 6
        "Sonido cortante (30 m R)",              // 7
        "",                                      // 8
        "Escuchar lejos (300 m) c",              // 9
        "Golpe de sonido (30 m R)",              // 10
        "",                                      // 11
        "Lanzar la voz (1600 m/niv) c",          // 12
        "Onda sonora (3 m/niv R)",               // 13
        "Escuchar lejos (1600 m/niv) c",         // 14
        "",                                      // 15
        "Rayo de sonido (30 m R)",               // 16
        "Lanzar la voz (16 km/niv) c",           // 17
        "",                                      // 18
        "Explosión sonora (3 m R)",              // 19
        "Maestría de la proyección *",           // 20
        "Rayo de sonido verdadero (100 m R) *",  // 25
        "",                                      // 30
        "Voz del mundo c *",                     // 50
    }},
    {161, { // Conocimientos
        "Saber de los pueblos",                // 1
        "Conocer una leyenda c",               // 2
        "Saber de las lenguas c",              // 3
        "",                                    // 4
        "Conocer la historia de un lugar c",   // 5
        "Saber de los monstruos c",            // 6
        "Saber de las armas c",                // 7
        "",                                    // 8
        "Conocer la historia de un objeto c",  // 9
        "Saber de los hechizos c",             // 10
        "",                                    // 11
        "Saber de los linajes c",              // 12
        "Conocer una leyenda perdida c",       // 13
        "Saber de los reinos c",               // 14
        "",                                    // 15
        "Saber de los dioses c",               // 16
        "Conocimiento I c",                    // 17
        "",                                    // 18
        "Conocimiento III c",                  // 19
        "Conocimiento V c",                    // 20
        "Memoria de los bardos *",             // 25
        "Conocimiento verdadero *",            // 30
        "Todo el saber *",                     // 50
    }},
    {162, { // Conocimiento de los objetos
        "Valorar un objeto c",                      // 1
        "Conocer el material c",                    // 2
        "Detectar la magia (3 m R) c",              // 3
        "Conocer el origen c",                      // 4
        "",                                         // 5
        "Conocer la antigüedad c",                  // 6
        "Analizar la magia I c",                    // 7
        "",                                         // 8
        "Conocer el uso c",                         // 9
        "Analizar la magia III c",                  // 10
        "Conocer el creador c",                     // 11
        "",                                         // 12
        "Detectar maldición (3 m R) c",             // 13
        "Analizar la magia V c",                    // 14
        "",                                         // 15
        "Conocer la historia del objeto c",         // 16
        "Conocer el poder c *",                     // 17
        "",                                         // 18
        "Conocer las cargas c",                     // 19
        "Maestría de los objetos *",                // 20
        "",                                         // 25
        "Conocimiento verdadero de los objetos *",  // 30
        "Conocimiento absoluto *",                  // 50
    }},
    {163, { // Guerrero sagrado
        "Bendición del arma (3 m R)",   // 1
        "Fuerza sagrada I s",           // 2
        "Valor s",                      // 3
        "Escudo de fe s",               // 4
        "",                             // 5
        "Fuerza sagrada III s",         // 6
        "Golpe sagrado I s",            // 7
        "",                             // 8
        "Arma sagrada (3 m R) *",       // 9
        "Golpe sagrado III s",          // 10
        "Fuerza sagrada V s",           // 11
        "",                             // 12
        "Aura de valor (3 m R) c",      // 13
        "Golpe sagrado V s",            // 14
        "",                             // 15
        "Arma de luz *",                // 16
        "Furia sagrada s",              // 17
        "",                             // 18
        "Guardián sagrado s *",         // 19
        "Guerrero sagrado s *",         // 20
        "Golpe sagrado verdadero s *",  // 25
        "Campeón de la fe s *",         // 30
        "Avatar sagrado s *",           // 50
    }},
    {164, { // Rompedor de hechizos
        "Detectar la magia (3 m R) c",             // 1
        "Resistir la magia I s",                   // 2
        "Anular un hechizo menor (3 m R)",         // 3
        "",                                        // 4
        "Resistir la magia III s",                 // 5
        "Romper un hechizo I (3 m R)",             // 6
        "",                                        // 7
        "Resistir la magia V s",                   // 8
        "Romper un hechizo III (3 m R)",           // 9
        "Arma antimagia (3 m R) *",                // 10
        "",                                        // 11
        "Romper un hechizo V (3 m R)",             // 12
        "Escudo contra hechizos s",                // 13
        "Anular la magia (3 m R) c *",             // 14
        "",                                        // 15
        "Romper un hechizo X (3 m R)",             // 16
        "Devolver un hechizo s *",                 // 17
        "",                                        // 18
        "Zona sin magia (3 m/niv R) c",            // 19
        "Rompedor de hechizos *",                  // 20
        "Romper un hechizo verdadero (30 m R) *",  // 25
        "Devolver todos los hechizos s *",         // 30
        "Fin de la magia (30 m R) *",              // 50
    }},
    {165, { // Mano de purificación
        "Purificar la comida",                   // 1
        "Purificar el agua",                     // 2
        "Curar una enfermedad menor (3 m R)",    // 3
        "Limpiar un veneno menor (3 m R)",       // 4
        "",                                      // 5
        "Purificar una herida (3 m R)",          // 6
        "Expulsar el miedo (3 m R)",             // 7
        "",                                      // 8
        "Curar una enfermedad (3 m R)",          // 9
        "Limpiar un veneno (3 m R)",             // 10
        "Purificar un lugar (3 m/niv)",          // 11
        "",                                      // 12
        "Levantar una maldición (3 m R) *",      // 13
        "Curar la posesión (3 m R) *",           // 14
        "",                                      // 15
        "Curar una enfermedad mayor (3 m R) *",  // 16
        "Limpiar todo veneno (3 m R) *",         // 17
        "",                                      // 18
        "Purificar el alma (3 m R) *",           // 19
        "Mano de la pureza *",                   // 20
        "Purificación verdadera (3 m/niv R) *",  // 25
        "Santificar un lugar (30 m/niv) *",      // 30
        "Purificación absoluta *",               // 50
    }},
    {166, { // Mano de la curación
        "Curar (1-10)",                       // 1
        "Detener la sangre (3 m R)",          // 2
        "Curar (2-20)",                       // 3
        "Aliviar el dolor (3 m R)",           // 4
        "",                                   // 5
        "Curar (3-30)",                       // 6
        "Soldar un hueso (3 m R)",            // 7
        "",                                   // 8
        "Curar (5-50)",                       // 9
        "Reparar un músculo (3 m R)",         // 10
        "Curar a muchos (1-10;3 m R)",        // 11
        "",                                   // 12
        "Curar (10-100)",                     // 13
        "Reparar un órgano (3 m R)",          // 14
        "",                                   // 15
        "Regenerar (3 m R) *",                // 16
        "Curar a muchos (5-50;3 m R)",        // 17
        "",                                   // 18
        "Curar todas las heridas (3 m R) *",  // 19
        "Mano de la curación *",              // 20
        "Curación verdadera (3 m R) *",       // 25
        "Retorno a la vida *",                // 30
        "Mano de los dioses *",               // 50
    }},
    {167, { // Comunión
        "Plegaria s",                              // 1
        "Señal divina",                            // 2
        "Comunión I c",                            // 3
        "Meditación sagrada s",                    // 4
        "",                                        // 5
        "Comunión III c",                          // 6
        "Consejo divino c",                        // 7
        "",                                        // 8
        "Comunión V c",                            // 9
        "Visión sagrada c",                        // 10
        "",                                        // 11
        "Preguntar a los dioses (1 pregunta) c",   // 12
        "Intercesión *",                           // 13
        "",                                        // 14
        "Preguntar a los dioses (3 preguntas) c",  // 15
        "Favor divino *",                          // 16
        "",                                        // 17
        "Presencia divina *",                      // 18
        "Comunión verdadera c *",                  // 19
        "Voz de los dioses *",                     // 20
        "Milagro menor *",                         // 25
        "",                                        // 30
        "Milagro *",                               // 50
    }},
    {168, { // Runas de hoja
        "Runa del filo I",                  // 1
        "Runa de la ligereza",              // 2
        "Runa del equilibrio",              // 3
        "Runa del filo III",                // 4
        "Runa del fuego *",                 // 5
        "Runa del hielo *",                 // 6
        "Runa del rayo *",                  // 7
        "Runa del filo V",                  // 8
        "Runa de la sed de sangre *",       // 9
        "Runa del retorno",                 // 10
        "Runa del filo X",                  // 11
        "Runa de la luz *",                 // 12
        "Runa del veneno *",                // 13
        "Runa de la guarda",                // 14
        "Runa del filo XV",                 // 15
        "Runa del alma *",                  // 16
        "Runa del golpe certero",           // 17
        "Runa de la destrucción *",         // 18
        "Runa del filo XX",                 // 19
        "Maestría de las runas de hoja *",  // 20
        "Runa de la muerte *",              // 25
        "Runa verdadera *",                 // 30
        "Hoja de las runas eternas *",      // 50
    }},
    {169, { // Vías de la sangre de la tierra
        "Sentir la sangre de la tierra c",    // 1
        "Localizar una vía (1600 m/niv) c",   // 2
        "Beber de la vía I",                  // 3
        "Seguir la vía s",                    // 4
        "Beber de la vía III",                // 5
        "Nudo de las vías c",                 // 6
        "Escudo de la tierra s",              // 7
        "Beber de la vía V",                  // 8
        "Desviar la vía (3 m/niv) c",         // 9
        "Caminar por la vía (1600 m/niv) s",  // 10
        "Beber de la vía X",                  // 11
        "Marcar una vía *",                   // 12
        "Cerrar un nudo *",                   // 13
        "Oír la tierra c",                    // 14
        "Viaje por las vías (16 km/niv) s",   // 15
        "Abrir un nudo *",                    // 16
        "Sangre de la tierra en el arma *",   // 17
        "Romper una vía *",                   // 18
        "Crear una vía (1600 m/niv) *",       // 19
        "Maestría de las vías *",             // 20
        "Señor de los nudos *",               // 25
        "Viaje verdadero por las vías s *",   // 30
        "Corazón de la tierra *",             // 50
    }},
    {170, { // Maestria de la entidad
        "Sentir una entidad (30 m R) c",     // 1
        "Conocer una entidad c",             // 2
        "Alejar una entidad (3 m R) c",      // 3
        "Atar una entidad I (3 m R) c",      // 4
        "Hablar con una entidad c",          // 5
        "Llamar a una entidad menor *",      // 6
        "Atar una entidad III (3 m R) c",    // 7
        "Escudo contra entidades s",         // 8
        "Expulsar una entidad (3 m R)",      // 9
        "Pacto menor *",                     // 10
        "Atar una entidad V (3 m R) c",      // 11
        "Llamar a una entidad mayor *",      // 12
        "Círculo de guarda (3 m R) *",       // 13
        "Nombre verdadero c",                // 14
        "Atar una entidad X (3 m R) c",      // 15
        "Pacto mayor *",                     // 16
        "Prisión de la entidad *",           // 17
        "Expulsión masiva (3 m/niv R) *",    // 18
        "Llamar a un señor de entidades *",  // 19
        "Maestría de la entidad *",          // 20
        "Atadura verdadera *",               // 25
        "Expulsión verdadera *",             // 30
        "Señor de las entidades *",          // 50
    }},
    {171, { // Maestria de lo etereo
        "Ver lo etéreo c",                 // 1
        "Tocar lo etéreo s",               // 2
        "Paso etéreo (3 m) s",             // 3
        "Arma etérea (3 m R)",             // 4
        "Forma etérea I s",                // 5
        "Paso etéreo (30 m) s",            // 6
        "Escudo etéreo s",                 // 7
        "Forma etérea III s",              // 8
        "Atar a lo etéreo (3 m R) *",      // 9
        "Paso etéreo (300 m) s",           // 10
        "Forma etérea V s",                // 11
        "Puerta etérea *",                 // 12
        "Ojos del éter (1600 m/niv) c",    // 13
        "Forma etérea de otro (3 m R) *",  // 14
        "Paso etéreo (1600 m/niv) s",      // 15
        "Muro etéreo (3 m/niv) *",         // 16
        "Exilio etéreo (3 m R) *",         // 17
        "Forma etérea X s",                // 18
        "Viaje por el éter s *",           // 19
        "Maestría de lo etéreo *",         // 20
        "Puerta etérea verdadera *",       // 25
        "Forma etérea verdadera s *",      // 30
        "Señor del éter *",                // 50
    }},
    {172, { // Fuegos de maná
        "Chispa de maná (30 m R)",           // 1
        "Luz de maná (3 m R)",               // 2
        "Saeta de maná (30 m R)",            // 3
        "Escudo de maná s",                  // 4
        "Dardo de maná (30 m R)",            // 5
        "Llama de maná (3 m R)",             // 6
        "Saeta de maná (100 m R)",           // 7
        "Arma de maná (3 m R) *",            // 8
        "Rayo de maná (30 m R)",             // 9
        "Bola de maná (3 m R)",              // 10
        "Muro de maná (3 m/niv) c",          // 11
        "Rayo de maná (100 m R)",            // 12
        "Bola de maná (10 m R)",             // 13
        "Quemar el maná (3 m R) *",          // 14
        "Tormenta de maná (3 m/niv R)",      // 15
        "Rayo de maná (300 m R)",            // 16
        "Lanza de maná (30 m R) *",          // 17
        "Bola de maná (30 m R)",             // 18
        "Fuego de maná eterno *",            // 19
        "Maestría de los fuegos de maná *",  // 20
        "Tormenta de maná verdadera *",      // 25
        "Sol de maná (30 m R) *",            // 30
        "Incendio del maná *",               // 50
    }},
    {173, { // Coordinación de hechizos
        "Preparar un hechizo",                 // 1
        "",                                    // 2
        "Hechizo doble I *",                   // 3
        "Enlazar dos hechizos c",              // 4
        "",                                    // 5
        "Hechizo doble III *",                 // 6
        "Hechizo retardado (1 asalto/niv) *",  // 7
        "",                                    // 8
        "Hechizo doble V *",                   // 9
        "Enlazar tres hechizos c",             // 10
        "",                                    // 11
        "Hechizo triple I *",                  // 12
        "Hechizo retardado (1 min/niv) *",     // 13
        "",                                    // 14
        "Hechizo triple III *",                // 15
        "Enlazar cuatro hechizos c",           // 16
        "",                                    // 17
        "Hechizo triple V *",                  // 18
        "Hechizo en cadena *",                 // 19
        "Maestría de la coordinación *",       // 20
        "Hechizo múltiple *",                  // 25
        "",                                    // 30
        "Coordinación verdadera *",            // 50
    }},
    {174, { // Vías del cambio de forma
        "Cambiar el rostro s",               // 1
        "Cambiar la voz s",                  // 2
        "Garras s",                          // 3
        "Piel dura s",                       // 4
        "Forma de animal pequeño s *",       // 5
        "Branquias s",                       // 6
        "Alas s",                            // 7
        "Forma de animal mediano s *",       // 8
        "Ojos de gato s",                    // 9
        "Cambiar la estatura s",             // 10
        "Forma de animal grande s *",        // 11
        "Piel de piedra s",                  // 12
        "Forma de otra raza s *",            // 13
        "Forma acuática s *",                // 14
        "Forma voladora s *",                // 15
        "Cambiar a otro (3 m R) *",          // 16
        "Forma de monstruo s *",             // 17
        "Forma mixta s *",                   // 18
        "Forma de un elemental s *",         // 19
        "Maestría del cambio de forma s *",  // 20
        "Forma verdadera s *",               // 25
        "Cambio de muchos (3 m/niv R) *",    // 30
        "Forma de leyenda s *",              // 50
    }},
    {175, { // Maestria de los animales
        "Calmar a los animales (3 m R) c",        // 1
        "Hablar con un animal c",                 // 2
        "Llamar a un animal (300 m/niv)",         // 3
        "Compañero animal *",                     // 4
        "Sentir por el animal c",                 // 5
        "Calmar a una manada (3 m/niv R) c",      // 6
        "Dominar a un animal (30 m R) c",         // 7
        "Curar a un animal (1-20)",               // 8
        "Llamar a los animales (1600 m/niv)",     // 9
        "Vínculo animal &",                       // 10
        "Ver por el animal (1600 m/niv) c",       // 11
        "Dominar a una manada (30 m R) c",        // 12
        "Mensajero alado (16 km/niv)",            // 13
        "Forma del compañero s *",                // 14
        "Fuerza del animal (3 m R)",              // 15
        "Llamar a una bestia mayor *",            // 16
        "Guardianes animales (3 m R) *",          // 17
        "Dominar a una bestia mayor (30 m R) c",  // 18
        "Vínculo con la manada &",                // 19
        "Maestría de los animales *",             // 20
        "Llamada de las bestias (16 km/niv) *",   // 25
        "Rey de las bestias *",                   // 30
        "Padre de los animales *",                // 50
    }},
    {176, { // Paz del druida
        "Calma (3 m R) c",                      // 1
        "Paz interior s",                       // 2
        "Santuario menor (3 m R) *",            // 3
        "Tregua (30 m R) c",                    // 4
        "",                                     // 5
        "Calmar la ira (3 m/niv R) c",          // 6
        "Sueño tranquilo (3 m R)",              // 7
        "",                                     // 8
        "Paz del bosque (30 m/niv) c",          // 9
        "Desarmar la ira (30 m R) c",           // 10
        "",                                     // 11
        "Santuario (3 m/niv R) *",              // 12
        "Paz entre enemigos (30 m R) c",        // 13
        "",                                     // 14
        "Círculo de paz (30 m R) *",            // 15
        "Silencio de las armas (3 m/niv R) c",  // 16
        "",                                     // 17
        "Paz duradera *",                       // 18
        "Santuario mayor (30 m/niv) *",         // 19
        "Paz del druida *",                     // 20
        "Paz verdadera *",                      // 25
        "",                                     // 30
        "Paz de la tierra *",                   // 50
    }},
    {177, { // Bastón del druida
        "Bastón firme",                         // 1
        "Bastón ligero",                        // 2
        "Endurecer el bastón",                  // 3
        "Bastón de luz (3 m R)",                // 4
        "Golpe del bastón I",                   // 5
        "Bastón que brota",                     // 6
        "Bastón guía s",                        // 7
        "Golpe del bastón III",                 // 8
        "Bastón en serpiente *",                // 9
        "Escudo del bastón s",                  // 10
        "Golpe del bastón V",                   // 11
        "Bastón de raíces (3 m R) c",           // 12
        "Bastón vivo *",                        // 13
        "Golpe del bastón X",                   // 14
        "Bastón del trueno (30 m R)",           // 15
        "Bastón de las tormentas *",            // 16
        "Almacenar un hechizo en el bastón *",  // 17
        "Bastón en árbol *",                    // 18
        "Golpe verdadero del bastón",           // 19
        "Maestría del bastón *",                // 20
        "Bastón de poder *",                    // 25
        "Bastón eterno *",                      // 30
        "Bastón del mundo *",                   // 50
    }},
    {178, { // Formas de la naturaleza del druida
        "Forma del ratón s *",                    // 1
        "Ojos del búho s",                        // 2
        "Forma del gato s *",                     // 3
        "",                                       // 4
        "Forma del lobo s *",                     // 5
        "Forma de la lechuza s *",                // 6
        "",                                       // 7
        "Forma del ciervo s *",                   // 8
        "Forma del águila s *",                   // 9
        "",                                       // 10
        "Forma del oso s *",                      // 11
        "Forma del delfín s *",                   // 12
        "",                                       // 13
        "Forma del tiburón s *",                  // 14
        "Forma del árbol s *",                    // 15
        "",                                       // 16
        "Forma de la roca s *",                   // 17
        "Forma de la tormenta s *",               // 18
        "",                                       // 19
        "Forma de la bestia mayor s *",           // 20
        "Forma del dragón s *",                   // 25
        "",                                       // 30
        "Todas las formas de la naturaleza s *",  // 50
    }},
    {179, { // Maestria del las piedras
        "Conocer la piedra c",               // 1
        "Ablandar la piedra (1 Kg/niv)",     // 2
        "Piedra luminosa",                   // 3
        "",                                  // 4
        "Moldear la piedra (5 Kg/niv) c",    // 5
        "Hablar con la piedra c",            // 6
        "",                                  // 7
        "Muro de piedra (3 m/niv) c",        // 8
        "Pasar por la piedra s",             // 9
        "",                                  // 10
        "Piel de piedra (3 m R) *",          // 11
        "Piedra en barro (3 m/niv) *",       // 12
        "",                                  // 13
        "Lanzar piedras (30 m R)",           // 14
        "Despertar la piedra *",             // 15
        "",                                  // 16
        "Moldear la roca (50 Kg/niv) c",     // 17
        "Guardián de piedra *",              // 18
        "",                                  // 19
        "Maestría de las piedras *",         // 20
        "Temblor de tierra (30 m/niv R) *",  // 25
        "",                                  // 30
        "Corazón de la montaña *",           // 50
    }},
    {180, { // Maestria de los arboles
        "Hablar con un árbol c",                // 1
        "Conocer la edad del árbol",            // 2
        "Ramas que apartan (3 m R)",            // 3
        "Esconderse en un árbol s",             // 4
        "Crecimiento del árbol (10x)",          // 5
        "Ramas que atrapan (3 m R) c",          // 6
        "Entrar en un árbol s",                 // 7
        "Fruto que alimenta",                   // 8
        "Muro de árboles (3 m/niv) c",          // 9
        "Paso por los árboles (30 m) s",        // 10
        "Despertar un árbol *",                 // 11
        "Crecimiento del árbol (100x)",         // 12
        "Paso por los árboles (300 m) s",       // 13
        "Árbol guardián *",                     // 14
        "Curar un árbol",                       // 15
        "Paso por los árboles (1600 m/niv) s",  // 16
        "Bosque en marcha (3 m/niv R) *",       // 17
        "Crecimiento del árbol (1000x)",        // 18
        "Ojos del bosque (1600 m/niv) c",       // 19
        "Maestría de los árboles *",            // 20
        "Plantar un bosque *",                  // 25
        "Árbol eterno *",                       // 30
        "Corazón del bosque *",                 // 50
    }},
    {181, { // Distracciones
        "Ruido lejano (30 m R)",                   // 1
        "Distraer la mirada (3 m R) c",            // 2
        "Tropezar (30 m R)",                       // 3
        "Sombra que se mueve (30 m R)",            // 4
        "",                                        // 5
        "Distraer a un guardia (30 m R) c",        // 6
        "Objeto que cae (30 m R)",                 // 7
        "",                                        // 8
        "Voz falsa (30 m R) c",                    // 9
        "Distraer a muchos (3 m/niv R) c",         // 10
        "",                                        // 11
        "Bostezo (30 m R)",                        // 12
        "Falsa alarma (300 m R)",                  // 13
        "",                                        // 14
        "Atención perdida (30 m R) c",             // 15
        "Distracción mayor (3 m/niv R) c",         // 16
        "",                                        // 17
        "Olvido del momento (30 m R)",             // 18
        "Confusión de la guardia (30 m/niv R) c",  // 19
        "Maestría de las distracciones *",         // 20
        "Distracción verdadera (30 m R) *",        // 25
        "",                                        // 30
        "Nadie miraba *",                          // 50
    }},
    {182, { // Cara fantasma
        "Rostro borroso s",                  // 1
        "Rostro olvidable s",                // 2
        "Cambiar los rasgos s",              // 3
        "Voz ajena s",                       // 4
        "",                                  // 5
        "Rostro de otro s",                  // 6
        "Rostro que no se recuerda s *",     // 7
        "",                                  // 8
        "Cara fantasma I s",                 // 9
        "Rostro de un conocido (3 m R) s",   // 10
        "",                                  // 11
        "Cara fantasma III s",               // 12
        "Rostro cambiante s",                // 13
        "",                                  // 14
        "Cara fantasma V s",                 // 15
        "Rostro robado (3 m R) *",           // 16
        "",                                  // 17
        "Mil caras s",                       // 18
        "Cara sin nombre s *",               // 19
        "Maestría de la cara fantasma s *",  // 20
        "Cara fantasma verdadera s *",       // 25
        "",                                  // 30
        "Nadie y todos s *",                 // 50
    }},
    {183, { // Movimientos fantasma
        "Paso silencioso s",                       // 1
        "Caída sin ruido s",                       // 2
        "Paso en la sombra (3 m) s",               // 3
        "Trepar como una sombra s",                // 4
        "",                                        // 5
        "Paso en la sombra (10 m) s",              // 6
        "Correr sin ruido s",                      // 7
        "",                                        // 8
        "Paso en la sombra (30 m) s",              // 9
        "Caminar por los muros s",                 // 10
        "",                                        // 11
        "Paso fantasma (30 m) s §",                // 12
        "Correr por el techo s",                   // 13
        "",                                        // 14
        "Paso fantasma (100 m) s §",               // 15
        "Atravesar una puerta s *",                // 16
        "",                                        // 17
        "Paso fantasma (300 m) s §",               // 18
        "Cuerpo de humo s *",                      // 19
        "Maestría de los movimientos fantasma *",  // 20
        "Paso fantasma (1600 m/niv) s §",          // 25
        "",                                        // 30
        "Movimiento verdadero del fantasma s *",   // 50
    }},
    {184, { // Maestria del veneno
        "Conocer un veneno c",            // 1
        "Preparar un veneno menor",       // 2
        "Resistir el veneno s",           // 3
        "Veneno en el arma I",            // 4
        "",                               // 5
        "Preparar un veneno mayor",       // 6
        "Veneno en el arma III",          // 7
        "",                               // 8
        "Neutralizar un veneno (3 m R)",  // 9
        "Veneno en el arma V",            // 10
        "",                               // 11
        "Veneno de contacto *",           // 12
        "Veneno sin rastro *",            // 13
        "",                               // 14
        "Veneno en el arma X",            // 15
        "Aliento venenoso (3 m R)",       // 16
        "",                               // 17
        "Inmunidad al veneno s *",        // 18
        "Veneno mortal *",                // 19
        "Maestría del veneno *",          // 20
        "",                               // 25
        "Veneno verdadero *",             // 30
        "Señor de los venenos *",         // 50
    }},
    {185, { // Foco adrenal
        "Foco de fuerza I s",             // 1
        "Foco de velocidad I s",          // 2
        "Foco del salto s",               // 3
        "",                               // 4
        "Foco de fuerza III s",           // 5
        "Foco de velocidad III s",        // 6
        "Foco del equilibrio s",          // 7
        "",                               // 8
        "Foco de fuerza V s",             // 9
        "Foco de velocidad V s",          // 10
        "",                               // 11
        "Foco del dolor s",               // 12
        "Foco de la concentración s",     // 13
        "",                               // 14
        "Foco de fuerza X s",             // 15
        "Foco de velocidad X s",          // 16
        "",                               // 17
        "Foco del asesino s *",           // 18
        "Foco múltiple s *",              // 19
        "Maestría del foco adrenal s *",  // 20
        "",                               // 25
        "Foco verdadero s *",             // 30
        "Cuerpo sin límites s *",         // 50
    }},
    {186, { // Vías de la construcción
        "Conocer la obra c",               // 1
        "Ver los cimientos c",             // 2
        "Encontrar el punto débil c",      // 3
        "Reforzar la madera (10 Kg/niv)",  // 4
        "Nivelar el suelo (3 m/niv)",      // 5
        "",                                // 6
        "Reforzar la piedra (10 Kg/niv)",  // 7
        "Unir las piedras (3 m/niv)",      // 8
        "Abrir un hueco (0'5 m/niv)",      // 9
        "Reparar un muro (3 m/niv)",       // 10
        "Puntal (3 m R) *",                // 11
        "",                                // 12
        "Levantar un muro (3 m/niv) c",    // 13
        "Arco seguro *",                   // 14
        "Reforzar el metal (5 Kg/niv)",    // 15
        "Reparar un puente (3 m/niv)",     // 16
        "Torre rápida (10x) *",            // 17
        "Cimientos eternos *",             // 18
        "Levantar una casa *",             // 19
        "Maestría de la construcción *",   // 20
        "",                                // 25
        "Levantar una fortaleza *",        // 30
        "Obra eterna *",                   // 50
    }},
    {187, { // Ley de la investigación
        "Detectar trampas (3 m R) c",              // 1
        "Examinar un objeto c",                    // 2
        "Encontrar lo oculto (3 m R) c",           // 3
        "Huellas recientes c",                     // 4
        "Detectar la mentira (3 m R) c",           // 5
        "Encontrar una puerta secreta (3 m R) c",  // 6
        "",                                        // 7
        "Reconstruir un suceso c",                 // 8
        "Leer las cenizas c",                      // 9
        "Detectar trampas (30 m R) c",             // 10
        "Encontrar un objeto (30 m/niv) c",        // 11
        "",                                        // 12
        "Seguir al culpable c",                    // 13
        "Voz del testigo (3 m R) c",               // 14
        "Huellas del pasado (1 día/niv) c",        // 15
        "Detectar la magia oculta (30 m R) c",     // 16
        "Leer la escena c",                        // 17
        "Encontrar a una persona (1600 m/niv) c",  // 18
        "Revelar la verdad (3 m R) c *",           // 19
        "Maestría de la investigación *",          // 20
        "",                                        // 25
        "Investigación verdadera *",               // 30
        "Nada queda oculto *",                     // 50
    }},
    {188, { // Vías humanas
        "Leer el rostro (3 m R) c",              // 1
        "Conocer las costumbres c",              // 2
        "Entender una jerga c",                  // 3
        "Parecer de confianza s",                // 4
        "Encontrar a un contacto (1600 m) c",    // 5
        "",                                      // 6
        "Detectar la mentira (3 m R) c",         // 7
        "Rumor (1600 m/niv)",                    // 8
        "Pasar por uno más s",                   // 9
        "",                                      // 10
        "Amigo en la ciudad *",                  // 11
        "",                                      // 12
        "Conocer la ciudad c",                   // 13
        "Voz del pueblo (1600 m/niv) c",         // 14
        "Ganar la confianza (3 m R) c",          // 15
        "Red de contactos *",                    // 16
        "Encontrar a cualquiera (16 km/niv) c",  // 17
        "",                                      // 18
        "Hablar a la multitud (3 m/niv R) c",    // 19
        "Maestría de las vías humanas *",        // 20
        "Corazón de la ciudad *",                // 25
        "Señor de los gremios *",                // 30
        "Alma del pueblo *",                     // 50
    }},
    {189, { // Transporte de la materia
        "Mover un objeto (0'5 Kg) c",           // 1
        "Llevar un peso (5 Kg/niv) c",          // 2
        "Aligerar la carga (10 Kg/niv)",        // 3
        "Mover un objeto (5 Kg) c",             // 4
        "Traer un objeto (3 m) *",              // 5
        "",                                     // 6
        "Enviar un objeto (30 m) *",            // 7
        "Traer un objeto (30 m) *",             // 8
        "Llevar un peso (50 Kg/niv) c",         // 9
        "Enviar un objeto (300 m) *",           // 10
        "Cofre sin fondo *",                    // 11
        "",                                     // 12
        "Traer un objeto (1600 m/niv) *",       // 13
        "Enviar un objeto (1600 m/niv) *",      // 14
        "Transportar a otro (30 m) *",          // 15
        "Transportar a otro (300 m) *",         // 16
        "",                                     // 17
        "Transportar a muchos (30 m) *",        // 18
        "Transportar a otro (1600 m/niv) *",    // 19
        "Maestría del transporte *",            // 20
        "Transportar a muchos (1600 m/niv) *",  // 25
        "Puerta de la materia *",               // 30
        "Transporte verdadero *",               // 50
    }},
    {190, { // Grabación de símbolos
        "Leer un símbolo c",           // 1
        "Grabar un símbolo menor",     // 2
        "Símbolo de aviso",            // 3
        "Símbolo de luz",              // 4
        "Borrar un símbolo",           // 5
        "",                            // 6
        "Símbolo de sueño *",          // 7
        "Símbolo de cierre *",         // 8
        "Símbolo de miedo *",          // 9
        "",                            // 10
        "Símbolo de dolor *",          // 11
        "",                            // 12
        "Símbolo de guarda *",         // 13
        "Símbolo de fuego *",          // 14
        "Símbolo de paso *",           // 15
        "Grabar un símbolo mayor",     // 16
        "Símbolo de hechizo *",        // 17
        "",                            // 18
        "Símbolo de muerte *",         // 19
        "Maestría de los símbolos *",  // 20
        "Símbolo permanente *",        // 25
        "Símbolo verdadero *",         // 30
        "Símbolo eterno *",            // 50
    }},
    // clang-format on
};

// Width of a text in characters, not bytes, found by counting the bytes that start a UTF-8
// sequence. "Oír (3 m) c" takes 12 bytes because í needs two, and the result is 11. Plain strlen
// would overcount every accented letter and the marks § and ·, and could reject texts that do fit.
// It counts code points, so an accent stored as a separate combining character would add one. The
// argument must be a non-null, zero-terminated string; "" gives 0. It is constexpr so that
// caben_en_un_hueco can run during compilation.
constexpr int ancho_utf8(const char* s) {
    int n = 0;
    // The loop moves byte by byte and the mask keeps the top two bits. Continuation bytes have the
    // form 10xxxxxx, so they give 0x80 and are skipped; anything else begins a character. For "Oí"
    // the bytes are 4F, C3 and AD: 4F gives 0x40 and counts, C3 gives 0xC0 and counts, AD gives
    // 0x80 and does not, so n ends at 2. The cast reads the byte as 0..255 whether or not plain
    // char is signed on the platform.
    for (; *s != '\0'; ++s)
        if ((static_cast<unsigned char>(*s) & 0xC0) != 0x80) ++n;
    return n;
}

// Checks that the number typed in each block equals its position plus one. This is the rule
// textos_lista depends on, since it indexes by position without searching. A gap, a repeated
// number or two swapped blocks all make some position disagree with its number, so one comparison
// per block is enough to find any of them.
constexpr bool numeradas_en_orden() {
    // The bound is the real size of the array and not numero_listas, so a table with too few
    // blocks is still walked without reading past its end; the wrong count is left to its own
    // static_assert. The position starts at 0 and the numbers at 1, so i = 0 expects 1 and i = 100
    // expects 101. The cast keeps the comparison between two ints, as std::size_t is unsigned.
    for (std::size_t i = 0; i < std::size(listas); ++i)
        if (listas[i].numero != static_cast<int>(i) + 1) return false;
    // Reached only when no block disagreed. This alone proves the numbers run from 1 without gaps
    // up to the number of blocks; that they end at 190 follows only together with the check on the
    // size.
    return true;
}

// A block with fewer than 23 lines leaves null texts at its end.
constexpr bool bloques_completos() {
    // Blocks are taken by reference to avoid copying 23 pointers for each one. Only a null pointer
    // counts as a missing text: a level written as "" has a valid pointer to an empty string and
    // passes. The test cannot tell which line was left out, because the null always appears at the
    // end of the block whatever line is missing.
    for (const auto& l : listas)
        for (const char* t : l.hechizos)
            if (t == nullptr) return false;
    // From here on, any of the 23 pointers that textos_lista gives access to can be read as a
    // string without a null test.
    return true;
}

// Checks that every text fits in ancho_hechizo characters, the size TLista_hechizos gives to each
// of its slots. Measuring with ancho_utf8 keeps the limit in characters, the same unit in which
// the header states it, so accents do not use up extra room.
constexpr bool caben_en_un_hueco() {
    // The null test must come before the call, because ancho_utf8 reads its argument at once.
    // Reading through a null pointer would make the expression no longer constant, and the
    // compiler would complain about that instead of giving the plain message about blocks of 23
    // lines. Skipping nulls here leaves that fault to bloques_completos. The comparison is strict,
    // so exactly 55 characters are accepted: the first line of list 101, "Esta lista de hechizos
    // está dedicada por completo a que", has 55 and fills its slot completely.
    for (const auto& l : listas)
        for (const char* t : l.hechizos)
            if (t != nullptr && ancho_utf8(t) > ancho_hechizo) return false;
    // An empty text has width 0, so levels without a spell pass with no special case.
    return true;
}

// Ties the data to the constant that textos_lista uses as its upper limit. With fewer blocks than
// numero_listas, a number accepted by that function could index past the array; with more, the
// extra blocks could never be reached. Adding or removing a list therefore means changing the
// table and the constant together. All four checks are done by the compiler and cost nothing when
// the program runs.
static_assert(std::size(listas) == numero_listas, "one block per list");
// Makes position and list number interchangeable, which is what allows the lookup to be a single
// index. Inserting a block in the middle requires renumbering all the blocks that follow it, and
// that changes the number by which the rest of the program asks for those lists.
static_assert(numeradas_en_orden(), "blocks numbered 1..190 in order");
// Stops the build when a level was dropped or a comma was lost inside a block. The compiler would
// otherwise accept such a block, since an aggregate with too few initializers is filled up with
// null pointers.
static_assert(bloques_completos(), "23 lines in every block");
// A text that grows past 55 characters must be shortened here, or ancho_hechizo raised in the
// header, which widens every slot of TLista_hechizos.
static_assert(caben_en_un_hueco(), "no text wider than a slot");

} // namespace

// The only way into the table from outside this source file, since the array and its checks have
// internal linkage. It returns a pointer to the first of the 23 texts of list n, indexed from 0:
// with n = 2, [0] is "Oír (3 m) c" (level 1), [9] is "Ojo flotante (30 m) c" (level 10) and [20]
// is "Ojo flotante verdadero c" (level 25). The length does not travel with the pointer, so the
// caller must stop at huecos_lista. The data is constant and static: it stays valid for the whole
// run and must not be freed.
const char* const* textos_lista(int n) {
    // Has to come before the indexing: n = 0 would become index -1 and n = 191 index 190, one past
    // the last block. The caller must test for nullptr before reading any text, as this is the
    // only sign that the number was out of range.
    if (n < 1 || n > numero_listas) return nullptr;
    // List 1 is at position 0, hence n - 1. No search or comparison with numero is needed, because
    // the build fails unless the blocks are in order. The member array decays to a pointer to its
    // first element, so what is returned points into the table itself and nothing is copied.
    return listas[n - 1].hechizos;
}

} // namespace talix::detalle
