// The records journal written and read back, damaged lines, the summary per level.
#include "records/journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "records/summary.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// The defaults make Game(3, 754) an unhelped game with a fixed finish time, so tests can spell out
// the expected line. Zero stars stands for an unrated game.
GameRecord Game(int stars, std::int64_t seconds, bool helped = false,
                std::string finished = "2024-05-01T14:03:22+09:00") {
    return {std::move(finished), stars, seconds, helped};
}

TEST(Journal, AppendsWholeLinesUnderAHeaderAndReadsThemBack) {
    TempDir dir;
    const auto path = dir / "data" / "records.csv";  // the folder does not exist yet
    const std::vector<GameRecord> games = {Game(3, 754),
                                           Game(0, 61, true, "2024-05-02T08:00:00-03:30"),
                                           Game(5, 0, false, "2024-12-31T23:59:60Z")};
    // Three separate appends must still leave a single header, written by the one that creates the
    // file.
    for (const GameRecord& game : games)
        ASSERT_TRUE(AppendRecord(path, game));
    // Zero stars is written as an empty field but zero seconds as 0, so an unrated game and an
    // instant one stay apart. The last record also shows that a leap second and a "Z" offset
    // survive the round trip.
    EXPECT_EQ(ReadFileBytes(path),
              "finished,stars,seconds,helped\n"
              "2024-05-01T14:03:22+09:00,3,754,0\n"
              "2024-05-02T08:00:00-03:30,,61,1\n"
              "2024-12-31T23:59:60Z,5,0,0\n");
    Journal journal;
    ASSERT_TRUE(ReadJournal(path, journal));
    EXPECT_EQ(journal.games, games);
    EXPECT_TRUE(journal.damagedLines.empty());
    EXPECT_FALSE(journal.cut);
    // With no damaged lines, writing the parsed journal out again gives the file byte for byte.
    EXPECT_EQ(JournalCsv(journal), ReadFileBytes(path));
}

TEST(Journal, DamagedLinesAreSkippedAndNotedAndTheRestIsKept) {
    const std::string text =
        "finished,stars,seconds,helped\n"
        "2024-05-01T14:03:22+09:00,3,754,0\n"         // 2: good
        "2024-05-01T14:03:22+09:00,6,754,0\n"         // 3: no such stars
        "2024-05-01T14:03:22+09:00,3,-4,0\n"          // 4: negative time
        "2024-05-01T14:03:22+09:00,3,1e3,0\n"         // 5: not a whole number
        "2024-05-01T14:03:22+09:00,3,754,2\n"         // 6: no such mark
        "2024-05-01T14:03:22+09:00,3,754\n"           // 7: a field short
        "2024-05-01T14:03:22+09:00,3,754,0,\n"        // 8: a field too many
        "2024-13-01T14:03:22+09:00,3,754,0\n"         // 9: month 13
        "2024-05-01 14:03:22+09:00,3,754,0\n"         // 10: not ISO 8601
        "2024-05-01T14:03:22+0900,3,754,0\n"          // 11: offset without its colon
        "\n"                                          // 12: empty, passed over
        "2024-05-02T09:00:00+09:00,,1000000000,0\n"   // 13: beyond the longest time
        "2024-05-02T09:00:00+09:00,,999999999,1\r\n"  // 14: good, written on another system
        "\xff\xfe garbage\n"                          // 15
        "finished,stars,seconds,helped\n"             // 16: a header again, passed over
        "2024-05-03T10:00:00+09:00,1,42,0\n"          // 17: good
        "2024-05-03T10:06:00+09:00,77777777777777777777,1,0\n"  // 18: stars far too many
        "2024-05-03T10:05:00+09:00,1,4";                        // 19: torn by a crash
    const Journal journal = ParseJournal(text);
    EXPECT_EQ(journal.games,
              (std::vector<GameRecord>{Game(3, 754),
                                       Game(0, 999'999'999, true, "2024-05-02T09:00:00+09:00"),
                                       Game(1, 42, false, "2024-05-03T10:00:00+09:00")}));
    EXPECT_EQ(journal.damagedLines,
              (std::vector<std::size_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 18, 19}));
}

