// The view's 今日の問題 and 問題集を印刷…, with scripted dialogs, and the book's own dialogs
// (the choice and the progress with Cancel) pressed as a player would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "generator/by_stars.h"
#include "play/command_ids.h"
#include "screen_checks.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/pdf_pages.h"
#include "support/settle.h"
#include "view/book_dialog.h"
#include "view/preferences.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

using test::Settle;

class ScriptedBookDialogs final : public BookDialogs {
  public:
    std::optional<BookChoice> ChooseBook(QWidget* /*owner*/, const BookChoice& initial) override {
        offered.push_back(initial);
        return choice;
    }
    std::optional<std::vector<BookPuzzle>> MakePuzzles(QWidget* /*owner*/,
                                                       const BookSource& source) override {
        sources.push_back(source);
        // Puzzles of fixed seeds as they come, whatever the seeds and stars asked for: the
        // cheapest book of that size.
        // Of another size, seeds whose puzzles come quickly at 15 x 15, so that no book
        // depends on the generator's time limit under a sanitizer.
        const bool classic = source.width == kClassicField && source.height == kClassicField;
        BookSource cheapest{source.count, 0, classic ? 41u : 18u, {}};
        cheapest.width = source.width;
        cheapest.height = source.height;
        return MakeBookPuzzles(cheapest, 2);
    }
    std::optional<QString> ChoosePdfPath(QWidget* /*owner*/) override { return pdfPath; }
    void ShowBookFailure(QWidget* /*owner*/, const QString& reason) override {
        failures.push_back(reason);
    }

    std::optional<BookChoice> choice;  // nothing: the player cancels
    std::optional<QString> pdfPath;
    std::vector<BookChoice> offered;
    std::vector<BookSource> sources;
    std::vector<QString> failures;
};

// The preview as the player sees it: its pages counted, then its save button pressed.
class SavingPrintDialogs final : public PrintDialogs {
  public:
    bool ConfirmPrint(QPrinter& /*printer*/, QWidget* /*owner*/) override { return false; }
    // Uses show() rather than a modal run, so control comes straight back. The order matters: the
    // preview has its pages once shown, they are counted before the save button is pressed, and
    // the dialog is closed last.
    void RunPreview(QPrintPreviewDialog& preview) override {
        preview.show();
        const auto* pages = preview.findChild<QPrintPreviewWidget*>();
        // -1 means that no preview widget was found. The field also starts at -1, so a test can
        // tell that no preview was run at all.
        previewPages = pages ? pages->pageCount() : -1;
        // The button is found by its object name. Without it nothing is saved, and the test sees
        // that from the file or the failure it expects.
        if (auto* save = preview.findChild<QAction*>(QStringLiteral("tessarim_save_book_pdf"))) {
            save->trigger();
        }
        preview.close();
    }
    void ShowPrintFailure(QWidget* /*owner*/, const QString& reason) override {
        failures.push_back(reason);
    }
    int previewPages = -1;
    std::vector<QString> failures;
};

// A fixed today, handed to the view as its source of the date, keeps the puzzle and its printed
// name the same whenever the tests run.
constexpr CalendarDate kDay{2024, 1, 2};
const QRect kPanel(302, 152, 96, 136);

class BookViewTest : public ::testing::Test {
  protected:
    BookViewTest()
        : settings_(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat),
          recent(settings_),
          preferences(settings_, QString::fromStdString((dir / "data").string())),
          view(state, clock, LoadSpriteSheet(),
               {&beeper, &files, &printing, &recent, nullptr, &preferences, &books,
                [] { return kDay; }}) {
        ResetGame(state, 3);
        view.resize(430, 381);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        Settle();
    }

