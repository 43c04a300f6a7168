#include "records/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <functional>

#include "model/file_io.h"

namespace tessarim {
namespace {

// A game is some 30 bytes: two million games. Of a longer file only the newest part is read.
constexpr std::size_t kLargestJournal = 64u << 20;
// The journal is read in pieces of this size.
constexpr std::size_t kJournalChunk = 1u << 20;
// Longer than any record: what is kept of a line that runs on.
constexpr std::size_t kLongestLine = 256;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number of the digits at `text[at, at + count)` (a few), within [low, high], or nothing.
std::optional<int> Field(std::string_view text, std::size_t at, std::size_t count, int low,
                         int high) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// The two digits at `text[at]`, which are digits.
int Two(std::string_view text, std::size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// "YYYY-MM-DDTHH:MM:SS" followed by "Z" or an offset "+HH:MM" / "-HH:MM". Every record has
// one: checked character by character, since a long journal is mostly this.
bool IsTimestamp(std::string_view text) {
    if (text.size() != 20 && text.size() != 25) return false;
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd+dd:dd";
    for (std::size_t i = 0; i < text.size() - 1; ++i) {
        if (i == 19) continue;  // the zone's sign
        if (kShape[i] == 'd' ? !IsDigit(text[i]) : text[i] != kShape[i]) return false;
    }
    const int month = Two(text, 5), day = Two(text, 8);
    if (month < 1 || month > 12 || day < 1 || day > 31 || Two(text, 11) > 23 ||
        Two(text, 14) > 59 || Two(text, 17) > 60) {
        return false;
    }
    if (text.size() == 20) return text[19] == 'Z';
    return (text[19] == '+' || text[19] == '-') && IsDigit(text[24]) && Two(text, 20) <= 23 &&
           Two(text, 23) <= 59;
}

// One side of a size, kMinField..kMaxField without a leading zero.
std::optional<int> Side(std::string_view text) {
    if (text.empty() || text.size() > 2 || text[0] == '0') return std::nullopt;
    return Field(text, 0, text.size(), kMinField, kMaxField);
}

// "WxH" into the record's size.
bool ParseSize(std::string_view text, GameRecord& record) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const std::optional<int> width = Side(text.substr(0, x));
    const std::optional<int> height = Side(text.substr(x + 1));
    if (!width || !height) return false;
    record.width = *width;
    record.height = *height;
    return true;
}

bool IsHeader(std::string_view line) {
    return line == kJournalHeader || line == kSizedJournalHeader;
}

}  // namespace

std::string FormatRecordLine(const GameRecord& record) {
    std::string line = record.finished;
    line += ',';
    if (record.stars >= 1 && record.stars <= 5) line += static_cast<char>('0' + record.stars);
    line += ',';
    line += std::to_string(std::clamp<std::int64_t>(record.seconds, 0, kMostRecordSeconds));
    line += record.helped ? ",1" : ",0";
    if (!record.classic()) {
        line += ',';
        line += std::to_string(record.width);
        line += 'x';
        line += std::to_string(record.height);
    }
    return line;
}

namespace {

// The record of `line` into `record`, whose text keeps its room from one line to the next;
// false (and `record` unspecified) for a line that is not one.
bool ParseRecordInto(std::string_view line, GameRecord& record) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string_view fields[4];
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) return false;
        fields[i] = line.substr(0, comma);
        line.remove_prefix(comma + 1);
    }
    // The help mark, one character, then the size when there is one; a further comma leaves
    // the size none. Looked at by place, not searched: a long journal is mostly this.
    record.width = record.height = kClassicField;
    const bool sized = line.size() > 1 && line[1] == ',';
    fields[3] = sized ? line.substr(0, 1) : line;
    if (sized && !ParseSize(line.substr(2), record)) return false;
    if (!IsTimestamp(fields[0])) return false;
    record.finished.assign(fields[0]);
    record.stars = 0;
    if (!fields[1].empty()) {
        const std::optional<int> stars =
            fields[1].size() == 1 ? Field(fields[1], 0, 1, 1, 5) : std::nullopt;
        if (!stars) return false;
        record.stars = *stars;
    }
    const std::string_view seconds = fields[2];
    if (seconds.empty() || seconds.size() > 9) return false;
    for (const char c : seconds) {
        if (!IsDigit(c)) return false;
    }
    record.seconds = 0;
    std::from_chars(seconds.data(), seconds.data() + seconds.size(), record.seconds);
    if (fields[3] != "0" && fields[3] != "1") return false;
    record.helped = fields[3] == "1";
    return true;
}

}  // namespace

std::optional<GameRecord> ParseRecordLine(std::string_view line) {
    GameRecord record;
    if (!ParseRecordInto(line, record)) return std::nullopt;
    return record;
}

Journal ParseJournal(std::string_view text) {
    Journal journal;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || IsHeader(line)) continue;
        if (std::optional<GameRecord> record = ParseRecordLine(line)) {
            journal.games.push_back(std::move(*record));
        } else {
            journal.damagedLines.push_back(number);
        }
    }
    return journal;
}

