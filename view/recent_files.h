// The last four puzzle files opened or saved, kept in the program's settings. The file
// dialogs start in the folder of the newest one.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace tessarim {

class RecentFiles {
  public:
    static constexpr int kLength = 4;

    explicit RecentFiles(QSettings& settings) : settings_(settings) {}

    // Newest first, at most kLength, no path twice.
    QStringList Paths() const;
    void Add(const QString& path);
    void Remove(const QString& path);
    // The folder of the newest path, or an empty string (the dialog's own choice).
    QString StartFolder() const;

  private:
    QSettings& settings_;
};

}  // namespace tessarim
