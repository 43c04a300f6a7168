// その他… of the board size menu: the width and the height in white cells, each 2 to 31.
#pragma once

#include <QDialog>
#include <QSize>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace tessarim {

class BoardSizeDialog : public QDialog {
    Q_OBJECT

  public:
    // Opens on `current`, the size of the board shown.
    BoardSizeDialog(QSize current, QWidget* parent = nullptr);

    QSize Chosen() const;
    QSpinBox* WidthBox() const { return width_; }
    QSpinBox* HeightBox() const { return height_; }
    QAbstractButton* OkButton() const;
    // What the dialog says under the boxes: the range, or why OK is off.
    QString Remark() const;

  private:
    // A box whose text is no size in range (empty, 1, 40) turns OK off and says so, rather
    // than the spin box putting back its last value without a word.
    void Check();

    QSpinBox* width_;
    QSpinBox* height_;
    QLabel* remark_;
    QDialogButtonBox* buttons_;
};

}  // namespace tessarim
