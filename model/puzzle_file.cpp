#include "model/puzzle_file.h"

#include <array>

#include "model/field_walk.h"

namespace tessarim {

namespace {

constexpr int kCharacterOffset = 48;  // the code of '0': most stored bytes come out printable

char Offset(std::int8_t value) {
    return static_cast<char>(static_cast<unsigned char>(value + kCharacterOffset));
}

std::int8_t Unoffset(unsigned char stored) {
    return static_cast<std::int8_t>(static_cast<unsigned char>(stored - kCharacterOffset));
}

// Everything a file carries, decoded but not yet applied.
struct FileImage {
    int phase = 0;
    int setupMode = 0;
    int soundMuted = 0;
    int puzzleReady = 0;
    int selectedValue = 0;
    Board board{};
    std::array<char, 10> mask{};
    int status = 0;
};

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// A sized file's first line: the field's width and height, and where the fields begin.
struct SizedHeader {
    int width = 0;
    int height = 0;
    std::size_t length = 0;  // the line, its line feed included
};

// Reads a decimal number of 1 or 2 digits without a leading zero at `at`.
bool ReadSmallNumber(std::string_view bytes, std::size_t& at, int& value) {
    const std::size_t start = at;
    while (at < bytes.size() && at - start < 3 && bytes[at] >= '0' && bytes[at] <= '9')
        ++at;
    const std::size_t digits = at - start;
    if (digits == 0 || digits > 2 || (digits == 2 && bytes[start] == '0')) return false;
    value = 0;
    for (std::size_t i = start; i < at; ++i)
        value = value * 10 + (bytes[i] - '0');
    return true;
}

Result ReadSizedHeader(std::string_view bytes, SizedHeader& header) {
    std::size_t at = kSizedFileTag.size();
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos || newline > 32)
        return Failure("the first line of a sized puzzle file is not whole");
    int version = 0;
    if (!ReadSmallNumber(bytes, at, version) || at >= bytes.size() || bytes[at] != ' ')
        return Failure("the sized puzzle file names no version");
    if (version != kSizedFileVersion)
        return Failure("the sized puzzle file is of version " + std::to_string(version) +
                       ", which this game does not read (it reads version " +
                       std::to_string(kSizedFileVersion) + ")");
    ++at;
    if (!ReadSmallNumber(bytes, at, header.width) || at >= bytes.size() || bytes[at] != ' ' ||
        (++at, !ReadSmallNumber(bytes, at, header.height)) || at != newline) {
        return Failure("the sized puzzle file's first line names no width and height");
    }
    if (header.width < kMinField || header.width > kMaxField || header.height < kMinField ||
        header.height > kMaxField) {
        return Failure("a board of " + std::to_string(header.width) + " x " +
                       std::to_string(header.height) + " cells is outside " +
                       std::to_string(kMinField) + " to " + std::to_string(kMaxField) +
                       " each way");
    }
    header.length = newline + 1;
    return {};
}

bool IsSized(std::string_view bytes) {
    return bytes.starts_with(kSizedFileTag);
}

// The bytes of a board of that size up to the status byte, after the header line.
std::size_t BodyReadSize(int width, int height) {
    return 5 + static_cast<std::size_t>((width + 2) * (height + 2)) * kCellBytes + 10 + 1;
}

Result CheckImage(const FileImage& image) {
    if (!InRange(image.phase, 0, 3)) return Failure("game phase out of range");
    if (!InRange(image.setupMode, 0, 1)) return Failure("set-up mode out of range");
    if (!InRange(image.soundMuted, 0, 1)) return Failure("sound setting out of range");
    if (!InRange(image.puzzleReady, 0, 2)) return Failure("puzzle state out of range");
    if (!InRange(image.selectedValue, 1, 45)) return Failure("selected value out of range");
    // Outside the set-up the selected value is a digit: play writes it into cells as d + 20.
    if (image.phase != 0 && image.selectedValue > 9) return Failure("selected digit out of range");
    if (!InRange(image.status, 0, kStatusCodeCount - 1)) return Failure("status out of range");
    for (int x = 0; x < image.board.columns(); ++x) {
        for (int y = 0; y < image.board.rows(); ++y) {
            const std::int8_t value = image.board.at(x, y).value();
            if (value != 0 && value != kBlack && !HoldsPlacedDigit(value)) {
                return Failure("cell (" + std::to_string(x) + ", " + std::to_string(y) +
                               ") has an unknown value");
            }
            if (image.board.IsFrame(x, y) && value != kBlack) {
                return Failure("cell (" + std::to_string(x) + ", " + std::to_string(y) +
                               ") of the frame is not black");
            }
        }
    }
    return {};
}

// The fields after any header line, the board already of its size.
void DecodeFields(std::string_view bytes, FileImage& image) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t boardBytes = image.board.cells().size_bytes();
    const std::size_t maskOffset = kBoardOffset + boardBytes;
    image.phase = at(0);
    image.setupMode = at(1);
    image.soundMuted = at(2);
    image.puzzleReady = at(3);
    image.selectedValue = Unoffset(at(4));
    for (std::size_t i = 0; i < boardBytes; ++i) {
        Cell& cell = image.board.cells()[i / kCellBytes];
        cell.bytes[i % kCellBytes] = Unoffset(at(kBoardOffset + i));
    }
    for (std::size_t i = 0; i < image.mask.size(); ++i) {
        image.mask[i] = static_cast<char>(Unoffset(at(maskOffset + i)));
    }
    image.status = at(maskOffset + image.mask.size());
}