    // Reads back what the window really shows. The fixed format lets whole pictures be compared
    // with == and pixels with opaque colour values.
    QImage Shown() {
        Settle();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The panel as it shows `text` in the phase, painted over the view's own picture.
    QImage WithPanel(const QImage& shown, const char* text) {
        // Painting detaches this copy, so the picture passed in stays as it was grabbed.
        QImage expected = shown;
        QPainter painter(&expected);
        // The text only matches pixel for pixel when it is drawn in the view's own font. The phase
        // comes from the current state, so call this before the game moves on from the grabbed
        // picture.
        painter.setFont(view.font());
        PaintAssistPanel(painter, state.GamePhase, QString::fromUtf8(text));
        return expected.copy(kPanel);
    }

    TempDir dir;
    GameState state;
    test::StillClock clock;  // no generation ends by the time
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    SavingPrintDialogs printing;
    ScriptedBookDialogs books;
    QSettings settings_;
    RecentFiles recent;
    Preferences preferences;
    CTessarimView view;
};

TEST_F(BookViewTest, TheDaysPuzzleIsNamedInThePanelWhileItIsOnTheBoard) {
    ASSERT_TRUE(AllOf(Shown(), kPanel, rgb::kTeal)) << "an empty panel to begin with";
    view.CommandAction(ID_DAILY_PUZZLE)->trigger();
    GameState expected;
    // Reset with 1 where the view's game was reset with 3: equal boards show that the day's puzzle
    // does not hang on that number.
    ResetGame(expected, 1);
    GenerateDailyPuzzle(expected, clock, kDay, 0);
    EXPECT_EQ(state.board, expected.board);
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    QImage shown = Shown();
    // The expected picture is painted over the shown one, so the next comparison alone would also
    // pass if the painting drew nothing. This check rules out an empty panel.
    EXPECT_FALSE(AllOf(shown, kPanel, rgb::kTeal));
    EXPECT_EQ(shown.copy(kPanel), WithPanel(shown, "2024年1月2日の問題"));

    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, {350, 135});  // play starts
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    shown = Shown();
    EXPECT_EQ(shown.copy(kPanel), WithPanel(shown, "2024年1月2日の問題")) << "through play";

    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, {350, 85});  // another puzzle
    ASSERT_NE(state.board, expected.board);
    EXPECT_TRUE(AllOf(Shown(), kPanel, rgb::kTeal)) << "not this puzzle's name";
}

// In English the day is written as an English locale writes dates, never as 2024/1/2.
TEST_F(BookViewTest, TheDaysPuzzleIsNamedWithTheLocalesDateInEnglish) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/tessarim/i18n/tessarim_en.qm")));
    QCoreApplication::installTranslator(&english);
    view.CommandAction(ID_DAILY_PUZZLE)->trigger();
    const QDate day(kDay.year, kDay.month, kDay.day);
    // The desktop's own form when it speaks English, American English's otherwise.
    const QString date = QLocale::system().language() == QLocale::English
                             ? QLocale::system().toString(day, QLocale::LongFormat)
                             : QStringLiteral("Tuesday, January 2, 2024");
    EXPECT_TRUE(date.contains(QStringLiteral("2024")) && !date.contains(u'/'))
        << date.toStdString();
    const QImage shown = Shown();
    EXPECT_EQ(shown.copy(kPanel),
              WithPanel(shown, (QStringLiteral("Puzzle of ") + date).toUtf8().constData()));
    QCoreApplication::removeTranslator(&english);
}

TEST_F(BookViewTest, TheDaysPuzzleAtTheChosenLevelAndWithTheKeptGame) {
    // The star commands have consecutive ids: the offset from ID_STARS_ANY is the number of stars,
    // and 0 leaves the level open.
    view.CommandAction(ID_STARS_ANY + 1)->trigger();
    view.CommandAction(ID_DAILY_PUZZLE)->trigger();
    GameState expected;
    ResetGame(expected, 1);
    GenerateDailyPuzzle(expected, clock, kDay, 1);
    EXPECT_EQ(state.board, expected.board);
    EXPECT_EQ(StarCount(state.TrialCount), 1);

    // Kept and resumed, the game still knows its day.
    view.KeepGame();
    // The board is replaced behind the view's back, hence the explicit update(). The name must go
    // although no command ran, because it belongs to the board and not to the last command.
    state.board = BoardFromText(kTwoByTwo);
    view.update();
    EXPECT_TRUE(AllOf(Shown(), kPanel, rgb::kTeal));
    view.CommandAction(ID_RESUME_GAME)->trigger();
    EXPECT_EQ(state.board, expected.board);
    const QImage shown = Shown();
    EXPECT_EQ(shown.copy(kPanel), WithPanel(shown, "2024年1月2日の問題"));
}

