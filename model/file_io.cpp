#include "model/file_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

namespace tessarim {

std::string ErrnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

namespace {

// Links followed before a chain counts as a loop; the kernel's own limit.
constexpr int kMaxLinkHops = 40;

// Waits until `fd` can be read, at most `milliseconds` (forever when negative): false when
// the time ran out.
bool WaitReadable(int fd, int milliseconds) {
    pollfd entry{fd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, milliseconds);
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) return true;  // let the read report the fault
    }
}

Result ReadLoop(int fd, const std::string& name, std::size_t limit, int waitMilliseconds,
                ReadBytes& out, ReadLimit narrow = nullptr) {
    out = {};
    char buffer[4096];
    // One byte past the limit tells whether there is more.
    while (out.bytes.size() <= limit) {
        if (narrow != nullptr) limit = std::min(limit, narrow(out.bytes, limit));
        if (out.bytes.size() > limit) break;
        const std::size_t want = std::min(sizeof buffer, limit + 1 - out.bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n > 0) {
            out.bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return {};
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitReadable(fd, waitMilliseconds)) {
                return Failure(name + " sent nothing for " +
                               std::to_string(waitMilliseconds / 1000) + " seconds");
            }
        } else {
            return Failure(ErrnoText("cannot read " + name));
        }
    }
    out.bytes.resize(limit);
    out.more = true;
    return {};
}

// Whether the link at `link` may be followed, by the rule of the kernel's guard against
// links planted in shared folders (fs.protected_symlinks), which a link resolved here by hand
// would otherwise escape: in a folder that everybody may write to and whose sticky bit keeps
// each one's entries their own (/tmp), only a link of this user or of the folder's owner.
Result MayFollow(const std::filesystem::path& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == ::geteuid()) return {};
    std::filesystem::path folder = link.parent_path();
    if (folder.empty()) folder = ".";
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0) {
        return Failure(ErrnoText("cannot use the folder " + folder.string()));
    }
    const bool shared = (folderInfo.st_mode & S_ISVTX) != 0 && (folderInfo.st_mode & S_IWOTH) != 0;
    if (!shared || linkInfo.st_uid == folderInfo.st_uid) return {};
    return Failure(link.string() + " is a symbolic link of another user (uid " +
                   std::to_string(linkInfo.st_uid) + ") in the shared folder " + folder.string() +
                   ": it is not followed, since anyone may have put it there; remove it or "
                   "write to another name");
}

// The file a write through `requested` lands in: the end of its chain of links, which may not
// exist yet. Every link on the way must be one the kernel would follow.
Result FinalTarget(const std::filesystem::path& requested, std::filesystem::path& target) {
    target = requested;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
        if (Result allowed = MayFollow(target, info); !allowed) return allowed;
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) return Failure("cannot follow the link " + target.string());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return Failure(requested.string() + " is a loop of symbolic links");
}

// The temporary files' names: ".tessarim-PID-N.tmp", both in lower-case hex, N at most 10
// digits.
constexpr std::string_view kTemporaryPrefix = ".tessarim-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kMostPidDigits = 8;
constexpr std::size_t kMostCounterDigits = 10;

