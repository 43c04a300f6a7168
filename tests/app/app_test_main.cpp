// The main of the shell tests: the game's own application object (it loads the translations
// and names the program), on the offscreen platform unless told otherwise, with settings
// kept out of the user's folders.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QtGlobal>

#include "app/tessarim_app.h"
#include "app_tests.h"

namespace tessarim::test {

CTessarimApp* app = nullptr;

CTessarimApp& App() {
    return *app;
}

}  // namespace tessarim::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // The desktop's language as under the C locale, whatever the machine's: Qt reads
    // LANGUAGE first. A test that wants English chooses it in the settings.
    qputenv("LANGUAGE", "C");
    tessarim::CTessarimApp application(argc, argv);
    tessarim::test::app = &application;
    return RUN_ALL_TESTS();
}