TEST_F(BookViewTest, ABookGoesThroughItsDialogAndThePreviewAndIsSavedAsAPdf) {
    view.CommandAction(ID_STARS_ANY + 1)->trigger();
    const QString pdf = QString::fromStdString((dir / "book.pdf").string());
    // The level asked for here, 3, differs from the game's level, 1, so the checks can tell what
    // the dialog was offered from what the player chose.
    BookChoice choice;
    choice.count = 3;
    choice.stars = 3;
    choice.options = {2, true};
    // The answers must be in place before the trigger, since the dialogs are asked while it runs.
    books.choice = choice;
    books.pdfPath = pdf;
    view.CommandAction(ID_PRINT_BOOK)->trigger();
    ASSERT_EQ(books.offered.size(), 1u);
    EXPECT_EQ(books.offered[0].stars, 1) << "the level of the game's new puzzles";
    ASSERT_EQ(books.sources.size(), 1u);
    EXPECT_EQ(books.sources[0].count, 3);
    EXPECT_EQ(books.sources[0].stars, 3);
    EXPECT_FALSE(books.sources[0].firstDate);
    // Two puzzles to a page, then the page of solutions.
    EXPECT_EQ(printing.previewPages, 3);
    EXPECT_TRUE(printing.failures.empty());
    EXPECT_TRUE(books.failures.empty());
    const std::string bytes = ReadFileBytes(dir / "book.pdf");
    EXPECT_TRUE(bytes.starts_with("%PDF-"));
    EXPECT_EQ(PdfPageCount(bytes), 3);

    // The next book starts from the last choice; one without solutions has fewer pages.
    choice.options = {4, false};
    books.choice = choice;
    books.pdfPath.reset();  // the player keeps it in the preview only
    view.CommandAction(ID_PRINT_BOOK)->trigger();
    ASSERT_EQ(books.offered.size(), 2u);
    EXPECT_EQ(books.offered[1].count, 3);
    // Still 2, from the first book: the offer is made before the new choice of 4 is returned.
    EXPECT_EQ(books.offered[1].options.perPage, 2);
    EXPECT_EQ(printing.previewPages, 1);
}

// The size chosen goes to the puzzles and lays out the pages: at 15 x 15 two puzzles to a
// page still print legibly, and their four answers take a page.
TEST_F(BookViewTest, ABookOfTheChosenSize) {
    BookChoice choice;
    choice.count = 3;
    choice.options = {2, true};
    choice.width = choice.height = 15;
    books.choice = choice;
    view.CommandAction(ID_PRINT_BOOK)->trigger();
    ASSERT_EQ(books.offered.size(), 1u);
    EXPECT_EQ(books.offered[0].width, 9) << "the classic board first";
    EXPECT_EQ(books.offered[0].height, 9);
    ASSERT_EQ(books.sources.size(), 1u);
    EXPECT_EQ(books.sources[0].width, 15);
    EXPECT_EQ(books.sources[0].height, 15);
    EXPECT_EQ(printing.previewPages, 3);
    view.CommandAction(ID_PRINT_BOOK)->trigger();
    ASSERT_EQ(books.offered.size(), 2u);
    EXPECT_EQ(books.offered[1].width, 15) << "then the last one chosen";
}

// The scripted choice is left empty, so the command must stop after the first dialog, with no
// puzzles requested and no preview run.
TEST_F(BookViewTest, ACancelledBookMakesNothing) {
    view.CommandAction(ID_PRINT_BOOK)->trigger();
    EXPECT_EQ(books.offered.size(), 1u);
    EXPECT_TRUE(books.sources.empty());
    EXPECT_EQ(printing.previewPages, -1);
}

