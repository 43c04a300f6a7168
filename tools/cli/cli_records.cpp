/*
 * Prints the player's finished games, either as a table per star level or as the journal in CSV
 * form. RunRecords checks the arguments, reads the journal from the data folder, notes damage on
 * standard error and then prints. For the table each game is added to a RecordsSummary during the
 * read; for CSV the journal keeps the records.
 */
#include "cli_records.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "records/data_folder.h"
#include "records/journal.h"
#include "records/summary.h"

namespace tessarim::cli {
namespace {

constexpr std::string_view kRecordsHelp =
    "usage: tessarim-cli records [--csv]\n"
    "\n"
    "Prints the record of the games finished in the game, one line per star level: the games,\n"
    "how many without help (no hint, check, combinations panel or answer seen), the best time\n"
    "of those, the median time of all, and the times of the last ten games, oldest first.\n"
    "Games of a puzzle the solver could not rate come last, as 'none', when there are any.\n"
    "Each board size is a record of its own: once games of a size other than the classic 9x9\n"
    "were finished, every size has its table under a line naming it (9x9, 15x15, ...), the\n"
    "classic first, then from the smallest board up.\n"
    "\n"
    "  --csv   print the journal instead: the header finished,stars,seconds,helped and then\n"
    "          one line per game, in the order they were finished; a game of another size\n"
    "          than 9x9 has a fifth field, its size as WxH, and the header then ends in ,size\n"
    "\n"
    "The journal is records.csv in the game's data folder: $XDG_DATA_HOME/tessarim/tessarim,\n"
    "or ~/.local/share/tessarim/tessarim when XDG_DATA_HOME is not set. Damaged lines are\n"
    "skipped with a note on standard error; of a journal past 64 MB only the newest records\n"
    "are read.\n"
    "\n"
    "Exit status: 0 shown, 4 the journal cannot be read, 64 bad arguments.\n";

constexpr int kExitUnreadable = 4;
constexpr int kExitUsage = 64;
// Line numbers named in the note about damaged lines, at most.
constexpr std::size_t kNamedLines = 10;

int Fail(int status, const std::string& message) {
    std::cerr << "tessarim-cli: " << message << "\n";
    // Only a usage error gets the pointer to the help; an unreadable journal is not a matter of
    // arguments.
    if (status == kExitUsage) std::cerr << "Run 'tessarim-cli records --help' for usage.\n";
    return status;
}

// A missing time, such as the best time of a level with no unhelped game, shows as "-", which
// keeps the column filled.
std::string Time(const std::optional<std::int64_t>& seconds) {
    return seconds ? MinutesSeconds(*seconds) : "-";
}

// One line of the summary's columns.
std::string Row(const std::string& stars, const std::string& games, const std::string& unhelped,
                const std::string& best, const std::string& median, const std::string& recent) {
    char line[128];
    // The widths are minimums, and with the gaps they come to 40 characters, so 128 leaves room
    // for wider values; snprintf would cut anything longer. The recent times have no fixed width
    // and are appended as a string outside the buffer.
    std::snprintf(line, sizeof line, "%-5s %6s %9s %7s %7s  ", stars.c_str(), games.c_str(),
                  unhelped.c_str(), best.c_str(), median.c_str());
    return line + recent + "\n";
}

void PrintLevels(const RecordsSummary& summary, BoardSize size) {
    std::cout << Row("stars", "games", "unhelped", "best", "median", "last ten, oldest first");
    for (const LevelSummary& level : summary.Levels(size)) {
        std::string recent;
        for (const std::int64_t seconds : level.recent)
            recent += (recent.empty() ? "" : " ") + MinutesSeconds(seconds);
        // Level 0 holds the games whose puzzle could not be rated.
        const std::string stars = level.stars == 0 ? "none" : std::to_string(level.stars);
        std::cout << Row(stars, std::to_string(level.games), std::to_string(level.unhelped),
                         Time(level.best), Time(level.median), recent.empty() ? "-" : recent);
    }
}

// Each size apart, under its name, the classic first; the classic alone as it always was.
void PrintSummary(const RecordsSummary& summary) {
    const std::vector<BoardSize> sizes = summary.Sizes();
    // A journal with only classic games prints one table without a size line. A single size other
    // than the classic still gets its name, through the loop below.
    if (sizes.size() == 1 && sizes.front().classic()) return PrintLevels(summary, sizes.front());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) std::cout << "\n";
        std::cout << SizeText(sizes[i]) << "\n";
        PrintLevels(summary, sizes[i]);
    }
}

void NoteDamage(const std::string& path, const Journal& journal) {
    // Damage goes to standard error, so the CSV or table on standard output can be piped on
    // without these notes in it. A cut journal is still reported and used.
    if (journal.cut) {
        std::cerr << "tessarim-cli: " << path
                  << " is too long for a journal; only its newest part was read\n";
    }
    const std::vector<std::size_t>& lines = journal.damagedLines;
    if (lines.empty()) return;
    std::string named;
    for (std::size_t i = 0; i < lines.size() && i < kNamedLines; ++i)
        named += (i ? ", " : "") + std::to_string(lines[i]);
    // With 12 damaged lines the note gives the count 12, names the first ten and ends the list
    // with ", ...".
    if (lines.size() > kNamedLines) named += ", ...";
    std::cerr << "tessarim-cli: " << path << ": skipped " << lines.size() << " damaged line"
              << (lines.size() == 1 ? "" : "s") << " (" << (lines.size() == 1 ? "line " : "lines ")
              << named << ")\n";
}

}  // namespace

int RunRecords(const std::vector<std::string_view>& args) {
    bool csv = false;
    for (const std::string_view arg : args) {
        // Arguments are taken in order, so help wins over anything after it, while a bad argument
        // before it is reported first. The comma operator prints the text and then returns 0.
        if (arg == "--help" || arg == "-h") return std::cout << kRecordsHelp, 0;
        if (arg == "--csv") {
            csv = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is not treated as an option, because the test asks for more than one
            // character; it gets the message below.
            return Fail(kExitUsage, "unknown option '" + std::string(arg) + "'");
        } else {
            return Fail(kExitUsage, "records takes no arguments besides --csv");
        }
    }
    const std::string path = (DataFolder() / kJournalFileName).string();
    Journal journal;
    RecordsSummary summary;
    // The summary is made as the journal is read; only --csv holds the records.
    const Result read =
        csv ? ReadJournal(path, journal)
            : ScanJournal(
                  path, [&summary](const GameRecord& game) { summary.Add(game); }, journal);
    if (!read) return Fail(kExitUnreadable, read.message);
    // Runs after the read because both ways of reading fill in the cut flag and the damaged line
    // numbers.
    NoteDamage(path, journal);
    if (csv) {
        std::cout << JournalCsv(journal);
    } else {
        PrintSummary(summary);
    }
    return 0;
}

}  // namespace tessarim::cli
