// The view's additions to play: the pause that hides the board, the same puzzle from its
// start at any time, the notes' readable digits, the tint of the cursor's runs and the kept
// game taken up at start. The game's moves are the flow's; here they meet the menu, the
// clock and the preferences.
#include <QFileInfo>

#include "play/screen_layout.h"
#include "view/preferences.h"
#include "view/tessarim_view.h"

namespace tessarim {

std::optional<CellRef> CTessarimView::TintedCell() const {
    if (!tintRuns_ || !session_.CursorShown() || state_.GamePhase != Phase::Playing)
        return std::nullopt;
    const CursorCell cursor = session_.cursor();
    if (state_.board.at(cursor.column, cursor.row).isBlack()) return std::nullopt;
    return CellRef{cursor.column, cursor.row};
}

// --- The pause ----------------------------------------------------------------------------

bool CTessarimView::ClockActive() const {
    return isActiveWindow() && !window()->isMinimized() && !paused_;
}

bool CTessarimView::BoardHidden() const {
    if (state_.GamePhase != Phase::Playing) return false;
    // Paused by the command, or, for a player who times the game by the clock shown, while
    // the clock stands because the window is inactive or minimised: the board is then no
    // help against the clock. Without the clock the window shows the game as it always has.
    return paused_ || (showClock_ && records_.clock().Running() && !ClockActive());
}

QString CTessarimView::PausedText() const {
    return tr("一時停止中\nクリックかキーで再開");
}

void CTessarimView::SetPaused(bool paused) {
    paused = paused && state_.GamePhase == Phase::Playing;
    if (paused == paused_) return;
    paused_ = paused;
    UpdateClockActivity();
    update();
    UpdateCommands();
}

// --- Start again ---------------------------------------------------------------------------

void CTessarimView::OnPlayAgain() {
    CarryOut(flow_.Apply(Move::Of(MoveKind::PlayAgain), nullptr));
}

// --- The play settings ------------------------------------------------------------------------

void CTessarimView::SetReadableNotes(bool readable) {
    readableNotes_ = readable;
    update(ToScreen(flow_.Layout().BoardRect()));
    UpdateCommands();
}

void CTessarimView::OnReadableNotes() {
    SetReadableNotes(!readableNotes_);
    if (services_.preferences) services_.preferences->SetReadableNotes(readableNotes_);
}

void CTessarimView::SetTintRuns(bool tint) {
    tintRuns_ = tint;
    tinted_ = TintedCell();
    update(ToScreen(flow_.Layout().BoardRect()));
    UpdateCommands();
}

void CTessarimView::OnTintRuns() {
    SetTintRuns(!tintRuns_);
    if (services_.preferences) services_.preferences->SetTintRuns(tintRuns_);
}

void CTessarimView::OnResumeAtStart() {
    SetResumeAtStart(!resumeAtStart_);
    if (services_.preferences) services_.preferences->SetResumeAtStart(resumeAtStart_);
}

void CTessarimView::ResumeAtStart() {
    if (!resumeAtStart_ || !services_.preferences) return;
    if (!QFileInfo::exists(services_.preferences->KeptGamePath())) return;
    ResumeGame();
}

}  // namespace tessarim
