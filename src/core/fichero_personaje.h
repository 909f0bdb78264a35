#pragma once
// The character file pair: the character file ("psj"), one record of 2561 bytes, and its companion
// skill file ("hab"), one 82-byte record per skill in list order. Both are written and read field by
// field, little-endian, strings as a length byte and their Windows-1252 bytes, the two point values
// as 6-byte reals.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/personaje.h"
#include "core/puntos.h"

namespace talix {

inline constexpr std::size_t tamano_registro_personaje = 2561;
inline constexpr std::size_t tamano_registro_habilidad = 82;

// A 6-byte real: byte 0 the power-of-two exponent + 129 (0 for the value 0), bytes 1..5 the 39
// fraction bits below the implicit leading 1, least significant first, bit 7 of byte 5 the sign.
using Real6 = std::array<std::uint8_t, 6>;

// The 6-byte real nearest to num/den (den > 0), a tie going to the even fraction; a fraction that
// rounds up to 2 carries into the exponent. Throws std::range_error when the exponent does not fit.
Real6 real6_de_fraccion(std::int64_t num, std::int64_t den);
// Point values the files hold: below a thousand million in magnitude, so that every hundredth
// survives the 40-bit mantissa exactly.
inline constexpr std::int64_t limite_centesimas_real6 = 100'000'000'000;
// Throws std::range_error when |p| reaches the limit above.
Real6 real6_de_puntos(Puntos p);
// The hundredth nearest to the real (halves to even); nothing when it reaches the limit above.
std::optional<Puntos> puntos_de_real6(const Real6& r);

// The bytes of the two files. codifica_personaje throws std::runtime_error for a point value the
// file cannot hold. Unused string bytes and the link bytes of the skill records are zeros.
std::string codifica_personaje(const Personaje& pj);
std::string codifica_habilidades(const std::vector<THabilidad>& lista);

// The outcome of reading a pair: the character with its skill list, or one message naming the
// file and its fault. Nothing is applied to any state here: a rejected pair changes nothing.
struct Resultado_carga {
    std::optional<Personaje> personaje;
    std::string error;
    bool ok() const { return personaje.has_value(); }
};

// Checks and decodes the bytes of a pair; the names only go into the message. The record may be
// longer than 2561 bytes (the rest is ignored); the skill file must be a whole number of records.
// Every value used as an index is checked, and the martial-arts chains and the spell-list pair
// must stand whole; other values come back as stored. A string length above its field's maximum
// is cut to the maximum. lista_armas, which no file holds, comes back empty.
Resultado_carga lee_par(std::string_view registro, std::string_view habilidades,
                        const std::string& nombre_registro, const std::string& nombre_habilidades);

// The name the save dialog offers: the characters of the first eight positions of the character's
// name that are not blanks, made a plain file name, then ".psj"; "personaje.psj" when nothing is left.
std::string nombre_fichero_por_defecto(std::string_view nombre_personaje);
// The companion beside a character file: a name ending in ".psj" (any case) has its last three
// characters replaced by "hab", any other name gets ".hab" appended; always in the same folder.
std::filesystem::path nombre_fichero_habilidades(const std::filesystem::path& fichero);
// The name a save writes the character file under: the chosen name, with ".psj" appended when
// it does not end in ".psj" in any case.
std::filesystem::path nombre_fichero_para_grabar(const std::filesystem::path& elegido);

// A companion file holding more skills than this is refused before it is read: far above any
// real list (a character has a few dozen skills, a few hundred at most).
inline constexpr std::size_t maximo_habilidades_fichero = 10000;
inline constexpr std::size_t maximo_bytes_habilidades =
    maximo_habilidades_fichero * tamano_registro_habilidad;

// Beside the character file "x.psj" a save keeps, while it runs, its two temporaries
// "x.psj~talix-<8 hex digits>.psj.tmp" and "….hab.tmp" and its commit record "x.psj~talix-grabacion",
// which names the two temporaries and the two final names. The save is done once the record is
// durable; the record is removed when both files are in place.
std::filesystem::path nombre_registro_grabacion(const std::filesystem::path& fichero);

// Saves under nombre_fichero_para_grabar(elegido) and returns that name. Both files are written
// whole to temporaries beside the pair and made durable, then the commit record, then both are
// renamed into place. A save interrupted at any moment leaves the old pair or the new one: the
// next load or save of the pair finishes or discards it (see carga_personaje). A save whose
// companion is also that of another existing character file in the folder (the same name with
// ".psj" in other letter case) is refused before anything is written. Every failure throws
// std::runtime_error naming the file and the reason in Spanish; a failure before the commit
// leaves the old pair as it was.
std::filesystem::path guarda_personaje(const Personaje& pj, const std::filesystem::path& elegido);

// First finishes an interrupted save of this pair (a whole commit record: the temporaries it
// names that are still there are renamed into place) or discards it (a torn record), and removes
// the temporaries of the pair that no record names; then reads the pair whole and checks it (see
// lee_par). Only regular files are read, the character file up to its 2561 bytes, the companion
// up to maximo_bytes_habilidades. A missing, unreadable or special file is reported the same way.
Resultado_carga carga_personaje(const std::filesystem::path& ruta);

// Test seam: the steps of a save, or of the recovery before a load or a save, that change the
// disk or make it durable, counted from 1 in each call of guarda_personaje or carga_personaje.
enum class Tipo_paso { escritura, escritura_a_medias, sincronizacion, renombrado, borrado };
struct Paso_disco {
    int numero = 0;
    Tipo_paso tipo = Tipo_paso::escritura;
    std::filesystem::path fichero; // the file written, synced, renamed (its new name) or removed
};
// Called before each step (escritura: before the file is created; escritura_a_medias: once half
// of its bytes are written); a result other than 0 makes the step fail as the system would with
// that error code. An empty function removes the seam.
void prueba_pasos(std::function<int(const Paso_disco&)> vigia);
// Test hook: while n > 0, step n of every save or load fails with an input/output error.
void prueba_falla_escritura(int n);

} // namespace talix
