#pragma once

#include <QString>

#include "grid/colors.h"

class QLabel;
class QPushButton;
class QWidget;

namespace kelvane::reg::ui {

// A style sheet fragment painting a widget in two of the program's colours.
QString colorStyle(grid::Color back, grid::Color fore);

// A label that never reads its text as markup.
QLabel* plainLabel(const QString& text, QWidget* parent);

// A command button that Enter in another field never presses.
QPushButton* commandButton(const QString& caption, const QString& name, QWidget* parent);

}  // namespace kelvane::reg::ui
