// The view's commands as actions: one per command, triggered by the menu, the accelerators
// or a test, each calling its handler. Their checks and enablement are pushed from the game
// and the settings whenever they change.
#include <QAction>
#include <QFileInfo>
#include <functional>

#include "play/button_faces.h"
#include "play/command_ids.h"
#include "view/preferences.h"
#include "view/recent_files.h"
#include "view/tessarim_view.h"

namespace tessarim {

// Builds one QAction per command id in commands_ and from then on pushes the game's state into
// those actions. A triggered action runs its handler on the view, and the handlers that change
// state come back to UpdateCommands, which sets checks, enablement and the button entries' names
// anew from the state. The button commands go through PressButton into the game flow, so they take
// the flow's path like a press on the board. CreateCommands has to run before anything calls
// UpdateCommands, because the actions are looked up there without a null check.
void CTessarimView::CreateCommands() {
    // The view is the action's parent, so Qt deletes the action with it. The id is both the key in
    // commands_ and the action's data, so each id may be added only once.
    const auto add = [this](int id, std::function<void()> handler, bool checkable = false) {
        auto* action = new QAction(this);
        action->setData(id);
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, std::move(handler));
        commands_.insert(id, action);
    };
    add(ID_FILE_OPEN, [this] { LoadPuzzleFile(); });
    // Ctrl+S saves the puzzle as well: the document holds nothing worth a file.
    add(ID_FILE_SAVE, [this] { SavePuzzleFile(); });
    add(ID_FILE_SAVE_AS, [this] { SavePuzzleFile(); });
    add(ID_FILE_PRINT, [this] { OnFilePrint(); });
    add(ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(true); });
    add(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    add(
        ID_SETUP_AUTO, [this] { OnSetupAuto(); }, true);
    add(
        ID_SETUP_MANUAL, [this] { OnSetupManual(); }, true);
    add(
        ID_SOUND_ON, [this] { OnSoundOn(); }, true);
    add(
        ID_SOUND_OFF, [this] { OnSoundOff(); }, true);
    add(ID_EDIT_UNDO, [this] { OnEditUndo(); });
    add(ID_EDIT_REDO, [this] { OnEditRedo(); });
    add(ID_EDIT_COPY, [this] { OnEditCopy(); });
    add(ID_EDIT_PASTE, [this] { OnEditPaste(); });
    add(ID_NOTES_FILL, [this] { OnNotesFill(); });
    add(ID_NOTES_CLEAR, [this] { OnNotesClear(); });
    // The star ids must be consecutive: level 0 is ID_STARS_ANY itself and level 3 is ID_STARS_ANY
    // + 3. The level is captured by value because the loop variable is gone when the action fires.
    for (int stars = 0; stars <= ID_STARS_5 - ID_STARS_ANY; ++stars)
        add(
            ID_STARS_ANY + stars, [this, stars] { OnStarLevel(stars); }, true);
    add(ID_HINT, [this] { OnHint(); });
    add(ID_CHECK_DIGITS, [this] { OnCheckDigits(); });
    add(
        ID_SHOW_COMBINATIONS, [this] { OnShowCombinations(); }, true);
    add(
        ID_SHOW_CLOCK, [this] { OnShowClock(); }, true);
    add(ID_RECORDS, [this] { OnRecords(); });
    // Scales count from 1, so scale 1 gets ID_VIEW_SCALE_1 and scale 2 the id after it; the ids
    // must run on without a gap up to kLargestScale.
    for (int k = 1; k <= Preferences::kLargestScale; ++k)
        add(
            ID_VIEW_SCALE_1 + k - 1, [this, k] { OnViewScale(k); }, true);
    add(ID_RESUME_GAME, [this] { ResumeGame(); });
    add(ID_KEEP_HERE, [this] { KeepHere(); });
    commands_.value(ID_KEEP_HERE)->setVisible(false);
    add(ID_DAILY_PUZZLE, [this] { OnDailyPuzzle(); });
    add(ID_PRINT_BOOK, [this] { OnPrintBook(); });
    add(ID_UPPER_BUTTON, [this] { PressButton(TargetKind::UpperButton); });
    add(ID_LOWER_BUTTON, [this] { PressButton(TargetKind::LowerButton); });
    add(ID_MODE_SWITCH, [this] { PressButton(TargetKind::ModeSwitch); });
    add(
        ID_PAUSE, [this] { OnPause(); }, true);
    add(ID_PLAY_AGAIN, [this] { OnPlayAgain(); });
    add(
        ID_READABLE_NOTES, [this] { OnReadableNotes(); }, true);
    add(
        ID_RESUME_AT_START, [this] { OnResumeAtStart(); }, true);
    add(
        ID_TINT_RUNS, [this] { OnTintRuns(); }, true);
    // Last, since it dereferences the actions added above.
    UpdateCommands();
}

void CTessarimView::Retranslate(QImage sheet) {
    // RGB32 has no alpha channel, so any transparency in the given sheet is dropped here.
    sheet_ = sheet.convertToFormat(QImage::Format_RGB32);
    // Sets the three button entries' texts again through tr.
    UpdateCommands();
    update();
    TellReader();  // every name is in the new language
}

