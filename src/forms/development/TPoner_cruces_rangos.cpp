// The rank commands of the skill-development dialog: "+", "-", inserting, deleting and editing one
// skill, with the rules of each kind of skill.
#include <cstddef>
#include <cstdint>

#include "core/coste_habilidad.h"
#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/tablas.h"
#include "forms/common/TSelec_lista.h"
#include "forms/common/TSelec_montar.h"
#include "forms/development/TIntroduce_habilidad.h"
#include "forms/development/TModifica_habilidad.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TSelec_idioma.h"
#include "forms/development/TTirada_pv.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr int maximo_rangos_lista = 20;

constexpr const char* ya_existe = "Esa habilidad ya existe.";
constexpr const char* pv_maximos = "Ha alcazado los pv. máximos permitidos por su raza.";
constexpr const char* inferiores_primero = "Desarrolla los rangos inferiores primero.";
constexpr const char* superiores_primero = "Disminuye los rangos superiores primero.";
constexpr const char* sin_puntos_arcana =
    "No tienes suficientes puntos de desarrollo para aprender una lista arcana.";
constexpr const char* segunda_lista_primero = "Elimina los grados de la 2ª lista de hechizos primero.";
constexpr const char* ya_en_hoja = "Esa habilidad ya está en la hoja.";
constexpr const char* selecciona_primero = "Selecciona una habilidad primero.";

// The skills whose first rank asks a specialisation, with the text the specialisation follows.
struct Especializada {
    int clase;
    const char* prefijo;
};
constexpr Especializada especializadas[] = {
    {104, "Artesano:"},
    {117, "Desarmar con armas un"},
    {106, "Desarmar sin armas un"},
    {180, "Promoción ante"},
    {99, "Entrenar"},
    {19, "Montar"},
    {75, "Inmovilizar"},
    {182, "Tocar"},
    {183, "Tocar"},
    {184, "Tocar"},
    {115, "Tácticas"},
    {114, "Juego táctico:"},
    {112, "Leer labios:"},
    {118, "Administración"},
    {120, "Antropología"},
    {140, "F/D Religiosa:"},
    {143, "Historia"},
    {148, "Cuidar"},
    {149, "Controlar"},
    {150, "Conducir"},
    {151, "Distribuir carga en"},
    {161, "Fuego artillería"},
    {199, "Adivinación"},
    {209, "Tolerar"},
    {165, "Desenvainar rápido"},
};

const char* prefijo_especialidad(int clase) {
    for (const Especializada& e : especializadas)
        if (e.clase == clase) return e.prefijo;
    return nullptr;
}

// Skills that may stand several times on the sheet.
bool repetible(int clase) {
    switch (clase) {
    case 19:
    case 36:
    case 65:
    case 75:
    case 80:
    case 99:
    case 104:
    case 106:
    case 112:
    case 114:
    case 115:
        return true;
    default:
        return false;
    }
}

bool es_armadura(int clase) {
    return clase >= 1 && clase <= 16;
}
bool es_lista(int clase) {
    return clase == hab_lista_hechizos || clase == hab_segunda_lista_hechizos;
}
// "AM: Golpe 2..4", "AM: Barridos 2..4".
bool es_grado_superior(int clase) {
    return (clase >= 44 && clase <= 46) || (clase >= 48 && clase <= 50);
}
// "AM: Golpe 1..3", "AM: Barridos 1..3": a degree with a higher one after it.
bool es_grado_con_siguiente(int clase) {
    return (clase >= 43 && clase <= 45) || (clase >= 47 && clase <= 49);
}
// 1 for "AM: Golpe 1" / "AM: Barridos 1" .. 4.
int grado(int clase) {
    return clase <= 46 ? clase - 42 : clase - 46;
}
bool es_arma(int clase) {
    return tipo_arma_de_habilidad(clase) != 0;
}
bool es_lista_arcana(int lista) {
    return lista >= 168 && lista <= 174;
}

std::string_view nombre_de_clase(int clase) {
    return tabla_habilidades[clase].nombre;
}

} // namespace

int TPoner_cruces::linea_actual() const {
    const int i = ListBox1.ItemIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= programa_.juego().pj.lista_habilidades.size()) return -1;
    return i;
}

