// The view as a screen reader sees it, through Qt's accessibility interfaces on the
// offscreen platform: the board's table, the cells' names in both languages, the focus on
// the cursor's cell, the buttons and palettes with their actions, the announcements; and the
// keys' focus in the real widget: Tab, Shift+Tab, Space and Return, and the frames they show.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <vector>

#include "play/board_reading.h"
#include "play/command_ids.h"
#include "play/move_check.h"
#include "play/sheet_palette.h"
#include "screen_checks.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/settle.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view/view_accessible.h"
#include "view_fakes.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tessarim {
namespace {

using namespace test;

// One accessibility event as it was sent. Role and name are copied at that moment, since the name
// may have changed by the time a test looks. The interface pointer is kept for comparing, so that
// a test can tell which cell or button an event was about.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QAccessibleInterface* iface;
};
// Points at the running test's events, because the event sink is a plain function and can't carry
// a fixture with it. Null between tests, when Record drops what it gets.
std::vector<Heard>* heard = nullptr;

// Takes the place of the usual event sink while a test runs. Events are stored, not passed on to
// the previous sink. An event without an interface has no role or name to record and is skipped.
void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!heard || !iface) return;
    heard->push_back({event->type(), iface->role(), iface->text(QAccessible::Name), iface});
}

using test::Settle;

class AccessibilityTest : public ::testing::Test {
  protected:
    // Shows a real window, active and with the keyboard focus, since the tests send it keys and
    // read its focus. The game starts in the Auto set-up with a fixed seed, so that a puzzle made
    // by a button is the same in each run.
    AccessibilityTest()
        : settings_(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat),
          recent(settings_),
          view(state, clock, LoadSpriteSheet(), {&beeper, &files, &printing, &recent}) {
        // Recording is switched on before the window shows, so events already holds those of the
        // start. A test that counts or excludes events clears the list first.
        heard = &events;
        previous_ = ViewAccessible::SetEventSink(Record);
        ResetGame(state, 3);
        // The screenshot comparisons below rely on this size: their areas add up to 430 by 381.
        view.resize(430, 381);
        view.show();
        view.activateWindow();
        view.setFocus();
        // Activation comes through the event loop, not at once. Without the wait the first key
        // could be sent before the view has the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        Settle();
    }
    // Members go in reverse order after this body, so events is destroyed before the view. The
    // sink and the pointer are taken back here so that an event raised while the view closes can't
    // be written to a vector that is gone.
    ~AccessibilityTest() override {
        ViewAccessible::SetEventSink(previous_);
        heard = nullptr;
        // The application holds a plain pointer to the translator that english_ owns, so it is
        // taken out before it is freed, and the next test starts in Japanese again.
        if (english_) QCoreApplication::removeTranslator(english_.get());
    }

    // Switches the language in the middle of a test, with the view and its interfaces already in
    // use. Texts asked for after this call are expected in English. The assertion leaves this
    // helper alone on failure, not the test that called it.
    void English() {
        english_ = std::make_unique<QTranslator>();
        ASSERT_TRUE(english_->load(QStringLiteral(":/tessarim/i18n/tessarim_en.qm")));
        QCoreApplication::installTranslator(english_.get());
    }

    QAccessibleInterface* Root() { return QAccessible::queryAccessibleInterface(&view); }
    // The constants of ViewAccessible serve as child indexes of the view's interface.
    QAccessibleInterface* Part(int part) { return Root()->child(part); }
    QAccessibleTableInterface* Table() { return Part(ViewAccessible::kBoard)->tableInterface(); }
    // Takes the column first, as board.at does, while Qt's cellAt takes the row first. CellAt(2,
    // 1) therefore asks for cellAt(1, 2), the second white cell of the first row.
    QAccessibleInterface* CellAt(int column, int row) { return Table()->cellAt(row, column); }
    QString Name(QAccessibleInterface* iface) { return iface->text(QAccessible::Name); }
    // The announcer's name is the text of the latest announcement, so a new one replaces the one
    // before.
    QString Announced() { return Name(Part(ViewAccessible::kAnnouncer)); }

