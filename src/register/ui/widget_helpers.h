#pragma once

#include <QString>

#include "grid/colors.h"

class QColor;
class QLabel;
class QPushButton;
class QWidget;

namespace kelvane::reg::ui {

// One of the program's colours (0x00BBGGRR) as Qt holds it.
QColor qColor(grid::Color color);

// Light text for a check box or option button on the window's dark
// background; its box or circle keeps the system's colours.
void lightTextOnDark(QWidget& widget);

// A style sheet fragment painting a widget in two of the program's colours.
QString colorStyle(grid::Color back, grid::Color fore);

// A label that never reads its text as markup, named when a name is given.
QLabel* plainLabel(const QString& text, QWidget* parent, const QString& name = {});

// A command button that Enter in another field never presses.
QPushButton* commandButton(const QString& caption, const QString& name, QWidget* parent);

}  // namespace kelvane::reg::ui