THabilidad& TPoner_cruces::nodo(int linea) {
    return pj().lista_habilidades.at(static_cast<std::size_t>(linea));
}

void TPoner_cruces::redibuja(int linea) {
    ListBox1.Items().setAt(linea, linea_habilidad(programa_.juego(), nodo(linea)));
    ListBox1.setItemIndex(linea);
}

void TPoner_cruces::repinta(int linea) {
    pinta_habilidades();
    ListBox1.setItemIndex(linea);
}

std::string TPoner_cruces::nombre_guardado(std::string_view nombre) {
    return decltype(THabilidad::nombre)(nombre).str();
}

bool TPoner_cruces::nombre_en_lista(std::string_view nombre) const {
    for (const THabilidad& h : programa_.juego().pj.lista_habilidades)
        if (h.nombre == nombre) return true;
    return false;
}

void TPoner_cruces::rango_simple(int linea, bool& comprado) {
    ++nodo(linea).rangos_nuevos;
    redibuja(linea);
    comprado = true;
}

// ---------------------------------------------------------------------------------------------
// "+"
// ---------------------------------------------------------------------------------------------

void TPoner_cruces::Button3Click(ui::Component*) {
    if (modo_modificar) return;
    const int linea = linea_actual();
    if (linea < 0) return;
    const THabilidad& h = nodo(linea);
    const int clase = h.id;
    int n = h.rangos_nuevos - h.rangos;
    if (n >= 1 && h.coste2 == 255) n = 0;
    bool comprado = false;

    if (n == 0) {
        if (h.coste1 > puntos_restantes) {
            // not enough points
        } else if (clase == hab_desarrollo_corporal) {
            compra_pv(linea, h.rangos_nuevos - h.rangos, comprado);
        } else if (const char* prefijo = prefijo_especialidad(clase)) {
            procesa_mas_comun(linea, comprado, prefijo);
        } else if (clase == hab_dominio_hechizos) {
            procesa_domino_hechizos_mas(linea, comprado);
        } else if (clase == hab_linguistica) {
            procesa_lenguaje_mas(linea, comprado);
        } else if (es_armadura(clase)) {
            Procesa_armadura_mas(linea);
            comprado = true;
        } else if (es_lista(clase)) {
            procesa_lista_mas(linea, comprado);
        } else if (es_grado_superior(clase)) {
            Procesa_am_mas(linea, comprado);
        } else {
            rango_simple(linea, comprado);
        }
        // The rule may have changed the cost (a language, an arcane list).
        if (comprado) puntos_restantes = static_cast<std::int16_t>(puntos_restantes - nodo(linea).coste1);
    } else if (n == 1) {
        const int coste2 = h.coste2;
        if (coste2 == 0 || coste2 > puntos_restantes) {
            // one rank per stage, or not enough points
        } else if (clase == hab_desarrollo_corporal) {
            compra_pv(linea, 1, comprado);
        } else if (es_armadura(clase)) {
            Procesa_armadura_mas(linea);
            comprado = true;
        } else if (es_grado_superior(clase)) {
            Procesa_am_mas(linea, comprado);
        } else if (es_lista(clase)) {
            // A second rank keeps the cap of a spell list and brings its second list.
            if (h.rangos_nuevos < maximo_rangos_lista) rango_simple(linea, comprado);
            completa_lista(linea);
        } else {
            rango_simple(linea, comprado);
        }
        if (comprado) puntos_restantes = static_cast<std::int16_t>(puntos_restantes - coste2);
    }
    escribe_puntos();
}

void TPoner_cruces::Procesa_pv_mas(int linea, std::int16_t& tirada, bool& comprado) {
    comprado = false;
    Juego& juego = programa_.juego();
    Personaje& p = juego.pj;
    if (obtener_total(juego, nodo(linea)) >= tabla_razas[p.raza].max_pv) {
        programa_.mensaje(pv_maximos);
        return;
    }
    const int t = abre_tirada_pv();
    if (t == 0) return;
    tirada = static_cast<std::int16_t>(t);
    p.puntos_vida_desarrollo = static_cast<std::int16_t>(p.puntos_vida_desarrollo + t);
    rango_simple(linea, comprado);
}

