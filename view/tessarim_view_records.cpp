// The view's clock and records from the 補助 menu: the clock of the game in play, the journal
// of finished games, a new best time in the panel, and the 記録 dialog. The decisions are the
// core's (records/); here they meet the window, the menu and the kept game.
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <ctime>

#include "generator/by_stars.h"
#include "play/screen_layout.h"
#include "records/journal.h"
#include "records/summary.h"
#include "view/local_path.h"
#include "view/preferences.h"
#include "view/records_dialog.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"

namespace tessarim {

// --- The clock ----------------------------------------------------------------------------

void CTessarimView::SetShowClock(bool show) {
    showClock_ = show;
    clockFace_.clear();
    UpdateCommands();
    // Both go back to the phase colour when the clock goes: the picture of old.
    update(ToScreen(flow_.Layout().ClockRect()));
    if (state_.GamePhase == Phase::Solved) update(ToScreen(flow_.Layout().AssistPanelRect()));
    TickClock();
    if (show) Announce(ClockText());
}

QString CTessarimView::ClockText() const {
    if (!showClock_ || state_.GamePhase == Phase::Setup) return {};
    return QString::fromStdString(ClockFace(records_.clock().Milliseconds()));
}

void CTessarimView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) UpdateClockActivity();
    QWidget::changeEvent(event);
}

void CTessarimView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (window() != watchedWindow_) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    UpdateClockActivity();
}

bool CTessarimView::eventFilter(QObject* watched, QEvent* event) {
    // Qt tells a window, not its children, that it was activated or minimised.
    if (watched == watchedWindow_ &&
        (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange)) {
        UpdateClockActivity();
    }
    return QWidget::eventFilter(watched, event);
}

void CTessarimView::UpdateClockActivity() {
    const bool wasPaused = records_.clock().Paused();
    const bool wasHidden = BoardHidden();
    records_.SetActive(ClockActive());
    if (records_.clock().Paused() != wasPaused) clockFace_.clear();  // it says so
    if (BoardHidden() != wasHidden) update();
    TickClock();
}

void CTessarimView::TickClock() {
    const PlayClock& clock = records_.clock();
    const bool moving = showClock_ && clock.Running() && !clock.Paused();
    if (moving && !clockTimer_.isActive()) clockTimer_.start();
    if (!moving && clockTimer_.isActive()) clockTimer_.stop();
    if (showClock_ && state_.GamePhase != Phase::Setup &&
        clockFace_ != ClockFace(clock.Milliseconds())) {
        update(ToScreen(flow_.Layout().ClockRect()));
    }
}

// --- The records --------------------------------------------------------------------------

void CTessarimView::FollowRecords(bool walked) {
    if (records_.phase() == state_.GamePhase) return;
    newBest_ = journalFailed_ = false;  // the panel's words belong to the game that ended
    // A pause belongs to the game in play; the combinations panel to the game it was shown
    // in, so that the next one is not counted as helped for it.
    if (paused_) {
        paused_ = false;
        records_.SetActive(ClockActive());
        update();
    }
    if (state_.GamePhase == Phase::Setup && showCombinations_) {
        SetShowCombinations(false);
        if (services_.preferences) services_.preferences->SetShowCombinations(false);
    }
    if (walked) {
        records_.Walked(state_.GamePhase);
    } else if (const std::optional<FinishedGame> finished = records_.Follow(state_.GamePhase)) {
        JournalGame(*finished);
    }
    clockFace_.clear();
    TickClock();
}

void CTessarimView::JournalGame(const FinishedGame& game) {
    if (!services_.preferences) return;  // a view that keeps nothing keeps no records
    const std::filesystem::path path = ToPath(services_.preferences->RecordsPath());
    const GameRecord record = JournalRecord(game, state_, LocalTimestamp(std::time(nullptr)));
    // The games before this one, summarised as they are read: only the size and level's best
    // counts.
    RecordsSummary before;
    Journal damage;
    const bool read = static_cast<bool>(ScanJournal(
        path, [&before](const GameRecord& earlier) { before.Add(earlier); }, damage));
    journalFailed_ = !AppendRecord(path, record);
    newBest_ = read && !journalFailed_ && before.IsNewBest(record);
    update(ToScreen(flow_.Layout().AssistPanelRect()));
}

void CTessarimView::PaintRecords(QPainter& painter) {
    if (showClock_ && state_.GamePhase != Phase::Setup) {
        const PlayClock& clock = records_.clock();
        clockFace_ = ClockFace(clock.Milliseconds());
        const QString face = QString::fromStdString(clockFace_);
        const QString shown = clock.Paused() ? tr("%1 停止中").arg(face) : face;
        PaintClockFace(painter, state_.GamePhase, shown, flow_.Layout());
    }
    if (state_.GamePhase != Phase::Solved) return;
    QString panel;
    if (journalFailed_) {
        panel = tr("この記録は保存できませんでした。");
    } else if (newBest_ && showClock_) {
        const int stars = StarCount(state_.TrialCount, state_.board.width(), state_.board.height());
        panel =
            tr("新記録！\n%1 %2")
                .arg(
                    QString(stars, QChar(0x2605)),
                    QString::fromStdString(MinutesSeconds(records_.clock().Milliseconds() / 1000)));
    }
    if (!panel.isEmpty()) PaintAssistPanel(painter, state_.GamePhase, panel, flow_.Layout());
}

// --- The kept game's part -----------------------------------------------------------------

void CTessarimView::KeepRecordAids(KeptAids& aids) const {
    records_.KeepIn(aids);
}

void CTessarimView::ResumeRecordAids(const KeptAids& aids) {
    records_.ResumeFrom(state_.GamePhase, aids);
    newBest_ = journalFailed_ = false;
    clockFace_.clear();
    TickClock();
}

// --- The menu -----------------------------------------------------------------------------

void CTessarimView::OnRecords() {
    if (!services_.preferences) return;
    static QtRecordsPrompts dialogs;
    RecordsPrompts& prompts = services_.recordsPrompts ? *services_.recordsPrompts : dialogs;
    RecordsDialog dialog(ToPath(services_.preferences->RecordsPath()), prompts, window());
    dialog.exec();
}

void CTessarimView::OnShowClock() {
    SetShowClock(!showClock_);
    if (services_.preferences) services_.preferences->SetShowClock(showClock_);
}

}  // namespace tessarim
