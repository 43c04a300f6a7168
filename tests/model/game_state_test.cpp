#include "model/game_state.h"

#include <gtest/gtest.h>

#include "model/status_text.h"

namespace tessarim {
namespace {

// Counts UTF-8 code points, which is what the fixed widths of the status line are in.
int CodePoints(std::string_view text) {
    int count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

TEST(GameState, ResetGameLaysTheFrameAndKeepsTheSettings) {
    GameState state;
    state.board.at(4, 4).bytes.fill(7);
    state.GamePhase = Phase::Solved;
    state.StatusCode = Status::TryAgain;
    state.SelectedValue = 9;
    state.SetupMode = Setup::Manual;
    state.SoundMuted = 1;
    state.EmptyCount = 12;
    state.TrialCount = 5;
    state.CombinationMask = {'9', '0', '1', '1', '0', '0', '0', '0', '0', '0'};

    ResetGame(state, 42);

    int black = 0;
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            const Cell& cell = state.board.at(x, y);
            const bool frame = x == 0 || y == 0 || x == 10 || y == 10;
            EXPECT_EQ(cell.value(), frame ? kBlack : 0) << x << "," << y;
            black += cell.isBlack();
            for (int b = 1; b < kCellBytes; ++b)
                EXPECT_EQ(cell.bytes[b], 0);
        }
    }
    EXPECT_EQ(black, 40);
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_EQ(state.StatusCode, Status::None);
    EXPECT_EQ(state.SelectedValue, 3);
    EXPECT_EQ(state.PuzzleReady, Readiness::Reset);
    EXPECT_EQ(state.CombinationMask, (std::array<char, 10>{}));
    EXPECT_EQ(state.SetupMode, Setup::Manual);
    EXPECT_EQ(state.SoundMuted, 1);
    EXPECT_EQ(state.EmptyCount, 12);
    EXPECT_EQ(state.TrialCount, 5);
}

TEST(GameState, CellFieldsNameTheirBytes) {
    Cell cell;
    for (int i = 0; i < kCellBytes; ++i)
        cell.bytes[i] = static_cast<std::int8_t>(i * 10);
    EXPECT_EQ(cell.value(), 0);
    EXPECT_EQ(cell.acrossSum(), 10);
    EXPECT_EQ(cell.downSum(), 20);
    EXPECT_EQ(cell.acrossRemaining(), 30);
    EXPECT_EQ(cell.acrossOpen(), 40);
    EXPECT_EQ(cell.acrossPending(), 50);
    EXPECT_EQ(cell.downRemaining(), 60);
    EXPECT_EQ(cell.downOpen(), 70);
    EXPECT_EQ(cell.downPending(), 80);
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(cell.excluded(d), d * 10);
    EXPECT_EQ(cell.sum(Direction::Down), cell.downSum());
    EXPECT_EQ(cell.remaining(Direction::Down), cell.downRemaining());
    EXPECT_EQ(cell.open(Direction::Across), cell.acrossOpen());
    EXPECT_EQ(cell.pending(Direction::Down), cell.downPending());
}

TEST(GameState, BoardIsColumnMajor) {
    Board board{};
    board.at(3, 7).value() = 1;
    const auto* bytes = reinterpret_cast<const std::int8_t*>(board.cells().data());
    EXPECT_EQ(bytes[(3 * 11 + 7) * 11], 1);
    EXPECT_EQ(board.cells().size_bytes(), 1331u);
    EXPECT_EQ(board.Stride(Direction::Across), 11);
    EXPECT_EQ(board.Stride(Direction::Down), 1);
}

TEST(StatusText, TextsAndWidths) {
    struct Case {
        Status code;
        std::string_view prefix;
        int width;
    };
    const Case cases[] = {
        {Status::None, "", 12},
        {Status::Contradiction, "問題が成立していません", 12},
        {Status::Stuck, "この問題は解けません", 12},
        {Status::Solved, "正解はこれ", 12},
        {Status::Congratulations, "おめでとう！", 12},
        {Status::Unreadable, "問題が読めません", 12},
        {Status::AnotherSolution, "問題に別解があります．", 12},
        {Status::Generating, "問題作成中！", 12},
        {Status::TryAgain, "もう一度やり直して下さい", 17},
    };
    for (const Case& c : cases) {
        const std::string_view text = StatusText(c.code);
        SCOPED_TRACE(static_cast<int>(c.code));
        ASSERT_TRUE(text.starts_with(c.prefix));
        EXPECT_EQ(CodePoints(text), c.width);
        // Everything after the message is full-width spaces.
        std::string_view rest = text.substr(c.prefix.size());
        while (rest.starts_with("\u3000"))
            rest.remove_prefix(3);
        EXPECT_TRUE(rest.empty());
    }
}

TEST(StatusText, StarsByTrialCount) {
    const std::pair<int, std::string_view> cases[] = {
        {-5, "★☆☆☆☆"}, {0, "★☆☆☆☆"}, {2, "★☆☆☆☆"},  {3, "★★☆☆☆"},  {5, "★★☆☆☆"},   {6, "★★★☆☆"},
        {8, "★★★☆☆"},  {9, "★★★★☆"}, {11, "★★★★☆"}, {12, "★★★★★"}, {400, "★★★★★"},
    };
    for (const auto& [trials, stars] : cases) {
        EXPECT_EQ(DifficultyStars(static_cast<std::int16_t>(trials)), stars) << trials;
    }
    EXPECT_EQ(kDifficultyLabel, "難易度＝\u3000");
}

}  // namespace
}  // namespace tessarim
