#pragma once
// Test helpers for program starts: a scratch folder per test, and stub programs (shell scripts) that
// append one line "label|working directory|argument count|arguments" to a record file when run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace labtest {

namespace fs = std::filesystem;

// A folder of its own for the running test, under the folder the test program was started in. Its
// name depends only on the test, so a death-test child that runs the test again finds the same one.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::path(::testing::UnitTest::GetInstance()->original_working_dir()) / "scratch" /
               (std::string(info->test_suite_name()) + "." + info->name());
        fs::create_directories(path);
        path = fs::canonical(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path sub(const std::string& name) const {
        fs::create_directories(path / name);
        return path / name;
    }
};

inline void writeStub(const fs::path& file, const std::string& label, const fs::path& record,
                      bool executable = true) {
    {
        std::ofstream out(file, std::ios::trunc);
        out << "#!/bin/sh\nprintf '%s|%s|%s|%s\\n' '" << label << "' \"$(pwd -P)\" \"$#\" \"$*\" >> '"
            << record.string() << "'\n";
    }
    fs::permissions(file, executable ? fs::perms(0755) : fs::perms(0644));
}

inline std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The record's lines once it has at least `count` of them, or what it has after `limit`.
inline std::vector<std::string> waitForLines(const fs::path& record, std::size_t count,
                                             std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        auto lines = linesOf(record);
        if (lines.size() >= count || std::chrono::steady_clock::now() >= end) return lines;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

inline std::vector<unsigned char> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace labtest