void CTessarimView::UpdateCommands() {
    // Qt flips a checkable action before its handler runs, so choosing the star level already set
    // unchecks it until this puts the check back. setChecked emits toggled, not triggered, so no
    // handler runs again.
    const auto check = [this](int id, bool checked) { commands_.value(id)->setChecked(checked); };
    const auto enable = [this](int id, bool enabled) { commands_.value(id)->setEnabled(enabled); };
    check(ID_SETUP_AUTO, state_.SetupMode == Setup::Auto);
    check(ID_SETUP_MANUAL, state_.SetupMode == Setup::Manual);
    // Any value but 0 or 1 leaves both sound entries unchecked.
    check(ID_SOUND_ON, state_.SoundMuted == 0);
    check(ID_SOUND_OFF, state_.SoundMuted == 1);
    enable(ID_EDIT_UNDO, session_.CanUndo());
    enable(ID_EDIT_REDO, session_.CanRedo());
    enable(ID_EDIT_PASTE, session_.CanPaste());
    enable(ID_NOTES_FILL, session_.CanFillNotes());
    enable(ID_NOTES_CLEAR, session_.CanClearNotes());
    for (int stars = 0; stars <= ID_STARS_5 - ID_STARS_ANY; ++stars)
        check(ID_STARS_ANY + stars, flow_.StarLevel() == stars);
    const bool playing = state_.GamePhase == Phase::Playing;
    enable(ID_HINT, playing);
    enable(ID_CHECK_DIGITS, playing);
    check(ID_SHOW_COMBINATIONS, showCombinations_);
    check(ID_SHOW_CLOCK, showClock_);
    enable(ID_RECORDS, services_.preferences != nullptr);
    for (int k = 1; k <= Preferences::kLargestScale; ++k)
        check(ID_VIEW_SCALE_1 + k - 1, scale_ == k);
    // The button entries are named after the faces the buttons show now.
    commands_.value(ID_UPPER_BUTTON)
        ->setText(tr("%1(&N)\tCtrl+N", "the upper button's face").arg(FaceText(UpperFace(state_))));
    // The letter after & is the menu mnemonic; the part after the tab is only shown as the
    // shortcut and binds no key.
    commands_.value(ID_LOWER_BUTTON)
        ->setText(
            tr("%1(&S)\tCtrl+Enter", "the lower button's face").arg(FaceText(LowerFace(state_))));
    commands_.value(ID_MODE_SWITCH)->setText(tr("Auto/Manual 切り替え(&M)\tCtrl+M"));
    enable(ID_MODE_SWITCH, ModeSwitchShown(state_));
    commands_.value(ID_KEEP_HERE)->setVisible(keepRefused_);
    enable(ID_PAUSE, playing);
    check(ID_PAUSE, paused_);
    enable(ID_PLAY_AGAIN, state_.GamePhase != Phase::Setup);
    // Nothing else here enables the two buttons again, so UpdateCommands must also run once a wait
    // has ended.
    enable(ID_UPPER_BUTTON, !flow_.Waiting());
    enable(ID_LOWER_BUTTON, !flow_.Waiting());
    // Must come after the enabling above, which it overrides; it only disables, and the next call
    // without a wait restores each entry from its own condition.
    if (flow_.Waiting()) {
        // While a puzzle is being made only what replaces the wait acts: another size or mode,
        // a file, the puzzle of the day; what would change the game shown waits with it.
        for (const int id :
             {ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_PASTE, ID_NOTES_FILL, ID_NOTES_CLEAR, ID_HINT,
              ID_CHECK_DIGITS, ID_PAUSE, ID_PLAY_AGAIN, ID_UPPER_BUTTON, ID_LOWER_BUTTON})
            enable(id, false);
    }
    check(ID_READABLE_NOTES, readableNotes_);
    check(ID_RESUME_AT_START, resumeAtStart_);
    check(ID_TINT_RUNS, tintRuns_);
    LookForKeptGame();
}

// DoOver leaves the switch for the last return, which also answers for a value outside the enum.
// Without a default label, compilers can warn when a new face is not handled.
QString CTessarimView::FaceText(ButtonFace face) {
    switch (face) {
        case ButtonFace::ChoosePuzzle:
            return tr("問題を選ぶ");
        case ButtonFace::AnotherPuzzle:
            return tr("別の問題");
        case ButtonFace::Clear:
            return tr("画面クリア");
        case ButtonFace::Solve:
        case ButtonFace::SolveManual:
            return tr("問題を解く");
        case ButtonFace::SeeAnswer:
            return tr("答えを見る");
        case ButtonFace::DoOver:
            break;
    }
    return tr("やり直す");
}

// Acts as a left press on the target, without a pointer position. The flow gets PaintNow to
// repaint parts while it is still acting; CarryOut handles the outcome once Act has returned.
void CTessarimView::PressButton(TargetKind button) {
    CarryOut(
        flow_.Act(Button::Left, Target{button}, [this](const PixelRect& rect) { PaintNow(rect); }));
}

// Only the file's existence is tested, not whether its contents can be read. Without preferences
// there is no path to ask for and the entry stays disabled. A file that comes or goes between two
// calls shows only at the next one.
void CTessarimView::LookForKeptGame() {
    commands_.value(ID_RESUME_GAME)
        ->setEnabled(services_.preferences &&
                     QFileInfo::exists(services_.preferences->KeptGamePath()));
}

}  // namespace tessarim
