#include "view/tessarim_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QtMath>
#include <algorithm>
#include <filesystem>

#include "model/file_io.h"
#include "model/puzzle_file.h"
#include "model/status_text.h"
#include "play/kept_game.h"
#include "play/screen_layout.h"
#include "view/beeper.h"
#include "view/file_dialogs.h"
#include "view/local_path.h"
#include "view/preferences.h"
#include "view/print_dialogs.h"
#include "view/print_page.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/view_accessible.h"

#if defined(TESSARIM_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace tessarim {
namespace {

// A lock of QLockFile's holds a process number, a program name and a host name.
constexpr qint64 kMostKeptLockBytes = 4096;

// Pushes what the backing store has just sent to the X server out of the client's buffer,
// so that the picture is on the screen before the caller blocks for seconds.
void FlushToDisplay() {
#if defined(TESSARIM_HAVE_XCB) && QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) xcb_flush(x11->connection());
#endif
}

}  // namespace

CTessarimView::CTessarimView(GameState& state, const Clock& clock, QImage sheet,
                             ViewServices services, QWidget* parent)
    : QWidget(parent),
      state_(state),
      flow_(state, clock,
            services.aheadClock ? services.aheadClock : std::make_shared<SteadyClock>()),
      sheet_(sheet.convertToFormat(QImage::Format_RGB32)),
      services_(services) {
    // The paint covers every pixel itself, and a partial repaint must keep what lies
    // outside its rectangle: nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMinimumSize(LayoutSize());
    setFocusPolicy(Qt::StrongFocus);  // the keys play; the menu's shortcuts come first
    keyClock_.start();
    flashTimer_.setSingleShot(true);
    flashTimer_.setInterval(kFlashMilliseconds);
    connect(&flashTimer_, &QTimer::timeout, this, &CTessarimView::EndFlash);
    clockTimer_.setInterval(kClockTickMilliseconds);
    connect(&clockTimer_, &QTimer::timeout, this, &CTessarimView::TickClock);
    flow_.SetPuzzlesInBackground(services.puzzlesInBackground);
    waitTimer_.setInterval(kWaitLookMilliseconds);
    connect(&waitTimer_, &QTimer::timeout, this, &CTessarimView::LookAtWait);
    CreateCommands();
    InstallViewAccessibility();
}

QSize CTessarimView::sizeHint() const {
    return LayoutSize() * scale_;
}

QSize CTessarimView::BoardSize() const {
    return {state_.board.width(), state_.board.height()};
}

QSize CTessarimView::LayoutSize() const {
    const ScreenLayout layout = flow_.Layout();
    return {layout.LayoutWidth(), layout.LayoutHeight()};
}

void CTessarimView::ChooseBoardSize(int width, int height) {
    if (width < kMinField || width > kMaxField || height < kMinField || height > kMaxField) return;
    CarryOut(
        flow_.ChooseBoardSize(width, height, [this](const PixelRect& rect) { PaintNow(rect); }));
}

void CTessarimView::FollowBoardSize() {
    if (BoardSize() == shownBoard_) return;
    shownBoard_ = BoardSize();
    // Cells of the board before may lie off this one.
    hovered_.reset();
    flash_.reset();
    setMinimumSize(LayoutSize() * scale_);
    updateGeometry();
    update();
    emit BoardSizeChanged(shownBoard_);
}

// --- Paint ----------------------------------------------------------------------------------

void CTessarimView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (scale_ == 1) {
        OnDraw(painter);
        return;
    }
    // Scaled: repaint the 1x picture where it is out of date, then enlarge that part pixel
    // for pixel. A partial repaint stays partial at both sizes.
    const QSize size1x = size() / scale_;
    if (picture_.size() != size1x) picture_ = QImage(size1x, QImage::Format_RGB32);
    const QRect dirty(event->rect().topLeft() / scale_, event->rect().bottomRight() / scale_);
    {
        QPainter picture(&picture_);
        picture.setClipRect(dirty);
        OnDraw(picture);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(dirty.topLeft() * scale_, dirty.size() * scale_), picture_, dirty);
}

