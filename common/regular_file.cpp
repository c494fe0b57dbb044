/*
 * Opens data files only if they are regular files and deletes only files and links. On POSIX
 * systems the check is made on the descriptor already opened, so it concerns the very file that is
 * used; elsewhere the path is checked before opening.
 */
#include "common/regular_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define LAB_POSIX_FILES 1
#endif

namespace lab {

OpenedFile openRegularFile(const std::filesystem::path& path, const char* mode) {
    // Only the letters w and a matter, w first; another mode means reading.
    const bool write = std::strchr(mode, 'w') != nullptr, append = std::strchr(mode, 'a') != nullptr;
    const char* const fileMode = write ? "wb" : append ? "ab" : "rb";
#ifdef LAB_POSIX_FILES
    // Opened without blocking, so that a pipe with nobody at its other end cannot hold the
    // program, then checked for what it is before a byte moves.
    const int access = write    ? O_WRONLY | O_CREAT | O_TRUNC
                       : append ? O_WRONLY | O_CREAT | O_APPEND
                                : O_RDONLY;
    const int flags = access | O_NONBLOCK | O_CLOEXEC;
    errno = 0;
    const int fd = ::open(path.c_str(), flags, 0666);
    // ENXIO is the answer for a pipe opened for writing without a reader, so it is refused like
    // other non-regular files.
    if (fd < 0) return {nullptr, errno == ENXIO ? FileError::AccessDenied : fileErrorFromErrno(errno)};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {nullptr, FileError::AccessDenied};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, fileMode);
    if (!f) {
        // Saved first, because close may change errno.
        const int e = errno;
        ::close(fd);
        return {nullptr, fileErrorFromErrno(e)};
    }
    return {FilePtr(f), FileError::None};
#else
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A path that does not exist passes, so that fopen can create it or report it missing.
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return {nullptr, FileError::AccessDenied};
    errno = 0;
    std::FILE* f = std::fopen(path.string().c_str(), fileMode);
    if (!f) return {nullptr, fileErrorFromErrno(errno)};
    return {FilePtr(f), FileError::None};
#endif
}

void removeFileOnly(const std::filesystem::path& path) {
    std::error_code ec;
    // Does not follow links, so a link to a folder is seen as a link and removed without touching
    // the folder.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || std::filesystem::is_directory(status) || !std::filesystem::exists(status)) return;
    if (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))
        std::filesystem::remove(path, ec);
}

} // namespace lab
