#include "view/screen_paint.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "model/status_text.h"
#include "play/game_flow.h"
#include "play/screen_layout.h"
#include "screen_checks.h"
#include "solver/rating.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using namespace test;

constexpr int kWidth = 430;
constexpr int kHeight = 381;  // the view below a menu bar in a 430 x 400 window

QImage Canvas() {
    QImage screen(kWidth, kHeight, QImage::Format_RGB32);
    screen.fill(rgb::kUnpainted);
    return screen;
}

struct Painted {
    bool gameReset;
    Status shownStatus;
};

// One paint as the view makes it: the game flow's brackets around the pure paint.
Painted PaintOn(QImage& screen, GameState& state) {
    const SteadyClock clock;
    GameFlow flow(state, clock);
    const bool reset = flow.BeforePaint();
    QPainter painter(&screen);
    const PaintReport report = PaintScreen(painter, state, Sheet());
    flow.StatusShown(report.shownStatus);
    return {reset, report.shownStatus};
}

QImage Paint(GameState& state) {
    QImage screen = Canvas();
    PaintOn(screen, state);
    return screen;
}

GameState Fresh(Phase phase = Phase::Setup, Setup mode = Setup::Auto) {
    GameState state;
    ResetGame(state, 1);
    state.GamePhase = phase;
    state.SetupMode = mode;
    return state;
}

QRgb PhaseColour(Phase phase) {
    switch (phase) {
        case Phase::Setup:
            return rgb::kTeal;
        case Phase::Solved:
            return rgb::kPink;
        default:
            return rgb::kGreen;
    }
}

const QRect kStatusArea(30, 30, 270, 20);

// --- The first paint -------------------------------------------------------------------------

TEST(ScreenPaint, FirstPaintResetsTheGameOnceAndAsksForTheWindowSize) {
    GameState state;  // as at program start: all zero, never painted
    state.SetupMode = Setup::Manual;
    state.SoundMuted = 1;
    QImage screen = Canvas();
    EXPECT_TRUE(PaintOn(screen, state).gameReset);
    EXPECT_EQ(state.PuzzleReady, Readiness::Reset);
    EXPECT_EQ(state.SelectedValue, 3);
    EXPECT_TRUE(state.board.at(0, 5).isBlack());
    EXPECT_EQ(state.board.at(5, 5).value(), 0);
    EXPECT_EQ(state.SetupMode, Setup::Manual);  // kept by the reset
    EXPECT_EQ(state.SoundMuted, 1);
    // The reset board is what was painted: a clue cell and an empty cell.
    EXPECT_TRUE(Shows(screen, {Px(0), Py(5)}, kBlackSrc, kInterior));
    EXPECT_TRUE(Shows(screen, {Px(5), Py(5)}, kEmptySrc, kInterior));

    EXPECT_FALSE(PaintOn(screen, state).gameReset);
}

// --- Background ---------------------------------------------------------------------------------

// Every pixel of the view is painted, in every phase and mode: a repaint never erases, so a
// pixel the paint leaves out would show whatever was there before.
TEST(ScreenPaint, CoversTheWholeViewWithTheBackgroundInThePhaseColour) {
    const struct {
        Phase phase;
        tessarim::Setup mode;
    } cases[] = {{Phase::Setup, Setup::Auto},
                 {Phase::Setup, Setup::Manual},
                 {Phase::Playing, Setup::Auto},
                 {Phase::AnswerShown, Setup::Auto},
                 {Phase::Solved, Setup::Manual}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << static_cast<int>(c.phase) << " mode "
                                        << static_cast<int>(c.mode));
        GameState state = Fresh(c.phase, c.mode);
        const QImage screen = Paint(state);
        EXPECT_FALSE(AnyOf(screen, screen.rect(), rgb::kUnpainted));
        const QRgb colour = PhaseColour(c.phase);
        // Gaps between the pictures, each at the edge of one of the background rectangles.
        for (const QPoint p :
             {QPoint(0, 0), QPoint(29, 120), QPoint(271, 120), QPoint(299, 50), QPoint(350, 100),
              QPoint(350, 119), QPoint(350, 150), QPoint(400, 120), QPoint(150, 291),
              QPoint(9, 320), QPoint(407, 320), QPoint(200, 337), QPoint(429, 380)}) {
            EXPECT_EQ(screen.pixel(p), colour) << "at (" << p.x() << ", " << p.y() << ")";
        }
    }
}

