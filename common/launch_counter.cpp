/*
 * Writes and reads the four-byte record, building it byte by byte so that its order does not
 * depend on the machine: 258 is stored as 2, 1, 0, 0.
 */
#include "common/launch_counter.h"

#include "common/regular_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace lab {
FileError writeLaunchCounter(const std::filesystem::path& file, std::int32_t count) {
    OpenedFile opened = openRegularFile(file, "wb");
    if (!opened.file) return opened.error;
    FilePtr f = std::move(opened.file);
    const auto u = static_cast<std::uint32_t>(count);
    const std::array<unsigned char, 4> bytes{
        static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
        static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    // Cleared so that a failure which sets no errno becomes IoError instead of an older error.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return fileErrorFromErrno(errno);
    errno = 0;
    // Buffered bytes may reach the disk only here, so a full disk can show up now. Releasing the
    // pointer first prevents a second close.
    if (std::fclose(f.release()) != 0) return fileErrorFromErrno(errno);
    return FileError::None;
}

CounterRead readLaunchCounter(const std::filesystem::path& file) {
    OpenedFile opened = openRegularFile(file, "rb");
    if (!opened.file) return {opened.error, 0};
    FilePtr f = std::move(opened.file);
    std::array<unsigned char, 4> b{};
    const std::size_t got = std::fread(b.data(), 1, b.size(), f.get());
    // A short read without a stream error means the file ended early.
    if (got != b.size()) return {std::ferror(f.get()) ? FileError::IoError : FileError::ReadBeyondEnd, 0};
    const std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
    return {FileError::None, static_cast<std::int32_t>(u)};
}

} // namespace lab