void CTessarimView::SetScale(int k) {
    scale_ = std::clamp(k, 1, Preferences::kLargestScale);
    setMinimumSize(LayoutSize() * scale_);
    updateGeometry();
    update();
    UpdateCommands();
}

void CTessarimView::OnViewScale(int k) {
    SetScale(k);
    if (services_.preferences) services_.preferences->SetScale(scale_);
    emit windowSizeRequested();
}

QRect CTessarimView::ToScreen(const PixelRect& r) const {
    return {r.left * scale_, r.top * scale_, (r.right - r.left) * scale_,
            (r.bottom - r.top) * scale_};
}

void CTessarimView::resizeEvent(QResizeEvent* event) {
    // The repaint that sizing the window brings is no new look at the game: it shows the
    // message the paint before it showed (a file loaded from the command line may have one).
    if (painted_) repeatShownStatus_ = true;
    QWidget::resizeEvent(event);
}

void CTessarimView::OnDraw(QPainter& painter) {
    const bool reset = flow_.BeforePaint();
    const Status status =
        repeatShownStatus_ && state_.StatusCode == Status::None ? shownStatus_ : state_.StatusCode;
    repeatShownStatus_ = false;
    PlayAids aids{&session_.notes(), readableNotes_};
    if (const auto tinted = TintedCell()) {
        aids.tintRuns = true;
        aids.cursorColumn = tinted->column;
        aids.cursorRow = tinted->row;
    }
    const PaintReport report = PaintScreen(painter, state_, sheet_, status, aids);
    if (!BoardHidden()) PaintAssist(painter);  // the panel tells of the board: hidden too
    PaintRecords(painter);
    // The cursor is the board's focus frame: it shows while the keys are on the board.
    if (session_.CursorShown() && focusPart_ == FocusPart::Board)
        PaintCursorFrame(painter, state_.board, session_.cursor().column, session_.cursor().row);
    PaintFocusFrame(painter);
    if (flash_) {
        PaintRefusalFrame(painter, flash_->column, flash_->row);
        PaintRefusalMark(painter, flash_->column, flash_->row);
    }
    if (BoardHidden()) PaintPausedBoard(painter, state_.GamePhase, PausedText(), flow_.Layout());
    shownStatus_ = report.shownStatus;
    flow_.StatusShown(report.shownStatus);
    AnnounceStatus(report.shownStatus);
    TellReader();  // the status line's words are the paint's
    const bool first = !painted_;
    painted_ = true;
    // The frame only now knows the size of its decoration; a reset asks for the size again.
    if (reset) UpdateCommands();  // the first paint's reset is a change of game
    if (reset || first) emit windowSizeRequested();
}

// --- Mouse ----------------------------------------------------------------------------------

void CTessarimView::mousePressEvent(QMouseEvent* event) {
    if (flow_.Waiting()) return;  // nothing on the screen acts until the puzzle is there
    // A press on the paused game takes up the game, and does nothing else.
    if (paused_) {
        SetPaused(false);
        return;
    }
    if (NotePressEvent(event)) return;
    Button button;
    if (event->button() == Qt::LeftButton) {
        button = Button::Left;
    } else if (event->button() == Qt::RightButton) {
        button = Button::Right;
    } else {
        event->ignore();
        return;
    }
    // The view grabs the mouse from a press to its release (Qt does this by itself).
    const QPointF at = event->position() / scale_;
    // A press on the board brings the keys back to it from a button.
    if (focusPart_ != FocusPart::Board &&
        flow_.HitTest(qFloor(at.x()), qFloor(at.y())).kind == TargetKind::BoardCell) {
        SetFocusPart(FocusPart::Board);
    }
    CarryOut(flow_.Press(button, qFloor(at.x()), qFloor(at.y()),
                         [this](const PixelRect& rect) { PaintNow(rect); }));
}

