// The About box: the icon, the title with the version, one line about the game, OK.
#pragma once

#include <QDialog>

namespace tessarim {

class CAboutDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static QString TitleLine();
    static QString SecondLine();
};

}  // namespace tessarim