    // Sends the key to the view and lets the events it causes run out, so that the checks after it
    // see the finished state.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view, key, modifiers);
        Settle();
    }
    void Click(QPoint at) {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    // Grabs the window as it stands on the screen, after pending repaints. In Format_RGB32 a pixel
    // reads as 0xFFRRGGBB, which is the form the colours are compared in.
    QImage Shown() {
        Settle();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // A puzzle on the board, in play.
    void Play(std::string_view text) {
        // The board and the set-up are written straight into the state, past the game's own moves;
        // the click is then what starts play, through the view as a player would. The cursor is
        // not shown yet afterwards. A failed assertion ends this helper but not the calling test.
        state.board = BoardFromText(text);
        state.SetupMode = Setup::Manual;
        state.PuzzleReady = Readiness::Ready;
        Click({350, 135});
        ASSERT_EQ(state.GamePhase, Phase::Playing);
    }
    // Compares interfaces by address. That works because asking twice for the same cell gives the
    // same interface, which the table test checks with indexOfChild and child.
    bool HeardOf(QAccessible::Event type, QAccessibleInterface* iface) const {
        for (const Heard& h : events) {
            if (h.type == type && h.iface == iface) return true;
        }
        return false;
    }

    // The order of these members matters, since they are built from top to bottom: the settings
    // need the directory, the recent files need the settings, and the view refers to the state,
    // the clock and the fakes. The view is also destroyed before what it refers to.
    TempDir dir;
    QSettings settings_;
    GameState state;
    StillClock clock;  // no generation ends by the time
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    RecentFiles recent;
    CTessarimView view;
    std::vector<Heard> events;

  private:
    ViewAccessible::EventSink previous_ = nullptr;
    std::unique_ptr<QTranslator> english_;
};

TEST_F(AccessibilityTest, TheBoardIsATableOfItsRowsAndColumnsFrameIncluded) {
    QAccessibleInterface* board = Part(ViewAccessible::kBoard);
    ASSERT_EQ(board->role(), QAccessible::Table);
    const GridShape shape = BoardGridShape(state);
    EXPECT_EQ(shape.rows, kClassicVisibleSide);
    EXPECT_EQ(shape.columns, kClassicVisibleSide);
    QAccessibleTableInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), shape.rows);
    EXPECT_EQ(table->columnCount(), shape.columns);
    EXPECT_EQ(board->childCount(), shape.rows * shape.columns);
    // Indexes start at 0 with the clue cells, so the count itself is the first index past the end
    // and must give null.
    EXPECT_EQ(table->cellAt(shape.rows, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, shape.columns), nullptr);
    // The same table interface is used at both scales, so positions must be worked out when asked
    // for. At scale 2 a cell is 50 pixels wide and its offset in the window doubles as well.
    for (const int scale : {1, 2}) {
        view.SetScale(scale);
        for (int row = 0; row < shape.rows; ++row) {
            for (int column = 0; column < shape.columns; ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->role(), QAccessible::Cell);
                EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
                EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
                EXPECT_EQ(cell->parent(), board);
                // The way from cell to index and back must end at the same object, or a reader
                // that walks by index would lose its place.
                const int index = board->indexOfChild(cell);
                EXPECT_EQ(board->child(index), cell);
                // Where the cell's picture is, the frame line it shares included.
                const QRect expected(view.mapToGlobal(QPoint(Px(column), Py(row)) * scale),
                                     QSize(25, 25) * scale);
                EXPECT_EQ(cell->rect(), expected) << row << ", " << column << " at " << scale;
                // Neighbouring pictures overlap in their shared frame line, so the hit test uses
                // the centre, which belongs to one cell. The search goes down one level at a time:
                // the view answers with the board, and the board with the cell.
                EXPECT_EQ(Root()->childAt(expected.center().x(), expected.center().y()), board);
                EXPECT_EQ(board->childAt(expected.center().x(), expected.center().y()), cell);
            }
        }
    }
}

