// Fuzzes the reader of the character file pair. The input is split into a character record and a
// skill file:
//   byte 0 even: bytes 1-2 give the record's length L (little-endian, cut to what is left); the
//                record is the next L bytes and the skill file the rest;
//   byte 0 odd:  a good pair is patched; every 3 bytes (offset low, offset high, value) overwrite
//                one byte of record + skill file taken as one buffer, so that the checks past the
//                sizes are reached at once.
// An accepted pair must survive being written and read again unchanged, and must take the
// recomputation under both tables; a rejected pair must come with a message and no character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/fichero_personaje.h"
#include "core/juego.h"
#include "core/recalculo.h"

using namespace talix;

namespace {

Personaje bueno() {
    Personaje pj;
    pj.raza = 3;
    pj.profesion = 5;
    pj.reino = 12;
    pj.tipo_armadura = 1;
    pj.mano = -1;
    pj.nombre_personaje = "Ana Lu";
    pj.pp_nivel = Puntos::de_centesimas(150);
    pj.puntos_desarrollo = Puntos::de_centesimas(3350);
    for (int i = 1; i <= 10; ++i) pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(40 + 6 * i);
    pj.habilidades_especiales[1] = {22, 45};
    pj.habilidades_especiales[2] = {77, 6};
    for (int id : {51, 43, 44, 45, 46, 25, 26, 47, 48, 130}) {
        THabilidad h;
        h.id = static_cast<std::int16_t>(id);
        h.nombre = "Habilidad";
        h.tipo_arma = id == 130 ? 1 : 0;
        pj.lista_habilidades.push_back(h);
    }
    return pj;
}

[[noreturn]] void falla(const char* por_que) {
    std::fputs(por_que, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < 1) return 0;
    const std::string_view entrada(reinterpret_cast<const char*>(datos), tamano);
    std::string registro, habilidades;
    if ((datos[0] & 1) == 0) {
        if (tamano < 3) return 0;
        const std::size_t resto = tamano - 3;
        const std::size_t largo = std::min<std::size_t>(datos[1] | (datos[2] << 8), resto);
        registro = entrada.substr(3, largo);
        habilidades = entrada.substr(3 + largo);
    } else {
        static const Personaje base = bueno();
        std::string par = codifica_personaje(base) + codifica_habilidades(base.lista_habilidades);
        for (std::size_t i = 1; i + 3 <= tamano; i += 3) {
            const std::size_t o = (datos[i] | (datos[i + 1] << 8)) % par.size();
            par[o] = static_cast<char>(datos[i + 2]);
        }
        registro = par.substr(0, tamano_registro_personaje);
        habilidades = par.substr(tamano_registro_personaje);
    }

    const Resultado_carga r = lee_par(registro, habilidades, "a.psj", "a.hab");
    if (!r.ok()) {
        if (r.personaje.has_value() || r.error.empty()) falla("rejected pair without a message");
        if (r.error.find("\"a.psj\"") == std::string::npos && r.error.find("\"a.hab\"") == std::string::npos)
            falla("rejection names no file");
        return 0;
    }
    if (!r.error.empty()) falla("accepted pair with a message");

    // Written again and read back, it is the same character.
    const Personaje& pj = *r.personaje;
    const Resultado_carga otra =
        lee_par(codifica_personaje(pj), codifica_habilidades(pj.lista_habilidades), "b.psj", "b.hab");
    if (!otra.ok()) falla(("re-read rejected: " + otra.error).c_str());
    if (!(*otra.personaje == pj)) falla("re-read differs");

    // What the main window runs after a load, with values as arbitrary as the file's.
    for (int decimales : {0, 1}) {
        Juego j;
        j.opciones.opcion_decimales = decimales;
        j.pj = pj;
        recalcula_bonificaciones(j);
    }
    return 0;
}
