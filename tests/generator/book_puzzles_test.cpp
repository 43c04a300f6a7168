#include "generator/book_puzzles.h"

#include <gtest/gtest.h>

#include "generator/by_stars.h"
#include "model/board_text.h"
#include "model/field_walk.h"
#include "support/clocks.h"

namespace tessarim {
namespace {

TEST(BookSource, RefusesCountsLevelsAndRowsThatRunOut) {
    const struct {
        BookSource source;
        const char* reason;  // empty: accepted
    } cases[] = {
        {{1, 0, 1, {}}, ""},
        {{500, 5, 1, {}}, ""},
        {{0, 0, 1, {}}, "a book has 1 to 500 puzzles, not 0"},
        {{501, 0, 1, {}}, "a book has 1 to 500 puzzles, not 501"},
        {{3, 6, 1, {}}, "the stars are 1 to 5, not 6"},
        {{3, -1, 1, {}}, "the stars are 1 to 5, not -1"},
        {{1, 0, 4294967295u, {}}, ""},
        {{2, 0, 4294967295u, {}}, "the book's last seed would be past 4294967295"},
        {{2, 0, 4294967294u, {}}, ""},
        {{2, 0, 0, CalendarDate{9999, 12, 30}}, ""},
        {{3, 0, 0, CalendarDate{9999, 12, 30}}, "the book's last day would be past 9999-12-31"},
        {{1, 0, 0, CalendarDate{2026, 2, 30}}, "February 2026 has 28 days"},
    };
    for (const auto& c : cases) {
        const Result checked = CheckBookSource(c.source);
        EXPECT_EQ(checked.message, c.reason);
        EXPECT_EQ(checked.ok, std::string_view(c.reason).empty()) << c.reason;
    }
}

// The same puzzles, in the same places, whatever the number of jobs.
TEST(BookPuzzles, AreTheSameForAnyNumberOfJobs) {
    const BookSource source{3, 0, 77, {}};
    const std::vector<BookPuzzle> alone = MakeBookPuzzles(source, 1);
    ASSERT_EQ(alone.size(), 3u);
    EXPECT_EQ(MakeBookPuzzles(source, 8), alone);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(alone[static_cast<std::size_t>(i)].number, i + 1);
        EXPECT_EQ(alone[static_cast<std::size_t>(i)].seed, 77u + static_cast<std::uint32_t>(i));
    }
}

// Puzzle i of a daily book is the puzzle of the first day plus i, and its answer fills it.
TEST(BookPuzzles, DailyBookHoldsTheDaysInTurnWithTheirAnswers) {
    const BookSource source{3, 1, 0, CalendarDate{2024, 2, 28}};
    std::atomic<int> done{0};
    const std::vector<BookPuzzle> book = MakeBookPuzzles(source, 2, &done);
    EXPECT_EQ(done, 3);
    const CalendarDate days[] = {{2024, 2, 28}, {2024, 2, 29}, {2024, 3, 1}};
    const test::StillClock clock;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(FormatDate(days[i]));
        const BookPuzzle& puzzle = book[i];
        ASSERT_TRUE(puzzle.made);
        ASSERT_TRUE(puzzle.date);
        EXPECT_EQ(*puzzle.date, days[i]);
        EXPECT_EQ(puzzle.seed, DailySeed(days[i]));
        GameState daily;
        ResetGame(daily, 1);
        GenerateDailyPuzzle(daily, clock, days[i], 1);
        EXPECT_EQ(FormatBoard(puzzle.puzzle), FormatBoard(daily.board));
        EXPECT_EQ(puzzle.trialCount, daily.TrialCount);
        EXPECT_EQ(StarCount(puzzle.trialCount), 1);
        EXPECT_EQ(BookPuzzleStars(puzzle), "★☆☆☆☆");

        // The answer: the clues as they are, every white cell a digit of the solver's.
        for (int x = 0; x < kClassicVisibleSide; ++x) {
            for (int y = 0; y < kClassicVisibleSide; ++y) {
                const Cell& clue = puzzle.puzzle.at(x, y);
                const Cell& answer = puzzle.solution.at(x, y);
                if (clue.isBlack()) {
                    EXPECT_TRUE(answer.isBlack());
                    EXPECT_EQ(answer.acrossSum(), clue.acrossSum());
                    EXPECT_EQ(answer.downSum(), clue.downSum());
                } else {
                    EXPECT_EQ(clue.value(), 0);
                    EXPECT_TRUE(HoldsPlacedDigit(answer.value())) << x << "," << y;
                }
            }
        }
    }
}