// Each rank of the stage keeps its own roll, so that giving it back takes back what it gave.
void TPoner_cruces::compra_pv(int linea, int ya, bool& comprado) {
    Personaje& p = pj();
    if (ya == 0) {
        Procesa_pv_mas(linea, p.tiradas_pv[1], comprado);
    } else if (ya == 1) {
        Procesa_pv_mas(linea, p.tiradas_pv[2], comprado);
    } else {
        std::int16_t tirada = 0;
        Procesa_pv_mas(linea, tirada, comprado);
        if (comprado) tiradas_pv_mas_.push_back(tirada);
    }
}

void TPoner_cruces::devuelve_pv(int ya) {
    Personaje& p = pj();
    int tirada = 0;
    if (ya == 1) {
        tirada = p.tiradas_pv[1];
    } else if (ya == 2) {
        tirada = p.tiradas_pv[2];
    } else if (!tiradas_pv_mas_.empty()) {
        tirada = tiradas_pv_mas_.back();
        tiradas_pv_mas_.pop_back();
    }
    p.puntos_vida_desarrollo = static_cast<std::int16_t>(p.puntos_vida_desarrollo - tirada);
}

void TPoner_cruces::procesa_mas_comun(int linea, bool& comprado, std::string_view prefijo) {
    comprado = false;
    {
        THabilidad& h = nodo(linea);
        if (h.rangos_nuevos == 0 && h.nombre == nombre_de_clase(h.id)) {
            const std::string especialidad = abre_selec_montar(h.id);
            if (!especialidad.empty()) {
                const std::string candidato = nombre_guardado(std::string(prefijo) + especialidad);
                if (nombre_en_lista(candidato))
                    programa_.mensaje(ya_existe);
                else
                    nodo(linea).nombre = candidato;
            }
        }
    }
    const THabilidad& h = nodo(linea);
    if (h.rangos_nuevos > 0 || h.nombre != nombre_de_clase(h.id)) rango_simple(linea, comprado);
}

void TPoner_cruces::procesa_lenguaje_mas(int linea, bool& comprado) {
    comprado = false;
    {
        THabilidad& h = nodo(linea);
        if (h.rangos_nuevos == 0 && h.nombre == nombre_de_clase(hab_linguistica)) {
            const Idioma idioma = abre_selec_idioma();
            if (!idioma.nombre.empty()) {
                const std::string candidato = nombre_guardado(idioma.nombre);
                if (nombre_en_lista(candidato)) {
                    programa_.mensaje(ya_existe);
                } else {
                    THabilidad& n = nodo(linea);
                    n.nombre = candidato;
                    n.coste1 = static_cast<std::uint8_t>(idioma.coste);
                }
            }
        }
    }
    const THabilidad& h = nodo(linea);
    if (h.rangos_nuevos > 0 || h.nombre != nombre_de_clase(hab_linguistica)) rango_simple(linea, comprado);
}

void TPoner_cruces::procesa_domino_hechizos_mas(int linea, bool& comprado) {
    comprado = false;
    // The spell is chosen with the line's very first rank; later ranks are plain ones.
    if (nodo(linea).rangos_nuevos != 0) {
        rango_simple(linea, comprado);
        return;
    }
    const Lista_elegida elegida = abre_selec_lista(true);
    const std::string candidato = nombre_guardado("DH: " + elegida.hechizo);
    if (nombre_en_lista(candidato)) {
        programa_.mensaje(ya_existe);
        return;
    }
    if (elegida.hechizo.empty()) return;
    nodo(linea).nombre = candidato;
    rango_simple(linea, comprado);
}

