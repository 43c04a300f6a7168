// The records journal: one line per game the player finished, in records.csv of the data
// folder, beside the kept game. The file is only ever appended to, one whole line at a time,
// so that a crash can at worst leave one torn line, which reading skips.
//
//   finished,stars,seconds,helped
//   2024-05-01T14:03:22+09:00,3,754,0
//   2024-05-02T20:10:05+09:00,2,1630,0,15x15
//
// `finished` is the local time with its offset, `stars` 1 to 5 (empty for a puzzle the solver
// cannot rate), `seconds` the time of play, `helped` 1 when a help was used, and `size` the
// board's field as WxH. A game of the classic 9 x 9 board leaves the size out: its line is
// the one the journal always had, so that a version before the sizes still reads those games
// (and skips the others as damaged), and every line without a size is a 9 x 9 game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cell.h"
#include "model/result.h"

namespace tessarim {

inline constexpr std::string_view kJournalFileName = "records.csv";
inline constexpr std::string_view kJournalHeader = "finished,stars,seconds,helped";
// The header of a journal or an export whose first record, or any record, has a size.
inline constexpr std::string_view kSizedJournalHeader = "finished,stars,seconds,helped,size";
// The longest time a line may hold: far beyond any game, short of any overflow.
inline constexpr std::int64_t kMostRecordSeconds = 999'999'999;

struct GameRecord {
    std::string finished;  // ISO 8601 local time with offset
    int stars = 0;         // 1..5; 0 unrated
    std::int64_t seconds = 0;
    bool helped = false;
    int width = kClassicField;  // the board's field, kMinField..kMaxField each
    int height = kClassicField;
    bool classic() const { return width == kClassicField && height == kClassicField; }
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The line of a record, without its newline.
std::string FormatRecordLine(const GameRecord& record);
// A record from its line (a trailing carriage return allowed), or nothing for a line that is
// not one.
std::optional<GameRecord> ParseRecordLine(std::string_view line);

struct Journal {
    std::vector<GameRecord> games;  // in the order they were finished
    // The lines, counted from 1 (from the first line read, when cut), that hold no record and
    // were skipped.
    std::vector<std::size_t> damagedLines;
    // The file was longer than a journal can be: only its newest part was read.
    bool cut = false;
};

// The records of a journal's text. The header and empty lines are passed over; every other
// line that is not a record is noted in damagedLines and skipped.
Journal ParseJournal(std::string_view text);

// Reads the journal at `path` once, in pieces, handing each record to `take` in the order
// they were finished, without holding them; `journal` gets the damaged lines and the cut,
// and no games. A file that does not exist is an empty journal; anything but a regular file
// is refused before it is opened. Past the limit (some two million games) only the newest
// records are read, from the first whole line.
Result ScanJournal(const std::filesystem::path& path,
                   const std::function<void(const GameRecord&)>& take, Journal& journal);

// The same, with the records in `journal.games`.
Result ReadJournal(const std::filesystem::path& path, Journal& journal);

// Appends one record as one write of its whole line, then syncs it. A new file starts with
// the header (the sized one when the record has a size); a file whose last line was torn gets a
// newline first, so that the new line stands on its own. The folder is made when it does not exist.
Result AppendRecord(const std::filesystem::path& path, const GameRecord& record);

// Removes the journal; one that does not exist is already clear.
Result ClearJournal(const std::filesystem::path& path);

// The journal as a CSV file: the header (the sized one when a record has a size), then one
// line per record.
std::string JournalCsv(const Journal& journal);

// `when` as local time with its offset from UTC: "2024-05-01T14:03:22+09:00".
std::string LocalTimestamp(std::time_t when);

}  // namespace tessarim
