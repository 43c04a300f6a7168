#include "view/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace tessarim {
namespace {

const QString kKey = QStringLiteral("RecentFiles");

}  // namespace

QStringList RecentFiles::Paths() const {
    QStringList paths = settings_.value(kKey).toStringList();
    paths.removeDuplicates();
    while (paths.size() > kLength)
        paths.removeLast();
    return paths;
}

void RecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = Paths();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    while (paths.size() > kLength)
        paths.removeLast();
    settings_.setValue(kKey, paths);
    settings_.sync();
}

void RecentFiles::Remove(const QString& path) {
    QStringList paths = Paths();
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    settings_.setValue(kKey, paths);
    settings_.sync();
}

QString RecentFiles::StartFolder() const {
    const QStringList paths = Paths();
    return paths.isEmpty() ? QString() : QFileInfo(paths.first()).absolutePath();
}

}  // namespace tessarim
