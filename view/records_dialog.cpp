#include "view/records_dialog.h"

#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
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

// Whole powers of ten around the times, for the logarithmic axis; a time of 0 is shown at 1.
std::pair<double, double> PowersAround(double low, double high) {
    const double bottom = std::pow(10.0, std::floor(std::log10(std::max(low, 1.0))));
    double top = std::pow(10.0, std::ceil(std::log10(std::max(high, 1.0))));
    if (top <= bottom) top = bottom * 10;
    return {bottom, top};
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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(chartView, 1);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    Reload();
}

QString RecordsDialog::Note() const {
    return note_->text();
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
    FillTable();
    FillChart();
}

void RecordsDialog::FillTable() {
    const std::vector<LevelSummary> levels = summary_.Levels();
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
    auto* games = new QValueAxis;
    games->setTitleText(tr("ゲーム"));
    games->setLabelFormat(QStringLiteral("%d"));
    auto* seconds = new QLogValueAxis;
    seconds->setTitleText(tr("時間（秒）"));
    seconds->setLabelFormat(QStringLiteral("%g"));
    seconds->setBase(10);
    chart_->addAxis(games, Qt::AlignBottom);
    chart_->addAxis(seconds, Qt::AlignLeft);

    // One series per level, each game at its place among all the games (of many games, an
    // even share of them).
    double low = 1, high = 10;
    bool any = false;
    for (const int level : {1, 2, 3, 4, 5, 0}) {
        const std::vector<ChartPoint>& points = summary_.Points(level);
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
    // Whole game numbers: a tick for each game, or about ten for many.
    const int count = std::max(2, static_cast<int>(summary_.Games()));
    games->setRange(1, count);
    games->setTickCount(count <= 10 ? count : 10);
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
