#pragma once
// Opening the programs' data files as regular files only: a folder, a pipe or a device that bears
// the file's name is refused with the access error instead of being read or written (a pipe would
// block the program, a device read without end).
#include "common/file_error.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace lab {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct OpenedFile {
    FilePtr file; // null when the open failed
    FileError error = FileError::None;
};

// Opens `path` for reading ("rb"), for writing from empty ("wb") or for writing at its end ("ab"),
// the last two creating it if missing.
OpenedFile openRegularFile(const std::filesystem::path& path, const char* mode);

// Deletes `path` when it is a file (or a link); leaves a folder or anything else alone.
void removeFileOnly(const std::filesystem::path& path);

} // namespace lab
