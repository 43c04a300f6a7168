#include "generator/book_puzzles.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <thread>

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "generator/layout.h"
#include "model/board_text.h"
#include "model/status_text.h"
#include "solver/solver.h"

namespace tessarim {

namespace {

template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

// "WxH", each kMinField..kMaxField.
bool ReadSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && ReadNumber(text.substr(0, x), width) &&
           ReadNumber(text.substr(x + 1), height) && width >= kMinField && width <= kMaxField &&
           height >= kMinField && height <= kMaxField;
}

// "puzzle NUMBER seed SEED [date YYYY-MM-DD] [size WxH] trials T": the size of the board
// that follows in `width` and `height`.
Result ParseHeader(std::string_view line, BookPuzzle& puzzle, int& width, int& height) {
    std::vector<std::string_view> words = Words(line);
    const auto bad = [&] {
        return Failure("not a puzzle's first line: '" + std::string(line) + "'");
    };
    if (words.size() < 6 || words.size() % 2 != 0 || words[0] != "puzzle" || words[2] != "seed" ||
        words[words.size() - 2] != "trials") {
        return bad();
    }
    std::int16_t trials = 0;
    if (!ReadNumber(words[1], puzzle.number) || puzzle.number < 1 ||
        !ReadNumber(words[3], puzzle.seed) || !ReadNumber(words.back(), trials) || trials < 0) {
        return bad();
    }
    puzzle.trialCount = trials;
    // The optional pairs, each at most once and in this order.
    std::size_t at = 4;
    if (at + 2 < words.size() && words[at] == "date") {
        std::string reason;
        puzzle.date = ParseDate(words[at + 1], &reason);
        if (!puzzle.date) return Failure(reason);
        at += 2;
    }
    width = height = kClassicField;
    if (at + 2 < words.size() && words[at] == "size") {
        if (!ReadSize(words[at + 1], width, height)) return bad();
        at += 2;
    }
    if (at + 2 != words.size()) return bad();
    return {};
}

}  // namespace

Result CheckBookSource(const BookSource& source) {
    if (source.count < 1 || source.count > kMostBookPuzzles) {
        return Failure("a book has 1 to " + std::to_string(kMostBookPuzzles) + " puzzles, not " +
                       std::to_string(source.count));
    }
    if (source.stars != 0 && (source.stars < kFewestStars || source.stars > kMostStars)) {
        return Failure("the stars are 1 to 5, not " + std::to_string(source.stars));
    }
    const std::string size = std::to_string(source.width) + "x" + std::to_string(source.height);
    if (source.width < kMinField || source.width > kMaxField || source.height < kMinField ||
        source.height > kMaxField) {
        return Failure("a board is " + std::to_string(kMinField) + " to " +
                       std::to_string(kMaxField) + " white cells each way, not " + size);
    }
    const bool classic = source.width == kClassicField && source.height == kClassicField;
    if (!classic && !LayoutPossible(source.width, source.height)) {
        return Failure("no puzzle of " + size +
                       ": a field two or three cells across cannot break a run of more than 9 "
                       "cells without cutting the board in two");
    }
    const auto last = static_cast<std::uint32_t>(source.count - 1);
    if (source.firstDate) {
        std::string reason;
        if (!IsValidDate(*source.firstDate, &reason)) return Failure(reason);
        if (!AddDays(*source.firstDate, source.count - 1)) {
            return Failure("the book's last day would be past " +
                           FormatDate({kLastDateYear, 12, 31}));
        }
    } else if (source.firstSeed > UINT32_MAX - last) {
        return Failure("the book's last seed would be past 4294967295");
    }
    return {};
}

BookPuzzle MakeBookPuzzle(const BookSource& source, int index, const Clock& clock,
                          PuzzleGenerator& generator, const std::atomic<bool>* stop) {
    BookPuzzle made;
    made.number = index + 1;
    if (source.firstDate) {
        made.date = AddDays(*source.firstDate, index);
        made.seed = DailySeed(made.date.value_or(*source.firstDate));
    } else {
        made.seed = source.firstSeed + static_cast<std::uint32_t>(index);
    }
    // Exactly what `tessarim-cli new --seed SEED [--stars K]` does.
    GameState state;
    ResetGame(state, made.seed);
    ClearBoard(state.board, source.width, source.height);
    bool delivered = true;
    if (source.stars != 0) {
        delivered = GeneratePuzzleWithStars(state, clock, source.stars, stop, &generator).delivered;
    } else {
        generator.Generate(state, clock);
    }
    if (!delivered || state.StatusCode == Status::TryAgain) return made;
    made.made = true;
    made.trialCount = state.TrialCount;
    made.puzzle = state.board;
    SolvePuzzle(state);
    made.solution = state.board;
    return made;
}

