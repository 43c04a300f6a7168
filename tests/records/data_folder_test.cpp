// The data folder found by the rule Qt follows for the game; the cases are what Qt 6.4 gives
// for these variables (tests/view holds the rule to Qt itself, live).
#include "records/data_folder.h"

#include <gtest/gtest.h>

namespace tessarim {
namespace {

// A set, non-empty xdg is taken unchanged, even when relative, while null and empty both fall back
// to the home folder. Only home is cleaned, so "/home/u/" loses its slash and "/a/../b" becomes
// "/b". A null or empty home counts as the root, and "/" joined with "/.local/share" gives the
// leading double slash.
TEST(DataFolder, FollowsXdgDataHomeElseTheHomeFolder) {
    const struct {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/x/y", "/home/u", "/x/y/tessarim/tessarim"},
        {"/x/y/", "/home/u", "/x/y//tessarim/tessarim"},  // as it stands
        {"rel/dir", "/home/u", "rel/dir/tessarim/tessarim"},
        {"", "/home/u", "/home/u/.local/share/tessarim/tessarim"},
        {nullptr, "/home/u/", "/home/u/.local/share/tessarim/tessarim"},
        {nullptr, "/a/../b", "/b/.local/share/tessarim/tessarim"},
        {nullptr, "/a/./b//c", "/a/b/c/.local/share/tessarim/tessarim"},
        {nullptr, "rel", "rel/.local/share/tessarim/tessarim"},
        {nullptr, "", "//.local/share/tessarim/tessarim"},
        {nullptr, nullptr, "//.local/share/tessarim/tessarim"},
    };
    for (const auto& c : cases) {
        // The message tells an unset variable from an empty one, which are separate cases here.
        EXPECT_EQ(DataFolderFor(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

// At the root a ".." stays: in "/a/b/../../.." the first two take away b and a, and the third is
// left as "/..". A relative path that cancels out becomes ".", not an empty string.
TEST(DataFolder, CleansPathsAsQtDoes) {
    const struct {
        const char* path;
        const char* clean;
    } cases[] = {
        {"/", "/"},
        {"//", "/"},
        {"/..", "/.."},
        {"/../a", "/../a"},
        {"a/..", "."},
        {"a/../..", ".."},
        {"../a", "../a"},
        {"./a", "a"},
        {"a/./b/", "a/b"},
        {"/a/b/../../..", "/.."},
        {"a//b", "a/b"},
        {"///a", "/a"},
        {".", "."},
        {"./", "."},
        {"a/b/..", "a"},
        {"../../x/..", "../.."},
        {"a/.../b", "a/.../b"},
        {"/a/..b", "/a/..b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanPath(c.path), c.clean) << c.path;
    }
}

}  // namespace
}  // namespace tessarim
