#include "grid/school_rule.h"

#include "grid/class_day_codes.h"
#include "grid/colors.h"
#include "grid/timetable_grid.h"

namespace kelvane::grid {

void ApplySchoolRule(TimetableGrid& grid, const ClassDayCodes& codes, int periodsPerDay,
                     int holidayCount, bool clear) {
  if (clear) {
    for (int i = 0; i < kCellCount; ++i) {
      const CellIndex cell(i);
      if (grid.lessonText(cell) == kBlockedText) grid.setLessonText(cell, u"");
    }
  }
  const int workingDays = 7 - holidayCount;
  const int limit = periodsPerDay * workingDays;
  for (int k = 1; k <= kClassSlotCount; ++k) {
    const ClassSlot slot(k);
    // The visits run from the week's last period backwards over the working
    // days; the first visits beyond the limit are exactly the periods past
    // the periods per day.
    int counter = kPeriodCount * workingDays;
    for (int period = kPeriodCount - 1; period >= 0; --period) {
      for (int day = kDayCount - 1; day >= holidayCount - 1; --day) {
        if (day >= 0 && counter > limit) {
          const std::u16string& item = codes.item(day, GradeNaming::NineGrade, slot);
          if (hasClassDayCells(item)) {
            grid.setLessonText(classDayItemCell(item, period), kBlockedText);
          }
        }
        --counter;
      }
    }
  }
}

}  // namespace kelvane::grid
