// tessarim-cli book: a puzzle book as a PDF. The tool makes the puzzles itself; the pages
// are drawn by the game's printed page, in the program tessarim-book that the game's
// package installs, so that the tool needs no Qt.
#pragma once

#include <string_view>
#include <vector>

namespace tessarim::cli {

// The command's arguments after the word "book"; returns the exit status. Throws
// UsageError for bad arguments, before anything is made.
int RunBook(const std::vector<std::string_view>& args);

}  // namespace tessarim::cli
