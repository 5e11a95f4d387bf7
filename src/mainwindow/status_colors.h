#pragma once

#include "grid/colors.h"

// Colours of the main window's status marks and blinks (0x00BBGGRR).
namespace kelvane::mainwindow {

inline constexpr grid::Color Label32NormalBackColor = 0x116C63;
inline constexpr grid::Color Label32FullBackColor = 0x00F012;  // every lesson placed
inline constexpr grid::Color RedColor = 0x0000FF;
inline constexpr grid::Color WhiteColor = 0xFFFFFF;
inline constexpr grid::Color BlackColor = 0x000000;
inline constexpr grid::Color YellowColor = 0x00FFFF;
inline constexpr grid::Color GreenColor = 0x00FF00;
// The day numbers of the header blink between these and white, or green.
inline constexpr grid::Color DayNumberBlinkColor = 0x80C0FF;
// The system's window-text colour, as a cell's text colour normally is.
inline constexpr grid::Color WindowTextColor = 0x80000008;
// The class totals of the register window in its normal state.
inline constexpr grid::Color ClassTotalNormalColor = 0xFEFEFE;
// `RowStatusList`'s back colours: every lesson placed, or not.
inline constexpr grid::Color kRowListDoneColor = 0xC0FFFF;
inline constexpr grid::Color kRowListColor = 0xD7FFF7;

}  // namespace kelvane::mainwindow
