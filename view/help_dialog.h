// 遊び方 / How to play: the help page of the chosen language, from the program's resources,
// in a browser of its own beside the game.
#pragma once

#include <QDialog>
#include <QUrl>

#include "translations/language.h"

class QTextBrowser;

namespace tessarim {

class HelpDialog : public QDialog {
    Q_OBJECT

  public:
    explicit HelpDialog(Language language, QWidget* parent = nullptr);

    // Where the page of a language is: qrc:/tessarim/help/<code>/index.html, its pictures
    // beside it.
    static QUrl PageUrl(Language language);

    QTextBrowser* Browser() const { return browser_; }
    tessarim::Language PageLanguage() const { return language_; }

  private:
    QTextBrowser* browser_;
    tessarim::Language language_;
};

}  // namespace tessarim
