// Boards of every size in the real view: the layout at the classic size, each size drawn,
// pressed and played to the end by keys, and the repaints a move asks for held to the cells
// it changed and to a full paint.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "model/field_walk.h"
#include "model/puzzle_file.h"
#include "play/game_flow.h"
#include "play/screen_layout.h"
#include "screen_checks.h"
#include "solver/solver.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/settle.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view/view_accessible.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

using test::Settle;

bool SameRegion(const Region& a, const Region& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// --- The classic size is the classic table ---------------------------------------------------

TEST(ScreenLayout, AtNineByNineEveryRectangleIsTheClassicTables) {
    const ScreenLayout classic;
    EXPECT_EQ(classic, ScreenLayout::For(Board{}));
    EXPECT_EQ(classic.LayoutWidth(), layout::kLayoutWidth);
    EXPECT_EQ(classic.LayoutHeight(), layout::kLayoutHeight);
    EXPECT_EQ(classic.WindowWidth(), layout::kWindowWidth);
    EXPECT_EQ(classic.WindowHeight(), layout::kWindowHeight);
    const std::pair<Region, Region> regions[] = {
        {classic.BoardRegion(), layout::kBoardRegion},
        {classic.ModeSwitchRegion(), layout::kModeSwitchRegion},
        {classic.UpperButtonRegion(), layout::kUpperButtonRegion},
        {classic.LowerButtonRegion(), layout::kLowerButtonRegion},
        {classic.SumPaletteRegion(), layout::kSumPaletteRegion},
        {classic.DigitPaletteRegion(), layout::kDigitPaletteRegion},
    };
    for (const auto& [mine, table] : regions)
        EXPECT_TRUE(SameRegion(mine, table)) << mine.left << "," << mine.top;
    const std::pair<PixelRect, PixelRect> rects[] = {
        {classic.BoardRect(), layout::kBoardRect},
        {classic.UpperButtonRect(), layout::kUpperButtonRect},
        {classic.ClockRect(), layout::kClockRect},
        {classic.AssistPanelRect(), layout::kAssistPanelRect},
        {classic.PaletteStrip(), layout::kPaletteStrip},
        {classic.StatusLineRect(), layout::kStatusLineRect},
        {classic.StarsRect(), layout::kStarsRect},
    };
    for (const auto& [mine, table] : rects)
        EXPECT_EQ(mine, table) << mine.left << "," << mine.top;
    for (int v = 1; v <= 46; ++v) {
        EXPECT_EQ(classic.SumBoxRect(v), layout::SumBoxRect(v)) << v;
        EXPECT_EQ(classic.SelectedSumScreenY(v), layout::SelectedSumScreenY(v)) << v;
    }
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(classic.DigitBoxRect(d), layout::DigitBoxRect(d)) << d;
    // The background reaches further, for a window larger than the picture; inside the
    // classic table's reach it is the same.
    const auto clipped = [](PixelRect r) {
        return PixelRect{r.left, r.top, std::min(r.right, 1024), std::min(r.bottom, 800)};
    };
    const auto background = classic.BackgroundRects();
    ASSERT_EQ(background.size(), layout::kBackgroundRects.size());
    for (std::size_t i = 0; i < background.size(); ++i)
        EXPECT_EQ(clipped(background[i]), layout::kBackgroundRects[i]) << i;
    // A press hits the same part everywhere on the classic window.
    for (int x = 0; x < layout::kWindowWidth; x += 3) {
        for (int y = 0; y < layout::kWindowHeight; y += 3) {
            EXPECT_EQ(classic.SumAt(x, y), layout::SumAt(x, y));
            EXPECT_EQ(classic.DigitAt(x), layout::DigitAt(x));
        }
    }
}

// The classic size chosen makes the puzzle the upper button makes from the same random source,
// and in Manual a blank set-up board of any size.
TEST(ChooseBoardSize, NineByNineIsTheButtonsPuzzleAndManualIsABlankBoard) {
    StillClock clock;
    GameState pressed, chosen;
    ResetGame(pressed, 11);
    ResetGame(chosen, 11);
    GameFlow byButton(pressed, clock), bySize(chosen, clock);
    byButton.Apply(Move::Of(MoveKind::NewPuzzle), nullptr);
    EXPECT_TRUE(bySize.ChooseBoardSize(kClassicField, kClassicField, nullptr).RepaintsAll());
    EXPECT_EQ(chosen.board, pressed.board);
    EXPECT_EQ(chosen.TrialCount, pressed.TrialCount);
    EXPECT_EQ(chosen.PuzzleReady, Readiness::Ready);

    bySize.SetupManual();
    bySize.ChooseBoardSize(6, 13, nullptr);
    Board blank;
    ClearBoard(blank, 6, 13);
    EXPECT_EQ(chosen.board, blank);
    EXPECT_EQ(chosen.GamePhase, Phase::Setup);
    // Outside 2 to 31 nothing changes.
    for (const auto& [w, h] : {std::pair{1, 9}, {9, 32}, {0, 0}}) {
        bySize.ChooseBoardSize(w, h, nullptr);
        EXPECT_EQ(chosen.board, blank) << w << " x " << h;
    }
}

// --- Every size in the window ----------------------------------------------------------------

struct Size {
    int width, height;
    std::uint32_t seed;  // one whose puzzle the generator makes (a size may give up on some)
};
constexpr Size kSizes[] = {{2, 2, 5}, {15, 15, 5}, {31, 19, 10}, {31, 31, 5}, {4, 7, 3}};

class BoardSizesTest : public ::testing::TestWithParam<Size> {
  protected:
    BoardSizesTest()
        : settings_(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat),
          recent(settings_),
          view(state, clock, LoadSpriteSheet(), {&beeper, &files, &printing, &recent}) {
        ResetGame(state, GetParam().seed);
        view.resize(430, 381);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        Settle();
    }

    // The view at the size it asks for, as the window gives it.
    void Fit() {
        view.resize(view.minimumSize().expandedTo(view.size()));
        Settle();
    }
    QImage Shown() {
        Settle();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void Click(QPoint at) { QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at); }
    void Type(Qt::Key key) { QTest::keyClick(&view, key); }
    ScreenLayout Layout() const { return ScreenLayout::For(state.board); }

    TempDir dir;
    GameState state;
    StillClock clock;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    QSettings settings_;
    RecentFiles recent;
    CTessarimView view;
};

TEST_P(BoardSizesTest, ABlankSetUpBoardIsDrawnAndItsPressesHitTheirCellAndHalf) {
    const auto [w, h, seed] = GetParam();
    QSignalSpy resized(&view, &CTessarimView::BoardSizeChanged);
    view.OnSetupManual();
    view.ChooseBoardSize(w, h);
    ASSERT_EQ(view.BoardSize(), QSize(w, h));
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(0).toSize(), QSize(w, h));
    const ScreenLayout layout = Layout();
    EXPECT_EQ(view.LayoutSize(), QSize(layout.LayoutWidth(), layout.LayoutHeight()));
    EXPECT_EQ(view.minimumSize(), view.LayoutSize());
    // The parts right of the board and below it clear it.
    EXPECT_GT(layout.UpperButtonX(), layout.BoardRight());
    EXPECT_GT(layout.SumPaletteY(), layout.BoardBottom());
    EXPECT_LE(layout.PaletteStrip().right, layout.LayoutWidth());
    EXPECT_LE(layout.AssistPanelRect().bottom, layout.LayoutHeight());
    Fit();

    QImage screen = Shown();
    EXPECT_TRUE(Shows(screen, {Px(0), Py(0)}, kBlackSrc, kInterior));
    EXPECT_TRUE(Shows(screen, {Px(w), Py(h)}, kEmptySrc));
    EXPECT_TRUE(Shows(screen, {Px(w), Py(0)}, kBlackSrc, kInterior));
    EXPECT_TRUE(Shows(screen, {Px(0), Py(h)}, kBlackSrc, kInterior));
    EXPECT_TRUE(Shows(screen, {layout.UpperButtonX(), layout::kUpperButtonY}, kClearSrc));
    EXPECT_TRUE(Shows(screen, {layout.SwitchX(), layout::kSwitchY}, kSwitchManualSrc));
    // The palette, but for the box of the sum chosen (3), which is highlighted.
    EXPECT_TRUE(Shows(screen, {layout::kSumPaletteX, layout.SumPaletteY()}, kSumPaletteSrc,
                      QRect(20, 0, 377, 37)));
    // Past the last column and row: the phase colour, no cell.
    EXPECT_TRUE(AllOf(screen, QRect(layout.BoardRight() + 1, Py(1), 2, 24), rgb::kTeal));
    EXPECT_TRUE(AllOf(screen, QRect(Px(1), layout.BoardBottom() + 1, 24, 2), rgb::kTeal));

    // The last cell turns black, and only it.
    Click({Px(w) + 12, Py(h) + 12});
    EXPECT_TRUE(state.board.at(w, h).isBlack());
    EXPECT_EQ(state.board.at(w - 1, h).value(), 0);
    EXPECT_EQ(state.board.at(w, h - 1).value(), 0);
    // A sum chosen in the palette goes to the half of a black cell pressed: the clue
    // column's last cell takes the across sum of the last row, the clue row's last cell the
    // down sum of the last column.
    const int sum = 17;
    Click({layout::SelectedSumScreenX(sum) + 9, layout.SelectedSumScreenY(sum) + 9});
    ASSERT_EQ(state.SelectedValue, sum);
    Click({Px(0) + 20, Py(h) + 2});  // upper right: across
    Click({Px(w) + 2, Py(0) + 20});  // lower left: down
    EXPECT_EQ(state.board.at(0, h).acrossSum(), sum);
    EXPECT_EQ(state.board.at(0, h).downSum(), 0);
    EXPECT_EQ(state.board.at(w, 0).downSum(), sum);
    EXPECT_EQ(state.board.at(w, 0).acrossSum(), 0);
    screen = Shown();
    EXPECT_TRUE(Shows(screen, {Px(w), Py(h)}, kBlackSrc, kInterior));
    EXPECT_TRUE(
        Shows(screen, {Px(0) + layout::kAcrossSumDx, Py(h) + layout::kAcrossSumDy}, SumSrc(sum)));
    EXPECT_TRUE(
        Shows(screen, {Px(w) + layout::kDownSumDx, Py(0) + layout::kDownSumDy}, SumSrc(sum)));
    // The keys reach the last cell and no further.
    for (int i = 0; i < w + 2; ++i)
        Type(Qt::Key_Right);
    for (int i = 0; i < h + 2; ++i)
        Type(Qt::Key_Down);
    EXPECT_EQ(view.Session().cursor(), (CursorCell{w, h}));
}

