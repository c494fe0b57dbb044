/*
 * Checks that opening, reading and deleting by path act on regular files only, trying each on real
 * entries of several kinds in a scratch folder.
 */
#include "common/launch_counter.h"
#include "common/regular_file.h"
#include "common/tests/stub_program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

// What is not a regular file is refused as an access error, for reading and for writing, and
// nothing waits on a pipe.
TEST(RegularFile, OnlyRegularFilesOpen) {
    labtest::ScratchDir dir;
    const fs::path file = dir.path / "file", folder = dir.path / "folder", pipe = dir.path / "pipe",
                   missing = dir.path / "missing";
    lab::writeLaunchCounter(file, 7);
    fs::create_directory(folder);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        fs::path path;
        const char* mode;
        lab::FileError error;
    } cases[] = {
        {file, "rb", lab::FileError::None},           {file, "wb", lab::FileError::None},
        {folder, "rb", lab::FileError::AccessDenied}, {folder, "wb", lab::FileError::AccessDenied},
        {pipe, "rb", lab::FileError::AccessDenied},   {pipe, "wb", lab::FileError::AccessDenied},
        {file, "ab", lab::FileError::None},           {pipe, "ab", lab::FileError::AccessDenied},
        {folder, "ab", lab::FileError::AccessDenied}, {"/dev/zero", "rb", lab::FileError::AccessDenied},
        {missing, "rb", lab::FileError::NotFound},
    };
    // Nothing holds the other end of the pipe, so an open that waited for a partner would hang the
    // test rather than fail it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string() + " " + c.mode);
        const lab::OpenedFile f = lab::openRegularFile(c.path, c.mode);
        EXPECT_EQ(f.error, c.error);
        // The handle is set exactly when there is no error, so a caller may test either one.
        EXPECT_EQ(f.file != nullptr, c.error == lab::FileError::None);
    }
    EXPECT_EQ(lab::readLaunchCounter(folder).error, lab::FileError::AccessDenied);
    EXPECT_EQ(lab::readLaunchCounter(pipe).error, lab::FileError::AccessDenied);

    // The folder is empty, so a plain remove() would delete it; that it survives shows the kind of
    // entry is checked first.
    lab::removeFileOnly(folder);
    lab::removeFileOnly(pipe);
    lab::removeFileOnly(file);
    EXPECT_TRUE(fs::is_directory(folder));
    // symlink_status looks at the entry itself and does not open the pipe.
    EXPECT_TRUE(fs::exists(fs::symlink_status(pipe)));
    EXPECT_FALSE(fs::exists(file));
}
