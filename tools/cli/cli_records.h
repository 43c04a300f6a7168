// tessarim-cli records: the player's record per star level, or the whole journal as CSV,
// read from the data folder the game writes.
#pragma once

#include <string_view>
#include <vector>

namespace tessarim::cli {

// The command's arguments after the word "records"; returns the exit status.
int RunRecords(const std::vector<std::string_view>& args);

}  // namespace tessarim::cli