TEST_F(BookViewTest, AFailedSaveSaysWhy) {
    books.choice = BookChoice{1, 0, {1, false}};
    // The folder does not exist, so the file cannot be written. The reason must name the path, and
    // the attempt must not create the folder.
    books.pdfPath = QString::fromStdString((dir / "missing" / "book.pdf").string());
    view.CommandAction(ID_PRINT_BOOK)->trigger();
    ASSERT_EQ(books.failures.size(), 1u);
    EXPECT_TRUE(books.failures[0].contains(QStringLiteral("missing")))
        << books.failures[0].toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// Runs `press` on the first modal dialog to show up, once it is there.
void WhenModalShows(const std::function<void(QWidget*)>& press) {
    // Call this before the code that opens the dialog: that call blocks, and the timer fires from
    // the dialog's own event loop. The timer lives on the heap because it outlasts this function.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, press] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the press, so that it cannot fire again while the press is handled.
            // deleteLater() is used because the timer's own signal is still being delivered.
            timer->stop();
            timer->deleteLater();
            press(modal);
        }
    });
    timer->start(20);
}

TEST(BookDialogs, TheChoiceIsWhatThePlayerSet) {
    BookChoice initial;
    initial.stars = 3;
    WhenModalShows([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("stars"))->currentText(),
                  QStringLiteral("★★★"));
        dialog->findChild<QSpinBox*>(QStringLiteral("count"))->setValue(25);
        // The first entry leaves the level open and comes back as 0 stars.
        dialog->findChild<QComboBox*>(QStringLiteral("stars"))->setCurrentIndex(0);
        auto* perPage = dialog->findChild<QComboBox*>(QStringLiteral("perPage"));
        // Picked by its text, so the order of the entries does not matter.
        perPage->setCurrentIndex(perPage->findText(QStringLiteral("4")));
        dialog->findChild<QCheckBox*>(QStringLiteral("solutions"))->setChecked(false);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QtBookDialogs dialogs;
    const std::optional<BookChoice> chosen = dialogs.ChooseBook(nullptr, initial);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (BookChoice{25, 0, {4, false}}));

    WhenModalShows([](QWidget* dialog) {
        auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("count"));
        EXPECT_EQ(count->minimum(), 1);
        EXPECT_EQ(count->maximum(), 500);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_FALSE(dialogs.ChooseBook(nullptr, initial));
}

// The size: 9 x 9 first, the named sizes, and その他… with a width and a height of their
// own; OK only for a size the generator makes.
TEST(BookDialogs, TheSizeIsNamedOrGivenAndOnlyAMakeableOneIsTaken) {
    const struct {
        int initialWidth, initialHeight;
        QString pick;  // an entry of the list, or empty for その他…
        int width, height;
        bool otherShown, makeable;
    } cases[] = {
        {9, 9, QStringLiteral("15 × 15"), 15, 15, false, true},
        {15, 15, QStringLiteral("9 × 9"), 9, 9, false, true},
        {9, 9, QString(), 31, 19, true, true},
        {9, 9, QString(), 2, 12, true, false},
        {7, 5, QString(), 7, 5, true, true},  // opened on その他… with its own size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        BookChoice initial;
        initial.width = c.initialWidth;
        initial.height = c.initialHeight;
        bool okEnabled = false;
        WhenModalShows([&](QWidget* dialog) {
            auto* names = dialog->findChild<QComboBox*>(QStringLiteral("size"));
            auto* width = dialog->findChild<QSpinBox*>(QStringLiteral("width"));
            auto* height = dialog->findChild<QSpinBox*>(QStringLiteral("height"));
            ASSERT_TRUE(names && width && height);
            EXPECT_EQ(names->itemText(0), QStringLiteral("9 × 9"));
            EXPECT_EQ(width->minimum(), 2);
            EXPECT_EQ(height->maximum(), 31);
            if (!c.pick.isEmpty()) {
                names->setCurrentIndex(names->findText(c.pick));
            } else {
                names->setCurrentIndex(names->count() - 1);
                width->setValue(c.width);
                height->setValue(c.height);
            }
            EXPECT_EQ(width->isVisibleTo(dialog), c.otherShown);
            QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            okEnabled = ok->isEnabled();
            if (okEnabled) {
                ok->click();
            } else {
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            }
        });
        const std::optional<BookChoice> chosen = QtBookDialogs().ChooseBook(nullptr, initial);
        EXPECT_EQ(okEnabled, c.makeable);
        ASSERT_EQ(chosen.has_value(), c.makeable);
        if (!chosen) continue;
        EXPECT_EQ(chosen->width, c.width);
        EXPECT_EQ(chosen->height, c.height);
    }
}

