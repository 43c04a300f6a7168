// The view's helps from the 補助 menu: puzzles of chosen stars, hints, the check of the
// player's digits and the combinations panel. The decisions are the play layer's (assist.h);
// here they become panels, marks and repaints.
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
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

// The language the panels speak, as the translation of this marker names it: ja or en.
QString PanelLanguage() {
    return QCoreApplication::translate("tessarim::Panel", "ja",
                                       "the language of the hints' reasons: ja or en");
}

// The day in the form the window's language writes dates: in Japanese as the game always
// has, otherwise as the desktop's locale writes it when the locale speaks that language, and
// as the language's own locale does when not (an English window on a German desktop).
QString DayText(const CalendarDate& day) {
    const QString language = PanelLanguage();
    if (language == QLatin1String("ja")) {
        return QStringLiteral("%1年%2月%3日").arg(day.year).arg(day.month).arg(day.day);
    }
    QLocale locale = QLocale::system();
    if (locale.language() != QLocale(language).language()) locale = QLocale(language);
    return locale.toString(QDate(day.year, day.month, day.day), QLocale::LongFormat);
}

}  // namespace

namespace {

// Why play started on no proper puzzle, naming the run at fault as the hints name cells.
QString FaultWords(const PuzzleFault& fault) {
    const QString run =
        QStringLiteral("(%1, %2) %3")
            .arg(fault.column)
            .arg(fault.row)
            .arg(fault.direction == Direction::Across ? QStringLiteral("→") : QStringLiteral("↓"));
    switch (fault.kind) {
        case PuzzleFault::Kind::NoWhiteCell:
            return QCoreApplication::translate(
                "tessarim::Panel", "正しい問題ではありません。数字を入れるマスがありません。");
        case PuzzleFault::Kind::MissingSum:
            return QCoreApplication::translate(
                       "tessarim::Panel", "正しい問題ではありません。%1 の列に合計がありません。")
                .arg(run);
        case PuzzleFault::Kind::SumOutOfReach:
            return QCoreApplication::translate(
                       "tessarim::Panel",
                       "正しい問題ではありません。%1 の %2 マスでは合計 %3 を作れません。")
                .arg(run)
                .arg(fault.length)
                .arg(fault.sum);
        case PuzzleFault::Kind::SumWithoutRun:
            return QCoreApplication::translate(
                       "tessarim::Panel",
                       "正しい問題ではありません。%1 の合計 %2 の先に白いマスがありません。")
                .arg(run)
                .arg(fault.sum);
        case PuzzleFault::Kind::TotalsDiffer:
            return QCoreApplication::translate(
                       "tessarim::Panel",
                       "正しい問題ではありません。横の合計は全部で %1、縦の合計は全部で %2 "
                       "で、合いません。")
                .arg(fault.acrossTotal)
                .arg(fault.downTotal);
        case PuzzleFault::Kind::NoAnswer:
            return QCoreApplication::translate(
                "tessarim::Panel",
                "正しい問題ではありません。合計どうしが矛盾していて、答えがありません。");
        case PuzzleFault::Kind::NoSingleAnswer:
            return QCoreApplication::translate(
                "tessarim::Panel", "正しい問題ではありません。答えが一つに決まりません。");
    }
    return {};
}

}  // namespace

namespace {

// The hints' templates as the window's translations give them (the context tessarim::Hint).
const HintTexts& PanelHintTexts() {
    static const HintTexts texts([](const HintTemplate& text) {
        return QCoreApplication::translate(kHintContext, text.source, text.key).toStdString();
    });
    return texts;
}

}  // namespace