TEST_F(AccessibilityTest, EveryKindOfCellIsNamedAsThePlayerSeesItInBothLanguages) {
    Play(kTwoByTwo);                        // across 3 and 7, down 4 and 6
    state.board.at(0, 0).acrossSum() = 16;  // a clue with both sums, as a picture shows it
    state.board.at(0, 0).downSum() = 10;
    // A placed digit is stored with kDigitBase added, so 24 is the digit 4.
    state.board.at(2, 2).value() = 24;
    // The 4 at (2, 2) leaves 6 - 4 = 2 for the cell above it in down 6, and 7 - 4 = 3 for the cell
    // left of it in across 7.
    Command(view, ID_NOTES_FILL);  // with the 4, (2, 1) takes 2 only and (1, 2) 3
    struct Case {
        int column, row;
        const char* japanese;
        const char* english;
    };
    const Case cases[] = {
        {5, 5, "黒", "black"},
        {1, 0, "縦 4", "down 4"},
        {0, 1, "横 3", "across 3"},
        {0, 0, "横 16、縦 10", "across 16, down 10"},
        {2, 2, "4、横 7（2 マス）と縦 6（2 マス）", "4, in across 7 of 2 and down 6 of 2"},
        {2, 1, "メモ 2、横 3（2 マス）と縦 6（2 マス）",
         "notes 2, in across 3 of 2 and down 6 of 2"},
        {1, 2, "メモ 3、横 7（2 マス）と縦 4（2 マス）",
         "notes 3, in across 7 of 2 and down 4 of 2"},
    };
    const auto check = [&](bool english) {
        for (const Case& c : cases) {
            EXPECT_EQ(Name(CellAt(c.column, c.row)),
                      QString::fromUtf8(english ? c.english : c.japanese))
                << c.column << ", " << c.row;
        }
    };
    check(false);
    // With its notes gone, an open cell is named as empty, followed by its two runs and their
    // lengths.
    Command(view, ID_NOTES_CLEAR);
    EXPECT_EQ(Name(CellAt(1, 1)), QStringLiteral("空き、横 3（2 マス）と縦 4（2 マス）"));
    // After the answer, a cell the solver left open names its candidates.
    state.GamePhase = Phase::AnswerShown;
    state.board.at(1, 1).value() = 0;
    // The flags mark what the solver ruled out: 0 keeps a digit as a candidate and 1 strikes it.
    // Here 1 and 2 stay.
    for (int d = 1; d <= 9; ++d)
        state.board.at(1, 1).excluded(d) = d == 1 || d == 2 ? 0 : 1;
    EXPECT_EQ(Name(CellAt(1, 1)), QStringLiteral("候補 1 2、横 3（2 マス）と縦 4（2 マス）"));

    English();
    EXPECT_EQ(Name(CellAt(1, 1)),
              QStringLiteral("candidates 1 2, in across 3 of 2 and down 4 of 2"));
    // The flags for 1 and 2 are still set as above, yet in play the cell reads as empty:
    // candidates are told in the answer's phase, not while the player is still at it.
    state.GamePhase = Phase::Playing;
    EXPECT_EQ(Name(CellAt(1, 1)), QStringLiteral("empty, in across 3 of 2 and down 4 of 2"));
    // The notes were cleared after the Japanese round, so they are filled again before the same
    // cells are checked in English.
    Command(view, ID_NOTES_FILL);
    check(true);
}

TEST_F(AccessibilityTest, ARunWithoutItsSumInTheSetUpSaysSo) {
    Command(view, ID_SETUP_MANUAL);
    state.board = BoardFromText(kTwoByTwo);
    // A sum of 0 stands for a clue not yet given. The across clue sits left of its run at column
    // 0, and the down sum of 4 is untouched, so one name shows a run without its sum beside one
    // that has it.
    state.board.at(0, 1).acrossSum() = 0;
    EXPECT_EQ(Name(CellAt(1, 1)), QStringLiteral("空き、横 和なし（2 マス）と縦 4（2 マス）"));
}

TEST_F(AccessibilityTest, TheFocusIsTheCursorsCellAndFollowsIt) {
    Play(kTwoByTwo);
    ASSERT_TRUE(view.hasFocus());
    // Drops the focus events of the start, so that what is found next comes from the key alone.
    events.clear();
    Type(Qt::Key_Right);  // the first key shows the cursor on (1, 1) and moves it to (2, 1)
    QAccessibleInterface* cell = CellAt(2, 1);
    EXPECT_TRUE(HeardOf(QAccessible::Focus, cell));
    EXPECT_EQ(Root()->focusChild(), cell);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_FALSE(CellAt(1, 1)->state().focused);

    events.clear();
    Type(Qt::Key_Down);
    EXPECT_TRUE(HeardOf(QAccessible::Focus, CellAt(2, 2)));
    // The cell left behind gets no focus event of its own; a reader would otherwise speak both
    // cells.
    EXPECT_FALSE(HeardOf(QAccessible::Focus, cell));

    // A digit on the focused cell: the same focus, a new name, which the reader hears.
    events.clear();
    Type(Qt::Key_4);
    EXPECT_EQ(Name(CellAt(2, 2)), QStringLiteral("4、横 7（2 マス）と縦 6（2 マス）"));
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, CellAt(2, 2)));
    EXPECT_FALSE(HeardOf(QAccessible::Focus, CellAt(2, 2)));

    // In the Auto set-up the keys do not act on the board: the board itself has the focus.
    Command(view, ID_SETUP_AUTO);
    EXPECT_EQ(Root()->focusChild(), Part(ViewAccessible::kBoard));
}

