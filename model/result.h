// The outcome of reading, writing or parsing: success, or why not in one line of English
// (for logs, the command line and the save-failure dialog).
#pragma once

#include <string>

namespace tessarim {

struct Result {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

inline Result Failure(std::string message) {
    return {false, std::move(message)};
}

}  // namespace tessarim
