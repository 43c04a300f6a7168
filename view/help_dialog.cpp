#include "view/help_dialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tessarim {

HelpDialog::HelpDialog(Language language, QWidget* parent)
    : QDialog(parent), browser_(new QTextBrowser(this)), language_(language) {
    setWindowTitle(tr("遊び方"));
    // Beside the game rather than over it: the player reads and plays at once.
    setModal(false);
    // The pages link to each other and to anchors; a link out of the program opens in the
    // desktop's browser.
    browser_->setOpenExternalLinks(true);
    browser_->setSource(PageUrl(language));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(640, 600);
}

QUrl HelpDialog::PageUrl(Language language) {
    return QUrl(QStringLiteral("qrc:/tessarim/help/%1/index.html")
                    .arg(QString::fromLatin1(LanguageCode(language))));
}

}  // namespace tessarim