void TPoner_cruces::procesa_lista_mas(int linea, bool& comprado) {
    comprado = false;
    Juego& juego = programa_.juego();
    Personaje& p = juego.pj;
    if (nodo(linea).rangos_nuevos < maximo_rangos_lista) {
        THabilidad& h = nodo(linea);
        ++h.rangos_nuevos;
        bool sigue = true;
        if (h.rangos_nuevos == 1) {
            const Lista_elegida elegida = abre_selec_lista(false);
            THabilidad& n = nodo(linea);
            if (elegida.lista == -1) {
                --n.rangos_nuevos;
                sigue = false;
            } else {
                const int lista = elegida.lista;
                if (n.id == hab_lista_hechizos) {
                    n.nombre = "LH: " + juego.nombre_lista(lista);
                    p.primera_lista = static_cast<std::uint8_t>(lista);
                } else {
                    n.nombre = "LH2: " + juego.nombre_lista(lista);
                    p.segunda_lista = static_cast<std::uint8_t>(lista);
                }
                if (es_lista_arcana(lista)) {
                    const int k = p.listas_conocidas[lista];
                    const int prof = p.profesion;
                    if ((prof >= Mago && prof <= Vidente) || prof == Druida)
                        n.coste1 = k < 20 ? 2 : 3;
                    else if (prof >= Brujo && prof <= Astrologo)
                        n.coste1 = 2;
                    else if (((prof >= Monje && prof <= Paladin) || prof == Nightblade || prof == Delver) &&
                             k >= 20)
                        n.coste1 = 8;
                }
            }
        }
        if (sigue) {
            THabilidad& n = nodo(linea);
            if (n.coste1 <= puntos_restantes) {
                redibuja(linea);
                comprado = true;
            } else {
                programa_.mensaje(sin_puntos_arcana);
                --n.rangos_nuevos;
                if (n.id == hab_lista_hechizos) p.primera_lista = 0;
                p.segunda_lista = 0;
                n.nombre = nombre_de_clase(n.id);
                n.coste1 = juego.tabla_costes.coste_primero(tabla_habilidades[hab_lista_hechizos].fila_coste,
                                                            p.profesion);
            }
        }
    }
    completa_lista(linea);
}

void TPoner_cruces::completa_lista(int linea) {
    Juego& juego = programa_.juego();
    auto& lista = juego.pj.lista_habilidades;
    const auto i = static_cast<std::size_t>(linea);
    if (lista[i].id != hab_lista_hechizos || lista[i].rangos_nuevos < maximo_rangos_lista) return;
    if (i + 1 < lista.size() && lista[i + 1].id == hab_segunda_lista_hechizos) return;
    THabilidad segunda;
    segunda.id = hab_segunda_lista_hechizos;
    segunda.nombre = nombre_de_clase(hab_segunda_lista_hechizos);
    const Coste_par par = Coste_par::de_palabra(coste_habilidad(juego, hab_segunda_lista_hechizos));
    segunda.coste1 = par.coste1;
    segunda.coste2 = par.coste2;
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(i + 1), segunda);
    repinta(linea + 1);
}

void TPoner_cruces::Procesa_armadura_mas(int linea) {
    Rangos_grupo& g = pj().rangos_armadura[grupo_armadura(nodo(linea).id)];
    ++g.rangos_nuevos;
    nodo(linea).rangos_nuevos = g.rangos_nuevos;
    repinta(linea);
}

void TPoner_cruces::Procesa_am_mas(int linea, bool& comprado) {
    comprado = false;
    const THabilidad& h = nodo(linea);
    // Every lower degree of the chain stands on the lines just before this one.
    bool permitido = true;
    for (int k = 1; k < grado(h.id); ++k)
        if (linea - k < 0 || h.rangos_nuevos >= nodo(linea - k).rangos_nuevos) permitido = false;
    if (!permitido) {
        programa_.mensaje(inferiores_primero);
        return;
    }
    rango_simple(linea, comprado);
}

// ---------------------------------------------------------------------------------------------
// "-"
// ---------------------------------------------------------------------------------------------

