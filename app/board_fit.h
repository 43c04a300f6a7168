// The board at the largest whole scale the view's size holds, as the window is dragged: the
// view's scale follows its size, and the strips of fewer than k pixels that the enlarged
// picture leaves at the right and the bottom edge show the phase colour.
#pragma once

#include <QColor>
#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace tessarim {

class CTessarimView;

class BoardFit : public QObject {
  public:
    // `layout1x`: the size the view needs at 1x; `background`: the colour of the phase now.
    BoardFit(CTessarimView* view, std::function<QSize()> layout1x,
             std::function<QColor()> background);

    // The largest whole scale, 1 to the largest there is, at which `layout1x` fits `area`.
    static int ScaleFor(QSize layout1x, QSize area);

    // The scale and the strips for the view's size now; the view may always be dragged
    // back to 1x.
    void Refit();

  protected:
    // The view's resizes and paints: the scale, and the strips' colour after a new phase.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    CTessarimView* view_;
    std::function<QSize()> layout1x_;
    std::function<QColor()> background_;
    QColor shown_;  // the strips' colour as last asked for
    QWidget* right_;
    QWidget* bottom_;
};

}  // namespace tessarim
