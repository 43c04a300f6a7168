// The view's helps from the 補助 menu: puzzles of chosen stars, hints, the check of the
// player's digits and the combinations panel. The decisions are the play layer's (assist.h);
// here they become panels, marks and repaints.
#include <QCoreApplication>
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
namespace {

// The play layer's fixed panel texts, for the translations; a text missing here shows as
// the play layer has it.
constexpr const char* kPanelContext = "tessarim::Panel";
[[maybe_unused]] constexpr const char* kPanelSources[] = {
    QT_TRANSLATE_NOOP("tessarim::Panel", "全部の数字が正しく入っています。"),
    QT_TRANSLATE_NOOP("tessarim::Panel",
                      "この問題は答えが一つに決まらないので、ヒントを出せません。"),
    QT_TRANSLATE_NOOP("tessarim::Panel",
                      "この問題は答えが一つに決まらないので、確かめられません。"),
    QT_TRANSLATE_NOOP("tessarim::Panel", "まだ数字が入っていません。"),
    QT_TRANSLATE_NOOP("tessarim::Panel", "全部正しく入っています。"),
    QT_TRANSLATE_NOOP("tessarim::Panel", "今のところ全部正しいです。"),
};

}  // namespace

namespace {

// The language the core words the hints' reasons in: the translation of this marker names
// the one installed.
HintLanguage PanelLanguage() {
    const bool english = QCoreApplication::translate(
                             "tessarim::Panel", "ja",
                             "the language of the hints' reasons: ja or en") == QLatin1String("en");
    return english ? HintLanguage::English : HintLanguage::Japanese;
}

}  // namespace

QString PanelWords(const AssistPanel& panel) {
    if (panel.kind == AssistPanel::Kind::Hint && panel.hint.outcome == HintOutcome::Hint) {
        // The hint's reason, the cells it names written as the numbers marked on the board.
        const std::string text = HintText(panel.hint, PanelLanguage());
        return QString::fromStdString(NumberNamedCells(text, NamedCells(text)));
    }
    if (panel.kind == AssistPanel::Kind::Check && !panel.wrong.empty()) {
        const int wrong = static_cast<int>(panel.wrong.size());
        return QCoreApplication::translate("tessarim::Panel", "違う数字が %n 個あります。",
                                           "the number of wrong digits", wrong);
    }
    return QCoreApplication::translate(kPanelContext, panel.text.c_str());
}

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
    if (const std::vector<Move> moves = AskedAgainMoves(assist_, state_, session_.notes());
        !moves.empty()) {
        // The same hint asked for again: its digit or its notes go in as the player's own
        // move, so the move check, undo and the end of the game apply.
        const auto paintNow = [this](const PixelRect& rect) { PaintNow(rect); };
        Outcome outcome;
        for (const Move& move : moves)
            flow_.Apply(move, paintNow, outcome);
        if (session_.notes().masks() != assist_.notes) {
            // The panel told of the notes as they were; the board alone would keep it.
            assist_ = {};
            update();
        }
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
            if (hint.area.any()) PaintAreaOutline(painter, hint.area);
            PaintHintFrame(painter, hint.x, hint.y);
            // Numbered in the order the panel's words name them.
            PaintNamedCellMarks(painter, NamedCells(HintText(hint, PanelLanguage())),
                                session_.notes());
        }
        for (const CellRef& cell : assist_.wrong) {
            PaintCellFrame(painter, cell.column, cell.row, palette::kRed, 2);
        }
        PaintAssistPanel(painter, state_.GamePhase, PanelWords(assist_));
        return;
    }
    if (const auto cell = CombinationsCell()) {
        const std::string text = CombinationsPanelText(state_.board, cell->column, cell->row);
        PaintAssistPanel(painter, state_.GamePhase, text);
        if (!text.empty()) records_.Used(Help::Combinations);
        return;
    }
    if (daily_ && daily_->Names(state_.board)) {
        const QString title = tr("%1年%2月%3日の問題")
                                  .arg(daily_->date.year)
                                  .arg(daily_->date.month)
                                  .arg(daily_->date.day);
        PaintAssistPanel(painter, state_.GamePhase, title);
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
