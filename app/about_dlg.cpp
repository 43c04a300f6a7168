#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tessarim {

QString CAboutDlg::TitleLine() {
    return QStringLiteral("Tessarim Version " TESSARIM_VERSION);
}

QString CAboutDlg::SecondLine() {
    return tr("クロスサム・パズル");
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("ﾊﾞｰｼﾞｮﾝ"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap(QStringLiteral(":/tessarim/tessarim.png")));
    auto* title = new QLabel(TitleLine(), this);
    title->setTextFormat(Qt::PlainText);  // shown as it is, no mnemonic or markup
    auto* second = new QLabel(SecondLine(), this);
    second->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The title along the top; the icon at the left beside the second line; OK below.
    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(icon, 1, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(second, 1, 1);
    grid->addWidget(buttons, 2, 1, Qt::AlignCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tessarim
