#include "view/tessarim_view.h"

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QtMath>
#include <filesystem>

#include "model/puzzle_file.h"
#include "view/beeper.h"
#include "view/command_ids.h"
#include "view/file_dialogs.h"
#include "view/print_dialogs.h"
#include "view/print_page.h"
#include "view/recent_files.h"
#include "view/screen_layout.h"
#include "view/screen_paint.h"

#if defined(TESSARIM_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace tessarim {
namespace {

QRect ToQRect(const PixelRect& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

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
      flow_(state, clock),
      sheet_(sheet.convertToFormat(QImage::Format_RGB32)),
      services_(services) {
    // The paint covers every pixel itself, and a partial repaint must keep what lies
    // outside its rectangle: nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMinimumSize(layout::kLayoutWidth, layout::kLayoutHeight);
    setFocusPolicy(Qt::NoFocus);  // the view takes no keys; the menu has the commands
}

QSize CTessarimView::sizeHint() const {
    return {layout::kLayoutWidth, layout::kLayoutHeight};
}

void CTessarimView::KeepShownStatus() {
    if (state_.StatusCode == Status::None) state_.StatusCode = shownStatus_;
}

// --- Paint ----------------------------------------------------------------------------------

void CTessarimView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    OnDraw(painter);
}

void CTessarimView::OnDraw(QPainter& painter) {
    const PaintReport report = PaintScreen(painter, state_, sheet_);
    shownStatus_ = report.shownStatus;
    const bool first = !painted_;
    painted_ = true;
    // The frame only now knows the size of its decoration; a reset asks for the size again.
    if (report.gameReset || first) emit windowSizeRequested();
}

// --- Mouse ----------------------------------------------------------------------------------

void CTessarimView::mousePressEvent(QMouseEvent* event) {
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
    const QPointF at = event->position();
    CarryOut(flow_.Press(button, qFloor(at.x()), qFloor(at.y()),
                         [this](const PixelRect& rect) { PaintNow(rect); }));
}

void CTessarimView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void CTessarimView::PaintNow(const PixelRect& rect) {
    repaint(ToQRect(rect));
    FlushToDisplay();
}

void CTessarimView::CarryOut(const Outcome& outcome) {
    for (int i = 0; i < outcome.repaintCount; ++i) {
        const Repaint& r = outcome.repaints[static_cast<std::size_t>(i)];
        if (r.kind == RepaintKind::InvalidateAll) {
            update();
        } else {
            update(ToQRect(r.rect));
        }
    }
    if (outcome.beep != Beep::None) services_.beeper->Sound(outcome.beep);
}

// --- Commands -------------------------------------------------------------------------------

bool CTessarimView::OnCmdMsg(int id) {
    switch (id) {
        case ID_FILE_OPEN:
            LoadPuzzleFile();
            return true;
        // Ctrl+S saves the puzzle as well: the document holds nothing worth a file.
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
            SavePuzzleFile();
            return true;
        case ID_SETUP_AUTO:
            OnSetupAuto();
            return true;
        case ID_SETUP_MANUAL:
            OnSetupManual();
            return true;
        case ID_SOUND_ON:
            OnSoundOn();
            return true;
        case ID_SOUND_OFF:
            OnSoundOff();
            return true;
        case ID_FILE_PRINT:
            OnFilePrint();
            return true;
        case ID_FILE_PRINT_DIRECT:
            OnFilePrint(true);
            return true;
        case ID_FILE_PRINT_PREVIEW:
            OnFilePrintPreview();
            return true;
        default:
            return false;
    }
}

bool CTessarimView::OnUpdateCmdUI(int id, CmdUI& ui) {
    switch (id) {
        case ID_SETUP_AUTO:
            OnUpdateSetupAuto(ui);
            return true;
        case ID_SETUP_MANUAL:
            OnUpdateSetupManual(ui);
            return true;
        case ID_SOUND_ON:
            OnUpdateSoundOn(ui);
            return true;
        case ID_SOUND_OFF:
            OnUpdateSoundOff(ui);
            return true;
        default:
            return false;
    }
}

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

void CTessarimView::OnUpdateSetupAuto(CmdUI& ui) {
    ui.SetCheck(state_.SetupMode == Setup::Auto);
}
void CTessarimView::OnUpdateSetupManual(CmdUI& ui) {
    ui.SetCheck(state_.SetupMode == Setup::Manual);
}
void CTessarimView::OnUpdateSoundOn(CmdUI& ui) {
    ui.SetCheck(state_.SoundMuted == 0);
}
void CTessarimView::OnUpdateSoundOff(CmdUI& ui) {
    ui.SetCheck(state_.SoundMuted == 1);
}

// --- Files ----------------------------------------------------------------------------------

void CTessarimView::LoadPuzzleFile() {
    const auto path = services_.files->ChooseOpenPath(window(), services_.recent->StartFolder());
    if (!path) return;  // cancelled: nothing happens, not even a repaint
    LoadPuzzleFrom(*path);
}

FileResult CTessarimView::LoadPuzzleFrom(const QString& path) {
    // A file that cannot be read changes nothing but the status line, which says so.
    const FileResult result = ReadPuzzleFile(state_, ToPath(path));
    if (result) services_.recent->Add(path);
    update();
    return result;
}

FileResult CTessarimView::LoadPuzzleFrom(const std::filesystem::path& path) {
    const FileResult result = ReadPuzzleFile(state_, path);
    // Only a name the list can hand back to the open command unchanged is remembered.
    const QString name = QFile::decodeName(path.c_str());
    if (result && ToPath(name) == path) services_.recent->Add(name);
    update();
    return result;
}

void CTessarimView::SavePuzzleFile() {
    const auto path = services_.files->ChooseSavePath(window(), services_.recent->StartFolder());
    if (!path) return;
    const FileResult result = WritePuzzleFile(state_, ToPath(*path));
    if (result) {
        services_.recent->Add(*path);
    } else {
        services_.files->ShowSaveFailure(window(), *path, QString::fromStdString(result.message));
    }
    update();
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
                          ? QStringLiteral("プリンタを使えません。")
                          : QStringLiteral("%1 に書き込めません。").arg(printer.outputFileName()));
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
    services_.printing->RunPreview(preview);
}

}  // namespace tessarim