TEST(Journal, AnAppendAfterATornLineStandsOnItsOwn) {
    TempDir dir;
    const auto path = dir / "records.csv";
    WriteFileBytes(path,
                   "finished,stars,seconds,helped\n2024-05-01T14:03:22+09:00,3,754,0\n"
                   "2024-05-01T14:10:");
    ASSERT_TRUE(AppendRecord(path, Game(2, 99)));
    Journal journal;
    ASSERT_TRUE(ReadJournal(path, journal));
    EXPECT_EQ(journal.games, (std::vector<GameRecord>{Game(3, 754), Game(2, 99)}));
    EXPECT_EQ(journal.damagedLines, std::vector<std::size_t>{3});
}

// What stands at the journal's place decides at once, without waiting on it: a FIFO, even
// one a writer holds open (whose read would wait for bytes that never come), is refused by
// reading and appending alike; a file marked read-only is left as it is, even for root.
TEST(Journal, WhatIsNoWritableRegularFileIsRefusedAtOnce) {
    TempDir dir;
    const auto fifo = dir / "fifo.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const auto readOnly = dir / "read-only.csv";
    WriteFileBytes(readOnly, "finished,stars,seconds,helped\n");
    ::chmod(readOnly.c_str(), 0444);
    const struct {
        std::filesystem::path path;
        bool reads;
        std::string appendMessage;
    } cases[] = {
        {fifo, false, "is not a regular file"},
        {readOnly, true, ::geteuid() == 0 ? "is read-only" : std::strerror(EACCES)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        Journal journal;
        const Result read = ReadJournal(c.path, journal);
        EXPECT_EQ(static_cast<bool>(read), c.reads) << read.message;
        if (!c.reads) {
            EXPECT_NE(read.message.find("is not a regular file"), std::string::npos)
                << read.message;
        }
        const Result appended = AppendRecord(c.path, Game(3, 60));
        EXPECT_FALSE(appended);
        EXPECT_NE(appended.message.find(c.appendMessage), std::string::npos) << appended.message;
    }
    ::close(writer);
    EXPECT_EQ(ReadFileBytes(readOnly), "finished,stars,seconds,helped\n");
}

// Past the limit (64 MB) the newest records are read: the game just finished counts, for
// the summary and for a best. The part read starts at a whole line, wherever the limit falls.
TEST(Journal, PastTheLimitTheNewestRecordsAreRead) {
    TempDir dir;
    const auto path = dir / "records.csv";
    const std::string filler = FormatRecordLine(Game(3, 600, true)) + "\n";
    const std::string last = FormatRecordLine(Game(3, 100)) + "\n";
    constexpr std::size_t kLimit = 64u << 20;
    const std::string head = "finished,stars,seconds,helped\ndamaged\n";
    const std::size_t fillers = kLimit / filler.size() + 3;
    for (const std::size_t shift : {std::size_t{0}, std::size_t{1}, filler.size() - 1}) {
        SCOPED_TRACE(shift);
        // Empty lines before the last record (skipped, and no damage) move the limit to
        // `shift` bytes into a filler line (0: just at its start).
        const std::size_t tail = fillers * filler.size() + last.size() - kLimit;
        const std::size_t empty = (shift + filler.size() - tail % filler.size()) % filler.size();
        std::string text = head;
        text.reserve(head.size() + fillers * filler.size() + empty + last.size());
        for (std::size_t i = 0; i < fillers; ++i)
            text += filler;
        text.append(empty, '\n');
        text += last;
        WriteFileBytes(path, text);
        const std::size_t firstRead = text.size() - kLimit;
        ASSERT_EQ((firstRead - head.size()) % filler.size(), shift);
        // Every filler line that starts in the part read, and the last.
        std::size_t expected = 1;
        for (std::size_t k = 0; k < fillers; ++k)
            expected += head.size() + k * filler.size() >= firstRead;

        Journal journal;
        ASSERT_TRUE(ReadJournal(path, journal));
        EXPECT_TRUE(journal.cut);
        EXPECT_TRUE(journal.damagedLines.empty());
        ASSERT_EQ(journal.games.size(), expected);
        EXPECT_EQ(journal.games.back(), Game(3, 100));

        RecordsSummary summary;
        Journal damage;
        ASSERT_TRUE(ScanJournal(
            path, [&](const GameRecord& game) { summary.Add(game); }, damage));
        EXPECT_EQ(summary.Levels()[2].best, 100);
        EXPECT_FALSE(summary.IsNewBest(Game(3, 100)));
        EXPECT_TRUE(summary.IsNewBest(Game(3, 99)));
    }
}

// The chart's points of many games are an even share of them, a bounded number, from the
// level's first game on; a level of few games has every one.
TEST(RecordsSummary, ChartsEveryGameOfFewAndAnEvenShareOfMany) {
    for (const std::size_t games :
         {std::size_t{3}, 2 * kChartPoints - 1, 2 * kChartPoints, std::size_t{100'000}}) {
        SCOPED_TRACE(games);
        RecordsSummary summary;
        for (std::size_t i = 0; i < games; ++i) {
            summary.Add(Game(2, static_cast<std::int64_t>(i)));
            summary.Add(Game(4, 7));  // every other game is of another level
        }
        const std::vector<ChartPoint>& points = summary.Points(2);
        ASSERT_FALSE(points.empty());
        EXPECT_LT(points.size(), 2 * kChartPoints);
        if (games < 2 * kChartPoints) {
            EXPECT_EQ(points.size(), games);
        }
        // The n-th game of the level is game 2n + 1 of all; the points are evenly spaced.
        const std::int64_t stride = points.size() > 1 ? points[1].seconds : 1;
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(points[k].seconds, static_cast<std::int64_t>(k) * stride) << k;
            EXPECT_EQ(points[k].game, 2 * static_cast<std::size_t>(points[k].seconds) + 1) << k;
        }
        EXPECT_GE(static_cast<std::size_t>(stride) * points.size(), games / 2);
        EXPECT_EQ(summary.Levels()[1].games, static_cast<int>(games));
        EXPECT_EQ(summary.Levels()[1].median, static_cast<std::int64_t>((games - 1) / 2));
    }
}

TEST(Journal, MissingUnreadableAndClearedFiles) {
    TempDir dir;
    const auto path = dir / "records.csv";
    Journal journal;
    // The journal starts out filled so that the read must empty it: a missing file counts as
    // success with no games, and old content may not linger.
    journal.games.push_back(Game(1, 1));
    ASSERT_TRUE(ReadJournal(path, journal));  // nothing finished yet
    EXPECT_TRUE(journal.games.empty());

    std::filesystem::create_directory(dir / "folder");
    // A folder in the file's place exists but can't be read as a journal, so this is a failure,
    // unlike the missing file above.
    EXPECT_FALSE(ReadJournal(dir / "folder", journal));
    EXPECT_FALSE(AppendRecord(dir / "folder", Game(1, 1)));

    ASSERT_TRUE(AppendRecord(path, Game(1, 1)));
    ASSERT_TRUE(ClearJournal(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(ClearJournal(path));  // already clear
    ASSERT_TRUE(AppendRecord(path, Game(4, 2)));
    // After clearing, the next append starts a new file with its header, and the earlier game is
    // gone.
    EXPECT_EQ(ReadFileBytes(path),
              "finished,stars,seconds,helped\n2024-05-01T14:03:22+09:00,4,2,0\n");

    if (::geteuid() != 0) {  // root writes anywhere
        ::chmod(path.c_str(), 0444);
        EXPECT_FALSE(AppendRecord(path, Game(4, 3)));
    }
}

TEST(Journal, TimestampsAreLocalTimeWithTheirOffset) {
    const char* was = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer getenv returned. The optional
    // keeps an unset TZ apart from an empty one, which the C library treats differently.
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    // POSIX zone strings count hours west of UTC as positive, the reverse of ISO offsets: "JST-9"
    // is +09:00 and "NST3:30" is -03:30. Time 0 in the latter therefore falls at 20:30 on the day
    // before. UTC is written "+00:00", not "Z".
    const struct {
        const char* zone;
        std::time_t when;
        const char* stamp;
    } cases[] = {
        {"JST-9", 0, "1970-01-01T09:00:00+09:00"},
        {"NST3:30", 0, "1969-12-31T20:30:00-03:30"},
        {"UTC0", 1714539802, "2024-05-01T05:03:22+00:00"},
    };
    for (const auto& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        const std::string stamp = LocalTimestamp(c.when);
        // EXPECT rather than ASSERT, so that a mismatch does not leave the test before the zone is
        // restored below.
        EXPECT_EQ(stamp, c.stamp) << c.zone;
        // What the game writes, the journal reads.
        EXPECT_EQ(ParseRecordLine(FormatRecordLine(Game(2, 5, false, stamp))),
                  Game(2, 5, false, stamp));
    }
    // TZ is shared by the whole process, so later tests would otherwise run in the last zone of
    // the table.
    if (saved) {
        ::setenv("TZ", saved->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// A fixture journal: level 3 with a dozen games, two of them helped (one of those faster
// than any other), level 1 with an even count, an unrated game.
Journal FixtureJournal() {
    Journal journal;
    // In finishing order, which the recent times depend on. The helped games are indexes 2 and 8,
    // the times 40 and 500, so the best unhelped time is 245.
    const std::int64_t level3[] = {300, 250, 40, 410, 275, 260, 330, 245, 500, 290, 280, 255};
    for (std::size_t i = 0; i < std::size(level3); ++i)
        journal.games.push_back(Game(3, level3[i], i == 2 || i == 8));
    journal.games.push_back(Game(1, 90));
    journal.games.push_back(Game(1, 61));
    journal.games.push_back(Game(0, 700));
    journal.games.push_back(Game(1, 75, true));
    journal.games.push_back(Game(1, 100, true));
    return journal;
}

TEST(Summary, FiguresPerLevel) {
    const std::vector<LevelSummary> levels = Summarize(FixtureJournal());
    // Five rows for levels 1 to 5, whether played or not, and a sixth because the fixture holds an
    // unrated game.
    ASSERT_EQ(levels.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(levels[static_cast<std::size_t>(i)].stars, i + 1);
    const LevelSummary& one = levels[0];
    EXPECT_EQ(one.games, 4);
    EXPECT_EQ(one.unhelped, 2);
    EXPECT_EQ(one.best, 61);
    // Helped games count towards the median: the unhelped 61 and 90 alone would give 75.
    EXPECT_EQ(one.median, 82);  // between 75 and 90, rounded down
    EXPECT_EQ(one.recent, (std::vector<std::int64_t>{90, 61, 75, 100}));

    const LevelSummary& three = levels[2];
    EXPECT_EQ(three.games, 12);
    EXPECT_EQ(three.unhelped, 10);
    EXPECT_EQ(three.best, 245);  // the helped 40 does not count
    // Sorted, the sixth and seventh of the twelve times are 275 and 280, and 277.5 is rounded
    // down. Leaving out the helped 40 and 500 would give the same middle pair, so it is level 1
    // that shows they are counted.
    EXPECT_EQ(three.median, 277);
    // The last ten games, oldest first and helped ones included; the first two, 300 and 250, have
    // dropped out.
    EXPECT_EQ(three.recent,
              (std::vector<std::int64_t>{40, 410, 275, 260, 330, 245, 500, 290, 280, 255}));

    // Indexes 1, 3 and 4 are levels 2, 4 and 5. Their best and median hold no value at all, rather
    // than a zero that would read as a time.
    for (const std::size_t empty : {1u, 3u, 4u}) {
        EXPECT_EQ(levels[empty].games, 0);
        EXPECT_FALSE(levels[empty].best);
        EXPECT_FALSE(levels[empty].median);
        EXPECT_TRUE(levels[empty].recent.empty());
    }
    // Unrated games come last, after level 5, under stars 0.
    EXPECT_EQ(levels[5].stars, 0);
    EXPECT_EQ(levels[5].games, 1);
    EXPECT_EQ(levels[5].median, 700);

    // Only helped games: a median, but no best. No unrated games: no row for them.
    Journal helped;
    helped.games = {Game(2, 80, true)};
    const std::vector<LevelSummary> two = Summarize(helped);
    ASSERT_EQ(two.size(), 5u);
    EXPECT_EQ(two[1].games, 1);
    EXPECT_EQ(two[1].median, 80);
    EXPECT_FALSE(two[1].best);
}

TEST(Summary, ANewBestIsTheFastestUnhelpedGameOfItsLevel) {
    // The journal must not yet hold the game being judged: a tie is no new best, so a game already
    // recorded would fail against its own time.
    const Journal before = FixtureJournal();
    const struct {
        GameRecord game;
        bool best;
    } cases[] = {
        {Game(3, 244), true},        {Game(3, 245), false},  // a tie is no new best
        {Game(3, 100, true), false}, {Game(1, 60), true},
        {Game(2, 999), true},  // the first game of a level
        {Game(0, 1), false},   // unrated
    };
    for (const auto& c : cases) {
        // Level 3 stands at 245, so 244 wins, while a helped 100 does not count however fast it
        // is. Level 1 stands at 61, so 60 wins. Level 2 has no games, so even 999 is a best.
        EXPECT_EQ(IsNewBest(before, c.game), c.best)
            << c.game.stars << " " << c.game.seconds << " " << c.game.helped;
    }
}

}  // namespace
}  // namespace tessarim

namespace tessarim {
namespace {

GameRecord SizedGame(int width, int height, int stars, std::int64_t seconds, bool helped = false) {
    GameRecord game{"2027-01-05T10:00:00+09:00", stars, seconds, helped};
    game.width = width;
    game.height = height;
    return game;
}

// A size after the help mark, WxH; none, or 9x9, is the classic board. Anything else there
// makes the line no record.
TEST(SizedJournal, TheSizeIsAFifthFieldThatTheClassicBoardLeavesOut) {
    const std::string stamp = "2027-01-05T10:00:00+09:00";
    EXPECT_EQ(FormatRecordLine(SizedGame(9, 9, 3, 754)), stamp + ",3,754,0");
    EXPECT_EQ(FormatRecordLine(SizedGame(15, 15, 2, 1630)), stamp + ",2,1630,0,15x15");
    EXPECT_EQ(FormatRecordLine(SizedGame(31, 2, 0, 5, true)), stamp + ",,5,1,31x2");
    EXPECT_EQ(FormatRecordLine(SizedGame(9, 11, 1, 60)), stamp + ",1,60,0,9x11");
    const struct {
        const char* tail;
        int width, height;  // 0: no record
    } lines[] = {
        {",3,754,0", 9, 9},       {",3,754,0,9x9", 9, 9},       {",3,754,1,15x15", 15, 15},
        {",3,754,0,2x31", 2, 31}, {",3,754,0,19x11\r", 19, 11}, {",3,754,0,", 0, 0},
        {",3,754,0,15", 0, 0},    {",3,754,0,x15", 0, 0},       {",3,754,0,15x", 0, 0},
        {",3,754,0,1x9", 0, 0},   {",3,754,0,9x32", 0, 0},      {",3,754,0,09x9", 0, 0},
        {",3,754,0,9x9,", 0, 0},  {",3,754,0,15x15x15", 0, 0},  {",3,754,0,+9x9", 0, 0},
        {",3,754,0,100x9", 0, 0}, {",3,754,2,15x15", 0, 0},     {",3,754,15x15", 0, 0},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.tail);
        const std::optional<GameRecord> read = ParseRecordLine(stamp + line.tail);
        ASSERT_EQ(read.has_value(), line.width != 0);
        if (!read) continue;
        EXPECT_EQ(read->width, line.width);
        EXPECT_EQ(read->height, line.height);
        EXPECT_EQ(read->seconds, 754);
    }
}

// A journal that starts with a classic game keeps the header it always had, whatever comes
// after; one that starts with another size names the size in its header; both read back,
// and the export names the size once any game has one.
TEST(SizedJournal, OldAndNewLinesLiveInOneFile) {
    TempDir dir;
    const auto classicFirst = dir / "classic.csv";
    const std::vector<GameRecord> games = {SizedGame(9, 9, 3, 754), SizedGame(15, 15, 2, 1630),
                                           SizedGame(9, 9, 1, 90)};
    for (const GameRecord& game : games)
        ASSERT_TRUE(AppendRecord(classicFirst, game));
    EXPECT_EQ(ReadFileBytes(classicFirst),
              "finished,stars,seconds,helped\n"
              "2027-01-05T10:00:00+09:00,3,754,0\n"
              "2027-01-05T10:00:00+09:00,2,1630,0,15x15\n"
              "2027-01-05T10:00:00+09:00,1,90,0\n");
    Journal journal;
    ASSERT_TRUE(ReadJournal(classicFirst, journal));
    EXPECT_EQ(journal.games, games);
    EXPECT_TRUE(journal.damagedLines.empty());
    EXPECT_TRUE(JournalCsv(journal).starts_with("finished,stars,seconds,helped,size\n"));

    const auto sizedFirst = dir / "sized.csv";
    ASSERT_TRUE(AppendRecord(sizedFirst, games[1]));
    ASSERT_TRUE(AppendRecord(sizedFirst, games[0]));
    EXPECT_EQ(ReadFileBytes(sizedFirst),
              "finished,stars,seconds,helped,size\n"
              "2027-01-05T10:00:00+09:00,2,1630,0,15x15\n"
              "2027-01-05T10:00:00+09:00,3,754,0\n");
    ASSERT_TRUE(ReadJournal(sizedFirst, journal));
    EXPECT_EQ(journal.games, (std::vector<GameRecord>{games[1], games[0]}));
    EXPECT_TRUE(journal.damagedLines.empty()) << "the sized header is no damage";
    EXPECT_EQ(JournalCsv(journal), ReadFileBytes(sizedFirst));
}

// Each size is a record of its own: its levels, its chart (each game at its place among the
// games of the size) and its best; the classic first, then from the smallest board up.
TEST(SizedSummary, EachSizeApart) {
    RecordsSummary summary;
    for (const GameRecord& game :
         {SizedGame(15, 15, 3, 900), SizedGame(9, 9, 3, 300), SizedGame(19, 11, 3, 1200),
          SizedGame(15, 15, 3, 800, true), SizedGame(6, 6, 1, 40), SizedGame(11, 19, 2, 500),
          SizedGame(15, 15, 3, 700)}) {
        summary.Add(game);
    }
    EXPECT_EQ(summary.Games(), 7u);
    const std::vector<BoardSize> sizes = summary.Sizes();
    const std::vector<BoardSize> order = {{9, 9}, {6, 6}, {11, 19}, {19, 11}, {15, 15}};
    EXPECT_EQ(sizes, order);
    EXPECT_EQ(summary.Games({15, 15}), 3u);
    EXPECT_EQ(summary.Games({20, 20}), 0u);

    const LevelSummary fifteen = summary.Levels({15, 15})[2];
    EXPECT_EQ(fifteen.games, 3);
    EXPECT_EQ(fifteen.unhelped, 2);
    EXPECT_EQ(fifteen.best, 700);
    EXPECT_EQ(fifteen.median, 800);
    EXPECT_EQ(fifteen.recent, (std::vector<std::int64_t>{900, 800, 700}));
    EXPECT_EQ(summary.Points({15, 15}, 3), (std::vector<ChartPoint>{{1, 900}, {2, 800}, {3, 700}}));
    const LevelSummary classic = summary.Levels()[2];
    EXPECT_EQ(classic.games, 1);
    EXPECT_EQ(classic.best, 300);
    EXPECT_EQ(summary.Points(3), (std::vector<ChartPoint>{{1, 300}}));
    EXPECT_TRUE(summary.Points({20, 20}, 3).empty());
    EXPECT_EQ(summary.Levels({20, 20})[2].games, 0);

    // The best is the size's: 650 beats 700 at 15 x 15 but not the classic's 300, and the
    // first game of a size is a best.
    EXPECT_TRUE(summary.IsNewBest(SizedGame(15, 15, 3, 650)));
    EXPECT_FALSE(summary.IsNewBest(SizedGame(15, 15, 3, 700)));
    EXPECT_FALSE(summary.IsNewBest(SizedGame(9, 9, 3, 650)));
    EXPECT_TRUE(summary.IsNewBest(SizedGame(20, 20, 3, 5000)));
    EXPECT_FALSE(summary.IsNewBest(SizedGame(20, 20, 3, 5000, true)));

    // A copy is a summary of its own.
    RecordsSummary copy = summary;
    copy.Add(SizedGame(15, 15, 3, 10));
    EXPECT_EQ(summary.Levels({15, 15})[2].best, 700);
    EXPECT_EQ(copy.Levels({15, 15})[2].best, 10);

    EXPECT_EQ(RecordsSummary().Sizes(), (std::vector<BoardSize>{{9, 9}})) << "nothing yet";
    RecordsSummary largeOnly;
    largeOnly.Add(SizedGame(20, 20, 2, 100));
    EXPECT_EQ(largeOnly.Sizes(), (std::vector<BoardSize>{{20, 20}}));
}

}  // namespace
}  // namespace tessarim
