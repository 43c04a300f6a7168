// The view's helps from the 補助 menu: puzzles of chosen stars, hints, the check of the
// player's digits and the combinations panel. The decisions are the play layer's (assist.h);
// here they become panels, marks and repaints.
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QtMath>

#include "play/screen_layout.h"
#include "play/sheet_palette.h"
#include "view/preferences.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"

namespace tessarim {

void CTessarimView::SetStarLevel(int stars) {
    flow_.SetStarLevel(stars);
    UpdateCommands();
}

void CTessarimView::SetShowCombinations(bool show) {
    showCombinations_ = show;
    // The panel follows the pointer only while it is wanted.
    setMouseTracking(show);
    if (!show) hovered_.reset();
    update(ToScreen(layout::kAssistPanelRect));
    UpdateCommands();
}

void CTessarimView::OnHint() {
    if (state_.GamePhase != Phase::Playing) return;
    records_.Used(Help::Hint);
    if (assist_.kind == AssistPanel::Kind::Hint && assist_.CurrentFor(state_) &&
        assist_.hint.placesDigit()) {
        // The same hint asked for again: its digit goes in as the player's own move, so the
        // move check, undo and the end of the game apply.
        const auto paintNow = [this](const PixelRect& rect) { PaintNow(rect); };
        Outcome outcome;
        for (const Move& move : HintMoves(assist_.hint))
            flow_.Apply(move, paintNow, outcome);
        CarryOut(outcome);
        return;
    }
    assist_ = HintPanel(state_, &session_.notes());
    update();
}

void CTessarimView::OnCheckDigits() {
    if (state_.GamePhase != Phase::Playing) return;
    records_.Used(Help::Check);
    assist_ = CheckPanel(state_);
    update();
}

void CTessarimView::DropStaleAssist() {
    if (assist_.kind == AssistPanel::Kind::None || assist_.CurrentFor(state_)) return;
    assist_ = {};
    update();  // its marks may be anywhere on the board
}

std::optional<CellRef> CTessarimView::CombinationsCell() const {
    if (!showCombinations_ || state_.GamePhase != Phase::Playing) return std::nullopt;
    if (session_.CursorShown()) return CellRef{session_.cursor().column, session_.cursor().row};
    return hovered_;
}

void CTessarimView::PaintAssist(QPainter& painter) {
    if (assist_.CurrentFor(state_)) {
        const Hint& hint = assist_.hint;
        if (assist_.kind == AssistPanel::Kind::Hint && hint.outcome == HintOutcome::Hint) {
            for (int i = 0; i < hint.cellCount; ++i) {
                const HintCell& cell = hint.cells[static_cast<std::size_t>(i)];
                PaintCellFrame(painter, cell.x, cell.y, palette::kCyan, 1);
            }
            PaintHintFrame(painter, hint.x, hint.y);
        }
        for (const CellRef& cell : assist_.wrong) {
            PaintCellFrame(painter, cell.column, cell.row, palette::kRed, 2);
        }
        PaintAssistPanel(painter, state_.GamePhase, assist_.text);
        return;
    }
    if (const auto cell = CombinationsCell()) {
        const std::string text = CombinationsPanelText(state_.board, cell->column, cell->row);
        PaintAssistPanel(painter, state_.GamePhase, text);
        if (!text.empty()) records_.Used(Help::Combinations);
    }
}

void CTessarimView::mouseMoveEvent(QMouseEvent* event) {
    if (!showCombinations_) return;
    const QPointF at = event->position() / scale_;
    const Target target = flow_.HitTest(qFloor(at.x()), qFloor(at.y()));
    std::optional<CellRef> cell;
    if (target.kind == TargetKind::BoardCell && target.column > 0 && target.row > 0) {
        cell = CellRef{target.column, target.row};
    }
    if (cell == hovered_) return;
    hovered_ = cell;
    if (state_.GamePhase == Phase::Playing) update(ToScreen(layout::kAssistPanelRect));
}

void CTessarimView::OnStarLevel(int stars) {
    SetStarLevel(stars);
    if (services_.preferences) services_.preferences->SetStarLevel(flow_.StarLevel());
}

void CTessarimView::OnShowCombinations() {
    SetShowCombinations(!showCombinations_);
    if (services_.preferences) services_.preferences->SetShowCombinations(showCombinations_);
}

}  // namespace tessarim
