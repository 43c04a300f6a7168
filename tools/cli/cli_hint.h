// tessarim-cli hint: the hint the game gives for a saved game.
#pragma once

#include <string_view>
#include <vector>

#include "cli_common.h"

namespace tessarim::cli {

// The command's arguments after the word "hint"; returns the exit status.
int RunHint(std::vector<std::string_view> args);

}  // namespace tessarim::cli