// The choice's window is wide enough for its whole title beside a title bar's icon and
// three buttons (two lines wide each, as desktops draw them), in both languages; the form
// alone would have it cut short.
TEST(BookDialogs, TheChoiceShowsItsWholeTitle) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/tessarim/i18n/tessarim_en.qm")));
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "en" : "ja");
        if (inEnglish) QCoreApplication::installTranslator(&english);
        QString title;
        int width = 0;
        WhenModalShows([&](QWidget* dialog) {
            title = dialog->windowTitle();
            width = dialog->width();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        EXPECT_FALSE(QtBookDialogs().ChooseBook(nullptr, BookChoice{}));
        EXPECT_EQ(title, inEnglish ? QStringLiteral("Print a Puzzle Book")
                                   : QStringLiteral("問題集を印刷"));
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        const int buttons = 4 * 2 * metrics.height();
        EXPECT_GE(width, metrics.horizontalAdvance(title) + buttons);
        QCoreApplication::removeTranslator(&english);
    }
}

TEST(BookDialogs, TheProgressEndsWithThePuzzlesOrWithCancel) {
    const BookSource small{3, 0, 12, {}};
    // Starts as true, so that the false below shows the call itself wrote it.
    bool failed = true;
    const auto made = MakeBookPuzzlesWithProgress(nullptr, small, 2, &failed);
    ASSERT_TRUE(made);
    EXPECT_FALSE(failed);
    // The last argument is 2 in one call and 1 in the other, and the puzzles must be the same.
    EXPECT_EQ(*made, MakeBookPuzzles(small, 1));

    // Far more than could be made before the press: Cancel ends it with nothing.
    int maximum = 0;
    WhenModalShows([&](QWidget* dialog) {
        auto* progress = qobject_cast<QProgressDialog*>(dialog);
        ASSERT_NE(progress, nullptr);
        // The maximum equals the number of puzzles asked for, 500 here. It would stay 0 if the
        // dialog never came up.
        maximum = progress->maximum();
        progress->findChild<QPushButton*>()->click();
    });
    EXPECT_FALSE(MakeBookPuzzlesWithProgress(nullptr, {500, 5, 1, {}}, 2, &failed));
    // Cancelling gives no puzzles but does not count as a failure.
    EXPECT_FALSE(failed);
    EXPECT_EQ(maximum, 500);
}

// The texts are looked up under the names lupdate files them under.
TEST(BookDialogs, SpeakEnglishWithTheEnglishTexts) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/tessarim/i18n/tessarim_en.qm")));
    QCoreApplication::installTranslator(&english);
    BookPuzzle puzzle;
    puzzle.number = 3;
    puzzle.seed = 41;
    EXPECT_EQ(BookAnswerLabel(puzzle), QStringLiteral("No. 3   seed 41"));
    // With a date set, the label shows the date in place of the seed.
    puzzle.date = CalendarDate{2027, 1, 5};
    EXPECT_EQ(BookAnswerLabel(puzzle), QStringLiteral("No. 3   2027/1/5"));
    EXPECT_EQ(QtBookDialogs::tr("おまかせ"), QStringLiteral("Any"));
    EXPECT_EQ(CTessarimView::tr("PDFに保存…"), QStringLiteral("Save as PDF…"));
    // The translator is installed for the whole application. Once it is removed, the same puzzle
    // reads in Japanese again, and later tests are not left in English.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(BookAnswerLabel(puzzle), QStringLiteral("第3問　2027年1月5日"));
}

}  // namespace
}  // namespace tessarim