// Qt turns the second press of a double-click into this event, whose default handling is
// another press. The game knows presses only: the first press has acted, the second does
// nothing.
void CTessarimView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void CTessarimView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void CTessarimView::PaintNow(const PixelRect& rect) {
    repaint(ToScreen(rect));
    FlushToDisplay();
}

void CTessarimView::CarryOut(const Outcome& outcome) {
    SetPaused(false);  // a command that acts on the game takes it up
    if (outcome.RepaintsAll()) {
        update();
    } else {
        for (int i = 0; i < outcome.repaintCount; ++i)
            update(ToScreen(outcome.repaints[static_cast<std::size_t>(i)].rect));
        // The cells beyond the list's first few (a cell's rectangle twice costs nothing).
        if (outcome.cells.any()) {
            for (std::size_t i = 0; i < outcome.cells.size(); ++i) {
                if (outcome.cells.test(i)) update(ToScreen(outcome.CellRect(static_cast<int>(i))));
            }
        }
    }
    FollowBoardSize();
    if (outcome.beep != Beep::None) services_.beeper->Sound(outcome.beep);
    if (outcome.refused) {
        Flash(*outcome.refused);
        Announce(RefusalText(ReadRefusal(state_, outcome.refused->column, outcome.refused->row)));
    }
    DropStaleAssist();
    // Play starting on a hand-made board that is no proper puzzle says so at once, and the
    // answer asked for on it names the fault as well.
    const bool started = keptPhase_ == Phase::Setup && state_.GamePhase == Phase::Playing;
    const bool answered = keptPhase_ == Phase::Playing && state_.GamePhase == Phase::AnswerShown;
    if (started || answered) {
        if (const std::optional<AssistPanel> fault = FaultPanel(state_)) {
            assist_ = *fault;
            update();
        }
    }
    if (TintedCell() != tinted_) {
        tinted_ = TintedCell();
        update(ToScreen(flow_.Layout().CellsRect()));
    }
    FollowRecords();
    // The game is kept at every change of phase, so that a crash loses little.
    if (state_.GamePhase != keptPhase_) {
        keptPhase_ = state_.GamePhase;
        KeepGame();
    }
    FollowWait();
    UpdateCommands();
    FollowFocus();
}

void CTessarimView::FollowWait() {
    if (flow_.Waiting() == waitTimer_.isActive()) return;
    if (flow_.Waiting()) {
        waitTimer_.start();
        setCursor(Qt::WaitCursor);
        Announce(WaitingText());
    } else {
        waitTimer_.stop();
        unsetCursor();
    }
    update(ToScreen(flow_.Layout().AssistPanelRect()));
}

void CTessarimView::LookAtWait() {
    if (flow_.WaitingPuzzleReady()) {
        CarryOut(flow_.FinishWaiting());
    } else {
        FollowWait();  // a wait that ended another way (a load, undo)
    }
}

QString CTessarimView::WaitingText() const {
    return tr("問題を作っています…");
}

void CTessarimView::Flash(CellRef cell) {
    const auto area = [this](CellRef at) {
        const QRect r = RefusalRect(at.column, at.row);
        return QRect(r.topLeft() * scale_, r.size() * scale_);
    };
    if (flash_) update(area(*flash_));
    flash_ = cell;
    update(area(cell));
    flashTimer_.start();  // a timer, so that input goes on meanwhile
}

void CTessarimView::EndFlash() {
    if (!flash_) return;
    const QRect r = RefusalRect(flash_->column, flash_->row);
    update(QRect(r.topLeft() * scale_, r.size() * scale_));
    flash_.reset();
}

// --- Commands -------------------------------------------------------------------------------

