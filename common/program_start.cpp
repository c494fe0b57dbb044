#include "common/program_start.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace lab {
namespace fs = std::filesystem;
namespace {

#ifdef _WIN32
constexpr char kPathSeparator = ';';
// Windows tells a program by the file itself when it is started: any regular file may be one.
bool mayExecute(const fs::path&) {
    return true;
}
#else
constexpr char kPathSeparator = ':';
bool mayExecute(const fs::path& file) {
    return ::access(file.c_str(), X_OK) == 0;
}
#endif

} // namespace

SearchPlaces processSearchPlaces(const fs::path& ownFolder) {
    std::error_code ec;
    SearchPlaces places{ownFolder, fs::current_path(ec), {}};
    if (const char* path = std::getenv("PATH")) places.searchPath = path;
    return places;
}

std::vector<fs::path> searchFolders(const SearchPlaces& places) {
    std::vector<fs::path> folders{places.ownFolder, places.currentDir};
    std::string_view rest = places.searchPath;
    while (!rest.empty()) {
        const std::size_t end = rest.find(kPathSeparator);
        const std::string_view entry = rest.substr(0, end);
        if (!entry.empty()) folders.push_back(places.currentDir / fs::path(entry));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return folders;
}

std::optional<fs::path> findProgram(std::string_view name, const SearchPlaces& places) {
    for (const fs::path& folder : searchFolders(places)) {
        if (folder.empty()) continue;
        const fs::path candidate = folder / fs::path(name);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && mayExecute(candidate)) return candidate;
    }
    return std::nullopt;
}

#ifdef _WIN32
bool startDetached(const fs::path& program, std::string_view name, const fs::path& workingDir) {
    // The command line is the name alone, quoted: the started program's argv[0]. No console is made
    // for it and it is not in this process's group, so it outlives the starter.
    std::wstring commandLine = L"\"" + fs::path(name).wstring() + L"\"";
    const std::wstring dir = workingDir.wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                          DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr, dir.c_str(), &startup,
                          &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}
#else
bool startDetached(const fs::path& program, std::string_view name, const fs::path& workingDir) {
    // Everything the two forked processes need is prepared here: between fork and exec only
    // async-signal-safe calls are made.
    const std::string file = program.string();
    const std::string arg0(name);
    const std::string dir = workingDir.string();
    char* const argv[] = {const_cast<char*>(arg0.c_str()), nullptr};

    const pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        // The middle process starts the program and ends at once, so that the program is adopted by
        // init and never becomes a zombie of ours.
        ::setsid();
        const pid_t child = ::fork();
        if (child == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            if (::chdir(dir.c_str()) != 0) ::_exit(127);
            ::execve(file.c_str(), argv, environ);
            ::_exit(127);
        }
        ::_exit(child < 0 ? 1 : 0);
    }
    int status = 0;
    pid_t reaped;
    while ((reaped = ::waitpid(middle, &status, 0)) < 0 && errno == EINTR) {
    }
    return reaped == middle && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

bool startByName(std::string_view name, const SearchPlaces& places) {
    const auto program = findProgram(name, places);
    return program && startDetached(*program, name, places.currentDir);
}

} // namespace lab
