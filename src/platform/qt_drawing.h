#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

namespace kelvane {

// The program keeps colours as Windows colour values, 0x00BBGGRR.
inline QColor toQColor(std::uint32_t color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// A font of the family, falling back to fonts that hold the Kurdish letters
// when the family is not installed.
QFont fontWithFallbacks(const QString& family, double points);

}  // namespace kelvane
