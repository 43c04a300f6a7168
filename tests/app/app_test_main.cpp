// The main of the shell tests: the game's own application object (it loads the translations
// and names the program), on the offscreen platform unless told otherwise, with settings
// kept out of the user's folders.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QtGlobal>

#include "app/tessarim_app.h"
#include "app_tests.h"
#include "support/test_data.h"

namespace tessarim::test {

CTessarimApp* app = nullptr;

CTessarimApp& App() {
    return *app;
}

}  // namespace tessarim::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Two offscreen screens: a large one that holds the window at every scale, the first,
    // and an 800 x 600 one beside it for the scales that must not fit.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const std::string screens = tessarim::test::TestData("app/data/screens.json").string();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
    }
    QStandardPaths::setTestModeEnabled(true);
    // The desktop's language as under the C locale, whatever the machine's: Qt reads
    // LANGUAGE first. A test that wants English chooses it in the settings.
    qputenv("LANGUAGE", "C");
    tessarim::CTessarimApp application(argc, argv);
    tessarim::test::app = &application;
    return RUN_ALL_TESTS();
}