// A screen reader finds the board's rows and columns, its cells and the parts right of and
// below it where the paint puts them; a larger board's cells it met say nothing once a
// smaller one shows.
TEST_P(BoardSizesTest, AReaderFindsThePartsWhereTheyArePainted) {
    const auto [w, h, seed] = GetParam();
    view.OnSetupManual();
    view.ChooseBoardSize(kMaxField, kMaxField);
    Fit();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(root, nullptr);
    QAccessibleTableInterface* table = root->child(ViewAccessible::kBoard)->tableInterface();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* farCell = table->cellAt(kMaxField, kMaxField);
    ASSERT_NE(farCell, nullptr);
    EXPECT_FALSE(farCell->text(QAccessible::Name).isEmpty());

    view.ChooseBoardSize(w, h);
    Fit();
    EXPECT_EQ(table->rowCount(), h + 1);
    EXPECT_EQ(table->columnCount(), w + 1);
    EXPECT_EQ(table->cellAt(h + 1, 0), nullptr);
    const ScreenLayout layout = Layout();
    const auto onScreen = [&](PixelRect r) {
        return QRect(view.mapToGlobal(QPoint(r.left, r.top)),
                     QSize(r.right - r.left, r.bottom - r.top));
    };
    QAccessibleInterface* last = table->cellAt(h, w);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->rect(), onScreen(layout.SetupCellRect(w, h)));
    EXPECT_EQ(root->child(ViewAccessible::kBoard)->rect(), onScreen(layout.CellsRect()));
    EXPECT_EQ(root->child(ViewAccessible::kUpperButton)->rect(),
              onScreen(layout.UpperButtonRect()));
    EXPECT_EQ(root->child(ViewAccessible::kModeSwitch)->rect(), onScreen(layout.ModeSwitchRect()));
    EXPECT_EQ(root->child(ViewAccessible::kSumPalette)->child(0)->rect(),
              onScreen(layout.SumBoxRect(layout::kFirstPaletteSum)));
    EXPECT_EQ(root->child(ViewAccessible::kPanel)->rect(), onScreen(layout.AssistPanelRect()));
    if (w < kMaxField || h < kMaxField) {
        EXPECT_TRUE(farCell->state().invisible);
        EXPECT_TRUE(farCell->text(QAccessible::Name).isEmpty());
    }
}

