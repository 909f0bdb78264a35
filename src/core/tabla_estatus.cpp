/*
 * Turns a d100 roll into a status number, a yes/no answer about that status, or its page of text.
 * Two parallel constant tables drive it: the pages, and the last roll of each band, where index k
 * in both belongs to status k + 1. The number comes from a scan of the bounds, and the yes/no
 * checks compare that number with the header's constants. The page lookup hands both tables and
 * the roll to a shared template instead. Moving or inserting a status therefore means changing
 * both tables and the header's numbers together.
 */
#include "core/tabla_estatus.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace talix {

namespace {

// A page: its short name and up to eight lines of at most 56 characters, already broken and
// justified with double blanks; the page ends at its first missing line.
const Entrada_pagina<lineas_estatus> entradas_estatus[] = {
    // 1..10
    {"Maldito: ",
     {
         "Tu familia está maldita.",
     }},
    // 11..20
    {"Familia muy pobre",
     {
         "Tu familia es muy pobre: creciste pasando hambre y  frío",
         "y  trabajando  desde  niño  para  ayudar  a  los  tuyos.",
         "Empiezas el juego sin una sola moneda.",
         "A cambio estás hecho a  las  penurias:  sabes  encontrar",
         "comida y  cobijo  donde  otros  no  verían  nada,  y  te",
         "conformas con poco.",
     }},
    // 21..30
    {"Pasado criminal",
     {
         "En tu juventud formaste parte de una banda de  ladrones,",
         "contrabandistas o salteadores.  Conservas  contactos  en",
         "los bajos fondos y conoces sus costumbres y su jerga.",
         "Tu pasado puede alcanzarte: alguien podría  reconocerte,",
         "y la justicia o  tus  antiguos  compinches  quizá  sigan",
         "buscándote.",
     }},
    // 31..40
    {"Familia de mercaderes o artesanos",
     {
         "Tu familia vive del comercio o de  un  oficio  artesano.",
         "Conoces el valor de las  mercancías,  sabes  regatear  y",
         "llevar unas cuentas.",
         "En casi cualquier ciudad de  tu  región  encontrarás  un",
         "pariente, un cliente o un socio de tu familia  dispuesto",
         "a darte alojamiento o a hacerte un buen precio.",
     }},
    // 41..50
    {"Multicultural y políglota",
     {
         "Creciste entre gentes de pueblos y culturas distintas  y",
         "aprendiste sus lenguas desde niño.",
         "Eliges tres idiomas más, que hablas y escribes tan  bien",
         "como tu lengua materna.",
     }},
    // 51..60
    {"Profundo conocimiento de una especie animal",
     {
         "Pasaste tu infancia entre animales de  una  especie  que",
         "eliges (caballos, perros, halcones, lobos...).",
         "Conoces sus costumbres, adivinas su estado  de  ánimo  y",
         "sabes  cuidarlos,  criarlos  y  adiestrarlos  mejor  que",
         "nadie.",
     }},
    // 61..70
    {"Profundo conocimiento de una raza",
     {
         "Te criaste entre gentes de otra raza que eliges. Conoces",
         "su historia, sus leyes, sus costumbres y sus  creencias,",
         "y sabes cómo comportarte entre ellos.",
         "Los de esa raza te tratan como a uno de los suyos.",
     }},
    // 71..80
    {"Familia de sangre real",
     {
         "Por  tus  venas  corre  sangre  real:  tu  familia  está",
         "emparentada con la casa que gobierna  un  reino,  aunque",
         "quizá muy lejos del trono.",
         "Tu linaje te abre muchas puertas, pero también  te  gana",
         "enemigos y te obliga a responder de tu honor y del de tu",
         "casa.",
     }},
    // 81..90
    {"Contacto con individuos poderosos",
     {
         "Tu familia mantiene trato con un individuo poderoso:  un",
         "noble, un gran mercader, un alto sacerdote o un mago  de",
         "renombre (el master decide quién).",
         "Puedes pedirle ayuda, refugio  o  consejo,  aunque  cada",
         "favor que te haga tendrá su precio.",
     }},
    // 91..96
    {"Familia rica. ",
     {
         "Tu familia es rica y no te deja  partir  con  las  manos",
         "vacías.",
         "Haz una tirada de riqueza especial con  +20  para  saber",
         "qué llevas contigo al empezar el juego.",
     }},
    // 97..100
    {"Familia encantada",
     {
         "Sobre tu familia pesa  un  encantamiento  antiguo,  casi",
         "siempre favorable. El master decide  su  naturaleza:  un",
         "don que pasa de padres a hijos, un  espíritu  protector,",
         "una casa que se defiende sola...",
         "Nadie de tu linaje sabe del todo cómo empezó.",
     }},
};

// The bands: the last roll of each status, in the order of the pages.
constexpr int hasta_estatus[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 96, 100};
// Stops the build when a page is added without its band, or a band without its page. Only the
// counts are compared, so matching order and ascending bounds remain the editor's duty.
static_assert(std::size(hasta_estatus) == std::size(entradas_estatus));
static_assert(std::size(hasta_estatus) == numero_estatus);

} // namespace

// Walks the upper bounds and stops at the first one not below the roll, so a roll equal to a bound
// stays in that band: 20 gives 2, 21 gives 3, 96 gives 10 and 97 gives 11.
int estatus_de(int tirada) {
    // The loop below has no index check and relies on this test: the last bound is 100, so an
    // accepted roll stops at the last entry at the latest. Without it 0 would fall into the first
    // band and 101 would read past the array.
    if (tirada < 1 || tirada > 100) return 0;
    int k = 0;
    while (tirada > hasta_estatus[k]) ++k;
    // Shifts the index to numbering from 1, which keeps 0 free for a bad roll. A roll of 45 passes
    // four bounds, so k is 4 and the result 5.
    return k + 1;
}

// True for 1..10. A roll outside 1..100 yields 0, which equals no status constant, so this check
// and the two below answer false.
bool es_maldito(int tirada) {
    return estatus_de(tirada) == estatus_maldito;
}
// True for 41..50.
bool es_poliglota(int tirada) {
    return estatus_de(tirada) == estatus_poliglota;
}
// True for 91..96 only; this band is six rolls wide, so 97 is already the next status.
bool es_rico(int tirada) {
    return estatus_de(tirada) == estatus_rico;
}

// Uses the same bounds as estatus_de, so a change to a band reaches the number and the page
// together.
Texto_estatus texto_estatus(int tirada) {
    return pagina_de_tirada<lineas_estatus>(entradas_estatus, hasta_estatus, tirada);
}

} // namespace talix
