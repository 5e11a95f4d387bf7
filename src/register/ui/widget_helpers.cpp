#include "register/ui/widget_helpers.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>

namespace kelvane::reg::ui {
namespace {

QColor qColor(grid::Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace

QString colorStyle(grid::Color back, grid::Color fore) {
  return QStringLiteral("background-color: %1; color: %2;")
      .arg(qColor(back).name(), qColor(fore).name());
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* commandButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace kelvane::reg::ui