std::vector<BookPuzzle> MakeBookPuzzles(const BookSource& source, int jobs, std::atomic<int>* done,
                                        const std::atomic<bool>* stop) {
    const int count = std::clamp(source.count, 0, kMostBookPuzzles);
    std::vector<BookPuzzle> puzzles(static_cast<std::size_t>(count));
    jobs = std::clamp(jobs, 1, std::max(1, count));
    // The machine's threads go to whole puzzles first: that is where they gain the most.
    const int threads = std::max(1, DefaultGeneratorThreads() / jobs);
    std::atomic<int> next{0};
    const auto work = [&] {
        const SteadyClock clock;
        PuzzleGenerator generator(threads);
        for (int i = next++; i < count; i = next++) {
            if (stop != nullptr && stop->load()) break;
            puzzles[static_cast<std::size_t>(i)] =
                MakeBookPuzzle(source, i, clock, generator, stop);
            if (done != nullptr) ++*done;
        }
    };
    std::vector<std::thread> workers;
    // As many as the system makes: the caller's thread takes whatever the others do not.
    try {
        for (int j = 1; j < jobs; ++j)
            workers.emplace_back(work);
    } catch (const std::system_error&) {
    }
    work();
    for (std::thread& worker : workers)
        worker.join();
    return puzzles;
}

std::string_view BookPuzzleStars(const BookPuzzle& puzzle) {
    return StarsText(StarCount(puzzle.trialCount, puzzle.puzzle.width(), puzzle.puzzle.height()));
}

std::string FormatBookPuzzles(const std::vector<BookPuzzle>& puzzles) {
    std::string text;
    for (const BookPuzzle& puzzle : puzzles) {
        text += "puzzle " + std::to_string(puzzle.number) + " seed " + std::to_string(puzzle.seed);
        if (puzzle.date) text += " date " + FormatDate(*puzzle.date);
        if (!puzzle.puzzle.IsClassic()) {
            text += " size " + std::to_string(puzzle.puzzle.width()) + "x" +
                    std::to_string(puzzle.puzzle.height());
        }
        text += " trials " + std::to_string(puzzle.trialCount) + "\n";
        text += FormatBoard(puzzle.puzzle);
        text += FormatBoard(puzzle.solution);
    }
    return text;
}

Result ParseBookPuzzles(std::string_view text, std::vector<BookPuzzle>& puzzles) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // A book's puzzles are of one size: its text is a whole number of records of that size.
    const auto shortOf = [&](std::size_t boardLines) {
        return Failure("the puzzles' text has " + std::to_string(lines.size()) +
                       " lines, not a multiple of " + std::to_string(1 + 2 * boardLines));
    };
    if (lines.empty()) return shortOf(kClassicVisibleSide);
    std::vector<BookPuzzle> read;
    for (std::size_t at = 0; at < lines.size();) {
        if (read.size() == static_cast<std::size_t>(kMostBookPuzzles)) {
            return Failure("more than " + std::to_string(kMostBookPuzzles) + " puzzles");
        }
        BookPuzzle puzzle;
        puzzle.made = true;
        int width = kClassicField, height = kClassicField;
        if (Result header = ParseHeader(lines[at], puzzle, width, height); !header) return header;
        ++at;
        // The clue row and the field's rows, for the board and then for its answer.
        const auto boardLines = static_cast<std::size_t>(height + 1);
        if (lines.size() - at < 2 * boardLines) return shortOf(boardLines);
        const bool classic = width == kClassicField && height == kClassicField;
        for (Board* board : {&puzzle.puzzle, &puzzle.solution}) {
            std::string boardText;
            for (std::size_t i = at; i < at + boardLines; ++i) {
                boardText.append(lines[i]).push_back('\n');
            }
            at += boardLines;
            if (Result parsed = ParseBoard(boardText, *board, SumRange::Palette,
                                           classic ? BoardSizes::Classic : BoardSizes::Any);
                !parsed) {
                return Failure("puzzle " + std::to_string(puzzle.number) + ": " + parsed.message);
            }
            if (board->width() != width || board->height() != height) {
                return Failure("puzzle " + std::to_string(puzzle.number) + " is not " +
                               std::to_string(width) + "x" + std::to_string(height));
            }
        }
        read.push_back(puzzle);
    }
    puzzles = std::move(read);
    return {};
}

}  // namespace tessarim