// --- Banner, switch, buttons and the palette strip ---------------------------------------------

TEST(ScreenPaint, BannerSwitchButtonsAndPaletteStripFollowPhaseAndMode) {
    const QPoint kSwitch(300, 20), kUpper(300, 70), kLower(300, 120), kBanner(10, 5);
    const struct {
        const char* what;
        Phase phase;
        tessarim::Setup mode;
        Readiness ready;
        Src banner;
        const Src* modeSwitch;  // null: not drawn
        Src upper, lower;
        bool stripIsBackground;
    } cases[] = {
        {"set-up, Auto, nothing made yet", Phase::Setup, Setup::Auto, Readiness::Reset,
         kBannerSetupSrc, &kSwitchAutoSrc, kChooseSrc, kSolveSrc, true},
        {"set-up, Auto, a puzzle made", Phase::Setup, Setup::Auto, Readiness::Ready,
         kBannerSetupSrc, &kSwitchAutoSrc, kAnotherSrc, kSolveSrc, true},
        {"set-up, Manual", Phase::Setup, Setup::Manual, Readiness::Reset, kBannerSetupSrc,
         &kSwitchManualSrc, kClearSrc, kSolveManualSrc, false},
        {"playing", Phase::Playing, Setup::Auto, Readiness::Ready, kBannerPlayingSrc, nullptr,
         kAnotherSrc, kSeeAnswerSrc, false},
        {"answer shown", Phase::AnswerShown, Setup::Manual, Readiness::Ready, kBannerPlayingSrc,
         nullptr, kAnotherSrc, kDoOverSrc, true},
        {"solved", Phase::Solved, Setup::Auto, Readiness::Ready, kBannerSolvedSrc, nullptr,
         kAnotherSrc, kDoOverSrc, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = Fresh(c.phase, c.mode);
        state.PuzzleReady = c.ready;
        state.SelectedValue = c.phase == Phase::Setup ? 3 : 1;
        const QImage screen = Paint(state);
        const QRgb colour = PhaseColour(c.phase);
        EXPECT_TRUE(Shows(screen, kBanner, c.banner));
        if (c.modeSwitch) {
            EXPECT_TRUE(Shows(screen, kSwitch, *c.modeSwitch));
        } else {
            EXPECT_TRUE(AllOf(screen, QRect(300, 20, 71, 20), colour));
        }
        EXPECT_TRUE(Shows(screen, kUpper, c.upper));
        EXPECT_TRUE(Shows(screen, kLower, c.lower));
        if (c.stripIsBackground) {
            EXPECT_TRUE(AllOf(screen, QRect(10, 300, 397, 37), colour));
        }
    }
}

TEST(ScreenPaint, DigitPaletteWhilePlayingHighlightsTheChosenDigit) {
    for (int chosen = 1; chosen <= 9; ++chosen) {
        SCOPED_TRACE(chosen);
        GameState state = Fresh(Phase::Playing);
        state.SelectedValue = chosen;
        const QImage screen = Paint(state);
        const int boxLeft = 24 * chosen + 6;
        EXPECT_TRUE(Shows(screen, {boxLeft, 310}, SelectedDigitSrc(chosen)));
        // The rest of the row is the plain digits; around it the green strip.
        EXPECT_TRUE(Shows(screen, {30, 310}, kDigitRowSrc, QRect(0, 0, boxLeft - 30, 25)));
        EXPECT_TRUE(Shows(screen, {30, 310}, kDigitRowSrc,
                          QRect(boxLeft - 30 + 25, 0, 217 - (boxLeft - 30 + 25), 25)));
        EXPECT_TRUE(AllOf(screen, QRect(10, 300, 397, 10), rgb::kGreen));
        EXPECT_TRUE(AllOf(screen, QRect(247, 310, 160, 27), rgb::kGreen));
    }
}

TEST(ScreenPaint, SumPaletteInManualSetUpHighlightsTheChosenSum) {
    const struct {
        int value;
        QPoint box;  // where the highlighted box goes; (0, 0) for none
        Src highlight;
    } cases[] = {
        {1, {}, {}},
        {2, {}, {}},
        {3, {10, 300}, {0, 255, 19, 19}},
        {7, {82, 300}, {72, 255, 19, 19}},  // a digit left over from a game
        {17, {262, 300}, {252, 255, 19, 19}},
        {24, {388, 300}, {378, 255, 19, 19}},
        {25, {10, 318}, {0, 273, 19, 19}},
        {30, {100, 318}, {90, 273, 19, 19}},
        {45, {370, 318}, {360, 273, 19, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        GameState state = Fresh(Phase::Setup, Setup::Manual);
        state.SelectedValue = c.value;
        const QImage screen = Paint(state);
        if (c.box.isNull()) {
            // 1 and 2 have no box: the highlight falls left of the palette and shows nothing.
            EXPECT_TRUE(Shows(screen, {10, 300}, kSumPaletteSrc));
            EXPECT_TRUE(AllOf(screen, QRect(0, 300, 10, 37), rgb::kTeal));
            continue;
        }
        EXPECT_TRUE(Shows(screen, c.box, c.highlight));
        // Elsewhere the plain palette: the box of 3 (or, when 3 is chosen, of 45).
        if (c.value == 3) {
            EXPECT_TRUE(Shows(screen, {370, 318}, {360, 236, 19, 19}));
        } else {
            EXPECT_TRUE(Shows(screen, {10, 300}, {0, 218, 19, 19}));
        }
    }
}

// --- The board ----------------------------------------------------------------------------------

// One cell of each kind, in every phase.
TEST(ScreenPaint, CellsShowTheirPictureInEveryPhase) {
    for (const Phase phase : {Phase::Setup, Phase::Playing, Phase::AnswerShown, Phase::Solved}) {
        SCOPED_TRACE(static_cast<int>(phase));
        GameState state = Fresh(phase);
        state.SelectedValue = 1;
        Board& board = state.board;
        board.at(3, 2).value() = 27;  // a digit, the player's or the solver's
        board.at(4, 2).value() = 21;
        for (int d = 1; d <= 9; ++d)
            board.at(6, 2).excluded(d) = 1;         // empty, nothing possible
        board.at(5, 5).value() = tessarim::kBlack;  // a clue cell with two sums, white all round
        board.at(5, 5).acrossSum() = 12;
        board.at(5, 5).downSum() = 45;
        board.at(7, 7).value() = 13;  // a value no operation writes: left undrawn
        const QImage screen = Paint(state);

        EXPECT_TRUE(Shows(screen, {Px(3), Py(2)}, DigitSrc(7), kInterior));
        EXPECT_TRUE(Shows(screen, {Px(4), Py(2)}, DigitSrc(1), kInterior));
        EXPECT_TRUE(Shows(screen, {Px(6), Py(2)}, kEmptySrc, kInterior));
        EXPECT_TRUE(Shows(screen, {Px(0), Py(4)}, kBlackSrc, kInterior));
        EXPECT_TRUE(Shows(screen, {Px(5) + 12, Py(5) + 1}, SumSrc(12)));
        EXPECT_TRUE(Shows(screen, {Px(5) + 2, Py(5) + 13}, SumSrc(45)));
        EXPECT_TRUE(Shows(screen, {Px(5), Py(5)}, kBlackSrc, QRect(1, 12, 11, 1)));  // between
        EXPECT_TRUE(AllOf(screen, QRect(Px(7) + 1, Py(7) + 1, 23, 23), rgb::kUnpainted));

        // An empty cell with every digit still possible: the plain cell, or, with the answer
        // shown, all nine marks at once.
        QImage expected = SpriteImage(kEmptySrc);
        if (phase == Phase::AnswerShown) {
            for (int d = 1; d <= 9; ++d)
                expected = AndOf(expected, SpriteImage(MarkSrc(d)));
        }
        EXPECT_TRUE(SameArea(screen.copy(Px(2), Py(2), 25, 25), expected, kInterior));
    }
}

// The marks are ANDed onto a freshly painted empty cell: with two candidates a plain copy
// would show only the last mark, and a cell that held a digit must not show it through.
TEST(ScreenPaint, CandidateMarksCombineOnAFreshEmptyCell) {
    GameState state = Fresh(Phase::Playing);
    state.SelectedValue = 3;
    state.board.at(2, 2).value() = 23;
    QImage screen = Paint(state);
    ASSERT_TRUE(AnyOf(screen, QRect(Px(2), Py(2), 25, 25), rgb::kGreen));

    state.GamePhase = Phase::AnswerShown;
    state.board.at(2, 2).value() = 0;
    for (int d = 1; d <= 9; ++d)
        state.board.at(2, 2).excluded(d) = (d == 2 || d == 7) ? 0 : 1;
    PaintOn(screen, state);

    const QImage cell = screen.copy(Px(2), Py(2), 25, 25);
    const QImage expected =
        AndOf(AndOf(SpriteImage(kEmptySrc), SpriteImage(MarkSrc(2))), SpriteImage(MarkSrc(7)));
    EXPECT_TRUE(SameArea(cell, expected, kInterior));
    EXPECT_FALSE(SameArea(cell, SpriteImage(MarkSrc(7)), kInterior));  // the fixture tells
    EXPECT_FALSE(AnyOf(cell, kInterior, rgb::kGreen));
    // Mark 2 sits at the top centre, mark 7 at the bottom left.
    EXPECT_TRUE(AnyOf(cell, QRect(9, 1, 7, 7), rgb::kRed));
    EXPECT_TRUE(AnyOf(cell, QRect(1, 17, 7, 7), rgb::kRed));
    EXPECT_FALSE(AnyOf(cell, QRect(17, 17, 7, 7), rgb::kRed));
}

TEST(ScreenPaint, WhiteLinesPartNeighbouringBlackCellsOnly) {
    GameState state = Fresh();
    Board& board = state.board;
    for (const QPoint c : {QPoint(3, 3), QPoint(4, 3),     // side by side
                           QPoint(6, 6), QPoint(6, 7),     // one above the other
                           QPoint(2, 6),                   // alone
                           QPoint(9, 5), QPoint(5, 9)}) {  // next to the wall
        board.at(c.x(), c.y()).value() = tessarim::kBlack;
    }
    const QImage screen = Paint(state);

    EXPECT_TRUE(AllOf(screen, QRect(Px(4), Py(3) + 1, 1, 23), rgb::kWhite));
    EXPECT_EQ(screen.pixel(Px(4) + 5, Py(3)), rgb::kBlack);  // white above: no line on top
    EXPECT_TRUE(AllOf(screen, QRect(Px(6) + 1, Py(7), 23, 1), rgb::kWhite));
    EXPECT_TRUE(AllOf(screen, QRect(Px(2), Py(6), 25, 1), rgb::kBlack));
    EXPECT_TRUE(AllOf(screen, QRect(Px(2), Py(6), 1, 25), rgb::kBlack));
    EXPECT_TRUE(AllOf(screen, QRect(Px(3), Py(6), 1, 25), rgb::kBlack));
    // Clue row and column: lines between their cells, none along the outer edge.
    EXPECT_TRUE(AllOf(screen, QRect(Px(2), Py(0) + 1, 1, 23), rgb::kWhite));
    EXPECT_TRUE(AllOf(screen, QRect(Px(0) + 1, Py(2), 23, 1), rgb::kWhite));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(screen.pixel(Px(i) + 5, Py(0)), rgb::kBlack) << "above column " << i;
        EXPECT_EQ(screen.pixel(Px(0), Py(i) + 5), rgb::kBlack) << "left of row " << i;
    }
    // No line towards the wall: right of column 9 and below row 9 lies the background.
    EXPECT_TRUE(AllOf(screen, QRect(Px(9) + 25, Py(5), 1, 25), rgb::kTeal));
    EXPECT_TRUE(AllOf(screen, QRect(Px(5), Py(9) + 25, 25, 1), rgb::kTeal));
}

TEST(ScreenPaint, SumsUseTheirOwnPictureAndOneAndTwoAreBlank) {
    for (const int sum : {1, 2, 3, 9, 10, 15, 16, 29, 30, 31, 44, 45, 60}) {
        SCOPED_TRACE(sum);
        GameState state = Fresh();
        Cell& clue = state.board.at(4, 4);
        clue.value() = tessarim::kBlack;
        clue.acrossSum() = static_cast<std::int8_t>(sum);
        clue.downSum() = static_cast<std::int8_t>(sum);
        const QImage screen = Paint(state);
        const QRect across(Px(4) + 12, Py(4) + 1, 11, 11);
        const QRect down(Px(4) + 2, Py(4) + 13, 11, 11);
        if (sum <= 2 || sum > 45) {
            // A blank black square; a byte beyond 45 (a damaged file) shows nothing at all.
            EXPECT_TRUE(AllOf(screen, across, rgb::kBlack));
            EXPECT_TRUE(AllOf(screen, down, rgb::kBlack));
            EXPECT_TRUE(Shows(screen, {Px(4), Py(4)}, kBlackSrc, kInterior));
        } else {
            EXPECT_TRUE(Shows(screen, across.topLeft(), SumSrc(sum)));
            EXPECT_TRUE(Shows(screen, down.topLeft(), SumSrc(sum)));
            EXPECT_TRUE(AnyOf(screen, across, rgb::kWhite));
        }
    }
}

// --- The status line ----------------------------------------------------------------------------

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(ScreenPaint, EachStatusTextIsDrawnOnceAndThenCleared) {
    for (int code = 0; code < kStatusCodeCount; ++code) {
        SCOPED_TRACE(code);
        const auto status = static_cast<Status>(code);
        GameState state = Fresh(Phase::Setup, Setup::Manual);
        state.StatusCode = status;
        QImage screen = Canvas();
        EXPECT_EQ(PaintOn(screen, state).shownStatus, status);
        const QString text = Utf8(StatusText(status));
        // The answer and the congratulations come with the difficulty.
        const bool rated = status == Status::Solved || status == Status::Congratulations;
        const QImage expected = rated
                                    ? WithTexts(screen, kStatusArea, rgb::kTeal,
                                                {{30, 30, text},
                                                 {150, 30, QStringLiteral("難易度＝\u3000")},
                                                 {200, 30, QStringLiteral("★☆☆☆☆")}})
                                    : WithTexts(screen, kStatusArea, rgb::kTeal, {{30, 30, text}});
        EXPECT_TRUE(SameArea(screen, expected, kStatusArea));
        EXPECT_EQ(code == 0, AllOf(screen, kStatusArea, rgb::kTeal));
        EXPECT_EQ(state.StatusCode, Status::None);

        // The next paint shows the empty status line.
        EXPECT_EQ(PaintOn(screen, state).shownStatus, Status::None);
        EXPECT_TRUE(AllOf(screen, kStatusArea, rgb::kTeal));
    }
}

TEST(ScreenPaint, DifficultyShowsWithTheAnswerTheEndAndAMadePuzzleOnly) {
    const struct {
        const char* what;
        Status status;
        Phase phase;
        tessarim::Setup mode;
        Readiness ready;
        bool shown;
    } cases[] = {
        {"the answer", Status::Solved, Phase::AnswerShown, Setup::Auto, Readiness::Ready, true},
        {"congratulations", Status::Congratulations, Phase::Solved, Setup::Manual, Readiness::Ready,
         true},
        {"a made puzzle in Auto set-up", Status::None, Phase::Setup, Setup::Auto, Readiness::Ready,
         true},
        {"nothing made yet", Status::None, Phase::Setup, Setup::Auto, Readiness::Reset, false},
        {"Manual set-up", Status::None, Phase::Setup, Setup::Manual, Readiness::Ready, false},
        {"try again", Status::TryAgain, Phase::Setup, Setup::Auto, Readiness::Ready, false},
        {"another message", Status::Unreadable, Phase::Setup, Setup::Auto, Readiness::Ready, false},
        {"playing", Status::None, Phase::Playing, Setup::Auto, Readiness::Ready, false},
        {"solved, message gone", Status::None, Phase::Solved, Setup::Auto, Readiness::Ready, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = Fresh(c.phase, c.mode);
        state.PuzzleReady = c.ready;
        state.StatusCode = c.status;
        state.TrialCount = 7;
        state.SelectedValue = 1;
        const QImage screen = Paint(state);
        const QString status = Utf8(StatusText(c.status));
        const QRgb background = PhaseColour(c.phase);
        const QImage expected =
            c.shown ? WithTexts(screen, kStatusArea, background,
                                {{30, 30, status},
                                 {150, 30, QStringLiteral("難易度＝\u3000")},
                                 {200, 30, QStringLiteral("★★★☆☆")}})
                    : WithTexts(screen, kStatusArea, background, {{30, 30, status}});
        EXPECT_TRUE(SameArea(screen, expected, kStatusArea));
    }
}

TEST(ScreenPaint, APuzzleTheSolverCannotFinishShowsNoDifficulty) {
    for (const Status status : {Status::Congratulations, Status::None}) {
        SCOPED_TRACE(static_cast<int>(status));
        GameState state = Fresh(status == Status::None ? Phase::Setup : Phase::Solved);
        state.PuzzleReady = Readiness::Ready;
        state.StatusCode = status;
        state.TrialCount = kUnrated;
        const QImage screen = Paint(state);
        const QColor background = PhaseColour(state.GamePhase);
        EXPECT_TRUE(SameArea(
            screen,
            WithTexts(screen, kStatusArea, background.rgb(), {{30, 30, Utf8(StatusText(status))}}),
            kStatusArea));
    }
}

TEST(ScreenPaint, StarsFollowTheTrialCount) {
    const struct {
        std::int16_t trials;
        const char* stars;
    } cases[] = {
        {-4, "★☆☆☆☆"}, {0, "★☆☆☆☆"}, {2, "★☆☆☆☆"},  {3, "★★☆☆☆"},  {5, "★★☆☆☆"},  {6, "★★★☆☆"},
        {8, "★★★☆☆"},  {9, "★★★★☆"}, {11, "★★★★☆"}, {12, "★★★★★"}, {30, "★★★★★"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trials);
        GameState state = Fresh();
        state.PuzzleReady = Readiness::Ready;
        state.TrialCount = c.trials;
        const QImage screen = Paint(state);
        const QRect stars(200, 30, 100, 20);
        EXPECT_TRUE(SameArea(
            screen, WithTexts(screen, stars, rgb::kTeal, {{200, 30, QString::fromUtf8(c.stars)}}),
            stars));
    }
}

// A region's outline runs along the edges where the area meets the cells outside it, and
// not between two cells of the area.
TEST(ScreenPaint, AnAreaIsOutlinedOnItsOuterEdgesOnly) {
    QImage screen = Canvas();
    std::bitset<kClassicCellCount> area;
    for (const auto& [x, y] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{3, 4}})
        area.set(static_cast<std::size_t>(ClassicIndex(x, y)));
    {
        QPainter painter(&screen);
        PaintAreaOutline(painter, area);
    }
    const QRgb purple = 0xFFC000C0;
    const auto edge = [&](int x, int y, int dx, int dy) {
        // The middle of the cell's edge on the given side, one pixel in.
        const int px = layout::CellLeft(x) + 12 + dx * 12;
        const int py = layout::CellTop(y) + 12 + dy * 12;
        return screen.pixel(px, py);
    };
    EXPECT_EQ(edge(2, 3, -1, 0), purple);  // left of the area
    EXPECT_EQ(edge(2, 3, 0, -1), purple);
    EXPECT_EQ(edge(2, 3, 0, 1), purple);  // below (2, 3) lies no area cell
    EXPECT_EQ(edge(3, 3, 1, 0), purple);
    EXPECT_EQ(edge(3, 4, 0, 1), purple);
    EXPECT_EQ(edge(3, 4, -1, 0), purple);
    EXPECT_NE(edge(2, 3, 1, 0), purple);  // shared by (2, 3) and (3, 3)
    EXPECT_NE(edge(3, 3, -1, 0), purple);
    EXPECT_NE(edge(3, 3, 0, 1), purple);  // shared by (3, 3) and (3, 4)
    EXPECT_NE(screen.pixel(layout::CellLeft(4) + 12, layout::CellTop(4) + 12), purple);  // outside
    EXPECT_NE(screen.pixel(layout::CellLeft(3) + 12, layout::CellTop(3) + 12), purple);  // inside
}

// A hint's reason, however long, is drawn whole inside the panel: the face shrinks for a
// long one and stays at the panel's size for a short one.
TEST(ScreenPaint, TheAssistPanelFitsItsLongestReasons) {
    QImage canvas(430, 381, QImage::Format_RGB32);
    QPainter painter(&canvas);
    const QString texts[] = {
        QStringLiteral("→ 23/3: 689"),
        // The longest reason of the hints that solve seeds 1 to 3, two rules in a row.
        QStringLiteral("↓ 合計 23 の 4 マス（8 は入っている）: ほかの空いているマスの合計は 8 以上 "
                       "13 以下なので、このマスは 2 以上 7 以下です。→ 合計 10 の 3 マス（6 は"
                       "入っている）: 残りは 1, 3 だけ。このマスに入るのは 3 だけです。"),
    };
    const QRect area = AssistPanelTextArea();
    for (const QString& text : texts) {
        const QFont font = AssistPanelFont(painter.font(), text);
        painter.setFont(font);
        EXPECT_LE(painter.boundingRect(area, kAssistPanelTextFlags, text).height(), area.height())
            << text.toStdString() << " at " << font.pixelSize() << " pixels";
    }
    EXPECT_EQ(AssistPanelFont(painter.font(), texts[0]).pixelSize(), 11);
    EXPECT_LT(AssistPanelFont(painter.font(), texts[1]).pixelSize(), 11);
}

}  // namespace
}  // namespace tessarim