// Decodes either form into `image`, checked whole.
Result DecodeImage(std::string_view bytes, FileImage& image) {
    std::size_t need = kPuzzleFileReadSize;
    std::size_t start = 0;
    if (IsSized(bytes)) {
        SizedHeader header;
        if (Result result = ReadSizedHeader(bytes, header); !result) return result;
        image.board.Reshape(header.width, header.height);
        start = header.length;
        need = header.length + BodyReadSize(header.width, header.height);
    }
    if (bytes.size() < need) {
        return Failure("the file ends after " + std::to_string(bytes.size()) + " of " +
                       std::to_string(need) + " bytes");
    }
    DecodeFields(bytes.substr(start), image);
    return CheckImage(image);
}

}  // namespace

std::int16_t CountEmptyCells(const Board& board) {
    int empty = VisibleCellCount(board);
    ForEachVisibleCell(board, [&](int, int, const Cell& cell) {
        if (cell.value() > 0) --empty;
    });
    return static_cast<std::int16_t>(empty);
}

std::size_t PuzzleFileReadLimit(std::string_view bytes, std::size_t limit) {
    if (bytes.empty()) return limit;
    if (!IsSized(bytes) && !kSizedFileTag.starts_with(bytes)) return kPuzzleFileReadSize;
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos) return bytes.size() < 32 ? limit : bytes.size();
    SizedHeader header;
    if (!ReadSizedHeader(bytes, header)) return bytes.size();  // the decode says what is wrong
    return header.length + BodyReadSize(header.width, header.height);
}

std::size_t PuzzleFileLength(std::string_view bytes) {
    if (!IsSized(bytes))
        return bytes.empty() || static_cast<unsigned char>(bytes[0]) > 3 ? 0 : kPuzzleFileSize;
    SizedHeader header;
    if (!ReadSizedHeader(bytes, header)) return 0;
    return header.length + BodyReadSize(header.width, header.height) + 2;
}

std::string EncodePuzzleFile(const GameState& state) {
    const Board& board = state.board;
    std::string out;
    if (!board.IsClassic()) {
        out = std::string(kSizedFileTag) + std::to_string(kSizedFileVersion) + ' ' +
              std::to_string(board.width()) + ' ' + std::to_string(board.height()) + '\n';
    }
    out.reserve(out.size() + BodyReadSize(board.width(), board.height()) + 2);
    out.push_back(static_cast<char>(static_cast<std::int32_t>(state.GamePhase)));
    out.push_back(static_cast<char>(static_cast<std::int16_t>(state.SetupMode)));
    out.push_back(static_cast<char>(state.SoundMuted));
    out.push_back(static_cast<char>(static_cast<std::int32_t>(state.PuzzleReady)));
    out.push_back(Offset(static_cast<std::int8_t>(state.SelectedValue)));
    for (const Cell& cell : state.board.cells()) {
        for (std::int8_t byte : cell.bytes)
            out.push_back(Offset(byte));
    }
    for (char c : state.CombinationMask)
        out.push_back(Offset(static_cast<std::int8_t>(c)));
    out.push_back(static_cast<char>(static_cast<std::int32_t>(state.StatusCode)));
    out.append("\n\n");
    return out;
}

Result DecodePuzzleFile(std::string_view image, GameState& state) {
    Readiness stored{};
    return DecodePuzzleFile(image, state, stored);
}

Result DecodePuzzleFile(std::string_view image, GameState& state, Readiness& storedReady) {
    FileImage fields;
    Result result = DecodeImage(image, fields);
    if (!result) {
        state.StatusCode = Status::Unreadable;
        return result;
    }
    state.GamePhase = static_cast<Phase>(fields.phase);
    state.SetupMode = static_cast<Setup>(fields.setupMode);
    state.SoundMuted = static_cast<std::int16_t>(fields.soundMuted);
    state.SelectedValue = fields.selectedValue;
    state.board = fields.board;
    state.CombinationMask = fields.mask;
    state.StatusCode = static_cast<Status>(fields.status);
    storedReady = static_cast<Readiness>(fields.puzzleReady);
    state.PuzzleReady = Readiness::Ready;
    state.EmptyCount = CountEmptyCells(state.board);
    return result;
}

Result ReadPuzzleFile(GameState& state, const std::filesystem::path& path) {
    // Nothing after the status byte is read, so a huge file costs no more than a small one.
    ReadBytes read;
    if (Result result = ReadFileBounded(path, kMostPuzzleFileReadSize, read, PuzzleFileReadLimit);
        !result) {
        state.StatusCode = Status::Unreadable;
        return result;
    }
    return DecodePuzzleFile(read.bytes, state);
}

Result WritePuzzleFile(const GameState& state, const std::filesystem::path& path) {
    return WritePuzzleFile(state, path, nullptr);
}

Result WritePuzzleFile(const GameState& state, const std::filesystem::path& path,
                       bool (*proceedToRename)()) {
    return WriteFileReplacing(path, EncodePuzzleFile(state), proceedToRename);
}

}  // namespace tessarim
