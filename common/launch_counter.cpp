#include "common/launch_counter.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace lab {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

FileError writeLaunchCounter(const std::filesystem::path& file, std::int32_t count) {
    errno = 0;
    FilePtr f(std::fopen(file.c_str(), "wb"));
    if (!f) return fileErrorFromErrno(errno);
    const auto u = static_cast<std::uint32_t>(count);
    const std::array<unsigned char, 4> bytes{
        static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
        static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return fileErrorFromErrno(errno);
    errno = 0;
    if (std::fclose(f.release()) != 0) return fileErrorFromErrno(errno);
    return FileError::None;
}

CounterRead readLaunchCounter(const std::filesystem::path& file) {
    errno = 0;
    FilePtr f(std::fopen(file.c_str(), "rb"));
    if (!f) return {fileErrorFromErrno(errno), 0};
    std::array<unsigned char, 4> b{};
    const std::size_t got = std::fread(b.data(), 1, b.size(), f.get());
    if (got != b.size()) return {std::ferror(f.get()) ? FileError::IoError : FileError::ReadBeyondEnd, 0};
    const std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
    return {FileError::None, static_cast<std::int32_t>(u)};
}

} // namespace lab
