#include "app/school1.h"

#include <QLabel>
#include <QMouseEvent>

#include <functional>

#include "common/twips.h"

namespace kelvane {
namespace {

constexpr int kClientWidthTwips = 16635;
constexpr int kClientHeightTwips = 10890;
constexpr int kTitleStripTwips = 375;
const QColor kBackColor(0xCD, 0xB8, 0x65);  // &H0065B8CD

// A label that acts as a button, as the window's own title bar does.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
      onClick();
  }
};

}  // namespace

School1::School1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("School1"));
  setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(QStringLiteral("Kelvane V 6.0"));
  setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackColor);
  setPalette(palette);
  setAutoFillBackground(true);

  const int strip = twipsToPixels(kTitleStripTwips);
  m_label4 = new QLabel(windowTitle(), this);
  m_label4->setObjectName(QStringLiteral("Label4"));
  m_label4->setGeometry(strip, 0, width() - 2 * strip, strip);
  m_label4->setAlignment(Qt::AlignCenter);

  auto* exit = new ClickLabel(QStringLiteral("X"), this);
  exit->setObjectName(QStringLiteral("Label14"));
  // The exit command sits at the window's right end, as in a right-to-left title bar.
  exit->setGeometry(width() - strip, 0, strip, strip);
  exit->setAlignment(Qt::AlignCenter);
  exit->onClick = [this] { close(); };
  m_label14 = exit;

  m_gridArea = new QWidget(this);
  m_gridArea->setObjectName(QStringLiteral("GridArea"));
  m_gridArea->setGeometry(0, strip, width(), height() - strip);
}

}  // namespace kelvane
