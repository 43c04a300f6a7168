// Any bytes as what the command-line tool reads, from a file, a pipe and standard input:
// each read gives exactly what a read of the bytes in memory gives, and a refusal is one line
// of plain text.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/board_text.h"
#include "model/puzzle_file.h"
#include "tools/cli/cli_input.h"

using namespace tessarim;

namespace {

// A pipe holds this much without a reader.
constexpr std::size_t kPipeBytes = 60000;

enum class Kind { File, Pipe, StandardInput };

// The bytes behind a name the tool can open, for one read.
class Source {
  public:
    Source(std::string_view bytes, Kind kind) : kind_(kind) {
        if (kind == Kind::File) {
            fd_ = ::memfd_create("read_fuzz", MFD_CLOEXEC);
            if (fd_ < 0 || !WriteAll(fd_, bytes)) std::abort();
        } else {
            int ends[2];
            if (::pipe(ends) != 0 || !WriteAll(ends[1], bytes)) std::abort();
            ::close(ends[1]);
            fd_ = ends[0];
        }
        if (kind == Kind::StandardInput) {
            savedStdin_ = ::dup(STDIN_FILENO);
            if (savedStdin_ < 0 || ::dup2(fd_, STDIN_FILENO) < 0) std::abort();
            name_ = "-";
        } else {
            name_ = "/proc/self/fd/" + std::to_string(fd_);
        }
    }
    ~Source() {
        if (kind_ == Kind::StandardInput) {
            ::dup2(savedStdin_, STDIN_FILENO);
            ::close(savedStdin_);
        }
        ::close(fd_);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    const std::string& name() const { return name_; }

  private:
    static bool WriteAll(int fd, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    Kind kind_;
    int fd_ = -1;
    int savedStdin_ = -1;
    std::string name_;
};

void CheckMessage(const Result& result) {
    if (result.ok) return;
    if (result.message.empty() || result.message.size() > 300) std::abort();
    for (const char c : result.message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) std::abort();
    }
}

void CheckPuzzle(std::string_view bytes, Kind kind) {
    GameState expected, loaded;
    ResetGame(expected, 1);
    ResetGame(loaded, 1);
    const Result direct = DecodePuzzleFile(bytes.substr(0, kMostPuzzleFileReadSize), expected);
    auto storedReady = static_cast<Readiness>(-1);
    const Source source(bytes, kind);
    const Result read = cli::LoadPuzzleSource(source.name(), loaded, storedReady);
    CheckMessage(read);
    if (read.ok != direct.ok || !(loaded.board == expected.board) ||
        loaded.StatusCode != expected.StatusCode) {
        std::abort();
    }
    // The ready byte: the fourth of the fields, after a sized file's first line.
    const std::size_t fields = bytes.starts_with(kSizedFileTag) ? bytes.find('\n') + 1 : 0;
    if (read.ok && static_cast<int>(storedReady) != static_cast<unsigned char>(bytes[fields + 3])) {
        std::abort();
    }
    // An empty pipe is refused as such, a board's text as one (naming the command that reads
    // it), anything else as the bytes themselves are.
    Board text{};
    const bool isText = bytes.size() <= kMostPuzzleFileReadSize &&
                        ParseBoard(bytes, text, SumRange::Palette, BoardSizes::Any).ok;
    const std::string why = bytes.empty() && kind == Kind::Pipe ? "nothing to read"
                            : isText                            ? "'tessarim-cli import "
                                                                : direct.message;
    if (!read.ok && read.message.find(why) == std::string::npos) std::abort();
}

void CheckText(std::string_view bytes, Kind kind) {
    Board expected{}, parsed{};
    const Source source(bytes, kind);
    const Result read = cli::LoadBoardSource(source.name(), parsed);
    CheckMessage(read);
    if (bytes.size() > cli::kTextLimit) {
        if (read.ok || read.message.find("longer than") == std::string::npos) std::abort();
        return;
    }
    const Result direct = ParseBoard(bytes, expected, SumRange::Palette, BoardSizes::Any);
    if (read.ok != direct.ok || !(parsed == expected)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const Kind kind : {Kind::File, Kind::Pipe, Kind::StandardInput}) {
        if (kind != Kind::File && bytes.size() > kPipeBytes) continue;
        CheckPuzzle(bytes, kind);
        CheckText(bytes, kind);
    }
    // A bounded read of any limit gives the first bytes and says whether there were more.
    const std::size_t limit = size == 0 ? 0 : data[0] * 8u;
    const Source source(bytes, Kind::File);
    ReadBytes read;
    if (!ReadFileBounded(source.name(), limit, read)) std::abort();
    if (read.bytes != bytes.substr(0, limit) || read.more != (bytes.size() > limit)) std::abort();
    return 0;
}