bool LowerHex(std::string_view digits, std::size_t most) {
    if (digits.empty() || digits.size() > most) return false;
    for (const char c : digits) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The process a temporary file of our naming belongs to, or 0 for any other name.
pid_t TemporaryOwner(std::string_view leaf) {
    if (!leaf.starts_with(kTemporaryPrefix) || !leaf.ends_with(kTemporarySuffix)) return 0;
    leaf.remove_prefix(kTemporaryPrefix.size());
    leaf.remove_suffix(kTemporarySuffix.size());
    const std::size_t dash = leaf.find('-');
    if (dash == std::string_view::npos) return 0;
    const std::string_view pid = leaf.substr(0, dash);
    if (!LowerHex(pid, kMostPidDigits) || !LowerHex(leaf.substr(dash + 1), kMostCounterDigits)) {
        return 0;
    }
    std::uint32_t value = 0;  // eight hex digits at most: it fits
    std::from_chars(pid.data(), pid.data() + pid.size(), value, 16);
    return value > 0 && value <= 0x7fffffffU ? static_cast<pid_t>(value) : 0;
}

bool ProcessGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Creates a new, empty temporary file in `folder` under a name of bounded length, so that a
// target whose name is as long as the system allows can still be written. Created with 0666,
// which the kernel masks with the umask (and any default ACL of the folder).
int CreateTemporary(const std::filesystem::path& folder, std::string& name) {
    static std::atomic<unsigned> counter{0};
    const auto clock = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char leaf[64];
        std::snprintf(leaf, sizeof leaf, ".tessarim-%x-%llx.tmp", static_cast<unsigned>(::getpid()),
                      (clock + counter++) & 0xffffffffffULL);
        name = (folder / leaf).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Result ReadFileBounded(const std::filesystem::path& path, std::size_t limit, ReadBytes& out) {
    return ReadFileBounded(path, limit, out, nullptr);
}

Result ReadFileBounded(const std::filesystem::path& path, std::size_t limit, ReadBytes& out,
                       ReadLimit narrow) {
    out = {};
    const std::string name = path.string();
    // Without O_NONBLOCK, opening a FIFO waits for a writer, possibly for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Failure(ErrnoText("cannot open " + name));
    struct stat info {};
    Result result;
    if (::fstat(fd, &info) != 0) {
        result = Failure(ErrnoText("cannot read " + name));
    } else if (S_ISDIR(info.st_mode)) {
        result = Failure(name + " is a directory");
    } else if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        result = Failure(name + " is not a regular file");
    } else {
        result = ReadLoop(fd, name, limit, kPipeWaitMilliseconds, out, narrow);
        // Say why an empty FIFO is empty rather than that a file is short.
        if (result && out.bytes.empty() && S_ISFIFO(info.st_mode)) {
            result = Failure(name + ": nothing to read (a FIFO or pipe that no one writes to)");
        }
    }
    ::close(fd);
    if (!result) out = {};
    return result;
}

int SweepStaleTemporaries(const std::filesystem::path& folder) {
    const pid_t self = ::getpid();
    const auto now = std::chrono::system_clock::now();
    int removed = 0;
    std::error_code error;  // the iterator's own steps report through it, never by throwing
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t owner = TemporaryOwner(entry->path().filename().native());
        if (owner == 0 || owner == self) continue;
        struct stat info {};
        if (::lstat(entry->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid()) {
            continue;
        }
        const auto written = std::chrono::system_clock::from_time_t(info.st_mtime);
        if (now - written < std::chrono::seconds(kStaleTemporarySeconds)) continue;
        if (!ProcessGone(owner)) continue;
        if (::unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool NamesPath(std::string_view message, std::string_view path) {
    if (path.empty()) return false;
    for (std::size_t at = message.find(path); at != std::string_view::npos;
         at = message.find(path, at + 1)) {
        const std::size_t end = at + path.size();
        const bool starts = at == 0 || message[at - 1] == ' ';
        const bool ends = end == message.size() || message[end] == ' ' || message[end] == ':';
        if (starts && ends) return true;
    }
    return false;
}

Result ReadDescriptorBounded(int fd, const std::string& name, std::size_t limit, ReadBytes& out) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Failure(ErrnoText("cannot read " + name));
    if (S_ISDIR(info.st_mode)) return Failure(name + " is a directory");
    Result result = ReadLoop(fd, name, limit, -1, out);
    if (!result) out = {};
    return result;
}

namespace {

// What a replacing write through `requested` will replace, found and checked before anything
// is written.
struct ReplacingPlan {
    std::filesystem::path path;    // the final target
    std::filesystem::path folder;  // where the temporary file goes
    struct stat existing {};
    bool exists = false;
};

Result PlanReplacingWrite(const std::filesystem::path& requested, ReplacingPlan& plan) {
    if (requested.empty()) return Failure("no file name given");
    if (Result resolved = FinalTarget(requested, plan.path); !resolved) return resolved;
    const std::filesystem::path& path = plan.path;
    plan.exists = ::stat(path.c_str(), &plan.existing) == 0;
    if (!plan.exists && errno != ENOENT) return Failure(ErrnoText("cannot use " + path.string()));
    if (plan.exists) {
        if (!S_ISREG(plan.existing.st_mode)) {
            return Failure(path.string() + " is not a regular file");
        }
        // Honour the read-only mark even for a user whom the system would let write.
        if ((plan.existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::access(path.c_str(), W_OK) != 0) {
            return Failure(path.string() + " is read-only");
        }
    }
    plan.folder = path.parent_path();
    if (plan.folder.empty()) plan.folder = ".";
    struct stat folderInfo {};
    if (::stat(plan.folder.c_str(), &folderInfo) != 0) {
        return Failure(ErrnoText("cannot use the folder " + plan.folder.string()));
    }
    if ((folderInfo.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return Failure("the folder " + plan.folder.string() + " is read-only");
    }
    return {};
}

}  // namespace

Result CheckReplacingWrite(const std::filesystem::path& path) {
    ReplacingPlan plan;
    if (Result planned = PlanReplacingWrite(path, plan); !planned) return planned;
    // Only a file made there shows that the folder takes one (permissions, a read-only mount).
    std::string temp;
    const int fd = CreateTemporary(plan.folder, temp);
    if (fd < 0) return Failure(ErrnoText("cannot create a file in " + plan.folder.string()));
    ::close(fd);
    ::unlink(temp.c_str());
    return {};
}

Result WriteFileReplacing(const std::filesystem::path& requested, std::string_view bytes,
                          bool (*proceedToRename)()) {
    ReplacingPlan plan;
    if (Result planned = PlanReplacingWrite(requested, plan); !planned) return planned;
    const std::filesystem::path& path = plan.path;
    const std::filesystem::path& folder = plan.folder;
    const bool exists = plan.exists;
    const struct stat& existing = plan.existing;
    // What a save killed on its way left here goes now.
    SweepStaleTemporaries(folder);
    std::string temp;
    const int fd = CreateTemporary(folder, temp);
    if (fd < 0) return Failure(ErrnoText("cannot create a file in " + folder.string()));

    std::optional<std::string> error;
    if (!WriteAll(fd, bytes)) error = ErrnoText("cannot write " + path.string());
    if (!error && exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        error = ErrnoText("cannot set the mode of the file");
    }
    if (!error && ::fsync(fd) != 0) error = ErrnoText("cannot write " + path.string());
    if (::close(fd) != 0 && !error) error = ErrnoText("cannot write " + path.string());
    if (!error && proceedToRename != nullptr && !proceedToRename()) {
        error = "the save of " + path.string() + " was interrupted";
    }
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = ErrnoText("cannot replace " + path.string());
    }
    if (error) {
        ::unlink(temp.c_str());
        return Failure(*error);
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace tessarim