TEST(BookPuzzles, StopLeavesThePuzzlesNotStartedUnmade) {
    const std::atomic<bool> stop{true};
    std::atomic<int> done{0};
    const std::vector<BookPuzzle> book = MakeBookPuzzles({4, 3, 1, {}}, 2, &done, &stop);
    ASSERT_EQ(book.size(), 4u);
    EXPECT_EQ(done, 0);
    for (const BookPuzzle& puzzle : book)
        EXPECT_FALSE(puzzle.made);
}

TEST(BookPuzzlesText, ReadsBackWhatItWrites) {
    std::vector<BookPuzzle> book = MakeBookPuzzles({2, 0, 5, {}}, 1);
    book[1].date = CalendarDate{2026, 12, 19};
    const std::string text = FormatBookPuzzles(book);
    EXPECT_TRUE(text.starts_with("puzzle 1 seed 5 trials "));
    EXPECT_NE(text.find("\npuzzle 2 seed 6 date 2026-12-19 trials "), std::string::npos);
    std::vector<BookPuzzle> read;
    ASSERT_TRUE(ParseBookPuzzles(text, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(FormatBookPuzzles(read), text);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(read[i].made);
        EXPECT_EQ(read[i].seed, book[i].seed);
        EXPECT_EQ(read[i].trialCount, book[i].trialCount);
        EXPECT_EQ(read[i].date, book[i].date);
    }
}

TEST(BookPuzzlesText, RefusesTextThatIsNotPuzzles) {
    const std::string good = FormatBookPuzzles(MakeBookPuzzles({1, 0, 5, {}}, 1));
    const std::string firstLine = good.substr(0, good.find('\n') + 1);
    const std::string boards = good.substr(firstLine.size());
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "the puzzles' text has 0 lines, not a multiple of 21"},
        {good.substr(0, good.rfind('\n', good.size() - 2) + 1),
         "has 20 lines, not a multiple of 21"},
        {"puzzle 1 seed 5\n" + boards, "not a puzzle's first line: 'puzzle 1 seed 5'"},
        {"puzzle 0 seed 5 trials 2\n" + boards, "not a puzzle's first line"},
        {"puzzle 1 seed -5 trials 2\n" + boards, "not a puzzle's first line"},
        {"puzzle 1 seed 4294967296 trials 2\n" + boards, "not a puzzle's first line"},
        {"puzzle 1 seed 5 trials 40000\n" + boards, "not a puzzle's first line"},
        {"puzzle 1 seed 5 day 2026-12-19 trials 2\n" + boards, "not a puzzle's first line"},
        {"puzzle 1 seed 5 date 2026-02-30 trials 2\n" + boards,
         "'2026-02-30' is not a date: February 2026 has 28 days"},
        {firstLine + "x" + boards.substr(1), "puzzle 1: "},
    };
    for (const auto& c : cases) {
        std::vector<BookPuzzle> read(1);
        const Result parsed = ParseBookPuzzles(c.text, read);
        EXPECT_FALSE(parsed);
        EXPECT_NE(parsed.message.find(c.reason), std::string::npos)
            << parsed.message << " | " << c.reason;
        EXPECT_EQ(read.size(), 1u) << "left as it was";
    }
    std::string tooMany;
    for (int i = 0; i <= kMostBookPuzzles; ++i)
        tooMany += good;
    std::vector<BookPuzzle> read;
    EXPECT_EQ(ParseBookPuzzles(tooMany, read).message, "more than 500 puzzles");
}

}  // namespace
}  // namespace tessarim

