/*
 * Runs the puzzle generator over a range of seeds and reports times, give-ups, stars, trials and
 * solves. RunStats starts worker threads that claim indexes from a shared counter, and Generate
 * turns each index's seed into one Sample. After the threads are joined, Report summarises all
 * samples and then those of each shape. Each index has its own slot in the sample list, so a
 * sample's place depends on its seed and not on which thread made it.
 */
#include "cli_stats.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <iomanip>
#include <map>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "model/field_walk.h"
#include "model/line_walk.h"
#include "model/shapes.h"
#include "model/status_text.h"

namespace tessarim::cli {
namespace {

// What one seed produced. Generate fills the first six fields in this order through an aggregate
// initializer, so reordering them would silently mix up the numbers.
struct Sample {
    int shape = 0;
    double milliseconds = 0;
    bool gaveUp = false;
    int trials = 0;
    int solves = 0;
    int generations = 1;  // puzzles made for this one
    // The layout of a board of another size: its black field cells and its runs by length.
    int black = 0;
    // Indexed by run length, so runs[3] is the number of runs three cells long.
    std::array<int, kMaxField + 1> runs{};
};

// The black cells of the field and the lengths of its runs, across and down.
void MeasureLayout(const Board& board, Sample& sample) {
    ForEveryFieldCell(board, [&](int, int, const Cell& cell) { sample.black += cell.isBlack(); });
    ForEachRunHead(board, [&](int x, int y, const Cell&, Direction direction) {
        // Across gives the step (1, 0) and down gives (0, 1), since the second part is 1 - dx.
        const int dx = direction == Direction::Across ? 1 : 0;
        int length = 0;
        WalkToBlack(board, x, y, dx, 1 - dx, [&](int, int, const Cell&) { ++length; });
        // A head with no white cells after it is not counted as a run. The clamp keeps the index
        // inside the array; anything longer than kMaxField would count in the last slot.
        if (length > 0) ++sample.runs[static_cast<std::size_t>(std::min(length, kMaxField))];
    });
}

Sample Generate(PuzzleGenerator& generator, const StatsOptions& options, std::uint32_t seed) {
    const std::optional<int> shape = options.shape;
    const std::optional<int> stars = options.stars;
    GameState state;
    // Each seed starts from a fresh state, so nothing from the previous puzzle of the same job
    // carries over. ClearBoard then gives the board its requested size before generation.
    ResetGame(state, seed);
    ClearBoard(state.board, options.width, options.height);
    const SteadyClock clock;
    const auto start = std::chrono::steady_clock::now();
    int generations = 1;
    long solves = 0;
    if (stars) {
        const ByStarsResult made =
            GeneratePuzzleWithStars(state, clock, *stars, nullptr, &generator);
        // With stars asked for, one sample can cover several generations, so the solves come from
        // the result, which goes with that whole series, and not from the state's counter.
        generations = made.generations;
        solves = made.solves;
    } else {
        generator.Generate(state, clock, shape);
        solves = state.GeneratorSolveCount;
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Sample sample{state.GeneratedShape,
                  took.count(),
                  state.StatusCode == Status::TryAgain,
                  state.TrialCount,
                  static_cast<int>(solves),
                  generations};
    // The layout is measured only for a finished puzzle on a board of another size; otherwise
    // black and runs stay zero.
    if (state.StatusCode != Status::TryAgain && !state.board.IsClassic())
        MeasureLayout(state.board, sample);
    return sample;
}

double Mean(const std::vector<double>& values) {
    double total = 0;
    for (double v : values)
        total += v;
    return values.empty() ? 0 : total / static_cast<double>(values.size());
}

// Expects values in ascending order. For five values and fraction 0.5 the rank is ceil(2.5) = 3,
// so the third value is returned, at index 2. The result is always a measured value, never an
// average of two.
double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    // Nearest rank.
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    // Keeps the rank between 1 and the size, so a fraction of 0 gives the first value and the
    // subtraction cannot wrap below zero.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// With `byStars` a sample is one delivered puzzle and the generations it took.
void Report(std::ostream& out, const char* title, const std::vector<Sample>& samples, bool byStars,
            const StatsOptions& options) {
    // A shape that no seed produced prints nothing. The return also guards times.back() and the
    // division by the number of samples below.
    if (samples.empty()) return;
    std::vector<double> times;
    std::map<int, int, std::greater<>> stars;  // the most stars first
    std::map<int, int> trials;
    int gaveUp = 0;
    long solves = 0;
    std::vector<double> generations;
    for (const Sample& s : samples) {
        // Time, generations and solves are gathered before the give-up test, so they cover failed
        // attempts too. Stars and trials come only from puzzles that were made.
        times.push_back(s.milliseconds);
        generations.push_back(s.generations);
        solves += s.solves;
        if (s.gaveUp) {
            ++gaveUp;
            continue;
        }
        ++stars[StarCount(static_cast<std::int16_t>(s.trials), options.width, options.height)];
        ++trials[s.trials];
    }
    // Percentile needs ascending order, and the maximum is read as the last element.
    std::sort(times.begin(), times.end());
    out << std::fixed << std::setprecision(2);
    out << title << ": " << samples.size() << " puzzles, " << gaveUp << " gave up\n";
    if (byStars) {
        out << "  time per delivered puzzle (ms): mean " << Mean(times) << ", ";
    } else {
        out << "  time per puzzle (ms): ";
    }
    out << "median " << Percentile(times, 0.5) << ", 90th " << Percentile(times, 0.9) << ", 99th "
        << Percentile(times, 0.99) << ", max " << times.back() << "\n";
    if (byStars) {
        std::sort(generations.begin(), generations.end());
        out << "  puzzles made per delivery: mean " << Mean(generations) << ", median "
            << Percentile(generations, 0.5) << ", 90th " << Percentile(generations, 0.9) << ", max "
            << generations.back() << "\n";
    }
    out << (byStars ? "  solves per delivered puzzle: " : "  solves per puzzle: ")
        << static_cast<double>(solves) / static_cast<double>(samples.size()) << "\n  stars:";
    for (const auto& [count, n] : stars)
        out << "  " << StarsText(count) << " " << n;
    out << "\n  trials:";
    for (const auto& [t, n] : trials)
        out << " " << t << ":" << n;
    out << "\n";
    // The classic size ends here: Generate measures no layout for it, so the sums below would all
    // be zero.
    if (options.width == kClassicField && options.height == kClassicField) return;
    // The layouts of the puzzles made: how dense, and how long their runs.
    long black = 0;
    long runs = 0;
    long cells = 0;
    std::array<long, kMaxField + 1> byLength{};
    for (const Sample& s : samples) {
        if (s.gaveUp) continue;
        black += s.black;
        for (std::size_t length = 0; length < s.runs.size(); ++length) {
            byLength[length] += s.runs[length];
            runs += s.runs[length];
            // Adds up white cells per run for the mean: two runs of 3 and one of 6 give 12 cells
            // in 3 runs, a mean of 4.
            cells += s.runs[length] * static_cast<long>(length);
        }
    }
    const long made = static_cast<long>(samples.size()) - gaveUp;
    // Avoids dividing by zero when every sample gave up or no run was counted.
    if (made == 0 || runs == 0) return;
    // The share is taken over the field cells of the puzzles made. Four puzzles of 10x10 with 100
    // black cells in all give 100 of 400, or 25%.
    out << "  layout: black "
        << 100.0 * static_cast<double>(black) /
               static_cast<double>(made * options.width * options.height)
        << "% of the field, mean run " << static_cast<double>(cells) / static_cast<double>(runs)
        << "\n  runs (% by length):";
    for (std::size_t length = 2; length < byLength.size(); ++length) {
        if (byLength[length] == 0) continue;
        out << " " << length << ":"
            << 100.0 * static_cast<double>(byLength[length]) / static_cast<double>(runs);
    }
    out << "\n";
}

}  // namespace

void RunStats(const StatsOptions& options, std::ostream& out, std::ostream& progress) {
    // Sized before any thread starts and never resized, so jobs can write to different elements
    // without a lock.
    std::vector<Sample> samples(static_cast<std::size_t>(options.count));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    const auto work = [&] {
        // Each job keeps one generator, with its threads, for all its puzzles.
        PuzzleGenerator generator(options.threads);
        // The atomic next++ hands each index to one job only. A job stops when the index it draws
        // is at or past the count.
        for (int i = next++; i < options.count; i = next++) {
            // The addition is unsigned and wraps: from a first seed of 4294967295 the next one is
            // 0.
            samples[static_cast<std::size_t>(i)] =
                Generate(generator, options, options.firstSeed + static_cast<std::uint32_t>(i));
            ++done;
        }
    };
    std::vector<std::thread> threads;
    try {
        for (int j = 0; j < options.jobs; ++j)
            threads.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer jobs than asked for, down to none: this thread takes what is left.
    }
    // When all the jobs started, this thread only watches. Otherwise it works too, and the
    // progress line waits until it finds no more indexes to claim.
    if (threads.size() < static_cast<std::size_t>(options.jobs)) work();
    if (options.progress) {
        while (done < options.count) {
            progress << "\r" << done << " / " << options.count << std::flush;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // Blanks out the progress line. At a count of 1000000 it is 17 characters long, so 24
        // spaces cover it.
        progress << "\r" << std::string(24, ' ') << "\r" << std::flush;
    }
    // The join must come before the reports: it guarantees that every sample is completely written
    // and visible to this thread.
    for (std::thread& t : threads)
        t.join();

    const bool byStars = options.stars.has_value();
    const bool classic = options.width == kClassicField && options.height == kClassicField;
    const std::string all = classic ? std::string("all shapes")
                                    : "all layouts of " + std::to_string(options.width) + "x" +
                                          std::to_string(options.height);
    Report(out, all.c_str(), samples, byStars, options);
    for (int shape = 0; shape < kShapeCount; ++shape) {
        std::vector<Sample> ofShape;
        for (const Sample& s : samples) {
            // Samples that gave up are sorted by their recorded shape as well, so they count in
            // that shape's give-ups.
            if (s.shape == shape) ofShape.push_back(s);
        }
        const std::string title = "shape " + std::to_string(shape);
        Report(out, title.c_str(), ofShape, byStars, options);
    }
}

}  // namespace tessarim::cli
