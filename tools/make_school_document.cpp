// Writes a made-up school as a timetable document with an empty grid:
//
//   make_school_document --out DOC [--grades 9] [--sections 6] [--periods 7]
//                        [--days-off 1] [--sixth-free 0|1] [--teacher-load 24]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/text_files.h"
#include "school_generator.h"

int main(int argc, char** argv) {
  kelvane::tools::SchoolPlan plan;
  std::string out;
  // Arguments are read in name-value pairs; an unknown name is skipped with its value, and a
  // trailing name without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    // atoi gives 0 for text that is not a number, so a bad count fails the range check below.
    const int value = std::atoi(argv[i + 1]);
    if (name == "--out") {
      out = argv[i + 1];
    } else if (name == "--grades") {
      plan.grades = value;
    } else if (name == "--sections") {
      plan.sections = value;
    } else if (name == "--periods") {
      plan.periodsPerDay = value;
    } else if (name == "--days-off") {
      plan.daysOff = value;
    } else if (name == "--sixth-free") {
      plan.sixthFree = value != 0;
    } else if (name == "--teacher-load") {
      plan.teacherLoad = value;
    }
  }
  // Without --out, or with any count outside its range, nothing is written and the usage goes to
  // stderr.
  if (out.empty() || plan.grades < 1 || plan.grades > 9 || plan.sections < 1 || plan.sections > 6 ||
      plan.periodsPerDay < 3 || plan.periodsPerDay > 7 || plan.daysOff < 1 || plan.daysOff > 6 || plan.teacherLoad < 1) {
    std::fprintf(stderr,
                 "usage: make_school_document --out DOC [--grades 1..9] [--sections 1..6] "
                 "[--periods 3..7] [--days-off 1..6] [--sixth-free 0|1] [--teacher-load N]\n");
    return 1;
  }
  const kelvane::Result<std::string> bytes =
      kelvane::options::serialize(kelvane::tools::generateSchool(plan));
  // A failed serialization and a failed write end alike, with exit status 1.
  if (!bytes || !kelvane::writeFileAtomically(out, bytes.value())) {
    std::fprintf(stderr, "make_school_document: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