Result ScanJournal(const std::filesystem::path& path,
                   const std::function<void(const GameRecord&)>& take, Journal& journal) {
    journal = {};
    // No journal yet (nothing finished, or just cleared): no games.
    std::error_code error;
    const auto kind = std::filesystem::status(path, error);
    if (kind.type() == std::filesystem::file_type::not_found) return {};
    // The journal is the program's own file: anything else there is refused before it is
    // opened, so that a FIFO cannot hold up the finishing digit.
    if (!error && std::filesystem::is_directory(kind))
        return Failure(path.string() + " is a directory");
    if (!error && !std::filesystem::is_regular_file(kind)) {
        return Failure(path.string() + " is not a regular file");
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Failure(ErrnoText("cannot open " + path.string()));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failure(path.string() + " is not a regular file");
    }
    // Past the limit the newest records are the ones that matter: read the end, from its
    // first whole line.
    const off_t size = info.st_size;
    const off_t limit = static_cast<off_t>(kLargestJournal);
    journal.cut = size > limit;
    // From the byte before the newest part, so that a line that starts it is kept whole.
    off_t at = journal.cut ? size - limit - 1 : 0;
    bool skipping = journal.cut;
    std::size_t number = 0;
    std::string rest;  // the start of a line the next read finishes
    std::string buffer(kJournalChunk, '\0');
    GameRecord record;  // one for every line: its text keeps its room
    const auto line = [&](std::string_view text) {
        ++number;
        if (text.ends_with('\r')) text.remove_suffix(1);
        if (text.empty() || IsHeader(text)) return;
        if (ParseRecordInto(text, record)) {
            take(record);
        } else {
            journal.damagedLines.push_back(number);
        }
    };
    Result result;
    for (off_t left = size - at; left > 0;) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = Failure(ErrnoText("cannot read " + path.string()));
            break;
        }
        if (n == 0) break;  // shortened meanwhile
        const std::size_t got =
            std::min(static_cast<std::size_t>(n), static_cast<std::size_t>(left));
        at += static_cast<off_t>(got);
        left -= static_cast<off_t>(got);
        std::string_view chunk(buffer.data(), got);
        if (skipping) {
            const std::size_t end = chunk.find('\n');
            if (end == std::string_view::npos) continue;
            chunk.remove_prefix(end + 1);
            skipping = false;
        }
        for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos;) {
            if (rest.empty()) {
                line(chunk.substr(0, end));
            } else {
                rest.append(chunk.substr(0, end));
                line(rest);
                rest.clear();
            }
            chunk.remove_prefix(end + 1);
        }
        // A line longer than any record is no record: keep only enough of it to say so.
        if (rest.size() < kLongestLine) rest.append(chunk.substr(0, kLongestLine - rest.size()));
    }
    ::close(fd);
    if (!result) {
        journal = {};
        return result;
    }
    if (!rest.empty()) line(rest);  // a last line without its newline
    return {};
}

Result ReadJournal(const std::filesystem::path& path, Journal& journal) {
    std::vector<GameRecord> games;
    const Result result = ScanJournal(
        path, [&games](const GameRecord& game) { games.push_back(game); }, journal);
    if (result) journal.games = std::move(games);
    return result;
}

Result AppendRecord(const std::filesystem::path& path, const GameRecord& record) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // Never waits on what stands there: a FIFO or a device is refused once it is open.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    // Opened for reading too, to see whether the last line was finished.
    if (fd < 0) return Failure(ErrnoText("cannot open " + path.string()));
    std::string bytes = FormatRecordLine(record) + "\n";
    struct stat info {};
    Result result;
    if (::fstat(fd, &info) != 0) {
        result = Failure(ErrnoText("cannot read " + path.string()));
    } else if (!S_ISREG(info.st_mode)) {
        result = Failure(path.string() + " is not a regular file");
    } else if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        // Honour the read-only mark even for a user whom the system lets write (root).
        result = Failure(path.string() + " is read-only");
    } else if (info.st_size == 0) {
        bytes.insert(0, "\n");
        bytes.insert(0, record.classic() ? kJournalHeader : kSizedJournalHeader);
    } else {
        char last = '\n';
        if (::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') bytes.insert(0, "\n");
    }
    if (result) {
        ssize_t written = -1;
        do {
            written = ::write(fd, bytes.data(), bytes.size());
        } while (written < 0 && errno == EINTR);
        if (written != static_cast<ssize_t>(bytes.size())) {
            if (written >= 0) errno = ENOSPC;
            result = Failure(ErrnoText("cannot write " + path.string()));
        } else if (::fsync(fd) != 0) {
            result = Failure(ErrnoText("cannot write " + path.string()));
        }
    }
    if (::close(fd) != 0 && result) result = Failure(ErrnoText("cannot write " + path.string()));
    if (result && info.st_size == 0 && path.has_parent_path()) {
        // A new file: make its name durable too.
        const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return result;
}

Result ClearJournal(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Failure(ErrnoText("cannot remove " + path.string()));
    }
    return {};
}

std::string JournalCsv(const Journal& journal) {
    const bool sized = std::any_of(journal.games.begin(), journal.games.end(),
                                   [](const GameRecord& game) { return !game.classic(); });
    std::string csv(sized ? kSizedJournalHeader : kJournalHeader);
    csv += '\n';
    for (const GameRecord& record : journal.games)
        csv += FormatRecordLine(record) + "\n";
    return csv;
}

std::string LocalTimestamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff / 60;
    // Offsets stay within a day; the bound keeps the field two digits whatever the system says.
    const int minutes = static_cast<int>(std::min(offset < 0 ? -offset : offset, 24L * 60 - 1));
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return std::string(text) + zone;
}

}  // namespace tessarim