namespace tessarim {
namespace {

// A book of another size: each puzzle is what `new --seed S+i --size WxH` makes, rated and
// shown with the stars of its size, and its text carries the size.
TEST(SizedBook, PuzzlesOfTheSizeWithTheirAnswersAndTheirText) {
    // Seeds whose puzzles come quickly: the book's generator runs on the steady clock.
    BookSource source{2, 0, 19, {}};
    source.width = 15;
    source.height = 15;
    ASSERT_TRUE(CheckBookSource(source));
    const std::vector<BookPuzzle> book = MakeBookPuzzles(source, 2);
    ASSERT_EQ(book.size(), 2u);
    const test::StillClock clock;
    for (std::size_t i = 0; i < book.size(); ++i) {
        const BookPuzzle& puzzle = book[i];
        SCOPED_TRACE("seed " + std::to_string(puzzle.seed));
        ASSERT_TRUE(puzzle.made);
        GameState made;
        ResetGame(made, puzzle.seed);
        ClearBoard(made.board, 15, 15);
        PuzzleGenerator(1).Generate(made, clock);
        EXPECT_EQ(FormatBoard(puzzle.puzzle), FormatBoard(made.board));
        EXPECT_EQ(puzzle.trialCount, made.TrialCount);
        EXPECT_EQ(BookPuzzleStars(puzzle), StarsText(StarCount(made.TrialCount, 15, 15)));
        ASSERT_EQ(puzzle.solution.width(), 15);
        ASSERT_EQ(puzzle.solution.height(), 15);
        ForEveryFieldCell(puzzle.puzzle, [&](int x, int y, const Cell& clue) {
            if (!clue.isBlack()) EXPECT_TRUE(HoldsPlacedDigit(puzzle.solution.at(x, y).value()));
        });
    }

    const std::string text = FormatBookPuzzles(book);
    EXPECT_TRUE(text.starts_with("puzzle 1 seed 19 size 15x15 trials ")) << text.substr(0, 40);
    std::vector<BookPuzzle> read;
    ASSERT_TRUE(ParseBookPuzzles(text, read));
    EXPECT_EQ(FormatBookPuzzles(read), text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(FormatBoard(read[1].solution), FormatBoard(book[1].solution));

    const std::string firstLine = text.substr(0, text.find('\n'));
    const std::string rest = text.substr(firstLine.size());
    const auto withHeader = [&](const std::string& header) { return header + rest; };
    const struct {
        std::string text;
        std::string reason;
    } faults[] = {
        {withHeader("puzzle 1 seed 19 size 14x15 trials 0"), "puzzle 1 is not 14x15"},
        {withHeader("puzzle 1 seed 19 size 1x15 trials 0"), "not a puzzle's first line"},
        {withHeader("puzzle 1 seed 19 size 15 trials 0"), "not a puzzle's first line"},
        {withHeader("puzzle 1 seed 19 size 15x15 date 2026-12-19 trials 0"),
         "not a puzzle's first line"},
        {withHeader("puzzle 1 seed 19 size 15x15 size 15x15 trials 0"),
         "not a puzzle's first line"},
        {withHeader("puzzle 1 seed 19 trials 0"), "puzzle 1: "},  // 16 tokens a line
        {text.substr(0, text.rfind('\n', text.size() - 2) + 1),
         "has 65 lines, not a multiple of 33"},
    };
    for (const auto& fault : faults) {
        std::vector<BookPuzzle> none;
        const Result parsed = ParseBookPuzzles(fault.text, none);
        EXPECT_FALSE(parsed);
        EXPECT_NE(parsed.message.find(fault.reason), std::string::npos)
            << parsed.message << " | " << fault.reason;
        EXPECT_TRUE(none.empty());
    }
}

TEST(SizedBook, TheSourceTakesTheSizesTheGeneratorMakes) {
    const struct {
        int width, height;
        const char* reason;
    } cases[] = {
        {2, 2, ""},
        {31, 31, ""},
        {15, 9, ""},
        {1, 9, "a board is 2 to 31 white cells each way, not 1x9"},
        {9, 32, "a board is 2 to 31 white cells each way, not 9x32"},
        {2, 12, "no puzzle of 2x12: a field two or three cells across cannot break a run"},
    };
    for (const auto& c : cases) {
        BookSource source{3, 0, 1, {}};
        source.width = c.width;
        source.height = c.height;
        const Result checked = CheckBookSource(source);
        EXPECT_EQ(checked.ok, std::string_view(c.reason).empty()) << checked.message;
        EXPECT_TRUE(checked.message.starts_with(c.reason)) << checked.message;
    }
}

}  // namespace
}  // namespace tessarim
