/*
 * Reads a whole file into memory and cuts bytes into lines, skipBlanks and next moving one shared
 * position forward; the lines are views, so the bytes must outlive them.
 */
#include "quizrun/text_file.h"

#include "common/regular_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace quizrun {
FileBytes readFileBytes(const std::filesystem::path& file) {
    lab::OpenedFile opened = lab::openRegularFile(file, "rb");
    if (!opened.file) return {opened.error, {}};
    const lab::FilePtr f = std::move(opened.file);
    FileBytes out;
    char buf[8192];
    std::size_t got;
    // Cleared so that the code reported after a failed read is not an older one.
    errno = 0;
    while ((got = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
        out.bytes.append(buf, got);
        // Far beyond any bank or password file: more is taken as a failed read.
        if (out.bytes.size() > kMaxFileBytes) return {lab::FileError::IoError, {}};
    }
    if (std::ferror(f.get())) return {lab::fileErrorFromErrno(errno), {}};
    return out;
}

bool TextLines::skipBlanks() {
    while (pos_ < s_.size() && static_cast<unsigned char>(s_[pos_]) <= 32)
        ++pos_;
    return pos_ < s_.size();
}

std::optional<std::string_view> TextLines::next() {
    if (pos_ >= s_.size()) return std::nullopt;
    std::size_t end = s_.find('\n', pos_);
    if (end == std::string_view::npos) end = s_.size();
    std::string_view line = s_.substr(pos_, end - pos_);
    // For "a\r\nb" the first call returns "a" and moves to 3; the second returns "b" and stops at
    // 4, the size.
    pos_ = end < s_.size() ? end + 1 : end;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

} // namespace quizrun
