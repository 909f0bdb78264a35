#pragma once
// Files on disk as the program reads them: only regular files are opened, never blocking on a
// pipe or a device, and no more is read than the caller can use. The system's error codes get
// their Spanish reason here, one wording per cause, for every message that names a file.
#include <cstddef>
#include <filesystem>
#include <string>

namespace talix {

// The reason for a system error code, to follow "…el fichero "x": ". Codes without a wording of
// their own get a general reason with the code.
std::string motivo_error(int codigo);

struct Lectura {
    enum class Fallo {
        ninguno,
        sistema,          // `codigo` holds the system's error code
        no_normal,        // a pipe, a device or a socket (or a link to one): never read
        demasiado_grande, // more than the bytes asked for, with `mas_es_error`
    };
    Fallo fallo = Fallo::ninguno;
    int codigo = 0;
    std::size_t maximo = 0;
    std::string que_es; // for no_normal: "es una tubería con nombre", "es un dispositivo"...
    std::string bytes;
    bool ok() const { return fallo == Fallo::ninguno; }
    // The reason, as motivo_error gives it; for a file that is no regular file, what it is.
    std::string motivo() const;
};

// Reads at most `maximo` bytes of a regular file (a link to one is followed). A file holding more
// is read as its first `maximo` bytes, or, with `mas_es_error`, refused as too large before it is
// read.
Lectura lee_fichero_normal(const std::filesystem::path& ruta, std::size_t maximo, bool mas_es_error);

} // namespace talix