void CTessarimView::OnSetupAuto() {
    CarryOut(flow_.SetupAuto());
}
void CTessarimView::OnSetupManual() {
    CarryOut(flow_.SetupManual());
}
void CTessarimView::OnSoundOn() {
    CarryOut(flow_.SoundOn());
}
void CTessarimView::OnSoundOff() {
    CarryOut(flow_.SoundOff());
}

// --- Files ----------------------------------------------------------------------------------

void CTessarimView::KeepGame() {
    if (!services_.preferences || !OwnsKeptGame()) return;
    const QString path = services_.preferences->KeptGamePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A game that cannot be kept is no reason to bother the player: the next keep tries again.
    // The star level is the player's setting, in the preferences, and no part of a game.
    KeptAids aids;
    KeepRecordAids(aids);
    KeepDailyNote(aids);
    if (!flow_.Keep(ToPath(path), std::move(aids))) return;
    UpdateCommands();  // there is a game to resume now
}

bool CTessarimView::OwnsKeptGame() {
    if (keptLock_ && keptLock_->isLocked()) return true;
    // Two windows of one player share the kept game: the first one keeps it, and the other
    // says once that its game will not be kept, rather than replace the first one's, and
    // keeps to that after the first has closed.
    if (keepRefused_) return false;
    QString reason;
    const LockTaken taken = TakeKeptLock(reason);
    if (taken == LockTaken::Taken) return true;
    keepRefused_ = true;
    if (taken == LockTaken::Elsewhere) {
        services_.files->ShowKeptElsewhere(window());
    } else {
        services_.files->ShowKeptGameUnusable(window(), reason);
    }
    UpdateCommands();
    return false;
}

CTessarimView::LockTaken CTessarimView::TakeKeptLock(QString& reason) {
    const QString path = services_.preferences->KeptGamePath();
    const QString lockPath = path + QStringLiteral(".lock");
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QLockFile reads a lock it finds: a FIFO there would hold the window for good, a huge
    // file for seconds. Only a small regular file (or none) is ours; anything else is left
    // alone, as the kept game is.
    const QFileInfo found(lockPath);
    if (found.isSymLink() ||
        (found.exists() && (!found.isFile() || found.size() > kMostKeptLockBytes))) {
        reason =
            tr("%1 は小さな普通のファイルではないため、そのままにしてあります。").arg(lockPath);
        return LockTaken::Unusable;
    }
    if (!keptLock_) keptLock_ = std::make_unique<QLockFile>(lockPath);
    if (keptLock_->tryLock(0)) return LockTaken::Taken;
    if (keptLock_->error() == QLockFile::LockFailedError) return LockTaken::Elsewhere;
    // Not another window's: the lock could not be made (a read-only folder, a full disk).
    reason = tr("%1 を作れません。").arg(lockPath);
    if (const Result check = CheckReplacingWrite(ToPath(lockPath)); !check) {
        reason += QLatin1Char('\n') + QString::fromStdString(check.message);
    }
    return LockTaken::Unusable;
}

void CTessarimView::KeepHere() {
    if (!services_.preferences || (keptLock_ && keptLock_->isLocked())) return;
    QString reason;
    switch (TakeKeptLock(reason)) {
        case LockTaken::Taken:
            keepRefused_ = false;
            UpdateCommands();
            KeepGame();
            return;
        case LockTaken::Elsewhere:
            services_.files->ShowKeptElsewhere(window());
            return;
        case LockTaken::Unusable:
            services_.files->ShowKeptGameUnusable(window(), reason);
            return;
    }
}

void CTessarimView::ResumeGame() {
    if (!services_.preferences) return;
    Result result;
    KeptAids aids;
    const Outcome outcome =
        flow_.Resume(ToPath(services_.preferences->KeptGamePath()), aids, result);
    if (result) {
        RestoreDailyNote(aids);
        ResumeRecordAids(aids);
        update();
    }
    CarryOut(outcome);
}

QStringList CTessarimView::RecentPaths() const {
    return services_.recent->Paths();
}

