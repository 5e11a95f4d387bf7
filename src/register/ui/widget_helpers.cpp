/*
 * Small helpers that build labels and buttons and turn the program's colours into Qt colours and
 * style sheets.
 */
#include "register/ui/widget_helpers.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace kelvane::reg::ui {

QColor qColor(grid::Color color) {
  // Low byte is red: 0x0000FF gives QColor(255, 0, 0) and 0xFF0000 gives blue.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

void lightTextOnDark(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  // Base and Text give any entry part of the widget a white field with black text.
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  widget.setPalette(palette);
}

QString colorStyle(grid::Color back, grid::Color fore) {
  // QColor::name gives #rrggbb, so back 0x0000FF and fore 0 give background-color: #ff0000; color:
  // #000000;.
  return QStringLiteral("background-color: %1; color: %2;")
      .arg(qColor(back).name(), qColor(fore).name());
}

QLabel* plainLabel(const QString& text, QWidget* parent, const QString& name) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

QPushButton* commandButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace kelvane::reg::ui
