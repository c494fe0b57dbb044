#pragma once
// Starting a program by its bare file name, the way the lab menu starts its programs: no arguments,
// not waited for, no result read. The name is looked up in the starter's own folder, then in the
// current directory, then in each folder of the search path; the first regular file of that name that
// may be executed is started, detached, with the current directory as its working directory.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

struct SearchPlaces {
    std::filesystem::path ownFolder;  // the folder of the starting program's file
    std::filesystem::path currentDir; // also the started program's working directory
    std::string searchPath;           // folders separated by ':' (';' on Windows); empty ones skipped
};

// The places of this process: its current directory and PATH, beside the given own folder.
SearchPlaces processSearchPlaces(const std::filesystem::path& ownFolder);

// The folders in the order they are searched; relative search-path folders count from currentDir.
std::vector<std::filesystem::path> searchFolders(const SearchPlaces& places);

// The first regular, executable file called `name` in those folders.
std::optional<std::filesystem::path> findProgram(std::string_view name, const SearchPlaces& places);

// Starts `program` with no arguments (its argv[0] is `name`) in `workingDir`, detached: the started
// process is not a child of this one and is never waited for. Returns false only when no process
// could be made; a program that fails after that is not noticed.
bool startDetached(const std::filesystem::path& program, std::string_view name,
                   const std::filesystem::path& workingDir);

// findProgram, then startDetached in places.currentDir. False when nothing was started.
bool startByName(std::string_view name, const SearchPlaces& places);

} // namespace lab
