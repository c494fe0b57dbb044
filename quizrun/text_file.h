#pragma once
// Text files as the quiz reads them: the whole file's bytes, then its lines, where a line feed ends a
// line and a carriage return just before it is dropped.
#include "common/file_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quizrun {

struct FileBytes {
    lab::FileError error = lab::FileError::None;
    std::string bytes;
};
// The most a file may hold to be read: far beyond any bank or password file.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

// The whole file, opened as a regular file only; more than kMaxFileBytes is a failed read.
FileBytes readFileBytes(const std::filesystem::path& file);

class TextLines {
  public:
    explicit TextLines(std::string_view bytes) : s_(bytes) {}

    // Steps over every character with a code up to 32; false at the end of the file.
    bool skipBlanks();
    // The next line, or nothing at the end of the file.
    std::optional<std::string_view> next();

  private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

} // namespace quizrun
