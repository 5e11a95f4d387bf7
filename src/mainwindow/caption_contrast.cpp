/*
 * Computes the relative luminance and contrast ratio of 0x00BBGGRR colours, and picks a black or
 * white outline for a caption that falls below kReadableContrast against its background.
 */
#include "mainwindow/caption_contrast.h"

#include <algorithm>
#include <cmath>

namespace kelvane::mainwindow {
namespace {

constexpr grid::Color kBlack = 0x000000;
constexpr grid::Color kWhite = 0xFFFFFF;

double channel(grid::Color color, int shift) {
  const double value = static_cast<double>((color >> shift) & 0xFF) / 255.0;
  // The channel is linearised from sRGB before weighting. Red is the low byte, hence shift 0 with
  // weight 0.2126.
  return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(grid::Color color) {
  return 0.2126 * channel(color, 0) + 0.7152 * channel(color, 8) + 0.0722 * channel(color, 16);
}

}  // namespace

double contrastRatio(grid::Color a, grid::Color b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<grid::Color> captionOutline(grid::Color caption, grid::Color behind) {
  if (contrastRatio(caption, behind) >= kReadableContrast) return std::nullopt;
  // On a tie, black is chosen.
  return contrastRatio(caption, kBlack) >= contrastRatio(caption, kWhite) ? kBlack : kWhite;
}

}  // namespace kelvane::mainwindow
