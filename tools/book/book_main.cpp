// tessarim-book: draws a puzzle book into a PDF with the game's printed page. The puzzles
// come on standard input in the text form of generator/book_puzzles.h; `tessarim-cli book`
// makes them and runs this program, which the game's package installs beside the game's
// own files, so that the command-line tool itself needs no Qt.
//
//   tessarim-book [--per-page 1|2|4] [--page a4|letter] [--no-solutions] -o BOOK.pdf
//
// Exit status: 0 written, 4 the puzzles cannot be read, 5 the PDF was not written, 64 bad
// arguments.
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QHashFunctions>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/book_puzzles.h"
#include "model/file_io.h"
#include "view/book_page.h"
#include "view/font_language.h"

namespace tessarim {
namespace {

constexpr int kExitUnreadable = 4;
constexpr int kExitNotWritten = 5;
constexpr int kExitUsage = 64;
// 500 puzzles of two boards each take about a quarter of this.
constexpr std::size_t kInputLimit = 4 * 1024 * 1024;

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "tessarim-book: %s\n", message.c_str());
    return status;
}

// Qt's notes about the session (no runtime folder, no display) mean nothing to whoever asked
// for a book; what goes wrong is reported by this program itself.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tessarim-book: %s\n", qPrintable(message));
    }
}

struct Options {
    BookOptions book;
    QPageSize paper{QPageSize::A4};
    std::optional<std::filesystem::path> out;
};

// Nothing when the arguments are good; otherwise why not.
std::optional<std::string> ParseOptions(const std::vector<std::string_view>& args,
                                        Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--no-solutions") {
            options.book.solutions = false;
            continue;
        }
        if (arg != "--per-page" && arg != "--page" && arg != "-o") {
            return "unknown argument '" + std::string(arg) + "'";
        }
        if (i + 1 >= args.size()) return std::string(arg) + " needs a value";
        const std::string_view value = args[++i];
        if (arg == "-o") {
            options.out = std::filesystem::path(std::string(value));
        } else if (arg == "--page") {
            if (value != "a4" && value != "letter") return "--page takes a4 or letter";
            options.paper = QPageSize(value == "a4" ? QPageSize::A4 : QPageSize::Letter);
        } else {
            const int perPage = value.size() == 1 ? value[0] - '0' : 0;
            if (!IsBookPerPage(perPage)) return "--per-page takes 1, 2 or 4";
            options.book.perPage = perPage;
        }
    }
    if (!options.out) return "-o BOOK.pdf is needed";
    return std::nullopt;
}

int Run(int argc, char** argv) {
    Options options;
    if (const auto bad = ParseOptions({argv + 1, argv + argc}, options)) {
        return Fail(kExitUsage, *bad);
    }
    ReadBytes input;
    if (const Result read =
            ReadDescriptorBounded(STDIN_FILENO, "standard input", kInputLimit, input);
        !read) {
        return Fail(kExitUnreadable, read.message);
    }
    if (input.more) return Fail(kExitUnreadable, "standard input holds more than a book");
    std::vector<BookPuzzle> puzzles;
    if (const Result parsed = ParseBookPuzzles(input.bytes, puzzles); !parsed) {
        return Fail(kExitUnreadable, parsed.message);
    }

    // Never a window: the offscreen platform draws fonts and PDFs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RankFacesAsUnderC();  // the same faces, so the same bytes, in every locale
    qInstallMessageHandler(KeepQtQuiet);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QString error;
    if (!WriteBookPdf(puzzles, options.book, options.paper, *options.out, &error)) {
        return Fail(kExitNotWritten, QFile::encodeName(error).toStdString());
    }
    return 0;
}

}  // namespace
}  // namespace tessarim

int main(int argc, char** argv) {
    // The same puzzles make the same bytes: Qt writes the PDF's fonts in the order of a hash,
    // and the time stamp, overwritten with a fixed one, in the local zone's form.
    QHashSeed::setDeterministicGlobalSeed();
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    return tessarim::Run(argc, argv);
}
