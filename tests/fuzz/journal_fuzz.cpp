// Any bytes as a records journal. Every line is either a record or noted as damaged, a
// record's size is a board's, and what is read writes back as a journal that reads the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/journal.h"

using namespace tessarim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Journal journal = ParseJournal(text);
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                              (text.empty() || text.back() == '\n' ? 0 : 1);
    if (journal.games.size() + journal.damagedLines.size() > lines) std::abort();
    if (!std::is_sorted(journal.damagedLines.begin(), journal.damagedLines.end())) std::abort();
    for (const GameRecord& game : journal.games) {
        if (game.stars < 0 || game.stars > 5 || game.seconds < 0 ||
            game.seconds > kMostRecordSeconds) {
            std::abort();
        }
        if (game.width < kMinField || game.width > kMaxField || game.height < kMinField ||
            game.height > kMaxField) {
            std::abort();
        }
        // The classic board's line is the one without a size, as versions before sizes read.
        const std::string line = FormatRecordLine(game);
        if (game.classic() != (std::count(line.begin(), line.end(), ',') == 3)) std::abort();
    }
    const Journal again = ParseJournal(JournalCsv(journal));
    if (again.games != journal.games || !again.damagedLines.empty()) std::abort();
    return 0;
}
