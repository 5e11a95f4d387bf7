#pragma once

#include <string>

namespace kelvane::reg {

// Captions of the register window that the main window's option mirrors
// write: the periods per day, the teacher list's name and the days off.
struct RegisterWindowCaptions {
  std::u16string Label13;   // its first character is the periods per day
  std::u16string Label17;   // the teacher list's name
  std::u16string Label117;  // HolidayCount
  std::u16string Label117ToolTip;
  std::u16string Label73ToolTip;
  friend bool operator==(const RegisterWindowCaptions&, const RegisterWindowCaptions&) = default;
};

}  // namespace kelvane::reg
