#pragma once

#include <QColor>
#include <QString>

#include "grid/colors.h"

class QLabel;
class QWidget;

// How the main window's labels take the core's colours and texts.
namespace kelvane::mainwindow::ui {

// Colour values are 0x00BBGGRR.
inline QColor toQColor(grid::Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// A label that never reads its text as markup.
QLabel* plainLabel(const QString& objectName, QWidget* parent);
void setColors(QLabel& label, grid::Color back, grid::Color fore);
void setForeColor(QLabel& label, grid::Color fore);

}  // namespace kelvane::mainwindow::ui
