// Names of the realms, the weapon categories, the skill categories and the languages.
#include "core/tablas.h"

#include "core/personaje.h"

namespace talix {

// clang-format off

// By weapon category: the weapon-cost dialog's labels and the weapon pickers' items.
constexpr Arreglo<std::string_view, 1, 6> etiquetas_coste_armas = {
    /* 1 */ "Armas de filo",
    /* 2 */ "Armas contundentes",
    /* 3 */ "Armas a dos manos",
    /* 4 */ "Armas de proyectiles (arcos)",
    /* 5 */ "Armas arrojadizas",
    /* 6 */ "Armas de asta",
};
// Row order is shared with etiquetas_coste_armas and armas_de_tipo: one category index 1..6 reads
// all three, so reordering one table means reordering the others.
constexpr Arreglo<std::string_view, 1, 6> nombres_tipos_arma = {
    /* 1 */ "De filo a una mano",
    /* 2 */ "Contundentes a una mano",
    /* 3 */ "A dos manos",
    /* 4 */ "Arcos",
    /* 5 */ "Arrojadizas",
    /* 6 */ "De asta",
};

namespace {
// A weapon may stand in several lists: "Daga" is here and among the thrown weapons, "Katana" here
// and among the two-handed ones. A weapon name alone therefore does not tell its category.
constexpr std::string_view armas_filo[] = {
    "Alfanje", "Baw", "Cabis", "Cesto", "Cimitarra", "Dag", "Daga", "Espada ancha", "Espada bastarda",
    "Espada corta", "Espada larga", "Florete", "Hacha", "Katana", "Kynac", "Kynac largo",
    "Latigo de 9 colas", "Main gauche", "Puñal", "Rapier", "Sable", "Sable corto", "Sai", "Shang",
    "Tomahawk", "Yarkbalka"};
constexpr std::string_view armas_contundentes[] = {
    "Baston", "Garrote", "Golpe con escudo", "Jo", "Latigo", "Latigo de 9 colas", "Martillo guerra",
    "Maza", "Nunchaku", "Porra", "Red gladiador", "Red pescador", "Rompecabezas", "Tonfa", "Typh"};
constexpr std::string_view armas_dos_manos[] = {
    "Azadon guerra", "Baston", "Cayado", "Espada bastarda", "Espada escocesa", "Espadon 2 manos",
    "Hacha de combate", "Irgaak", "Jo", "Katana", "Mayal", "No-dachi", "Nunchaku", "Pico"};
// No name here appears in another list, so these seven belong to category 4 alone.
constexpr std::string_view armas_proyectiles[] = {
    "Arco compuesto", "Arco corto", "Arco largo", "Ballesta ligera", "Ballesta pesada", "Cerbatana",
    "Honda"};
constexpr std::string_view armas_arrojadizas[] = {
    "Arpon", "Boleadoras", "Boomerang", "Cabis", "Daga", "Dardo", "Espada corta", "Garrote", "Ge",
    "Hacha", "Jabalina", "Kynac", "Kynac largo", "Lazo", "Lanza", "Main gauche", "Martillo de guerra",
    "Maza", "Pilum", "Red gladiador", "Red pescador", "Shang", "Shuriken", "Tomahawk", "Typh"};
// "Jabalina", "Lanza" and "Pilum" are also thrown weapons; the other four stand only here.
constexpr std::string_view armas_asta[] = {
    "Alabarda", "Jabalina", "Lanza", "Lanza caballeria", "Lanza media", "Pilum", "Tridente"};
} // namespace
// Each span carries the length of its own list, so the lists need no padding or end mark, and a
// name added to an array is picked up without a change here. The spans own nothing: they point
// into the arrays above, which live as long as the program.
constexpr Arreglo<std::span<const std::string_view>, 1, 6> armas_de_tipo = {
    /* 1 */ armas_filo,
    /* 2 */ armas_contundentes,
    /* 3 */ armas_dos_manos,
    /* 4 */ armas_proyectiles,
    /* 5 */ armas_arrojadizas,
    /* 6 */ armas_asta,
};

// Skill categories 1..16 as the insert-skill picker groups them.
constexpr Arreglo<std::string_view, 1, 16> nombres_categorias = {
    /*  1 */ "Académicas",
    /*  2 */ "Animales",
    /*  3 */ "Atléticas",
    /*  4 */ "Combate",
    /*  5 */ "Concentración",
    /*  6 */ "Mortales",
    /*  7 */ "Evaluación",
    /*  8 */ "Generales",
    /*  9 */ "Gimnásticas",
    /* 10 */ "Lingüísticas",
    /* 11 */ "Mágicas",
    /* 12 */ "Médicas",
    /* 13 */ "Percepción",
    /* 14 */ "Sociales",
    /* 15 */ "Subterfugio",
    /* 16 */ "Supervivencia",
};

// clang-format on

namespace {
// Puts the two non-skill kinds first and the sixteen skill categories after them, taking the texts
// from nombres_categorias so that the two lists cannot drift apart.
constexpr Arreglo<std::string_view, 0, 17> lista_tipos() {
    Arreglo<std::string_view, 0, 17> tipos;
    tipos[0] = "Armaduras";
    tipos[1] = "Armas";
    // Category c lands at c + 1 because 0 and 1 are taken: category 1 "Académicas" goes to 2,
    // category 4 "Combate" to 5 and category 16 "Supervivencia" to 17, the last slot. Going from a
    // list position back to a category means subtracting 1, and only from position 2 on.
    for (int c = 1; c <= 16; ++c) tipos[c + 1] = nombres_categorias[c];
    return tipos;
}
} // namespace

// Evaluated at compile time, which is why nombres_categorias has to be constexpr and defined
// earlier in the file.
constexpr Arreglo<std::string_view, 0, 17> tipos_insertar_habilidad = lista_tipos();

// The views returned point at string literals, so they stay valid for the whole run. A code
// outside the seven cases gives an empty view.
std::string_view nombre_reino(int reino) {
    switch (reino) {
    case Esencia:
        return "Esencia";
    case Canalizacion:
        return "Canalización";
    case Mentalismo:
        return "Mentalismo";
    case Esencia_canalizacion:
        return "Esencia/Canalización";
    case Esencia_mentalismo:
        return "Esencia/Mentalismo";
    case Canalizacion_mentalismo:
        return "Canalización/Mentalismo";
    case Tres_reinos:
        return "Esen./Cana./Menta.";
    default:
        return {};
    }
}

// Only the three single realms have one characteristic to return. A combined realm such as
// Esencia_mentalismo falls to the default and gives 0, just as an unknown code does, so the result
// does not tell those two apart.
int crc_del_reino(int reino) {
    switch (reino) {
    case Esencia:
        return Empatia;
    case Canalizacion:
        return Intuicion;
    case Mentalismo:
        return Presencia;
    default:
        return 0;
    }
}

// The vector is built on the first call and lives until the program ends, so callers may keep the
// reference. Its 22 entries end with the catch-all "Otro".
const std::vector<std::string_view>& idiomas_seleccion() {
    static const std::vector<std::string_view> idiomas = {
        "Adunaico", "Apysaico", "Atiduk",   "Lengua negra", "Dunael",   "Haradaico", "Khuzdul", "Kuduk",
        "Labba",    "Logathig", "Nahaiduk", "Orco",         "Oestron",  "Pukael",    "Quenya",  "Rohírrico",
        "Sindarin", "Silvano",  "Umítico",  "Varadja",      "Waildyth", "Otro"};
    return idiomas;
}

} // namespace talix
