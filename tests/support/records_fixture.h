// A records journal for the tests of its readers (the dialog, the command-line tool): three
// levels' games, one of them helped and faster than the rest, an unrated one, a damaged line
// and a last line torn by a crash.
#pragma once

namespace tessarim::test {

inline constexpr char kFixtureJournal[] =
    "finished,stars,seconds,helped\n"
    "2024-05-01T14:03:22+09:00,3,754,0\n"
    "2024-05-01T14:30:00+09:00,3,40,1\n"
    "2024-05-01T15:00:00+09:00,3,600,0\n"
    "2024-05-02T09:00:00+09:00,1,65,0\n"
    "this line is damaged\n"
    "2024-05-02T09:10:00+09:00,,3725,0\n"
    "2024-05-02T09:20:00+09:00,3,615,0\n"
    "2024-05-02T09:30:00+09:00,3,";

}  // namespace tessarim::test
