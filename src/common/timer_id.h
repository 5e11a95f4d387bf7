#pragma once

namespace kelvane {

// Every timer of the program, named after the window and timer that own it.
// When several timers fall due at the same instant they run in this order.
enum class TimerId {
  School1Timer1,
  School1Timer2,
  School1Timer3,
  School1Timer4,
  School1Timer5,
  School1Timer6,
  School1Timer7,
  School1Timer8,
  School1Timer9,
  School1Timer10,
  School1Timer11,
  School1Timer12,
  School1Timer13,
  School1Timer14,
  School1Timer15,
  School1Timer16,
  School1Timer17,
  School1Timer18,
  School1Timer19,
  School1Timer20,
  School1Timer21,
  School1Timer22,
  School1Timer23,
  School1Timer24,
  School1Timer25,
  School1Timer26,
  School1Timer27,
  Form0Timer1,
  Form2Timer3,
  Form2Timer5,
  Form2Timer6,
  Form2Timer7,
  Form2Timer8,
  Form5Timer1,
  Form6Timer1,
  Form6Timer2,
  Form6Timer3,
  Form7Timer1,
  Start1Timer1,
  Count
};

inline constexpr int kTimerCount = static_cast<int>(TimerId::Count);

}  // namespace kelvane
