#pragma once
// The launch counter record shared by the lab menu (writer) and the quiz (reader): exactly four bytes,
// one signed 32-bit little-endian integer, no header.
#include "common/file_error.h"

#include <cstdint>
#include <filesystem>

namespace lab {

inline constexpr const char* kLaunchCounterFile = "sys.txt";

// Creates or truncates `file` and writes `count` as its one record.
FileError writeLaunchCounter(const std::filesystem::path& file, std::int32_t count);

struct CounterRead {
    FileError error = FileError::None;
    std::int32_t value = 0; // meaningful only when error is None
};
// Reads the first record; a missing file or one shorter than four bytes is a file error.
CounterRead readLaunchCounter(const std::filesystem::path& file);

} // namespace lab
