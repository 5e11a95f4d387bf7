#pragma once

#include <string>
#include <vector>

#include "options/timetable_document.h"

// Whole schools made up for benchmarks and checks: every class-section
// learns the same subjects with the same shares, each subject's classes are
// shared out among teachers of up to a given load a week.
namespace kelvane::tools {

struct SchoolPlan {
  int grades = 9;          // grade columns 1..grades
  int sections = 6;        // sections per grade
  int periodsPerDay = 7;   // 3..7
  int daysOff = 1;         // Friday first, then Thursday, ...
  bool sixthFree = false;  // each class-section leaves about a sixth of its week free
  int teacherLoad = 24;    // the most lessons a week any teacher is given
};

// The register rows in class order, the declared total and the options.
options::TimetableDocument generateSchool(const SchoolPlan& plan);

}  // namespace kelvane::tools