void TPoner_cruces::Button4Click(ui::Component*) {
    if (modo_modificar) return;
    const int linea = linea_actual();
    if (linea < 0) return;
    Juego& juego = programa_.juego();
    Personaje& p = juego.pj;
    const THabilidad& h = nodo(linea);
    if (h.rangos_nuevos <= h.rangos) return;
    const int clase = h.id;
    int n = h.rangos_nuevos - h.rangos;
    if (n > 2 && h.coste2 == 255) n = 2;
    // A first list at its cap with the second list after it.
    const bool con_segunda = clase == hab_lista_hechizos && h.rangos_nuevos >= maximo_rangos_lista &&
                             static_cast<std::size_t>(linea + 1) < p.lista_habilidades.size() &&
                             nodo(linea + 1).id == hab_segunda_lista_hechizos;
    bool hecho = false;

    if (n == 1) {
        bool devuelto = false;
        if (es_armadura(clase)) {
            Procesa_armadura_menos(linea, 1, hecho);
            devuelto = true;
        } else if (es_grado_con_siguiente(clase)) {
            Procesa_am_menos(linea, hecho);
        } else {
            bool sigue = true;
            if (con_segunda) procesa_lista_menos(linea, sigue);
            if (sigue) {
                THabilidad& m = nodo(linea);
                --m.rangos_nuevos;
                if (clase == hab_desarrollo_corporal) devuelve_pv(1);
                if (m.rangos_nuevos == 0 && !es_arma(clase)) {
                    // The language, speciality, spell or list chosen with the first rank is forgotten.
                    m.nombre = nombre_de_clase(clase);
                    if (es_lista(clase)) {
                        if (clase == hab_lista_hechizos) p.primera_lista = 0;
                        p.segunda_lista = 0;
                        puntos_restantes = static_cast<std::int16_t>(puntos_restantes + m.coste1);
                        devuelto = true;
                        m.coste1 = juego.tabla_costes.coste_primero(
                            tabla_habilidades[hab_lista_hechizos].fila_coste, p.profesion);
                    }
                }
                redibuja(linea);
                hecho = true;
            }
        }
        if (hecho && !devuelto)
            puntos_restantes = static_cast<std::int16_t>(puntos_restantes + nodo(linea).coste1);
    } else if (n == 2 && h.coste2 != 0) {
        const int coste = h.coste2 == 255 ? h.coste1 : h.coste2;
        if (es_armadura(clase)) {
            Procesa_armadura_menos(linea, 2, hecho);
        } else {
            bool sigue = true;
            if (con_segunda) procesa_lista_menos(linea, sigue);
            if (sigue && es_grado_con_siguiente(clase)) Procesa_am_menos(linea, sigue);
            if (sigue) {
                THabilidad& m = nodo(linea);
                if (!es_grado_con_siguiente(clase)) --m.rangos_nuevos;
                if (clase == hab_desarrollo_corporal) devuelve_pv(m.rangos_nuevos + 1 - m.rangos);
                redibuja(linea);
                puntos_restantes = static_cast<std::int16_t>(puntos_restantes + coste);
            }
        }
    }
    escribe_puntos();
}

void TPoner_cruces::Procesa_armadura_menos(int linea, int rango, bool& hecho) {
    hecho = false;
    THabilidad& h = nodo(linea);
    Rangos_grupo& g = pj().rangos_armadura[grupo_armadura(h.id)];
    if (g.rangos_nuevos > 0) --g.rangos_nuevos;
    h.rangos_nuevos = g.rangos_nuevos;
    int coste = h.coste1;
    if (rango == 2 && h.coste2 != 255) coste = h.coste2;
    repinta(linea);
    puntos_restantes = static_cast<std::int16_t>(puntos_restantes + coste);
}

void TPoner_cruces::Procesa_am_menos(int linea, bool& hecho) {
    hecho = false;
    const auto& lista = pj().lista_habilidades;
    const THabilidad& h = nodo(linea);
    const bool con_siguiente =
        static_cast<std::size_t>(linea + 1) < lista.size() && nodo(linea + 1).id == h.id + 1;
    if (con_siguiente && h.rangos_nuevos <= nodo(linea + 1).rangos_nuevos) {
        programa_.mensaje(superiores_primero);
        return;
    }
    --nodo(linea).rangos_nuevos;
    redibuja(linea);
    hecho = true;
}

void TPoner_cruces::procesa_lista_menos(int linea, bool& hecho) {
    hecho = false;
    Juego& juego = programa_.juego();
    if (nodo(linea + 1).rangos_nuevos != 0) {
        programa_.mensaje(segunda_lista_primero);
        return;
    }
    Puntos nada; // the second list has no rank to refund
    borra_habilidad(juego, linea + 1, juego.pj.lista_habilidades, nada, false);
    juego.pj.segunda_lista = 0;
    repinta(linea);
    hecho = true;
}

