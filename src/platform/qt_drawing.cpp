#include "platform/qt_drawing.h"

namespace kelvane {

QFont fontWithFallbacks(const QString& family, double points) {
  QFont font;
  font.setFamilies({family, QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(points);
  return font;
}

}  // namespace kelvane
