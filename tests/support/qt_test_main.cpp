// The main of the Qt test programs: an application object for fonts, widgets and dialogs,
// on the offscreen platform unless told otherwise, with settings kept out of the user's
// own folders. It takes the place of gtest_main's, which the linker then leaves out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QtGlobal>

#include "view/font_language.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    tessarim::RankFacesAsUnderC();  // as the game does
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
