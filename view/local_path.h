// A path of Qt's as the core's file functions take it: in the file system's own encoding, so
// that a name that is not UTF-8 still names the same file.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace tessarim {

inline std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace tessarim
