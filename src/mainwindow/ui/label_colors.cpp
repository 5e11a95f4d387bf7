/*
 * Small helpers that create plain-text labels and write the core's grid colours into a label's
 * palette, each colour converted by toQColor.
 */
#include "mainwindow/ui/label_colors.h"

#include <QLabel>

namespace kelvane::mainwindow::ui {

QLabel* plainLabel(const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  return label;
}

void setColors(QLabel& label, grid::Color back, grid::Color fore) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, toQColor(back));
  palette.setColor(QPalette::WindowText, toQColor(fore));
  label.setPalette(palette);
}

// Only the text colour is changed; the label's background colour stays as it was.
void setForeColor(QLabel& label, grid::Color fore) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, toQColor(fore));
  label.setPalette(palette);
}

}  // namespace kelvane::mainwindow::ui
