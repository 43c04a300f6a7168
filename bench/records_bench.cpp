// The 記録 dialog over a journal of a million games (some 33 MB), from the read to the
// painted window, and the journal's read into its summary alone. Run on the offscreen
// platform: QT_QPA_PLATFORM=offscreen ./build/bench/records_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "records/journal.h"
#include "records/summary.h"
#include "view/records_dialog.h"

namespace tessarim {

// Where the benchmark keeps its journal of `games` games.
std::filesystem::path JournalPath(std::size_t games, bool sized) {
    return std::filesystem::temp_directory_path() /
           ("tessarim-records-bench-" + std::to_string(::getpid()) + "-" + std::to_string(games) +
            (sized ? "-sized" : "") + ".csv");
}

namespace {

// The journal of `games` games, made once per count: levels, times and helps in a mix, all on
// the classic board or, `sized`, in stretches of a few boards' sizes.
std::filesystem::path JournalOf(std::size_t games, bool sized = false) {
    const std::filesystem::path path = JournalPath(games, sized);
    if (std::filesystem::exists(path)) return path;
    std::ofstream out(path, std::ios::binary);
    out << kJournalHeader << '\n';
    std::uint32_t random = 12345;
    constexpr int kSides[] = {9, 6, 15, 20};
    int side = 9;
    for (std::size_t i = 0; i < games; ++i) {
        random = random * 1103515245u + 12345u;
        const int stars = static_cast<int>(random >> 16) % 6;  // 0: unrated
        const std::int64_t seconds = 30 + static_cast<std::int64_t>((random >> 8) % 3600);
        GameRecord game{"2026-12-19T10:00:00+09:00", stars, seconds, (random & 7) == 0};
        // A player changes the size now and then: about every twentieth game.
        if (sized && (random >> 24) % 20 == 0) side = kSides[(random >> 4) % 4];
        game.width = game.height = side;
        out << FormatRecordLine(game) << '\n';
    }
    return path;
}

class NoPrompts final : public RecordsPrompts {
  public:
    std::optional<QString> ChooseExportPath(QWidget*) override { return std::nullopt; }
    bool ConfirmClear(QWidget*) override { return false; }
    void ShowFailure(QWidget*, const QString&) override {}
};

// From opening the dialog to its first whole picture.
void BM_RecordsDialog(benchmark::State& run) {
    const std::filesystem::path path = JournalOf(static_cast<std::size_t>(run.range(0)));
    NoPrompts prompts;
    for (auto _ : run) {
        RecordsDialog dialog(path, prompts);
        dialog.show();
        QPixmap picture = dialog.grab();
        benchmark::DoNotOptimize(picture);
    }
    run.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_RecordsDialog)
    ->ArgName("games")
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Arg(1'900'000)
    ->Unit(benchmark::kMillisecond);

// The read alone: the journal into the summary the dialog paints from.
void BM_ScanJournalIntoSummary(benchmark::State& run) {
    const std::filesystem::path path = JournalOf(static_cast<std::size_t>(run.range(0)));
    for (auto _ : run) {
        RecordsSummary summary;
        Journal damage;
        ScanJournal(
            path, [&summary](const GameRecord& game) { summary.Add(game); }, damage);
        benchmark::DoNotOptimize(summary.Levels());
    }
}
BENCHMARK(BM_ScanJournalIntoSummary)
    ->ArgName("games")
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// The same over a journal of four board sizes, a quarter of the lines classic.
void BM_ScanSizedJournalIntoSummary(benchmark::State& run) {
    const std::filesystem::path path = JournalOf(static_cast<std::size_t>(run.range(0)), true);
    for (auto _ : run) {
        RecordsSummary summary;
        Journal damage;
        ScanJournal(
            path, [&summary](const GameRecord& game) { summary.Add(game); }, damage);
        benchmark::DoNotOptimize(summary.Sizes());
    }
    run.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_ScanSizedJournalIntoSummary)
    ->ArgName("games")
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessarim

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::size_t games : {1'000u, 1'000'000u, 1'900'000u}) {
        for (const bool sized : {false, true}) {
            std::error_code ignored;
            std::filesystem::remove(tessarim::JournalPath(games, sized), ignored);
        }
    }
    return 0;
}