TEST_F(AccessibilityTest, TheButtonsArePushButtonsNamedByTheirFacesAndPressedByTheirAction) {
    struct Expected {
        int part;
        const char* name;
        bool shown;
    };
    // A hidden part is checked like a shown one: it keeps its place, role, name and press action,
    // and differs in its invisible state.
    const auto check = [&](std::initializer_list<Expected> parts) {
        for (const Expected& e : parts) {
            QAccessibleInterface* button = Part(e.part);
            EXPECT_EQ(button->role(), QAccessible::Button);
            EXPECT_EQ(Name(button), QString::fromUtf8(e.name));
            EXPECT_EQ(button->state().invisible, !e.shown) << e.name;
            ASSERT_NE(button->actionInterface(), nullptr);
            EXPECT_EQ(button->actionInterface()->actionNames(),
                      QStringList{QAccessibleActionInterface::pressAction()});
        }
    };
    check({{ViewAccessible::kUpperButton, "問題を選ぶ", true},
           {ViewAccessible::kLowerButton, "問題を解く", true},
           {ViewAccessible::kModeSwitch, "Auto/Manual 切り替え（今は Auto）", true}});
    QAccessibleInterface* upper = Part(ViewAccessible::kUpperButton);
    // No Settle follows before the checks, so the press has to take effect, and the new name has
    // to be told, within doAction itself.
    upper->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, upper));
    Part(ViewAccessible::kLowerButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    check({{ViewAccessible::kUpperButton, "別の問題", true},
           {ViewAccessible::kLowerButton, "答えを見る", true},
           {ViewAccessible::kModeSwitch, "Auto/Manual 切り替え（今は Auto）", false}});
    // The hidden switch does nothing.
    Part(ViewAccessible::kModeSwitch)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(state.SetupMode, Setup::Auto);

    English();
    check({{ViewAccessible::kUpperButton, "Next puzzle", true},
           {ViewAccessible::kLowerButton, "Show answer", true},
           {ViewAccessible::kModeSwitch, "Auto/Manual switch (now Auto)", false}});
}

TEST_F(AccessibilityTest, ThePalettesAreListsOfTheirDigitsAndSumsWithTheSelectedOneMarked) {
    QAccessibleInterface* digits = Part(ViewAccessible::kDigitPalette);
    QAccessibleInterface* sums = Part(ViewAccessible::kSumPalette);
    ASSERT_EQ(digits->role(), QAccessible::List);
    ASSERT_EQ(digits->childCount(), 9);
    ASSERT_EQ(sums->childCount(), 43);
    // The sums run from 3 to 45, so the item at index i is the sum i + 3 and there are 43 of them.
    // The digits start at 1, so index 4 below is the digit 5.
    EXPECT_EQ(Name(sums->child(0)), QStringLiteral("3"));
    EXPECT_EQ(Name(sums->child(42)), QStringLiteral("45"));
    EXPECT_TRUE(digits->state().invisible);  // the Auto set-up shows neither
    EXPECT_TRUE(sums->state().invisible);

    Play(kTwoByTwo);
    EXPECT_FALSE(digits->state().invisible);
    EXPECT_TRUE(sums->state().invisible);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Name(digits->child(i)), QString::number(i + 1));
        EXPECT_EQ(digits->child(i)->role(), QAccessible::ListItem);
        EXPECT_EQ(digits->child(i)->state().selected, i == 0);  // play starts with 1
    }
    events.clear();
    digits->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(state.SelectedValue, 5);
    EXPECT_TRUE(digits->child(4)->state().selected);
    EXPECT_FALSE(digits->child(0)->state().selected);
    // Both items changed state, the one newly selected and the one that lost the mark, and a
    // reader has to hear of both.
    EXPECT_TRUE(HeardOf(QAccessible::StateChanged, digits->child(4)));
    EXPECT_TRUE(HeardOf(QAccessible::StateChanged, digits->child(0)));
}

