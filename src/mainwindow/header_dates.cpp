/*
 * Holds the six header date texts and the colours of the two day numbers, and signals through
 * `m_changed` whether the texts or the colours changed. `showToday` writes only the Gregorian
 * three. `updateDates` writes all six, with the Hijri date converted from the Gregorian one, but
 * only when the shown date differs from today. `blinkDayNumbers` swaps the two colours on each
 * call.
 */
#include "mainwindow/header_dates.h"

#include "common/clock.h"
#include "common/hijri_date.h"
#include "common/text_value.h"

namespace kelvane::mainwindow {

// `m_la[4]` is La5, the Hijri day; Hijri day 3 gives -510 * 2 = -1020, moving the strip two
// pictures left, and day 1 gives 0.
int HeaderDates::Image1Left() const {
  return static_cast<int>(-kDayPictureWidth * (valueOfText(m_la[4]) - 1));
}

void HeaderDates::showToday(const LocalDateTime& today) {
  m_la = {formatTwoDigits(today.day),
          formatTwoDigits(today.month),
          decimalText(today.year),
          u"",
          u"",
          u""};
  m_changed.notify(HeaderDatesChange::Texts);
}

void HeaderDates::updateDates(const LocalDateTime& today) {
  // Only the Gregorian labels are compared, each read as a number, so a label "07" equals day 7.
  if (valueOfText(m_la[0]) == today.day && valueOfText(m_la[1]) == today.month &&
      valueOfText(m_la[2]) == today.year) {
    return;
  }
  const CalendarDate hijri = hijriFromGregorian(today.year, today.month, today.day);
  m_la = {formatTwoDigits(today.day),   formatTwoDigits(today.month), decimalText(today.year),
          formatTwoDigits(hijri.month), formatTwoDigits(hijri.day),   decimalText(hijri.year)};
  m_changed.notify(HeaderDatesChange::Texts);
}

void HeaderDates::blinkDayNumbers() {
  // La1's colour alone decides the direction; La5 always follows it.
  if (m_la1ForeColor == DayNumberBlinkColor) {
    m_la1ForeColor = WhiteColor;
    m_la5ForeColor = WhiteColor;
  } else {
    m_la1ForeColor = DayNumberBlinkColor;
    m_la5ForeColor = GreenColor;
  }
  m_changed.notify(HeaderDatesChange::Colors);
}

}  // namespace kelvane::mainwindow
