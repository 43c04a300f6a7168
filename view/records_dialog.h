// 補助 > 記録…: the player's record per star level, a chart of the times, and the journal's
// export and clearing. Each board size is a record of its own, chosen above the table when
// the journal holds any size but the classic one.
#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <optional>

#include "records/journal.h"
#include "records/summary.h"

class QChart;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tessarim {

// What the dialog asks of the player, behind an interface so that tests answer instead.
class RecordsPrompts {
  public:
    virtual ~RecordsPrompts() = default;
    // Where to export the journal; nothing when the player cancelled.
    virtual std::optional<QString> ChooseExportPath(QWidget* owner) = 0;
    // Whether to clear the journal, asked before anything is removed.
    virtual bool ConfirmClear(QWidget* owner) = 0;
    virtual void ShowFailure(QWidget* owner, const QString& text) = 0;
};

// Qt's file dialog (CSV files, ".csv" added to a bare name, overwriting asks first) and
// message boxes.
class QtRecordsPrompts final : public RecordsPrompts {
  public:
    std::optional<QString> ChooseExportPath(QWidget* owner) override;
    bool ConfirmClear(QWidget* owner) override;
    void ShowFailure(QWidget* owner, const QString& text) override;
};

class RecordsDialog : public QDialog {
    Q_OBJECT

  public:
    // The columns of the table, one row per star level.
    enum Column { kLevel, kGames, kUnhelped, kBest, kMedian, kRecent, kColumnCount };

    RecordsDialog(std::filesystem::path journal, RecordsPrompts& prompts,
                  QWidget* parent = nullptr);

    // Writes the journal as read (its damaged lines left out) to a file the player chooses,
    // reading it again.
    void Export();
    // Removes the journal once the player agrees, and shows the empty record.
    void Clear();

    // What the dialog shows, for tests.
    const QTableWidget& Table() const { return *table_; }
    QChart& Chart() const { return *chart_; }
    // The board sizes, the one shown chosen; hidden while only the classic board has games.
    const QComboBox& SizeChoice() const { return *sizes_; }
    void ShowSize(BoardSize size);
    QString Note() const;
    // What counts as help, which the dialog always says.
    QString HelpNote() const;
    QPushButton& ExportButton() const { return *export_; }
    QPushButton& ClearButton() const { return *clear_; }

  private:
    void Reload();
    void FillSizes();
    void FillTable();
    void FillChart();
    BoardSize Shown() const;

    std::filesystem::path path_;
    RecordsPrompts& prompts_;
    // The journal read once into its summary, which the table and the chart are painted
    // from: a journal of a million games is never held. `journal_` has its damage only.
    RecordsSummary summary_;
    Journal journal_;
    QComboBox* sizes_;
    QWidget* sizeRow_;
    QTableWidget* table_;
    QChart* chart_;
    QLabel* note_;
    QLabel* helpNote_ = nullptr;
    QPushButton* export_;
    QPushButton* clear_;
};

}  // namespace tessarim
