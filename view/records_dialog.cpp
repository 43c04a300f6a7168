#include "view/records_dialog.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/file_io.h"
#include "records/summary.h"
#include "view/local_path.h"

namespace tessarim {
namespace {

QString Stars(int stars) {
    return stars == 0 ? RecordsDialog::tr("星なし") : QString(stars, QChar(0x2605));  // ★
}

QString Time(std::optional<std::int64_t> seconds) {
    return seconds ? QString::fromStdString(MinutesSeconds(*seconds)) : QStringLiteral("-");
}

// Whole powers of ten around the times, for the logarithmic axis, with room to spare so
// that a time on a power of ten is not drawn on the frame; a time of 0 is shown at 1.
std::pair<double, double> PowersAround(double low, double high) {
    const double bottom = std::pow(10.0, std::floor(std::log10(std::max(low, 1.0) * 0.9)));
    double top = std::pow(10.0, std::ceil(std::log10(std::max(high, 1.0) * 1.1)));
    if (top <= bottom) top = bottom * 10;
    return {bottom, top};
}

// The times the axis names, in seconds: round ones, a few to each power of ten.
std::vector<std::int64_t> TimeMarks(double bottom, double top) {
    constexpr std::int64_t kMarks[] = {1,   2,    5,    10,   20,   30,    60,    120,  300,
                                       600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};
    std::vector<std::int64_t> marks;
    for (const std::int64_t mark : kMarks) {
        if (mark >= bottom && mark <= top) marks.push_back(mark);
    }
    // At most about eight, evenly thinned.
    const std::size_t every = marks.size() / 8 + 1;
    std::vector<std::int64_t> kept;
    for (std::size_t i = 0; i < marks.size(); i += every)
        kept.push_back(marks[i]);
    return kept;
}

}  // namespace

std::optional<QString> QtRecordsPrompts::ChooseExportPath(QWidget* owner) {
    QFileDialog dialog(owner, RecordsDialog::tr("記録をCSVで書き出す"), QString(),
                       RecordsDialog::tr("CSV ファイル (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("records.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

bool QtRecordsPrompts::ConfirmClear(QWidget* owner) {
    return QMessageBox::question(owner, QStringLiteral("Tessarim"),
                                 RecordsDialog::tr("これまでの記録をすべて消去しますか？\n"
                                                   "消去した記録は元に戻せません。"),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void QtRecordsPrompts::ShowFailure(QWidget* owner, const QString& text) {
    QMessageBox::warning(owner, QStringLiteral("Tessarim"), text);
}

RecordsDialog::RecordsDialog(std::filesystem::path journal, RecordsPrompts& prompts,
                             QWidget* parent)
    : QDialog(parent),
      path_(std::move(journal)),
      prompts_(prompts),
      sizes_(new QComboBox(this)),
      sizeRow_(new QWidget(this)),
      table_(new QTableWidget(this)),
      chart_(new QChart),
      note_(new QLabel(this)) {
    setWindowTitle(tr("記録"));
    table_->setColumnCount(kColumnCount);
    table_->setHorizontalHeaderLabels(
        {tr("難易度"), tr("完了"), tr("補助なし"), tr("最高"), tr("中央値"), tr("直近10回")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Every level at once: the table is as tall as its rows.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setToolTip(tr("最高は補助を使わなかったゲームの最短の時間、直近10回は古い順です。"));

    chart_->setTitle(tr("解いた時間"));
    // Why a level may have no best time: the games with help do not count for it.
    helpNote_ = new QLabel(
        tr("ヒント、答え合わせ、組み合わせの表示のどれかを使ったゲームと、答えを見たあとのゲームは"
           "「補助なし」に数えず、「最高」にもなりません。"),
        this);
    helpNote_->setWordWrap(true);
    chart_->legend()->setAlignment(Qt::AlignRight);
    auto* chartView = new QChartView(chart_, this);  // takes the chart
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(520, 280);

    note_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    export_ = buttons->addButton(tr("CSVで書き出す…"), QDialogButtonBox::ActionRole);
    clear_ = buttons->addButton(tr("記録を消去…"), QDialogButtonBox::ResetRole);
    connect(export_, &QPushButton::clicked, this, &RecordsDialog::Export);
    connect(clear_, &QPushButton::clicked, this, &RecordsDialog::Clear);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* sizeLine = new QHBoxLayout(sizeRow_);
    sizeLine->setContentsMargins(0, 0, 0, 0);
    sizeLine->addWidget(new QLabel(tr("盤の大きさ"), sizeRow_));
    sizeLine->addWidget(sizes_);
    sizeLine->addStretch();
    connect(sizes_, &QComboBox::activated, this, [this] {
        FillTable();
        FillChart();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sizeRow_);
    layout->addWidget(table_);
    layout->addWidget(helpNote_);
    layout->addWidget(chartView, 1);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    Reload();
}

QString RecordsDialog::Note() const {
    return note_->text();
}

QString RecordsDialog::HelpNote() const {
    return helpNote_->text();
}

void RecordsDialog::Reload() {
    QStringList notes;
    summary_ = {};
    const Result read = ScanJournal(
        path_, [this](const GameRecord& game) { summary_.Add(game); }, journal_);
    if (!read) {
        summary_ = {};
        notes << tr("記録を読めません: %1").arg(QFile::decodeName(read.message.c_str()));
    }
    if (!journal_.damagedLines.empty()) {
        notes << tr("壊れた行を %n 行読み飛ばしました。", "",
                    static_cast<int>(journal_.damagedLines.size()));
    }
    if (journal_.cut) notes << tr("記録が長すぎるため、新しい部分だけを読みました。");
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
    export_->setEnabled(summary_.Games() > 0);
    clear_->setEnabled(summary_.Games() > 0 || !journal_.damagedLines.empty());
    FillSizes();
    FillTable();
    FillChart();
}

void RecordsDialog::FillSizes() {
    const BoardSize shown = Shown();
    const std::vector<BoardSize> sizes = summary_.Sizes();
    sizes_->clear();
    for (const BoardSize size : sizes) {
        sizes_->addItem(tr("%1 × %2").arg(size.width).arg(size.height),
                        QSize(size.width, size.height));
    }
    // The size shown stays while it has games; otherwise the first, the classic when it has.
    sizes_->setCurrentIndex(std::max(0, sizes_->findData(QSize(shown.width, shown.height))));
    sizeRow_->setVisible(sizes.size() > 1 || !sizes.front().classic());
}

BoardSize RecordsDialog::Shown() const {
    const QSize size = sizes_->currentData().toSize();
    return size.isValid() ? BoardSize{size.width(), size.height()} : BoardSize{};
}

void RecordsDialog::ShowSize(BoardSize size) {
    const int at = sizes_->findData(QSize(size.width, size.height));
    if (at < 0) return;
    sizes_->setCurrentIndex(at);
    FillTable();
    FillChart();
}

void RecordsDialog::FillTable() {
    const std::vector<LevelSummary> levels = summary_.Levels(Shown());
    table_->setRowCount(static_cast<int>(levels.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const LevelSummary& level = levels[static_cast<std::size_t>(row)];
        QStringList recent;
        for (const std::int64_t seconds : level.recent)
            recent << QString::fromStdString(MinutesSeconds(seconds));
        const QString cells[kColumnCount] = {
            Stars(level.stars), QString::number(level.games), QString::number(level.unhelped),
            Time(level.best),   Time(level.median),           recent.join(QLatin1Char(' '))};
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column != kRecent) item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
}

void RecordsDialog::FillChart() {
    chart_->removeAllSeries();  // deletes them
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);  // gives it back
        delete axis;
    }
    // No games, no axes: an empty frame of made-up numbers says nothing.
    const BoardSize size = Shown();
    if (summary_.Games(size) == 0) {
        chart_->setTitle(tr("解いた時間（まだ記録がありません）"));
        return;
    }
    chart_->setTitle(tr("解いた時間"));
    auto* games = new QValueAxis;
    games->setTitleText(tr("ゲーム"));
    games->setLabelFormat(QStringLiteral("%d"));
    // The times on a logarithmic scale, named in m:ss as the table names them: the scale's
    // own labels are numbers only, so a second axis over the same height, in powers of ten,
    // carries the names.
    auto* seconds = new QLogValueAxis;
    seconds->setBase(10);
    seconds->setLabelsVisible(false);
    seconds->setMinorTickCount(0);
    seconds->setLineVisible(false);
    seconds->setGridLineVisible(false);
    auto* names = new QCategoryAxis;
    names->setTitleText(tr("時間（分:秒）"));
    names->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(games, Qt::AlignBottom);
    chart_->addAxis(seconds, Qt::AlignLeft);
    chart_->addAxis(names, Qt::AlignLeft);

    // One series per level, each game at its place among all the games (of many games, an
    // even share of them).
    double low = 1, high = 10;
    bool any = false;
    for (const int level : {1, 2, 3, 4, 5, 0}) {
        const std::vector<ChartPoint>& points = summary_.Points(size, level);
        if (points.empty()) continue;
        auto* series = new QLineSeries;
        series->setName(Stars(level));
        series->setPointsVisible(true);
        QList<QPointF> shown;
        shown.reserve(static_cast<qsizetype>(points.size()));
        for (const ChartPoint& point : points) {
            const double time = std::max<double>(1, static_cast<double>(point.seconds));
            shown.append({static_cast<double>(point.game), time});
            low = any ? std::min(low, time) : time;
            high = any ? std::max(high, time) : time;
            any = true;
        }
        series->replace(shown);
        chart_->addSeries(series);
        series->attachAxis(games);
        series->attachAxis(seconds);
    }
    const auto [bottom, top] = PowersAround(low, high);
    seconds->setRange(bottom, top);
    for (const std::int64_t mark : TimeMarks(bottom, top)) {
        names->append(QString::fromStdString(MinutesSeconds(mark)),
                      std::log10(static_cast<double>(mark)));
    }
    names->setStartValue(std::log10(bottom));
    names->setRange(std::log10(bottom), std::log10(top));
    // Half a game's room either side, so that the first and the last point are drawn whole;
    // a tick at each game, or at every few of many.
    const int count = static_cast<int>(summary_.Games(size));
    games->setRange(0.5, count + 0.5);
    games->setTickType(QValueAxis::TicksDynamic);
    games->setTickAnchor(1);
    games->setTickInterval(std::max(1, (count + 9) / 10));
}

void RecordsDialog::Export() {
    const std::optional<QString> path = prompts_.ChooseExportPath(this);
    if (!path) return;
    Journal journal;
    Result written = ReadJournal(path_, journal);
    if (written) written = WriteFileReplacing(ToPath(*path), JournalCsv(journal));
    if (!written) {
        prompts_.ShowFailure(
            this,
            tr("記録を書き出せませんでした。\n%1").arg(QFile::decodeName(written.message.c_str())));
    }
}

void RecordsDialog::Clear() {
    if (!prompts_.ConfirmClear(this)) return;
    if (const Result cleared = ClearJournal(path_); !cleared) {
        prompts_.ShowFailure(
            this,
            tr("記録を消去できませんでした。\n%1").arg(QFile::decodeName(cleared.message.c_str())));
    }
    Reload();
}

}  // namespace tessarim
