/*
 * Sorts errno values into the few file errors; a folder or read-only file system counts as denied
 * access, and an unlisted value, 0 included, becomes IoError.
 */
#include "common/file_error.h"

#include <cerrno>

namespace lab {

FileError fileErrorFromErrno(int e) {
    switch (e) {
    case ENOENT:
    case ENOTDIR:
        return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileError::AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    default:
        return FileError::IoError;
    }
}

} // namespace lab