// ---------------------------------------------------------------------------------------------
// Inserting, deleting, editing
// ---------------------------------------------------------------------------------------------

void TPoner_cruces::Button1Click(ui::Component*) {
    const Introducida nueva = abre_introduce_habilidad();
    if (nueva.clase == 0) return;
    Juego& juego = programa_.juego();
    const auto& lista = juego.pj.lista_habilidades;
    int posicion = ListBox1.ItemIndex();
    if (posicion < 0 || static_cast<std::size_t>(posicion) > lista.size()) posicion = 0;
    if (!repetible(nueva.clase)) {
        int encontrada = -1;
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (lista[i].nombre.str() == nueva.nombre) encontrada = static_cast<int>(i);
        if (encontrada >= 0) {
            programa_.mensaje(ya_en_hoja);
            ListBox1.setItemIndex(encontrada);
            return;
        }
    }
    inserta_habilidad_pos(juego, posicion, nueva.clase, nueva.arma, nueva.nombre);
    repinta(posicion);
}

void TPoner_cruces::Button2Click(ui::Component*) {
    const int linea = linea_actual();
    if (linea < 0) return;
    Juego& juego = programa_.juego();
    Puntos devuelto;
    borra_habilidad(juego, linea, juego.pj.lista_habilidades, devuelto, true);
    puntos_restantes = static_cast<std::int16_t>(puntos_restantes + devuelto.truncado());
    escribe_puntos();
    // The line now at the deleted one's place, or the new last line.
    const int quedan = static_cast<int>(juego.pj.lista_habilidades.size());
    repinta(linea < quedan ? linea : quedan - 1);
}

void TPoner_cruces::BitBtn1Click(ui::Component*) {
    const int linea = ListBox1.ItemIndex();
    if (linea < 0) {
        programa_.mensaje(selecciona_primero);
        return;
    }
    abre_modifica_habilidad(linea);
    repinta(linea);
}

// The keys run the commands whether their buttons are shown or not.
void TPoner_cruces::ListBox1KeyPress(ui::Component*, char32_t& Key) {
    const char32_t tecla = Key;
    if (tecla == U'e' || tecla == U'E' || tecla == U'+' || tecla == U'-') Key = 0;
    if (tecla == U'e' || tecla == U'E')
        Button2Click(&Button2);
    else if (tecla == U'+')
        Button3Click(&Button3);
    else if (tecla == U'-')
        Button4Click(&Button4);
}

// ---------------------------------------------------------------------------------------------
// The pickers
// ---------------------------------------------------------------------------------------------

TPoner_cruces::Introducida TPoner_cruces::abre_introduce_habilidad() {
    TIntroduce_habilidad& introduce = programa_.Introduce_habilidad();
    introduce.ShowModal();
    return {introduce.habilidad_introducida, introduce.tipo_arma_introducida,
            introduce.nombre_habilidad_introducida.str()};
}

TPoner_cruces::Idioma TPoner_cruces::abre_selec_idioma() {
    TSelec_idioma& idioma = programa_.Selec_idioma();
    idioma.ShowModal();
    return {idioma.idioma_elegido.str(), idioma.coste_idioma};
}

std::string TPoner_cruces::abre_selec_montar(int clase) {
    TSelec_montar& montar = programa_.Selec_montar();
    montar.habilidad_especialidad = static_cast<std::int16_t>(clase);
    montar.ShowModal();
    return montar.especialidad_elegida.str();
}

int TPoner_cruces::abre_tirada_pv() {
    TTirada_pv& tirada = programa_.Tirada_pv();
    tirada.ShowModal();
    return tirada.tirada_pv;
}

TPoner_cruces::Lista_elegida TPoner_cruces::abre_selec_lista(bool modo_lista_hechizo) {
    TSelec_lista& selec = programa_.Selec_lista();
    selec.modo_lista_hechizo = modo_lista_hechizo;
    selec.ShowModal();
    return {selec.lista_elegida, selec.hechizo_elegido.str()};
}

void TPoner_cruces::abre_modifica_habilidad(int linea) {
    TModifica_habilidad& modifica = programa_.Modifica_habilidad();
    modifica.inicio(nodo(linea));
    modifica.ShowModal();
}

} // namespace talix
