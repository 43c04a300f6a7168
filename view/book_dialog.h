// What 問題集を印刷… asks of the player: how many puzzles, of which stars and of which size,
// how many to a page and whether with the solutions; the progress while the puzzles are made, with
// Cancel; where to save the book as a PDF. Behind an interface, so that tests print books without
// anyone pressing a button.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "generator/book_puzzles.h"
#include "view/book_page.h"

class QWidget;

namespace tessarim {

struct BookChoice {
    int count = 10;  // 1..kMostBookPuzzles
    int stars = 0;   // 0 おまかせ, 1..5
    BookOptions options;
    int width = kClassicField;  // the puzzles' field, white cells
    int height = kClassicField;
    friend bool operator==(const BookChoice&, const BookChoice&) = default;
};

// The sizes the book's dialog offers by name, the classic first; any other is その他….
inline constexpr std::pair<int, int> kBookSizes[] = {{9, 9},   {6, 6},   {8, 8},   {11, 11},
                                                     {13, 13}, {15, 15}, {19, 11}, {20, 20}};

class BookDialogs {
  public:
    virtual ~BookDialogs() = default;
    // The book's dialog, opened with `initial`; nothing when the player cancelled.
    virtual std::optional<BookChoice> ChooseBook(QWidget* owner, const BookChoice& initial) = 0;
    // Makes the book's puzzles while a progress dialog shows; nothing when the player
    // cancelled. Every puzzle returned is made.
    virtual std::optional<std::vector<BookPuzzle>> MakePuzzles(QWidget* owner,
                                                               const BookSource& source) = 0;
    // Where to save the book as a PDF; nothing when the player cancelled.
    virtual std::optional<QString> ChoosePdfPath(QWidget* owner) = 0;
    virtual void ShowBookFailure(QWidget* owner, const QString& reason) = 0;
};

// The puzzles of `source` made on worker threads, `jobs` at once, while a modal progress
// dialog owned by `owner` counts them; Cancel stops the work after the generations under way
// and gives nothing. A puzzle the generator gave up on gives nothing too, with `failed` set.
std::optional<std::vector<BookPuzzle>> MakeBookPuzzlesWithProgress(QWidget* owner,
                                                                   const BookSource& source,
                                                                   int jobs, bool* failed);

class QtBookDialogs final : public BookDialogs {
    Q_DECLARE_TR_FUNCTIONS(tessarim::QtBookDialogs)

  public:
    std::optional<BookChoice> ChooseBook(QWidget* owner, const BookChoice& initial) override;
    std::optional<std::vector<BookPuzzle>> MakePuzzles(QWidget* owner,
                                                       const BookSource& source) override;
    std::optional<QString> ChoosePdfPath(QWidget* owner) override;
    void ShowBookFailure(QWidget* owner, const QString& reason) override;
};

}  // namespace tessarim
