#!/usr/bin/env python3
"""Writes the cost table data/costes.tab from its readable source data/costes.txt.

costes.tab is 199 rows of 56 bytes: for each row, the 28 professions in index order, each a pair
of bytes (coste1, coste2). coste2 is 0 for one rank per stage and 255 for any number of ranks.

    scripts/genera_costes.py [costes.txt [costes.tab]]
    scripts/genera_costes.py --comprueba   # fails when costes.tab does not match costes.txt
"""
import pathlib
import sys

FILAS = 199
PROFESIONES = 28
TAMANO = FILAS * PROFESIONES * 2  # 11144

DATOS = pathlib.Path(__file__).resolve().parent.parent / "data"


def par(token, donde):
    """'c' -> (c, 0), 'c/d' -> (c, d), 'c/*' -> (c, 255)."""
    primero, _, segundo = token.partition("/")
    try:
        c1 = int(primero)
        c2 = 0 if not segundo else 255 if segundo == "*" else int(segundo)
    except ValueError:
        raise SystemExit(f"{donde}: bad cost '{token}'")
    if not 0 <= c1 <= 255 or not 0 <= c2 <= 255 or (segundo not in ("", "*") and not 1 <= c2 <= 254):
        raise SystemExit(f"{donde}: cost '{token}' out of range")
    return c1, c2


def lee(fuente):
    filas = {}
    for n, linea in enumerate(fuente.read_text(encoding="utf-8").splitlines(), 1):
        datos = linea.split("#", 1)[0].split()
        if not datos:
            continue
        donde = f"{fuente}:{n}"
        if not datos[0].isdigit() or not 1 <= int(datos[0]) <= FILAS:
            raise SystemExit(f"{donde}: row number 1..{FILAS} expected, found '{datos[0]}'")
        fila = int(datos[0])
        if fila in filas:
            raise SystemExit(f"{donde}: row {fila} given twice")
        if len(datos) != 1 + PROFESIONES:
            raise SystemExit(f"{donde}: {PROFESIONES} costs expected, found {len(datos) - 1}")
        filas[fila] = [par(t, donde) for t in datos[1:]]
    faltan = sorted(set(range(1, FILAS + 1)) - set(filas))
    if faltan:
        raise SystemExit(f"{fuente}: rows missing: {faltan}")
    tabla = bytearray()
    for fila in range(1, FILAS + 1):
        for c1, c2 in filas[fila]:
            tabla += bytes((c1, c2))
    assert len(tabla) == TAMANO
    return bytes(tabla)


def main(args):
    comprueba = "--comprueba" in args
    args = [a for a in args if a != "--comprueba"]
    fuente = pathlib.Path(args[0]) if args else DATOS / "costes.txt"
    destino = pathlib.Path(args[1]) if len(args) > 1 else DATOS / "costes.tab"
    tabla = lee(fuente)
    if comprueba:
        if not destino.exists() or destino.read_bytes() != tabla:
            raise SystemExit(f"{destino} does not match {fuente}: run scripts/genera_costes.py")
        print(f"{destino} matches {fuente}")
        return
    destino.write_bytes(tabla)
    print(f"{destino}: {len(tabla)} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