TEST_F(AccessibilityTest, ARefusedDigitIsAnnouncedWithTheRunItBreaks) {
    Play(kTwoByTwo);
    Type(Qt::Key_1);  // (1, 1): right
    Type(Qt::Key_Right);
    events.clear();
    Type(Qt::Key_1);  // (2, 1): a second 1 in across 3
    EXPECT_EQ(state.board.at(2, 1).value(), 0);
    QAccessibleInterface* announcer = Part(ViewAccessible::kAnnouncer);
    EXPECT_EQ(announcer->role(), QAccessible::Notification);
    EXPECT_EQ(Announced(), QStringLiteral("1 は置けません：横 3（2 マス）に 1 がもうあります"));
    // Two events go out for one announcement: the text of the announcer changed, and the
    // notification appeared.
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, announcer));
    EXPECT_TRUE(HeardOf(QAccessible::ObjectShow, announcer));
    // The flash's frame is in the cell's words too, while it lasts.
    EXPECT_EQ(CellAt(2, 1)->text(QAccessible::Description), QStringLiteral("置けません"));

    English();
    Type(Qt::Key_Down);
    Type(Qt::Key_6);  // (2, 2): 6 fits across 7 but reaches down 6 with a cell open
    EXPECT_EQ(Announced(), QStringLiteral("6 refused: it does not fit the sum of down 6 of 2"));
    // The 1 at (1, 1) is still there, so the refusal from the start of the test comes back, now
    // worded in English.
    Type(Qt::Key_Up);
    Type(Qt::Key_1);  // (2, 1) again
    EXPECT_EQ(Announced(), QStringLiteral("1 refused: across 3 of 2 already has a 1"));
}

TEST_F(AccessibilityTest, TheRefusalsReasonIsTheMoveChecksFirstBrokenRun) {
    state.board = BoardFromText(kTwoByTwo);
    state.GamePhase = Phase::Playing;
    state.board.at(1, 1).value() = 21;
    struct Case {
        int x, y, digit;
        RefusalKind kind;
        Direction direction;
        int sum;
    };
    // With the 1 at (1, 1): a 3 at (2, 1) ends across 3 at 1 + 3 = 4, so its sum is wrong. A 6 at
    // (2, 2) leaves 1 for across 7 but nothing for the open cell of down 6. A 3 at (1, 2) ends
    // down 4 exactly and leaves 4 for across 7, so nothing breaks.
    const Case cases[] = {
        {2, 1, 1, RefusalKind::Repeats, Direction::Across, 3},
        {1, 2, 1, RefusalKind::Repeats, Direction::Down, 4},
        {2, 1, 3, RefusalKind::Sum, Direction::Across, 3},  // the run's last digit misses 3
        {2, 2, 6, RefusalKind::Sum, Direction::Down, 6},    // 6 reaches 6 with a cell open
        {1, 2, 3, RefusalKind::None, Direction::Across, 0},
        {1, 1, 2, RefusalKind::Occupied, Direction::Across, 0},
    };
    for (const Case& c : cases) {
        // The chosen digit is kept as plain 1 to 9, unlike a digit on the board, which has
        // kDigitBase added.
        state.SelectedValue = static_cast<std::int8_t>(c.digit);
        const RefusalReading reading = ReadRefusal(state, c.x, c.y);
        EXPECT_EQ(reading.kind, c.kind) << c.x << ", " << c.y << ": " << c.digit;
        // An occupied cell or a fitting digit breaks no run, so the direction and sum in those
        // cases are fillers and aren't compared.
        if (c.kind == RefusalKind::Repeats || c.kind == RefusalKind::Sum) {
            EXPECT_EQ(reading.direction, c.direction);
            EXPECT_EQ(reading.run.sum, c.sum);
            EXPECT_EQ(reading.run.length, 2);
        }
    }
}

