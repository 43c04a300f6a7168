#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace tessarim::test {

Board BoardFromText(std::string_view text) {
    Board board{};
    // Fixtures build boards the palette cannot, such as a clue that registers no run.
    const Result result = ParseBoard(text, board, SumRange::AnyClueByte);
    EXPECT_TRUE(result.ok) << result.message << "\n" << text;
    return board;
}

GameState StateWithBoard(std::string_view text, std::uint32_t seed) {
    GameState state;
    ResetGame(state, seed);
    state.board = BoardFromText(text);
    return state;
}

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tessarim-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    // A test may have made a folder read-only; give it back its write bit first.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, error)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tessarim::test
