#include "app/board_size_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "view/preferences.h"

namespace tessarim {
namespace {

QSpinBox* SideBox(int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(Preferences::kSmallestSide, Preferences::kLargestSide);
    box->setValue(value);
    // An out-of-range text stays as typed, for the remark to name, instead of being put back.
    box->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    box->setKeyboardTracking(true);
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
    for (QSpinBox* box : {width_, height_})
        connect(box, &QSpinBox::textChanged, this, &BoardSizeDialog::Check);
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
