// Every reason the hints give over a walk of 200 generated puzzles, in both languages, fits
// the panel at 9 pixels or more, with the faces the game draws with.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <set>
#include <string>

#include "generator/generator.h"
#include "play/screen_layout.h"
#include "solver/hint_walk.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/clocks.h"
#include "support/sweep.h"
#include "view/screen_paint.h"

namespace tessarim {
namespace {

// The texts of the hints that walk the puzzle from empty to the end, in both languages.
void CollectTexts(GameState state, std::set<std::string>& texts) {
    NoteMasks notes{};
    for (int step = 0; step < 1000; ++step) {
        const Hint hint = FindHint(state, &notes);
        if (hint.outcome != HintOutcome::Hint) return;
        texts.insert(hint.text);
        texts.insert(HintText(hint, HintLanguage::English));
        if (hint.placesDigit()) {
            EnterHintDigit(state, hint);
            test::TakeNoteAlongRuns(state.board, notes, hint.x, hint.y, hint.digit);
        } else if (!FollowHintNotes(notes, hint)) {
            ADD_FAILURE() << "a hint that changes nothing: " << hint.text;
            return;
        }
    }
    ADD_FAILURE() << "the walk does not end";
}

TEST(HintPanel, EveryReasonOfAWalkFitsAtNinePixels) {
    const test::StillClock clock;  // the same puzzles on any machine
    std::set<std::string> texts;
    const std::uint32_t last = test::SweepSize(200u, 10u);
    for (std::uint32_t seed = 1; seed <= last; ++seed) {
        GameState state;
        ResetGame(state, seed);
        GeneratePuzzle(state, clock);
        ASSERT_NE(state.StatusCode, Status::TryAgain) << seed;
        state.StatusCode = Status::None;
        CollectTexts(state, texts);
    }
    QImage canvas(430, 381, QImage::Format_RGB32);
    QPainter painter(&canvas);
    const QRect area = AssistPanelTextArea();
    int tooLong = 0;
    std::size_t longest = 0;
    for (const std::string& text : texts) {
        const QString shown = QString::fromStdString(text);
        QFont font = AssistPanelFont(painter.font(), shown);
        EXPECT_GE(font.pixelSize(), 9) << text;
        font.setPixelSize(std::max(font.pixelSize(), 9));
        const int height =
            QFontMetrics(font).boundingRect(area, kAssistPanelTextFlags, shown).height();
        if (height > area.height()) {
            ++tooLong;
            ADD_FAILURE() << "too long at 9 px (" << height << " of " << area.height()
                          << "): " << text;
        }
        longest = std::max(longest, static_cast<std::size_t>(shown.size()));
    }
    std::printf("%zu distinct texts, %d too long at 9 px, the longest %zu characters\n",
                texts.size(), tooLong, longest);
}

}  // namespace
}  // namespace tessarim
