/*
 * Makes a widget a left-button click target by filtering its mouse events: a press arms the
 * filter, and a release inside the widget's rect while armed runs the callback. The filter is the
 * widget's child, so it is deleted along with the widget.
 */
#include "common/ui/click_filter.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace kelvane {
namespace {

class ClickFilter final : public QObject {
 public:
  ClickFilter(QWidget& widget, std::function<void()> click)
      : QObject(&widget), m_widget(widget), m_click(std::move(click)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      // A window opened over the widget disarms a pending press, so that press's later release
      // runs nothing.
      case QEvent::WindowBlocked:
        m_pressed = false;
        return false;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) m_pressed = true;
        return true;
      case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && std::exchange(m_pressed, false) &&
            m_widget.rect().contains(release->position().toPoint())) {
          m_click();
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QWidget& m_widget;
  std::function<void()> m_click;
  bool m_pressed = false;
};

}  // namespace

void runOnClick(QWidget& widget, std::function<void()> click) {
  widget.installEventFilter(new ClickFilter(widget, std::move(click)));
}

}  // namespace kelvane