// Every state of the small puzzle's four cells, every digit on every empty one: the reading
// gives a reason exactly where the move check refuses.
TEST(BoardReading, GivesAReasonExactlyWhereTheMoveCheckRefuses) {
    GameState state;
    state.board = BoardFromText(kTwoByTwo);
    state.GamePhase = Phase::Playing;
    const CellRef cells[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    int refusals = 0;
    // The four decimal digits of code are the four cells, lowest first, with 0 for an empty one.
    // Code 4021 gives 1 at (1, 1), 2 at (2, 1), an empty (1, 2) and 4 at (2, 2). Boards that
    // already break a rule, such as 1111, are among them.
    for (int code = 0; code < 10000; ++code) {
        int rest = code;
        for (const CellRef& cell : cells) {
            const int digit = rest % 10;
            rest /= 10;
            state.board.at(cell.column, cell.row).value() =
                static_cast<std::int8_t>(digit == 0 ? 0 : digit + kDigitBase);
        }
        for (const CellRef& cell : cells) {
            if (state.board.at(cell.column, cell.row).value() != 0) continue;
            for (int digit = 1; digit <= 9; ++digit) {
                state.SelectedValue = static_cast<std::int8_t>(digit);
                const RefusalKind kind = ReadRefusal(state, cell.column, cell.row).kind;
                const bool refused = CheckMove(state, cell.column, cell.row) != 0;
                ASSERT_EQ(kind != RefusalKind::None, refused)
                    << code << " at " << cell.column << ", " << cell.row << ": " << digit;
                // Filled cells were skipped above, so a reading of Occupied here would be a wrong
                // reason even where the move is refused.
                ASSERT_NE(kind, RefusalKind::Occupied);
                refusals += refused;
            }
        }
    }
    // Guards against an empty pass: the two would also agree if neither refused a single move.
    EXPECT_GT(refusals, 0);
}

TEST_F(AccessibilityTest, AHintAndTheCheckAreAnnouncedAndTheirCellsSayWhatTheirFramesShow) {
    Play(kTwoByTwo);
    Command(view, ID_HINT);
    QAccessibleInterface* panel = Part(ViewAccessible::kPanel);
    ASSERT_FALSE(Name(panel).isEmpty());
    EXPECT_EQ(Announced(), Name(panel));
    // Which cell the hint picks is left open; the sum counts the cells whose description says so,
    // and exactly one must.
    int hinted = 0;
    for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y)
            hinted += CellAt(x, y)
                          ->text(QAccessible::Description)
                          .contains(QStringLiteral("ヒントのマス"));
    }
    EXPECT_EQ(hinted, 1);

    // The stored 22 is a 2, where the puzzle's answer has a 1. It is the one wrong digit on the
    // board, which the announced count of 1 depends on.
    state.board.at(1, 1).value() = 22;  // wrong
    Command(view, ID_CHECK_DIGITS);
    EXPECT_EQ(Announced(), QStringLiteral("違う数字が 1 個あります。"));
    EXPECT_EQ(CellAt(1, 1)->text(QAccessible::Description), QStringLiteral("違う数字"));
}

TEST_F(AccessibilityTest, TheStatusLineIsAnnouncedOnceAsItShowsAndTheStarsWithIt) {
    Play(kTwoByTwo);
    // The digits go in clockwise from (1, 1): 1, 2, 4 and then 3, which gives 1 + 2 = 3, 3 + 4 =
    // 7, 1 + 3 = 4 and 2 + 4 = 6.
    Type(Qt::Key_1);
    Type(Qt::Key_Right);
    Type(Qt::Key_2);
    Type(Qt::Key_Down);
    Type(Qt::Key_4);
    Type(Qt::Key_Left);
    events.clear();
    Type(Qt::Key_3);  // the last digit
    ASSERT_EQ(state.GamePhase, Phase::Solved);
    // Paints the finished screen once more. A status line that is merely repainted must not be
    // announced a second time.
    view.repaint();
    Settle();
    EXPECT_TRUE(Announced().startsWith(QStringLiteral("おめでとう！")));
    int told = 0;
    for (const Heard& h : events)
        told += h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification;
    EXPECT_EQ(told, 1);
}

// --- The keys' focus in the real widget -------------------------------------------------------

TEST_F(AccessibilityTest, TabGoesRoundTheBoardTheButtonsAndTheSwitchWhereItShows) {
    using Part = CTessarimView::FocusPart;
    EXPECT_EQ(view.FocusedPart(), Part::Board);
    // The order of the round from the board, ending where it began.
    const Part setup[] = {Part::UpperButton, Part::LowerButton, Part::ModeSwitch, Part::Board};
    for (const Part part : setup) {
        Type(Qt::Key_Tab);
        EXPECT_EQ(view.FocusedPart(), part);
        // The parts are not widgets of their own: Tab moves the focus within the view, which keeps
        // Qt's focus throughout.
        EXPECT_TRUE(view.hasFocus());
    }
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view.FocusedPart(), Part::ModeSwitch);
    // Part names the type in this test and hides the fixture's helper, so the child is fetched the
    // long way.
    EXPECT_EQ(Root()->focusChild(),
              QAccessible::queryAccessibleInterface(&view)->child(ViewAccessible::kModeSwitch));

    Play(kTwoByTwo);  // the switch is gone: its focus goes to the board
    EXPECT_EQ(view.FocusedPart(), Part::Board);
    // Backwards from the board now lands on the lower button, as the hidden switch has dropped out
    // of the round.
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view.FocusedPart(), Part::LowerButton);
    Type(Qt::Key_Tab);
    EXPECT_EQ(view.FocusedPart(), Part::Board);
}

