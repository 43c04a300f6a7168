#include "records/data_folder.h"

#include <cstdlib>
#include <vector>

namespace tessarim {

std::string CleanPath(std::string_view path) {
    const bool absolute = path.starts_with('/');
    std::vector<std::string_view> kept;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        if (segment == ".." && !kept.empty() && kept.back() != "..") {
            kept.pop_back();
        } else {
            kept.push_back(segment);
        }
    }
    std::string cleaned = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) cleaned += '/';
        cleaned += kept[i];
    }
    return cleaned.empty() ? "." : cleaned;
}

std::string DataFolderFor(const char* xdgDataHome, const char* home) {
    std::string folder;
    if (xdgDataHome != nullptr && *xdgDataHome != '\0') {
        folder = xdgDataHome;
    } else {
        const bool homeSet = home != nullptr && *home != '\0';
        folder = CleanPath(homeSet ? home : "/") + "/.local/share";
    }
    return folder + "/tessarim/tessarim";
}

std::filesystem::path DataFolder() {
    return DataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace tessarim
