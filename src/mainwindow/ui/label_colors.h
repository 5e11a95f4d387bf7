#pragma once

#include <QColor>
#include <QString>

#include "grid/colors.h"
#include "platform/qt_drawing.h"

class QLabel;
class QWidget;

// How the main window's labels take the core's colours and texts.
namespace kelvane::mainwindow::ui {

// A label that never reads its text as markup.
QLabel* plainLabel(const QString& objectName, QWidget* parent);
void setColors(QLabel& label, grid::Color back, grid::Color fore);
void setForeColor(QLabel& label, grid::Color fore);

}  // namespace kelvane::mainwindow::ui