TEST_F(AccessibilityTest, SpaceAndReturnPressTheFocusedButtonAndTheGamesKeysGoBackToTheBoard) {
    using Part = CTessarimView::FocusPart;
    Type(Qt::Key_Tab);
    Type(Qt::Key_Space);  // 問題を選ぶ
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    EXPECT_EQ(view.FocusedPart(), Part::UpperButton);
    Type(Qt::Key_Tab);
    Type(Qt::Key_Return);  // 問題を解く
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(view.FocusedPart(), Part::LowerButton);

    // An arrow brings the keys back to the board and moves the cursor there.
    Type(Qt::Key_Right);
    EXPECT_EQ(view.FocusedPart(), Part::Board);
    EXPECT_TRUE(view.Session().CursorShown());
    // The cursor starts at column 1, so the arrow that brought the focus back also moved it one
    // cell; the key isn't used up by the change of focus.
    EXPECT_EQ(view.Session().cursor().column, 2);
    // On the board Space keeps the board's meaning: no button is pressed.
    Type(Qt::Key_Space);
    // In play the lower button shows the answer, which would end this phase, so staying in Playing
    // shows that the button last focused was not pressed.
    EXPECT_EQ(state.GamePhase, Phase::Playing);
}

TEST_F(AccessibilityTest, TheFocusedPartIsFramedOnlyOnceTabIsUsed) {
    constexpr QRgb kBlue = 0xFF0000FF;
    const QRect upper(300, 70, 100, 30);
    // The view has the keyboard focus already, but no Tab was pressed, so this picture without a
    // frame serves as the base for the comparisons at the end.
    const QImage before = Shown();
    EXPECT_FALSE(AnyOf(before, upper, kBlue));
    Type(Qt::Key_Tab);
    QImage shown = Shown();
    EXPECT_TRUE(AnyOf(shown, QRect(300, 70, 100, 2), kBlue));  // dotted: some of the line
    EXPECT_FALSE(AllOf(shown, QRect(300, 70, 100, 2), kBlue));
    EXPECT_TRUE(AnyOf(shown, QRect(300, 70, 2, 30), kBlue));
    // Round to the board: the Auto set-up has no cursor, so the board is framed.
    Type(Qt::Key_Tab);
    Type(Qt::Key_Tab);
    Type(Qt::Key_Tab);
    shown = Shown();
    EXPECT_FALSE(AnyOf(shown, upper, kBlue));
    EXPECT_TRUE(AnyOf(shown, QRect(30, 50, 241, 2), kBlue));
    // Elsewhere the picture is the old one.
    Type(Qt::Key_Tab);  // the upper button again
    shown = Shown();
    // These three areas are everything left of, above and below the band from y 70 to 99 that
    // holds the button. They include the board, so its frame must have gone when the focus moved
    // on.
    EXPECT_TRUE(SameArea(shown, before, QRect(0, 0, 300, 381)));
    EXPECT_TRUE(SameArea(shown, before, QRect(300, 0, 130, 70)));
    EXPECT_TRUE(SameArea(shown, before, QRect(300, 100, 130, 281)));
}

// Once the cursor shows, it is the board's frame: the frame round the board goes.
TEST_F(AccessibilityTest, TheBoardsFrameGivesWayToTheCursor) {
    constexpr QRgb kBlue = 0xFF0000FF;
    // Starts at x 150, past the cells in columns 1 and 2 where the cursor will be, so that blue
    // found here can come from the board's frame alone.
    const QRect topEdge(150, 50, 120, 2);  // far from the cursor's cells
    Type(Qt::Key_Tab);
    Type(Qt::Key_Backtab, Qt::ShiftModifier);  // back on the board, the Auto set-up: framed
    EXPECT_TRUE(AnyOf(Shown(), topEdge, kBlue));
    Play(kTwoByTwo);
    EXPECT_TRUE(AnyOf(Shown(), topEdge, kBlue));  // no key yet: no cursor
    Type(Qt::Key_Right);
    const QImage shown = Shown();
    EXPECT_FALSE(AnyOf(shown, topEdge, kBlue));
    // The cursor's line is solid, so every pixel must be blue, whereas the dotted frame of a
    // focused part is tested with AnyOf.
    EXPECT_TRUE(AllOf(shown, QRect(Px(2), Py(1), 25, 2), kBlue));  // the cursor
}

