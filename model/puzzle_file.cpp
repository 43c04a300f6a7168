#include "model/puzzle_file.h"

#include <array>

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

Result CheckImage(const FileImage& image) {
    if (!InRange(image.phase, 0, 3)) return Failure("game phase out of range");
    if (!InRange(image.setupMode, 0, 1)) return Failure("set-up mode out of range");
    if (!InRange(image.soundMuted, 0, 1)) return Failure("sound setting out of range");
    if (!InRange(image.puzzleReady, 0, 2)) return Failure("puzzle state out of range");
    if (!InRange(image.selectedValue, 1, 45)) return Failure("selected value out of range");
    // Outside the set-up the selected value is a digit: play writes it into cells as d + 20.
    if (image.phase != 0 && image.selectedValue > 9) return Failure("selected digit out of range");
    if (!InRange(image.status, 0, kStatusCodeCount - 1)) return Failure("status out of range");
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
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

FileImage DecodeFields(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    FileImage image;
    image.phase = at(0);
    image.setupMode = at(1);
    image.soundMuted = at(2);
    image.puzzleReady = at(3);
    image.selectedValue = Unoffset(at(4));
    for (std::size_t i = 0; i < kClassicBoardBytes; ++i) {
        Cell& cell = image.board.cells()[i / kCellBytes];
        cell.bytes[i % kCellBytes] = Unoffset(at(kBoardOffset + i));
    }
    for (std::size_t i = 0; i < image.mask.size(); ++i) {
        image.mask[i] = static_cast<char>(Unoffset(at(kMaskOffset + i)));
    }
    image.status = at(kStatusOffset);
    return image;
}

}  // namespace

std::int16_t CountEmptyCells(const Board& board) {
    int empty = kClassicVisibleSide * kClassicVisibleSide;
    for (int x = 0; x < kClassicVisibleSide; ++x) {
        for (int y = 0; y < kClassicVisibleSide; ++y) {
            if (board.at(x, y).value() > 0) --empty;
        }
    }
    return static_cast<std::int16_t>(empty);
}

std::string EncodePuzzleFile(const GameState& state) {
    std::string out;
    out.reserve(kPuzzleFileSize);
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
    Result result;
    if (image.size() < kPuzzleFileReadSize) {
        result = Failure("the file ends after " + std::to_string(image.size()) + " of " +
                         std::to_string(kPuzzleFileReadSize) + " bytes");
    } else {
        const FileImage fields = DecodeFields(image);
        result = CheckImage(fields);
        if (result) {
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
    }
    state.StatusCode = Status::Unreadable;
    return result;
}

Result ReadPuzzleFile(GameState& state, const std::filesystem::path& path) {
    // Nothing after the status byte is read, so a huge file costs no more than a small one.
    ReadBytes read;
    if (Result result = ReadFileBounded(path, kPuzzleFileReadSize, read); !result) {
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
