#include "core/ficheros.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talix {

std::string motivo_error(int codigo) {
    switch (codigo) {
    case ENOSPC:
    case EDQUOT:
        return "disco lleno";
    case EROFS:
        return "el disco es de solo lectura";
    case EACCES:
    case EPERM:
        return "permiso denegado";
    case EISDIR:
        return "es una carpeta";
    case ENOENT:
        return "no existe";
    case ENOTDIR:
        return "una parte de la ruta no es una carpeta";
    case EEXIST:
        return "ya existe";
    case EFBIG:
        return "es demasiado grande";
    case ENAMETOOLONG:
        return "el nombre es demasiado largo";
    case EIO:
        return "error de entrada/salida";
    default:
        return "error del sistema número " + std::to_string(codigo);
    }
}

std::string Lectura::motivo() const {
    switch (fallo) {
    case Fallo::ninguno:
        return {};
    case Fallo::sistema:
        return motivo_error(codigo);
    case Fallo::no_normal:
        return que_es;
    case Fallo::demasiado_grande:
        return motivo_error(EFBIG) + " (más de " + std::to_string(maximo) + " bytes)";
    }
    return {};
}

namespace {

Lectura fallo_sistema(int codigo) {
    Lectura l;
    l.fallo = Lectura::Fallo::sistema;
    l.codigo = codigo != 0 ? codigo : EIO;
    return l;
}

// What a file that is no regular file is, or the empty text for a regular file.
std::string que_es(mode_t modo) {
    if (S_ISREG(modo)) return {};
    if (S_ISFIFO(modo)) return "es una tubería con nombre, no un fichero normal";
    if (S_ISCHR(modo) || S_ISBLK(modo)) return "es un dispositivo, no un fichero normal";
    if (S_ISSOCK(modo)) return "es un socket, no un fichero normal";
    return "no es un fichero normal";
}

} // namespace

Lectura lee_fichero_normal(const std::filesystem::path& ruta, std::size_t maximo, bool mas_es_error) {
    // Opened without blocking, so that a pipe or a device never holds the program up; nothing is
    // read before the opened file is known to be a regular one.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fallo_sistema(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return fallo_sistema(e);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fallo_sistema(EISDIR);
    }
    Lectura l;
    l.maximo = maximo;
    l.que_es = que_es(st.st_mode);
    if (!l.que_es.empty()) {
        ::close(fd);
        l.fallo = Lectura::Fallo::no_normal;
        return l;
    }
    if (mas_es_error && static_cast<std::uintmax_t>(st.st_size) > maximo) {
        ::close(fd);
        l.fallo = Lectura::Fallo::demasiado_grande;
        return l;
    }
    // One byte more than allowed tells a file that grew since it was looked at.
    const std::size_t tope = mas_es_error ? maximo + 1 : maximo;
    // Room for what the file holds now and a byte more: a read that comes back short has met the
    // end of a regular file. More room only when it grows while it is read.
    l.bytes.resize(std::min(tope, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1));
    std::size_t leidos = 0;
    while (leidos < tope) {
        if (leidos == l.bytes.size()) l.bytes.resize(std::min(tope, 2 * l.bytes.size()));
        const ssize_t n = ::read(fd, l.bytes.data() + leidos, l.bytes.size() - leidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return fallo_sistema(e);
        }
        if (n == 0) break;
        leidos += static_cast<std::size_t>(n);
        if (leidos < l.bytes.size()) break;
    }
    ::close(fd);
    l.bytes.resize(leidos);
    if (leidos > maximo) {
        l.bytes.clear();
        l.fallo = Lectura::Fallo::demasiado_grande;
    }
    return l;
}

} // namespace talix
