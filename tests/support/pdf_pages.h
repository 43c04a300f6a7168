// The number of pages of a PDF the program wrote: its page objects (/Type /Page), not the
// page tree (/Type /Pages). Enough for the uncompressed object headers Qt writes.
#pragma once

#include <cctype>
#include <string_view>

namespace tessarim::test {

inline int PdfPageCount(std::string_view pdf) {
    constexpr std::string_view kType = "/Type";
    constexpr std::string_view kPage = "/Page";
    int pages = 0;
    for (std::size_t at = pdf.find(kType); at != std::string_view::npos;
         at = pdf.find(kType, at + 1)) {
        std::size_t name = at + kType.size();
        while (name < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[name])))
            ++name;
        if (pdf.substr(name, kPage.size()) != kPage) continue;
        const std::size_t after = name + kPage.size();
        if (after < pdf.size() && std::isalpha(static_cast<unsigned char>(pdf[after]))) continue;
        ++pages;
    }
    return pages;
}

}  // namespace tessarim::test
