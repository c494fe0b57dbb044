/*
 * Checks the launch counter's file format and error results against real files. Counters go
 * through the lab functions, while bytesOf and writeBytes use plain streams, so the stored bytes
 * are judged apart from the reader and files of a wrong length can be made. Each test declares its
 * TempDir first; the folder goes with its contents when the test ends.
 */
#include "common/launch_counter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using lab::FileError;

namespace {
struct TempDir {
    // The test's name keeps differently named tests of one run apart. current_test_info() is null
    // outside a running test, so a TempDir must be created inside one.
    fs::path path = fs::temp_directory_path() /
                    ("lab-counter-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};
std::vector<unsigned char> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void writeBytes(const fs::path& p, const std::vector<unsigned char>& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
} // namespace

TEST(LaunchCounter, WritesExactlyFourLittleEndianBytes) {
    TempDir dir;
    const fs::path file = dir.path / "sys.txt";
    struct Case {
        std::int32_t value;
        std::vector<unsigned char> bytes;
    };
    // 0x01020304 has four different bytes, so any wrong order shows: the lowest, 4, comes first.
    // INT32_MIN puts the sign bit in the last byte, as 0x80.
    for (const Case& c : std::vector<Case>{{0, {0, 0, 0, 0}},
                                           {3, {3, 0, 0, 0}},
                                           {-1, {0xff, 0xff, 0xff, 0xff}},
                                           {0x01020304, {4, 3, 2, 1}},
                                           {INT32_MIN, {0, 0, 0, 0x80}}}) {
        ASSERT_EQ(lab::writeLaunchCounter(file, c.value), FileError::None);
        EXPECT_EQ(bytesOf(file), c.bytes) << c.value;
        const auto r = lab::readLaunchCounter(file);
        EXPECT_EQ(r.error, FileError::None);
        EXPECT_EQ(r.value, c.value);
    }
}

TEST(LaunchCounter, WriteTruncatesLongerFile) {
    TempDir dir;
    const fs::path file = dir.path / "sys.txt";
    writeBytes(file, {9, 9, 9, 9, 9, 9, 9, 9});
    ASSERT_EQ(lab::writeLaunchCounter(file, 1), FileError::None);
    EXPECT_EQ(bytesOf(file), (std::vector<unsigned char>{1, 0, 0, 0}));
}

TEST(LaunchCounter, ReaderErrors) {
    TempDir dir;
    const fs::path file = dir.path / "sys.txt";
    EXPECT_EQ(lab::readLaunchCounter(file).error, FileError::NotFound);
    // Lengths 0 to 3: an empty file counts as too short, not as missing.
    for (std::size_t n = 0; n < 4; ++n) {
        writeBytes(file, std::vector<unsigned char>(n, 7));
        EXPECT_EQ(lab::readLaunchCounter(file).error, FileError::ReadBeyondEnd) << n << " bytes";
    }
    // Bytes after the first four are no error and do not change the value.
    writeBytes(file, {5, 0, 0, 0, 6, 0, 0, 0});
    const auto r = lab::readLaunchCounter(file);
    EXPECT_EQ(r.error, FileError::None);
    EXPECT_EQ(r.value, 5);
}

TEST(LaunchCounter, WriteIntoMissingFolderFails) {
    TempDir dir;
    EXPECT_NE(lab::writeLaunchCounter(dir.path / "no-such-folder" / "sys.txt", 0), FileError::None);
}
