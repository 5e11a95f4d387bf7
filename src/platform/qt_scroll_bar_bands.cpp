#include "platform/qt_scroll_bar_bands.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace kelvane {
namespace {

// Fills of fewer rows than this stay in the painting thread.
constexpr int kBandRows = 64;

class BandedScrollBarStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override {
    if (control != CC_ScrollBar) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    // Each band is drawn whole into an image of its own height, since the
    // style sets clips of its own.
    const QRect area = option->rect;
    const qreal ratio = painter->device()->devicePixelRatio();
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
      const QSize band(area.width(), std::min(kBandRows, area.bottom() + 1 - top));
      QImage image(band * ratio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::transparent);
      QPainter bandPainter(&image);
      bandPainter.setFont(painter->font());
      bandPainter.setPen(painter->pen());
      bandPainter.setBrush(painter->brush());
      bandPainter.setBackground(painter->background());
      bandPainter.setBackgroundMode(painter->backgroundMode());
      bandPainter.setRenderHints(painter->renderHints());
      bandPainter.setLayoutDirection(painter->layoutDirection());
      bandPainter.translate(-area.left(), -top);
      bandPainter.setBrushOrigin(painter->brushOrigin());
      QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
      bandPainter.end();
      painter->drawImage(QPoint(area.left(), top), image);
    }
  }
};

}  // namespace

void paintScrollBarInBands(QScrollBar& bar) {
  // Fusion fills the whole groove with a gradient; other styles are left as
  // they are, as their pixels are only known to match for Fusion.
  if (bar.style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) return;
  // The proxy draws with a style of the bar's own kind and owns it; the bar
  // does not own its style, so the proxy goes with the bar.
  auto* style = new BandedScrollBarStyle(QStyleFactory::create(bar.style()->name()));
  style->setParent(&bar);
  bar.setStyle(style);
}

}  // namespace kelvane
