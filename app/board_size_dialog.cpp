#include "app/board_size_dialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include "view/preferences.h"

namespace tessarim {
namespace {

// Digits out of range stay as typed, for the dialog to refuse aloud, where a spin box would
// take no such key, or put its last value back when the focus or Enter leaves it, without a
// word.
class SideSpinBox : public QSpinBox {
  public:
    using QSpinBox::QSpinBox;

  protected:
    void focusOutEvent(QFocusEvent* event) override {
        if (hasAcceptableInput()) {
            QSpinBox::focusOutEvent(event);
        } else {
            QWidget::focusOutEvent(event);  // the text stays, and the remark with it
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !hasAcceptableInput()) {
            event->ignore();  // to the dialog, whose OK is off
            return;
        }
        QSpinBox::keyPressEvent(event);
    }
    QValidator::State validate(QString& text, int& pos) const override {
        const QValidator::State state = QSpinBox::validate(text, pos);
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
        return state == QValidator::Invalid && digits.match(text).hasMatch()
                   ? QValidator::Intermediate
                   : state;
    }
};

QSpinBox* SideBox(int value, QWidget* parent) {
    auto* box = new SideSpinBox(parent);
    box->setRange(Preferences::kSmallestSide, Preferences::kLargestSide);
    box->setValue(value);
    return box;
}

}  // namespace

BoardSizeDialog::BoardSizeDialog(QSize current, QWidget* parent)
    : QDialog(parent),
      width_(SideBox(current.width(), this)),
      height_(SideBox(current.height(), this)),
      remark_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(tr("盤の大きさ"));
    auto* form = new QFormLayout;
    form->addRow(tr("横のマス数(&W)："), width_);
    form->addRow(tr("縦のマス数(&H)："), height_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(remark_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The editor's text, also while it is no number in range (the spin box's own signal
    // waits for one).
    for (QSpinBox* box : {width_, height_})
        connect(box->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
                &BoardSizeDialog::Check);
    Check();
    width_->setFocus();
    width_->selectAll();
}

QSize BoardSizeDialog::Chosen() const {
    return {width_->value(), height_->value()};
}

QAbstractButton* BoardSizeDialog::OkButton() const {
    return buttons_->button(QDialogButtonBox::Ok);
}

QString BoardSizeDialog::Remark() const {
    return remark_->text();
}

void BoardSizeDialog::Check() {
    const bool fine = width_->hasAcceptableInput() && height_->hasAcceptableInput();
    OkButton()->setEnabled(fine);
    const QString range = tr("白いマスの数で、どちらも %1 から %2 まで（標準は 9 × 9）。")
                              .arg(Preferences::kSmallestSide)
                              .arg(Preferences::kLargestSide);
    remark_->setText(fine ? range
                          : tr("%1 から %2 までの数を入れてください。")
                                .arg(Preferences::kSmallestSide)
                                .arg(Preferences::kLargestSide));
}

}  // namespace tessarim
