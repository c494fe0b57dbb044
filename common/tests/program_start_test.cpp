#include "common/program_start.h"
#include "common/tests/stub_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/wait.h>

namespace fs = std::filesystem;
using labtest::ScratchDir;
using labtest::writeStub;

namespace {

// own folder, current directory and two search-path folders, the second given relative to the
// current directory, with an empty entry between them.
struct Places {
    ScratchDir dir;
    fs::path own = dir.sub("own"), cwd = dir.sub("cwd"), p1 = dir.sub("p1"), p2 = dir.sub("cwd/p2");
    fs::path record = dir.path / "record.txt";
    lab::SearchPlaces places{own, cwd, p1.string() + "::p2"};

    fs::path folder(const std::string& label) const {
        return label == "own" ? own : label == "cwd" ? cwd : label == "p1" ? p1 : p2;
    }
    void clear() {
        for (const fs::path& f : {own, cwd, p1, p2})
            fs::remove_all(f / "test.exe");
    }
};

} // namespace

TEST(ProgramStart, SearchFoldersInOrder) {
    Places t;
    EXPECT_EQ(lab::searchFolders(t.places), (std::vector<fs::path>{t.own, t.cwd, t.p1, t.cwd / "p2"}));
}

TEST(ProgramStart, FirstRunnableFileWins) {
    Places t;
    struct Case {
        std::vector<std::string> runnable, notRunnable, folders; // where each kind of "test.exe" stands
        std::string winner;                                      // "" when none may be started
    };
    const std::vector<Case> cases{
        {{"own", "cwd", "p1", "p2"}, {}, {}, "own"},
        {{"cwd", "p1"}, {}, {}, "cwd"},
        {{"p1", "p2"}, {}, {}, "p1"},
        {{"p2"}, {}, {}, "p2"},
        {{"cwd"}, {"own"}, {}, "cwd"},
        {{"p2"}, {"own", "cwd", "p1"}, {}, "p2"},
        {{"p1"}, {}, {"own", "cwd"}, "p1"}, // a folder called test.exe is no program
        {{}, {"own", "p2"}, {"cwd"}, ""},
        {{}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        t.clear();
        for (const auto& l : c.runnable)
            writeStub(t.folder(l) / "test.exe", l, t.record);
        for (const auto& l : c.notRunnable)
            writeStub(t.folder(l) / "test.exe", l, t.record, false);
        for (const auto& l : c.folders)
            fs::create_directory(t.folder(l) / "test.exe");
        const auto found = lab::findProgram("test.exe", t.places);
        if (c.winner.empty()) {
            EXPECT_FALSE(found) << *found;
            EXPECT_FALSE(lab::startByName("test.exe", t.places));
        } else {
            EXPECT_EQ(found, t.folder(c.winner) / "test.exe") << c.winner;
        }
    }
    EXPECT_FALSE(fs::exists(t.record)) << "nothing was started";
}

// Each round starts the stub that wins the search and then removes it, so the own folder, the
// current directory and the search path start in turn; each runs with no arguments in the current
// directory and is not left as a child of the starter.
TEST(ProgramStart, StartsDetachedWithoutArgumentsInCurrentDirectory) {
    Places t;
    for (const std::string l : {"own", "cwd", "p1"})
        writeStub(t.folder(l) / "test.exe", l, t.record);
    std::vector<std::string> expected;
    for (const std::string l : {"own", "cwd", "p1"}) {
        ASSERT_TRUE(lab::startByName("test.exe", t.places));
        expected.push_back(l + "|" + t.cwd.string() + "|0|");
        EXPECT_EQ(labtest::waitForLines(t.record, expected.size()), expected);
        fs::remove(t.folder(l) / "test.exe");
    }
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(ProgramStart, ProcessPlacesTakeCurrentDirectoryAndPath) {
    const auto places = lab::processSearchPlaces("/own");
    EXPECT_EQ(places.ownFolder, fs::path("/own"));
    EXPECT_EQ(places.currentDir, fs::current_path());
    EXPECT_EQ(places.searchPath, std::getenv("PATH") ? std::getenv("PATH") : "");
}