// A puzzle of that size made in Auto, started with the button, and played by the keys alone.
TEST_P(BoardSizesTest, APuzzleOfTheSizeIsMadeAndPlayedToTheEndByKeys) {
    const auto [w, h, seed] = GetParam();
    view.ChooseBoardSize(w, h);
    ASSERT_EQ(view.BoardSize(), QSize(w, h));
    ASSERT_EQ(state.PuzzleReady, Readiness::Ready) << "no puzzle made";
    const Board puzzle = state.board;

    // Saved, then loaded over a classic board: the window takes the file's size. Copied,
    // then pasted over a classic board: the same.
    QSignalSpy resized(&view, &CTessarimView::BoardSizeChanged);
    const auto path = dir / "sized.sum";
    ASSERT_TRUE(WritePuzzleFile(state, path));
    view.OnEditCopy();
    view.ChooseBoardSize(kClassicField, kClassicField);
    ASSERT_EQ(view.BoardSize(), QSize(9, 9));
    ASSERT_TRUE(view.LoadPuzzleFrom(path));
    EXPECT_EQ(state.board, puzzle);
    EXPECT_EQ(view.BoardSize(), QSize(w, h));
    view.OnSetupManual();
    view.ChooseBoardSize(kClassicField, kClassicField);
    view.OnEditPaste();
    EXPECT_EQ(state.board, puzzle);
    EXPECT_EQ(view.BoardSize(), QSize(w, h));
    EXPECT_EQ(resized.count(), w == 9 && h == 9 ? 0 : 4);
    Fit();
    const ScreenLayout layout = Layout();
    EXPECT_TRUE(Shows(Shown(), {layout.LowerButtonX(), layout::kLowerButtonY}, kSolveManualSrc));
    Click({layout.LowerButtonX() + 50, layout::kLowerButtonY + 15});
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_TRUE(
        Shows(Shown(), {layout::kDigitPaletteX, layout.DigitPaletteY()}, SelectedDigitSrc(1)));
    GameState answer = state;
    SolvePuzzle(answer);
    ASSERT_EQ(answer.StatusCode, Status::Solved);

    // Row by row from the top left, every white cell gets its digit.
    for (int i = 0; i < h; ++i)
        Type(Qt::Key_Up);
    for (int y = 1; y <= h && state.GamePhase == Phase::Playing; ++y) {
        Type(Qt::Key_Home);
        for (int x = 1; x <= w; ++x) {
            ASSERT_EQ(view.Session().cursor(), (CursorCell{x, y}));
            const int value = answer.board.at(x, y).value();
            if (HoldsPlacedDigit(value)) {
                Type(static_cast<Qt::Key>(Qt::Key_0 + PlacedDigit(value)));
                if (state.GamePhase != Phase::Playing) break;
            }
            if (x < w) Type(Qt::Key_Right);
        }
        if (y < h) Type(Qt::Key_Down);
    }
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_TRUE(beeper.sounds.empty() || beeper.sounds.back() == Beep::GameEnd);
    const QImage screen = Shown();
    EXPECT_TRUE(Shows(screen, {10, 5}, kBannerSolvedSrc));
    ForEveryFieldCell(answer.board, [&](int x, int y, const Cell& cell) {
        if (HoldsPlacedDigit(cell.value())) {
            EXPECT_TRUE(
                Shows(screen, {Px(x), Py(y)}, DigitSrc(PlacedDigit(cell.value())), kInterior))
                << x << "," << y;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardSizesTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

// Random presses, keys, undo and redo and sizes chosen in both set-ups: the cursor stays on
// the board shown and the notes fit it (the address sanitizer watches every read).
TEST(BoardSizesMonkey, RandomInputAcrossSizesKeepsTheGameWhole) {
    TempDir dir;
    QSettings settings(QString::fromStdString((dir / "settings.ini").string()),
                       QSettings::IniFormat);
    RecentFiles recent(settings);
    GameState state;
    ResetGame(state, 21);
    StillClock clock;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    CTessarimView view(state, clock, LoadSpriteSheet(), {&beeper, &files, &printing, &recent});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    std::mt19937 random(7);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                            Qt::Key_Home, Qt::Key_End,   Qt::Key_Space, Qt::Key_Delete,
                            Qt::Key_A,    Qt::Key_D,     Qt::Key_3,     Qt::Key_7};
    for (int event = 0; event < 1500; ++event) {
        switch (below(20)) {
            case 0:
                // Manual: any size at once; Auto: small ones, which the generator makes fast.
                if (below(2) == 0) {
                    view.OnSetupManual();
                    view.ChooseBoardSize(2 + below(30), 2 + below(30));
                } else {
                    view.OnSetupAuto();
                    view.ChooseBoardSize(2 + below(5), 2 + below(5));
                }
                view.resize(view.minimumSize());
                break;
            case 1:
                view.OnEditUndo();
                break;
            case 2:
                view.OnEditRedo();
                break;
            case 3:
                view.OnNotesFill();
                break;
            case 4:
            case 5:
            case 6:
            case 7:
                QTest::keyClick(&view, keys[below(static_cast<int>(std::size(keys)))]);
                break;
            default: {
                const QSize size = view.LayoutSize();
                QTest::mouseClick(&view, below(4) == 0 ? Qt::RightButton : Qt::LeftButton,
                                  Qt::NoModifier, {below(size.width()), below(size.height())});
                break;
            }
        }
        const CursorCell cursor = view.Session().cursor();
        ASSERT_LE(cursor.column, state.board.width()) << event;
        ASSERT_LE(cursor.row, state.board.height()) << event;
        ASSERT_TRUE(view.Session().notes().Fits(state.board)) << event;
        ASSERT_EQ(view.BoardSize(), QSize(state.board.width(), state.board.height()));
    }
    Settle();
}

// --- Repaints from the difference --------------------------------------------------------------

QRect Of(const PixelRect& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Paint(QImage& image, const GameState& state, const Notes& notes, const QRegion& clip) {
    QPainter painter(&image);
    if (!clip.isEmpty()) painter.setClipRegion(clip);
    PaintScreen(painter, state, Sheet(), state.StatusCode, PlayAids{&notes});
}

// A table of moves on a board of each size: what a move asks to repaint is exactly the cells
// it changed (or the whole view, when it changed the phase, the mode, the readiness or the
// stars), and a picture repainted only there is the full paint, pixel for pixel.
class RepaintsTest : public ::testing::TestWithParam<Size> {};

TEST_P(RepaintsTest, EachMoveRepaintsTheCellsItChangedAndMatchesAFullPaint) {
    const auto [w, h, seed] = GetParam();
    GameState state;
    ResetGame(state, seed);
    ClearBoard(state.board, w, h);
    StillClock clock;
    GameFlow flow(state, clock);
    const ScreenLayout layout(w, h);
    QImage shown(layout.LayoutWidth(), layout.LayoutHeight(), QImage::Format_RGB32);
    Paint(shown, state, flow.notes(), {});

    GameState answer;
    // Two empty white cells of the puzzle in play, and a digit of the answer for each.
    struct Pick {
        int x = 0, y = 0, digit = 0;
    };
    const auto pick = [&](int n) {
        Pick found;
        ForEachFieldCell(state.board, [&](int x, int y, const Cell& cell) {
            if (cell.value() != 0 || n-- > 0) return true;
            found = {x, y, PlacedDigit(answer.board.at(x, y).value())};
            return false;
        });
        return found;
    };
    struct Step {
        const char* what;
        std::function<Outcome()> move;
    };
    const std::vector<Step> steps = {
        {"a new puzzle", [&] { return flow.Apply(Move::Of(MoveKind::NewPuzzle), nullptr); }},
        {"another new puzzle", [&] { return flow.Apply(Move::Of(MoveKind::NewPuzzle), nullptr); }},
        {"play starts",
         [&] {
             const Outcome outcome = flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
             answer = state;
             SolvePuzzle(answer);
             return outcome;
         }},
        {"a digit chosen", [&] { return flow.Apply(Move::Of(MoveKind::ChooseDigit, 7), nullptr); }},
        {"a note",
         [&] {
             const Pick p = pick(1);
             return flow.Apply(Move::At(MoveKind::ToggleNote, p.x, p.y, p.digit), nullptr);
         }},
        {"every note filled", [&] { return flow.Apply(Move::Of(MoveKind::FillNotes), nullptr); }},
        {"a digit placed",
         [&] {
             const Pick p = pick(0);
             return flow.Apply(Move::At(MoveKind::PlaceDigit, p.x, p.y, p.digit), nullptr);
         }},
        {"undo", [&] { return flow.Undo(); }},
        {"redo", [&] { return flow.Redo(); }},
        {"undo again", [&] { return flow.Undo(); }},
        {"the notes cleared", [&] { return flow.Apply(Move::Of(MoveKind::ClearNotes), nullptr); }},
        {"the answer", [&] { return flow.Apply(Move::Of(MoveKind::ShowAnswer), nullptr); }},
        {"undo of the answer", [&] { return flow.Undo(); }},
        {"a new puzzle from play",
         [&] { return flow.Apply(Move::Of(MoveKind::NewPuzzle), nullptr); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const GameState before = state;
        const Notes notesBefore = flow.notes();
        const Outcome outcome = step.move();
        // What the move changed, worked out here.
        std::set<std::pair<int, int>> changed;
        ForEachVisibleCell(state.board, [&](int x, int y, const Cell& cell) {
            if (cell != before.board.at(x, y) || flow.notes().at(x, y) != notesBefore.at(x, y))
                changed.insert({x, y});
        });
        const bool whole =
            state.GamePhase != before.GamePhase || state.SetupMode != before.SetupMode ||
            state.PuzzleReady != before.PuzzleReady || state.TrialCount != before.TrialCount;
        EXPECT_EQ(outcome.RepaintsAll(), whole);
        QRegion clip;
        if (!outcome.RepaintsAll()) {
            // The cells asked for, from the list and the set; every other rectangle lies off
            // the board.
            std::set<std::pair<int, int>> asked;
            const PixelRect cells = layout.CellsRect();
            for (int i = 0; i < outcome.repaintCount; ++i) {
                const PixelRect r = outcome.repaints[static_cast<std::size_t>(i)].rect;
                clip += Of(r);
                const int x = layout.ColumnAt(r.left), y = layout.RowAt(r.top);
                if (r == layout.PlayCellRect(x, y) || r == layout.SetupCellRect(x, y)) {
                    asked.insert({x, y});
                } else {
                    EXPECT_FALSE(Of(r).intersects(Of(cells))) << r.left << "," << r.top;
                }
            }
            for (std::size_t i = 0; i < outcome.cells.size(); ++i) {
                if (!outcome.cells.test(i)) continue;
                const int index = static_cast<int>(i);
                asked.insert({state.board.XOf(index), state.board.YOf(index)});
                clip += Of(outcome.CellRect(index));
            }
            EXPECT_EQ(asked, changed);
            EXPECT_FALSE(clip.isEmpty() && !changed.empty());
        }
        // The picture as the window keeps it, repainted where asked, against a full paint.
        if (outcome.RepaintsAll()) clip = QRect(QPoint(0, 0), shown.size());
        if (!clip.isEmpty()) Paint(shown, state, flow.notes(), clip);
        QImage full(shown.size(), QImage::Format_RGB32);
        Paint(full, state, flow.notes(), {});
        EXPECT_TRUE(shown == full);
    }
    EXPECT_EQ(state.GamePhase, Phase::Setup);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RepaintsTest,
                         // Wider than the classic board, taller, both, and smaller.
                         ::testing::Values(Size{9, 9, 5}, Size{11, 6, 3}, Size{6, 11, 3},
                                           Size{15, 15, 5}, Size{4, 7, 3}),
                         [](const ::testing::TestParamInfo<Size>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace tessarim