QString PanelWords(const AssistPanel& panel) {
    if (panel.kind == AssistPanel::Kind::Fault) return FaultWords(panel.fault);
    if (panel.kind == AssistPanel::Kind::Hint && panel.hint.outcome == HintOutcome::Hint) {
        // The hint's reason, the cells it names written as the numbers marked on the board.
        const std::string text = HintText(panel.hint, PanelHintTexts());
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
    update(ToScreen(flow_.Layout().AssistPanelRect()));
    UpdateCommands();
}

void CTessarimView::OnHint() {
    if (state_.GamePhase != Phase::Playing) return;
    SetPaused(false);  // no help on a hidden board
    records_.Used(Help::Hint);
    if (const std::vector<Move> moves = AskedAgainMoves(assist_, state_, session_.notes());
        !moves.empty()) {
        // The same hint asked for again: its digit or its notes go in as the player's own
        // move, so the move check, undo and the end of the game apply.
        const auto paintNow = [this](const PixelRect& rect) { PaintNow(rect); };
        Outcome outcome;
        for (const Move& move : moves)
            flow_.Apply(move, paintNow, outcome);
        if (session_.notes() != assist_.notes) {
            // The panel told of the notes as they were; the board alone would keep it.
            assist_ = {};
            update();
        }
        CarryOut(outcome);
        return;
    }
    // On a board that is no proper puzzle the hint names its fault rather than say only that
    // it has no single answer.
    const std::optional<AssistPanel> fault = FaultPanel(state_);
    assist_ = fault ? *fault : HintPanel(state_, &session_.notes());
    update();
    Announce(PanelWords(assist_));
    TellReader();  // the focused cell may be the hinted one
}

void CTessarimView::OnCheckDigits() {
    if (state_.GamePhase != Phase::Playing) return;
    SetPaused(false);
    records_.Used(Help::Check);
    assist_ = CheckPanel(state_);
    update();
    Announce(PanelWords(assist_));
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

QString CTessarimView::AssistText() const {
    if (flow_.Waiting()) return WaitingText();
    if (assist_.CurrentFor(state_)) return PanelWords(assist_);
    if (const auto cell = CombinationsCell())
        return QString::fromStdString(CombinationsPanelText(state_.board, cell->column, cell->row));
    if (daily_ && daily_->Names(state_.board)) {
        return tr("%1の問題", "the puzzle of the day: %1 is the date").arg(DayText(daily_->date));
    }
    return {};
}

void CTessarimView::PaintAssist(QPainter& painter) {
    if (flow_.Waiting()) {
        PaintAssistPanel(painter, state_.GamePhase, WaitingText(), flow_.Layout());
        return;
    }
    if (assist_.CurrentFor(state_)) {
        const Hint& hint = assist_.hint;
        if (assist_.kind == AssistPanel::Kind::Hint && hint.outcome == HintOutcome::Hint) {
            for (int i = 0; i < hint.cellCount; ++i) {
                const HintCell& cell = hint.cells[static_cast<std::size_t>(i)];
                PaintCellFrame(painter, cell.x, cell.y, palette::kCyan, 1);
                PaintNamedMark(painter, cell.x, cell.y);
            }
            if (state_.board.IsClassic()) {
                if (hint.area.any()) PaintAreaOutline(painter, hint.area);
            } else if (hint.areaAt.any()) {
                PaintAreaOutline(painter, state_.board.width(), state_.board.height(),
                                 [&](int x, int y) { return hint.InArea(x, y); });
            }
            PaintHintFrame(painter, hint.x, hint.y);
            PaintHintMark(painter, hint.x, hint.y);
            // Numbered in the order the panel's words name them.
            PaintNamedCellMarks(painter, NamedCells(HintText(hint, PanelHintTexts())),
                                session_.notes());
        }
        for (const CellRef& cell : assist_.wrong) {
            PaintCellFrame(painter, cell.column, cell.row, palette::kRed, 2);
            PaintWrongMark(painter, cell.column, cell.row);
        }
        if (assist_.kind == AssistPanel::Kind::Fault &&
            assist_.fault.length + assist_.fault.sum > 0)
            PaintHintFrame(painter, assist_.fault.column, assist_.fault.row);
        PaintAssistPanel(painter, state_.GamePhase, PanelWords(assist_), flow_.Layout());
        return;
    }
    if (const auto cell = CombinationsCell()) {
        const std::string text = CombinationsPanelText(state_.board, cell->column, cell->row);
        PaintAssistPanel(painter, state_.GamePhase, text, flow_.Layout());
        if (!text.empty()) records_.Used(Help::Combinations);
        return;
    }
    if (daily_ && daily_->Names(state_.board)) {
        const QString title =
            tr("%1の問題", "the puzzle of the day: %1 is the date").arg(DayText(daily_->date));
        PaintAssistPanel(painter, state_.GamePhase, title, flow_.Layout());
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
    if (state_.GamePhase == Phase::Playing) update(ToScreen(flow_.Layout().AssistPanelRect()));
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
