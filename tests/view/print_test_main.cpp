// The printing tests draw with fonts and a print preview widget, so they need an
// application object; without a display they run on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "view/font_language.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tessarim::RankFacesAsUnderC();  // as the game does
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
