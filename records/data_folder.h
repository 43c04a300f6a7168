// Where the game keeps its data (the kept game, the records journal), found without Qt by the
// rule Qt's QStandardPaths follows for the game on Linux, so that the command-line tool reads
// what the game wrote:
//   $XDG_DATA_HOME as it stands when it is set and not empty, otherwise $HOME (cleaned as a
//   path; "/" when unset or empty) followed by "/.local/share";
//   then the organisation's and the program's folders, "/tessarim/tessarim".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessarim {

// The rule for given variables; null stands for a variable that is not set.
std::string DataFolderFor(const char* xdgDataHome, const char* home);
// The rule for this process's environment.
std::filesystem::path DataFolder();

// A path with "." segments, repeated slashes and a trailing slash removed and each ".."
// taken against the segment before it, where there is one (a leading ".." stays, also
// after the root: "/.." is kept, as Qt keeps it). "." for a relative path that cleans
// to nothing.
std::string CleanPath(std::string_view path);

}  // namespace tessarim
