// The puzzles of a puzzle book: N puzzles in a row, each exactly the puzzle of its own seed
// (the first seed plus its index) or of its own day (the first day plus its index), at one
// star level or as they come, with their answers. They are made several at once, and the
// book is the same for any number of jobs: each puzzle depends on its seed alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/clock.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "model/cell.h"
#include "model/result.h"

namespace tessarim {

inline constexpr int kMostBookPuzzles = 500;

struct BookSource {
    int count = 1;                          // 1..kMostBookPuzzles
    int stars = 0;                          // 1..5, or 0 for the generator's first puzzle
    std::uint32_t firstSeed = 0;            // without firstDate
    std::optional<CalendarDate> firstDate;  // a book of daily puzzles
    int width = kClassicField;              // the field of every puzzle, white cells
    int height = kClassicField;
};

struct BookPuzzle {
    int number = 0;  // 1-based, as printed
    std::uint32_t seed = 0;
    std::optional<CalendarDate> date;  // the day of a daily puzzle
    bool made = false;                 // false: the generator gave up (or was stopped)
    std::int16_t trialCount = 0;
    Board puzzle{};    // the clues, white cells empty
    Board solution{};  // the same with the answer's digits (21..29)
    friend bool operator==(const BookPuzzle&, const BookPuzzle&) = default;
};

// Whether the book can be made: its count, its level, a size the generator makes, and seeds
// or days that all exist (the last seed within 32 bits, the last day within the calendar).
// Why not, in English.
Result CheckBookSource(const BookSource& source);

// Puzzle `index` (0-based) of the book, made with `generator`.
BookPuzzle MakeBookPuzzle(const BookSource& source, int index, const Clock& clock,
                          PuzzleGenerator& generator, const std::atomic<bool>* stop = nullptr);

// Every puzzle of a checked book, `jobs` at once. `done` (when given) counts the puzzles
// finished, for a progress display on another thread; once `stop` is true no new puzzle is
// started and a star-level row stops after its current generation, and the puzzles not
// finished come back with `made` false.
std::vector<BookPuzzle> MakeBookPuzzles(const BookSource& source, int jobs,
                                        std::atomic<int>* done = nullptr,
                                        const std::atomic<bool>* stop = nullptr);

// The stars of a puzzle's rating at its size, as the game shows them ("★★★☆☆").
std::string_view BookPuzzleStars(const BookPuzzle& puzzle);

// The puzzles as text, for the drawing program: per puzzle a line
// "puzzle NUMBER seed SEED [date YYYY-MM-DD] [size WxH] trials T" (the size for any board but
// the classic one), then the board and the answer in the board's text form. Only made puzzles
// belong in a book.
std::string FormatBookPuzzles(const std::vector<BookPuzzle>& puzzles);
// Reads that text back, checking every line; at most kMostBookPuzzles puzzles.
Result ParseBookPuzzles(std::string_view text, std::vector<BookPuzzle>& puzzles);

}  // namespace tessarim
