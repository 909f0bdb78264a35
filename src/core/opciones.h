#pragma once
// The five rule options, for the whole run; the options dialog is their only editor.

namespace talix {

struct opciones_reglas {
    int opcion_decimales = 1;      // 0 tables without decimals; anything else with decimals
    int bonificacion_opciones = 0; // 0 level bonus for every skill, 1 only combat and spells
    int crc_opciones = 0;          // 0 several characteristics, 1 a single characteristic
    bool CheckBox1 = true;         // limit professions by race
    bool CheckBox2 = true;         // treat dwarf alchemists as clerics
    bool operator==(const opciones_reglas&) const = default;
};

} // namespace talix
