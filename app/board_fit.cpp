#include "app/board_fit.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "view/preferences.h"
#include "view/tessarim_view.h"

namespace tessarim {
namespace {

// A strip over the view's edge, in the phase colour.
class Strip : public QWidget {
  public:
    Strip(std::function<QColor()> colour, QWidget* parent)
        : QWidget(parent), colour_(std::move(colour)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_()); }

  private:
    std::function<QColor()> colour_;
};

}  // namespace

BoardFit::BoardFit(CTessarimView* view, std::function<QSize()> layout1x,
                   std::function<QColor()> background)
    : QObject(view),
      view_(view),
      layout1x_(std::move(layout1x)),
      background_(background),
      right_(new Strip(background, view)),
      bottom_(new Strip(background, view)) {
    view_->installEventFilter(this);
}

int BoardFit::ScaleFor(QSize layout1x, QSize area) {
    int k = 1;
    while (k < Preferences::kLargestScale && layout1x.width() * (k + 1) <= area.width() &&
           layout1x.height() * (k + 1) <= area.height())
        ++k;
    return k;
}

void BoardFit::Refit() {
    const QSize size = view_->size();
    const int k = ScaleFor(layout1x_(), size);
    if (k != view_->Scale()) view_->SetScale(k);
    // The view asks for its scale's size; the window may still be dragged back to 1x.
    view_->setMinimumSize(layout1x_());
    // The enlarged 1x picture covers a multiple of k pixels each way.
    const int width = size.width() - size.width() % k;
    const int height = size.height() - size.height() % k;
    right_->setGeometry(width, 0, size.width() - width, size.height());
    bottom_->setGeometry(0, height, width, size.height() - height);
    right_->setVisible(width < size.width());
    bottom_->setVisible(height < size.height());
}

bool BoardFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) Refit();
    // A repaint of the view does not reach the strips over it: they follow the phase here.
    if (event->type() == QEvent::Paint && background_() != shown_) {
        shown_ = background_();
        right_->update();
        bottom_->update();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tessarim
