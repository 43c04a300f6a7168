// Reading and replacing files without trusting what the path names: every load goes through
// the bounded read, every file the program writes through the replacing write.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/result.h"

namespace tessarim {

// A pipe that has a writer but sends nothing for this long ends the read with an error, so
// that a stalled writer cannot freeze the game.
inline constexpr int kPipeWaitMilliseconds = 10000;

struct ReadBytes {
    std::string bytes;  // at most the limit
    bool more = false;  // the source held more than the limit
};

// Reads at most `limit` bytes of a regular file, or once of a pipe or FIFO. The open never
// waits for a writer: a FIFO that has none at that moment (or whose writer sent nothing) is
// refused as empty. A directory, a device, a terminal or a socket is refused by name.
Result ReadFileBounded(const std::filesystem::path& path, std::size_t limit, ReadBytes& out);

// The same for a source whose first bytes say how long it is: `narrow(bytes, limit)` is told
// what has been read so far and returns the limit (never more than the one given), so that a
// FIFO whose writer stays open is read no further than the file it sends.
using ReadLimit = std::size_t (*)(std::string_view bytes, std::size_t limit);
Result ReadFileBounded(const std::filesystem::path& path, std::size_t limit, ReadBytes& out,
                       ReadLimit narrow);

// The same from an open descriptor such as standard input, read as it is: waiting for it is
// what the caller asked for. `name` is for the messages.
Result ReadDescriptorBounded(int fd, const std::string& name, std::size_t limit, ReadBytes& out);

// "WHAT: " and the system's text for errno.
std::string ErrnoText(const std::string& what);

// Writes `bytes` to a temporary file of the target's folder, syncs it and renames it over the
// target, then syncs the folder, so a failed write leaves any old file as it was and no
// temporary file behind. A symbolic link is kept and its final target written (created if
// it does not exist yet); a loop of links is refused, and so is a link the kernel would not
// follow either: one of another user in a folder everybody may write to that has the sticky
// bit (/tmp), unless it is the folder owner's. A new file gets 0666 less the umask,
// an existing one keeps its mode. `proceedToRename`, when given, runs after the new file is
// written and synced and before it replaces the target: when it returns false the write
// stops there, as if interrupted, and cleans up (lets tests reach the last moment a write
// can fail).
Result WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes,
                          bool (*proceedToRename)() = nullptr);

// Whether WriteFileReplacing could write `path` now, checked as it checks before it writes
// (the links, the file's kind and mode, the folder), for a caller that has long work to do
// before its write: a file it would refuse is refused before the work, not after.
Result CheckReplacingWrite(const std::filesystem::path& path);

// Removes from `folder` the temporary files that a write of WriteFileReplacing left when its
// process was killed: only names of that write's own making (".tessarim-PID-N.tmp", PID
// and N in lower-case hex), only regular files of this user, only when process PID is gone
// and the file was last written at least kStaleTemporarySeconds ago, so that no save in
// flight loses its file (not even one of another machine sharing the folder). Nothing else
// is touched; a folder that cannot be read is left as it is. Returns how many went.
// WriteFileReplacing sweeps the folder it writes to.
int SweepStaleTemporaries(const std::filesystem::path& folder);

inline constexpr int kStaleTemporarySeconds = 60;

// Whether a message of the two functions above names `path` already (as a word of its own,
// at the start or after a space), so that a caller does not put the name in front again.
bool NamesPath(std::string_view message, std::string_view path);

}  // namespace tessarim