void CTessarimView::OpenRecent(int index) {
    const QStringList paths = services_.recent->Paths();
    if (index < 0 || index >= paths.size()) return;
    const QString path = paths[index];
    // A file that no longer loads says so on the status line, leaves the list, and says why
    // beside the game, in a box that does not stop it.
    const Result loaded = LoadPuzzleFrom(path);
    if (loaded) return;
    services_.recent->Remove(path);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tessarim"),
                                tr("%1 を開けません。").arg(QFileInfo(path).fileName()),
                                QMessageBox::Ok, window());
    box->setInformativeText(QString::fromStdString(loaded.message));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CTessarimView::LoadPuzzleFile() {
    const auto path = services_.files->ChooseOpenPath(window(), services_.recent->StartFolder());
    if (!path) return;  // cancelled: nothing happens, not even a repaint
    LoadPuzzleFrom(*path);
}

Result CTessarimView::LoadPuzzleFrom(const QString& path) {
    return LoadPuzzleFrom(ToPath(path));
}

Result CTessarimView::LoadPuzzleFrom(const std::filesystem::path& path) {
    // A file that cannot be read changes nothing but the status line, which says so.
    Result result;
    const Outcome outcome = flow_.Load(path, result);
    if (result) records_.Begin(state_.GamePhase);
    CarryOut(outcome);
    // Only a name the list can hand back to the open command unchanged is remembered.
    const QString name = QFile::decodeName(path.c_str());
    if (result && ToPath(name) == path) services_.recent->Add(name);
    return result;
}

void CTessarimView::SavePuzzleFile() {
    const auto path = services_.files->ChooseSavePath(window(), services_.recent->StartFolder());
    if (!path) return;
    Result result;
    const Outcome outcome = flow_.Save(ToPath(*path), result);
    if (result) {
        services_.recent->Add(*path);
    } else {
        services_.files->ShowSaveFailure(window(), *path, QString::fromStdString(result.message));
    }
    CarryOut(outcome);
}

// --- Printing -------------------------------------------------------------------------------

void CTessarimView::SetUpPrinter(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(false);  // the page's origin is the printable area's corner
    printer.setDocName(QStringLiteral("Tessarim"));
}

bool CTessarimView::OnPreparePrinting(CPrintInfo& info) {
    // The print dialog when printing; the preview and direct printing ask nothing.
    if (info.preview || info.direct) return true;
    return services_.printing->ConfirmPrint(*info.printer, window());
}

void CTessarimView::OnBeginPrinting(QPainter& /*painter*/, CPrintInfo& /*info*/) {
    // Nothing to prepare: the page makes its own pens and fonts.
}

void CTessarimView::OnPrint(QPainter& painter, CPrintInfo& /*info*/) {
    PrintPage(painter, state_);
}

void CTessarimView::OnEndPrinting(QPainter& /*painter*/, CPrintInfo& /*info*/) {}

void CTessarimView::PrintJob(QPrinter& printer, CPrintInfo& info) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        services_.printing->ShowPrintFailure(
            window(), printer.outputFileName().isEmpty()
                          ? tr("プリンタを使えません。")
                          : tr("%1 に書き込めません。").arg(printer.outputFileName()));
        return;
    }
    OnBeginPrinting(painter, info);
    OnPrint(painter, info);  // one page: no page count is set
    OnEndPrinting(painter, info);
    painter.end();
}

void CTessarimView::OnFilePrint(bool direct) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    CPrintInfo info{&printer, false, direct};
    if (!OnPreparePrinting(info)) return;
    PrintJob(printer, info);
}

void CTessarimView::OnFilePrintPreview() {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    CPrintInfo info{&printer, true, false};
    if (!OnPreparePrinting(info)) return;
    QPrintPreviewDialog preview(&printer, window());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        CPrintInfo job{target, true, false};
        PrintJob(*target, job);
    });
    SizePreview(preview);
    services_.printing->RunPreview(preview);
}

}  // namespace tessarim
