// Tessarim: a game of cross-sum puzzles.
#include "app/tessarim_app.h"

int main(int argc, char** argv) {
    if (const auto status = tessarim::CTessarimApp::AnswerWithoutDisplay(argc, argv)) {
        return *status;
    }
    tessarim::CTessarimApp app(argc, argv);
    // From argv (which the application has stripped of Qt's own options) rather than
    // arguments(), which would turn a name that is not UTF-8 into one that does not exist.
    if (const auto status = app.InitInstance(tessarim::ArgumentsFromBytes(argc, argv))) {
        return *status;
    }
    return app.exec();
}
