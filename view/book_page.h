// The pages of a puzzle book: the puzzles one, two or four to a page, each under a label
// with its number, its seed or day and its stars, then their answers, smaller, twelve to a
// page in the same order; every page numbered. A board larger than the classic one takes
// fewer to a page where that many would print too small to read. The boards are the printed page's
// own drawing (PrintBoard), so a book looks as the game's printout does.
#pragma once

#include <QCoreApplication>
#include <QPageSize>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <filesystem>
#include <vector>

#include "generator/book_puzzles.h"

class QPainter;
class QPagedPaintDevice;

namespace tessarim {

struct BookOptions {
    int perPage = 2;  // puzzles to a page: 1, 2 or 4
    bool solutions = true;
    friend bool operator==(const BookOptions&, const BookOptions&) = default;
};

inline constexpr int kBookAnswersPerPage = 12;

// Whether `perPage` is one of the layouts a book has.
bool IsBookPerPage(int perPage);

// "第1問　シード 5　★☆☆☆☆", or with the day of a daily puzzle "第1問　2026年12月19日　★☆☆☆☆".
QString BookPuzzleLabel(const BookPuzzle& puzzle);
// The same without the stars, over an answer.
QString BookAnswerLabel(const BookPuzzle& puzzle);

class BookLayout {
    Q_DECLARE_TR_FUNCTIONS(tessarim::BookLayout)

  public:
    // `page` is the size of the area the pages are drawn in, in millimetres (the printable
    // area of a printer, the whole sheet of a PDF); the book keeps its own margins inside.
    BookLayout(std::vector<BookPuzzle> puzzles, BookOptions options, QSizeF page);

    int PageCount() const;
    int PuzzlePageCount() const;
    // The puzzles and the answers on a full page: the chosen count and twelve for a board no
    // larger than the classic one; for a larger board the most of the layouts up to those
    // whose cells stay legible (kSmallestLegibleCellMillimetres), one when none does.
    int PuzzlesPerPage() const;
    int AnswersPerPage() const;
    const std::vector<BookPuzzle>& Puzzles() const { return puzzles_; }

    // Draws page `index` (0-based) on a painter whose origin is the area's top-left corner,
    // in device pixels.
    void PaintPage(QPainter& painter, int index) const;

    // Every page, a new page before each but the first; false when the device refuses a
    // page.
    bool PaintAll(QPainter& painter, QPagedPaintDevice& device) const;

  private:
    struct Slot {
        QRectF area;  // millimetres
        const BookPuzzle* puzzle;
        bool answer;
    };
    std::vector<Slot> SlotsOf(int index) const;
    void PaintSlot(QPainter& painter, const Slot& slot) const;

    std::vector<BookPuzzle> puzzles_;
    BookOptions options_;
    QSizeF page_;
    QSize puzzleGrid_;  // columns and rows of the slots
    QSize answerGrid_;
};

// The book as a PDF on sheets of `paper`, in memory. Its bytes depend on the puzzles and the
// options alone: the creation date is fixed (a daily book's first day, else 1970-01-01).
QByteArray BookPdf(const std::vector<BookPuzzle>& puzzles, const BookOptions& options,
                   const QPageSize& paper);

// The same written to `path` by the replacing write; on failure false, and why in `error`.
bool WriteBookPdf(const std::vector<BookPuzzle>& puzzles, const BookOptions& options,
                  const QPageSize& paper, const std::filesystem::path& path, QString* error);

}  // namespace tessarim
