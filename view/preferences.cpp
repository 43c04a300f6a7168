#include "view/preferences.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace tessarim {
namespace {

const QString kScaleKey = QStringLiteral("View/Scale");

}  // namespace

Preferences::Preferences(QSettings& settings, QString dataFolder)
    : settings_(settings),
      dataFolder_(dataFolder.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      : std::move(dataFolder)) {}

int Preferences::Scale() const {
    // A value edited by hand, or from a later version, falls back into range.
    return std::clamp(settings_.value(kScaleKey, 1).toInt(), 1, kLargestScale);
}

void Preferences::SetScale(int scale) {
    settings_.setValue(kScaleKey, std::clamp(scale, 1, kLargestScale));
    settings_.sync();
}

QString Preferences::KeptGamePath() const {
    return dataFolder_ + QStringLiteral("/last-game.sum");
}

}  // namespace tessarim
