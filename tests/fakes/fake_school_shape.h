#pragma once

#include "register/school_shape_source.h"

namespace kelvane::testing {

// A school's shape set by the test: nine grades, six sections, a week of 36.
struct FakeSchoolShape final : reg::SchoolShapeSource {
  grid::ClassGroup classGroup() const override { return group; }
  int sectionsPerGrade() const override { return sections; }
  int WeeklyLessonLimit() const override { return weeklyLimit; }

  grid::ClassGroup group{1};
  int sections = 6;
  int weeklyLimit = 36;
};

}  // namespace kelvane::testing
