// The view's keyboard focus among its painted parts (Tab, Shift+Tab, their frame) and what
// it tells screen readers (view_accessible.h): the focus, the changes, the announcements.
#include <QFocusEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "model/status_text.h"
#include "play/screen_layout.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view/view_accessible.h"

namespace tessarim {
namespace {

QRect Of(const PixelRect& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

CTessarimView::~CTessarimView() {
    // Qt's cache drops the view's interface only once the view is a bare QObject.
    if (reader_) reader_->Forget();
}

void CTessarimView::FollowFocus() {
    // The switch goes with the set-up; the keys' focus on it goes back to the board.
    if (focusPart_ == FocusPart::ModeSwitch && !ModeSwitchShown(state_)) {
        SetFocusPart(FocusPart::Board);
    }
    // The board's focus frame goes when the cursor comes, and back when the keys stop acting.
    if (BoardFramed() != boardFramed_) {
        update(ToScreen(flow_.Layout().CellsRect()));
    }
    TellReader();
}

bool CTessarimView::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go round the view's parts; the view is the window's one control.
    std::vector<FocusPart> parts{FocusPart::Board, FocusPart::UpperButton, FocusPart::LowerButton};
    if (ModeSwitchShown(state_)) parts.push_back(FocusPart::ModeSwitch);
    const auto at = std::find(parts.begin(), parts.end(), focusPart_);
    const auto index = at == parts.end() ? 0 : at - parts.begin();
    const auto count = static_cast<std::ptrdiff_t>(parts.size());
    focusFrameShown_ = true;
    SetFocusPart(parts[static_cast<std::size_t>((index + (next ? 1 : count - 1)) % count)]);
    return true;
}

void CTessarimView::SetFocusPart(FocusPart part) {
    const bool changed = part != focusPart_;
    focusPart_ = part;
    if (part == FocusPart::Board && focusFrameShown_ && flow_.KeysAct() &&
        !session_.CursorShown()) {
        // Tab onto the board shows the cursor, as the first key does.
        Outcome outcome;
        flow_.UseCursor(outcome);
        CarryOut(outcome);
    }
    if (changed) update();  // the frames of two parts; a rare, whole repaint
    TellReader();
}

bool CTessarimView::BoardFramed() const {
    // Where the keys act on the board the cursor is its frame.
    return focusFrameShown_ && hasFocus() && focusPart_ == FocusPart::Board &&
           !session_.CursorShown();
}

void CTessarimView::PaintFocusFrame(QPainter& painter) {
    boardFramed_ = BoardFramed();
    if (!focusFrameShown_ || !hasFocus()) return;
    const ScreenLayout layout = flow_.Layout();
    switch (focusPart_) {
        case FocusPart::Board:
            // Over the edge of the cells' pictures.
            if (BoardFramed()) ::tessarim::PaintFocusFrame(painter, Of(layout.CellsRect()));
            return;
        case FocusPart::UpperButton:
            ::tessarim::PaintFocusFrame(painter, Of(layout.UpperButtonRect()));
            return;
        case FocusPart::LowerButton:
            ::tessarim::PaintFocusFrame(painter, Of(layout.LowerButtonRect()));
            return;
        case FocusPart::ModeSwitch:
            ::tessarim::PaintFocusFrame(painter, Of(layout.ModeSwitchRect()));
            return;
    }
}

void CTessarimView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (focusFrameShown_) update();
    // After Qt's own focus event for the view, which would otherwise hide the cursor's cell.
    if (reader_) QMetaObject::invokeMethod(this, &CTessarimView::TellReader, Qt::QueuedConnection);
}

void CTessarimView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (focusFrameShown_) update();
    TellReader();
}

// Only a reader that has asked for the view's interface is told anything: without one, no
// interface exists and nothing is worked out.
void CTessarimView::TellReader() {
    if (reader_) reader_->Tell();
}

void CTessarimView::Announce(const QString& text) {
    if (reader_ && !text.isEmpty()) reader_->Announce(text);
}

QString CTessarimView::StatusLineWords(Status shown) const {
    const QFontMetrics metrics(font());
    QString words;
    if (shown != Status::None) words = StatusLineText(metrics, shown).trimmed();
    if (DifficultyShown(state_, shown)) {
        const QString stars = tr("難易度 星 %1 つ", "the difficulty as a reader says it")
                                  .arg(StarCount(state_.TrialCount));
        words = words.isEmpty() ? stars : words + QLatin1Char(' ') + stars;
    }
    return words;
}

void CTessarimView::AnnounceStatus(Status shown) {
    // Each message once as it shows, and the stars once as they come.
    if (!reader_) return;
    const QString words = StatusLineWords(shown);
    if (words == toldStatus_) return;
    toldStatus_ = words;
    Announce(words);
}

}  // namespace tessarim
