#pragma once

#include <array>
#include <string>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/colors.h"
#include "mainwindow/status_colors.h"

namespace kelvane::mainwindow {

enum class HeaderDatesChange { Texts, Colors };

// `Image1` in `Picture8`: a strip of one picture per day of the Hijri month,
// side by side, of which the frame shows one.
inline constexpr int kDayPictureWidth = 510;
inline constexpr int kDayPictureCount = 30;

// The date labels of the main window's header: `La1`..`La3` today's day,
// month and year, `La4`..`La6` the Hijri month, day and year, and the blink of
// the day numbers `La1` and `La5`. Owned by the main window's core.
class HeaderDates {
 public:
  // La1..La6, in that order.
  const std::array<std::u16string, 6>& La() const { return m_la; }
  grid::Color La1ForeColor() const { return m_la1ForeColor; }
  grid::Color La5ForeColor() const { return m_la5ForeColor; }
  // Where the strip of day pictures stands in its frame, in twips, so that the
  // picture of the Hijri day `La5` shows.
  int Image1Left() const;

  // The load: today's day and month with a "0" in front of a single digit,
  // the year; the Hijri labels empty.
  void showToday(const LocalDateTime& today);
  // The tick's step while the recount flag is on: when the day, month or year
  // shown differ from today's, all six are written again.
  void updateDates(const LocalDateTime& today);
  // On every tick: La1 and La5 between white and their blink colours.
  void blinkDayNumbers();

  const Signal<HeaderDatesChange>& changed() const { return m_changed; }

 private:
  std::array<std::u16string, 6> m_la;
  grid::Color m_la1ForeColor = WhiteColor;
  grid::Color m_la5ForeColor = WhiteColor;
  Signal<HeaderDatesChange> m_changed;
};

}  // namespace kelvane::mainwindow