// --- Nothing by colour alone ----------------------------------------------------------------

TEST_F(AccessibilityTest, TheRefusedTheWrongTheHintedAndTheNamedCellsDifferInShape) {
    // The marks are painted straight onto a white picture, without a view or a game, and on cells
    // far enough apart that none reaches into another.
    QImage image(430, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The palette's colours lack the alpha byte, which the pixels of this image format read back
    // as 0xFF.
    const QRgb red = 0xFF000000u | palette::kRed;
    const QRgb orange = 0xFF000000u | palette::kHintFrame;
    const QRgb cyan = 0xFF000000u | palette::kCyan;
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read.
        QPainter painter(&image);
        PaintRefusalMark(painter, 2, 2);
        PaintWrongMark(painter, 4, 4);
        PaintHintMark(painter, 6, 6);
        PaintNamedMark(painter, 8, 8);
    }
    // The refused cell: dashes two pixels outside its picture, none inside.
    EXPECT_TRUE(AnyOf(image, QRect(Px(2) - 2, Py(2) - 2, 29, 2), red));
    // The 29 pixels are the cell's 25 with 2 more on either side. Some but not all of them being
    // red is what tells dashes from a solid line.
    EXPECT_FALSE(AllOf(image, QRect(Px(2) - 2, Py(2) - 2, 29, 2), red));
    EXPECT_FALSE(AnyOf(image, QRect(Px(2), Py(2), 25, 25), red));
    // A wrong digit: a wedge in the top right corner, inside the frame.
    EXPECT_TRUE(AllOf(image, QRect(Px(4) + 16, Py(4) + 2, 7, 1), red));
    // The wedge's two legs are 7 pixels long and meet at offset (22, 2): one runs left to 16, the
    // other down to 8.
    EXPECT_TRUE(AllOf(image, QRect(Px(4) + 22, Py(4) + 2, 1, 7), red));
    EXPECT_FALSE(AnyOf(image, QRect(Px(4) + 2, Py(4) + 12, 10, 10), red));
    // The hinted cell: wedges in its four inner corners.
    for (const QPoint corner : {QPoint(4, 4), QPoint(20, 4), QPoint(4, 20), QPoint(20, 20)})
        EXPECT_EQ(image.pixel(QPoint(Px(6), Py(6)) + corner), orange);
    // The middle stays free, where the cell's digit or notes are to be read.
    EXPECT_NE(image.pixel(Px(6) + 12, Py(6) + 12), orange);
    // A cell the hint names: squares in its corners.
    EXPECT_TRUE(AllOf(image, QRect(Px(8) + 1, Py(8) + 1, 3, 3), cyan));
    // Offsets 1 to 3 and 21 to 23 leave a margin of one pixel in a picture whose offsets run from
    // 0 to 24.
    EXPECT_TRUE(AllOf(image, QRect(Px(8) + 21, Py(8) + 21, 3, 3), cyan));
    EXPECT_FALSE(AnyOf(image, QRect(Px(8) + 5, Py(8) + 5, 15, 15), cyan));
}

TEST_F(AccessibilityTest, TheCheckMarksAWrongDigitWithItsWedgeAndARightOneWithNothing) {
    Play(kTwoByTwo);
    // The answer has 1 at (1, 1) and 4 at (2, 2), so the stored 21 is right and the 23, a 3, is
    // wrong.
    state.board.at(1, 1).value() = 21;  // right
    state.board.at(2, 2).value() = 23;  // wrong
    Command(view, ID_CHECK_DIGITS);
    const QImage shown = Shown();
    EXPECT_TRUE(AllOf(shown, QRect(Px(2) + 16, Py(2) + 2, 7, 1), rgb::kRed));
    // Looks at offsets 2 to 22, the inside of the cell, which takes in the place where a wedge
    // would be.
    EXPECT_FALSE(AnyOf(shown, QRect(Px(1) + 2, Py(1) + 2, 21, 21), rgb::kRed));
}

}  // namespace
}  // namespace tessarim
