#pragma once
// File errors as the class library reports them; their texts live in forms/file_errors.
namespace lab {

enum class FileError { None, NotFound, ReadBeyondEnd, AccessDenied, DiskFull, IoError };

// The file error for a failed call's errno.
FileError fileErrorFromErrno(int e);

} // namespace lab
