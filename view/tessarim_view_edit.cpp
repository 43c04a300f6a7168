// The view's keys, note presses and edit commands: each becomes a call into the play
// session, whose outcome the view carries out as it does a press's.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtMath>

#include "play/screen_layout.h"
#include "view/edit_dialogs.h"
#include "view/key_input.h"
#include "view/tessarim_view.h"

namespace tessarim {

void CTessarimView::keyPressEvent(QKeyEvent* event) {
    if (flow_.Waiting()) {  // the game's keys wait for the puzzle; the menu's shortcuts do not
        QWidget::keyPressEvent(event);
        return;
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (focusPart_ != FocusPart::Board && plain &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
         event->key() == Qt::Key_Enter)) {
        // Space and Return press the focused button, as a press on its picture does.
        PressButton(focusPart_ == FocusPart::UpperButton   ? TargetKind::UpperButton
                    : focusPart_ == FocusPart::LowerButton ? TargetKind::LowerButton
                                                           : TargetKind::ModeSwitch);
        return;
    }
    const std::optional<KeyPress> key = TranslateKey(*event, keyClock_.elapsed());
    if (key && paused_) {
        SetPaused(false);  // a key takes the paused game up, and does nothing else
        return;
    }
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The game's keys act on the board: they bring the keys' focus back to it first.
    if (focusPart_ != FocusPart::Board) SetFocusPart(FocusPart::Board);
    const bool cursorWasShown = session_.CursorShown();
    const auto cursorWas = session_.cursor();
    CarryOut(session_.Press(*key, [this](const PixelRect& rect) { PaintNow(rect); }));
    // The combinations panel follows the cursor as it follows the pointer.
    if (CombinationsCell() &&
        (session_.CursorShown() != cursorWasShown || session_.cursor() != cursorWas)) {
        update(ToScreen(flow_.Layout().AssistPanelRect()));
        if (!assist_.CurrentFor(state_)) Announce(AssistText());  // a hint's words stay put
    }
}

bool CTessarimView::NotePressEvent(QMouseEvent* event) {
    const bool middle = event->button() == Qt::MiddleButton;
    const bool controlLeft =
        event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier);
    if (!middle && !controlLeft) return false;
    const QPointF at = event->position() / scale_;
    CarryOut(session_.NotePress(qFloor(at.x()), qFloor(at.y()), controlLeft,
                                [this](const PixelRect& rect) { PaintNow(rect); }));
    return true;
}

void CTessarimView::OnEditUndo() {
    const Outcome outcome = session_.Undo();
    FollowRecords(true);  // back to a game that was left, not to a new one
    CarryOut(outcome);
}

void CTessarimView::OnEditRedo() {
    const Outcome outcome = session_.Redo();
    FollowRecords(true);
    CarryOut(outcome);
}

void CTessarimView::OnEditCopy() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(session_.CopyText()));
}

void CTessarimView::OnEditPaste() {
    if (!session_.CanPaste()) return;
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    Result result;
    std::optional<BoardTextFault> fault;
    const Outcome outcome = session_.Paste(text, result, fault);
    if (!result) {
        static MessageBoxEditDialogs messageBox;
        EditDialogs* dialogs = services_.edits ? services_.edits : &messageBox;
        dialogs->ShowPasteFailure(
            window(), fault ? PasteFaultText(*fault) : QString::fromStdString(result.message));
        return;
    }
    CarryOut(outcome);
}

void CTessarimView::OnNotesFill() {
    CarryOut(session_.FillNotes());
}

void CTessarimView::OnNotesClear() {
    CarryOut(session_.ClearNotes());
}

}  // namespace tessarim
