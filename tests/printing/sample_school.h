#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "common/text_value.h"
#include "grid/grid_captions.h"
#include "grid/grid_layout.h"
#include "options/heading_text.h"
#include "printing/print_snapshot.h"

// Schools to print, built straight into snapshots.
namespace kelvane::testing {

// A 72-character class mask with the given class slots (1..72) ticked.
inline std::u16string classMask(std::initializer_list<int> ticked) {
  std::u16string mask(grid::kClassSlotCount, u'0');
  for (const int slot : ticked) mask[static_cast<std::size_t>(slot - 1)] = u'1';
  return mask;
}

// The register's class text of one class-section: "  [grade]letter".
inline std::u16string classText(int grade, int section) {
  return u"  [" + decimalText(grade) + u"]" + std::u16string(grid::sectionKeyLetter(section));
}

// The main window of a school with Friday off and seven periods a day.
inline printing::MainWindowPrintValues mainWindowValues(int classGroup, int sections) {
  printing::MainWindowPrintValues values;
  values.shape.classGroup = grid::ClassGroup(classGroup);
  values.shape.sectionsPerGrade = sections;
  values.shape.periodsPerDay = 7;
  values.shape.holidayCount = 1;
  for (int s = 0; s < sections; ++s) values.shape.sectionShown[static_cast<std::size_t>(s)] = true;
  values.fontName = std::u16string(grid::kHeadingFontName);
  values.heading = {
      u"قوتابخانهى: ئازادى       ناونيشان: ههولير       تهلهفون: 0750       "
      u"بهروار: 1\\ 9\\ 2024 م",
      14, true};
  values.placedTotal = u"0";
  values.totalsLine = u" گشت وانهكان 0 - 0 = 0 ";
  values.gradeList = u"1,2,3,4,5,6,7,8,9";
  values.periodsCaption = u"7 وانه ";
  for (int d = 0; d < grid::kDayCount; ++d) {
    values.dayCaptions[static_cast<std::size_t>(d)] =
        grid::kDayHeaderCaptions[static_cast<std::size_t>(d)];
  }
  return values;
}

// The heading line of a school that fills its fields in at length.
inline std::u16string longHeadingLine() {
  const std::array<std::u16string, 3> fields = {
      u"ئامادهيى ئازادى بوَ كورِان",
      u"ههوليَر - شهقامى شهست مهترى - گهرِهكى ئازادى",
      u"07501234567 - 0662261026",
  };
  return options::headingLine(fields, options::headingDateText(2024, 9, 1),
                              options::kHeadingSeparator);
}

// A school with an empty grid and register; no class-section picked.
inline printing::PrintSnapshot emptySchool(int classGroup = 1, int sections = 6) {
  printing::PrintSnapshot snapshot;
  snapshot.cells.resize(grid::kCellCount);
  snapshot.declaredTotal = u"000";
  snapshot.enteredTotal = u"0";
  snapshot.schoolName = u"ئازادى";
  snapshot.schoolHours.fill(options::defaultSchoolHoursRow());
  snapshot.mainWindow = mainWindowValues(classGroup, sections);
  return snapshot;
}

// Picks every class-section of the school's grade rows and sections.
inline void pickAll(printing::PrintSnapshot& snapshot) {
  for (int g = 0; g < grid::kColumnCount; ++g) {
    if (!snapshot.shape().classGroup.hasGradeRow(g)) continue;
    for (int s = 0; s < snapshot.shape().sectionsPerGrade; ++s) {
      snapshot
          .picks[static_cast<std::size_t>(grid::ClassSlot(grid::GradeColumn(g), s).itemIndex())] =
          true;
    }
  }
}

inline void setCell(printing::PrintSnapshot& snapshot, grid::CellIndex cell, std::u16string lesson,
                    std::u16string teacher, bool clash = false) {
  snapshot.cells[static_cast<std::size_t>(cell.value())] = {std::move(lesson), std::move(teacher),
                                                            clash};
}

// Subjects and weekly shares of every class of the full school: 36 lessons.
inline constexpr std::u16string_view kSubjects[] = {u"كوردى",  u"بيركارى", u"ئينگليزى", u"زانست",
                                                    u"عهرهبى", u"ميَژوو",   u"وهرزش",    u"هونهر"};
inline constexpr int kShares[] = {6, 5, 5, 4, 4, 4, 4, 4};
inline constexpr int kLessonsPerClass = 36;

inline constexpr std::u16string_view kFirstNames[] = {u"ئاراس",   u"دارا",   u"سارا",   u"ئازاد",
                                                      u"شيلان",   u"هاوار",  u"نهسرين", u"كاوه",
                                                      u"بهختيار", u"سهردار", u"ژيان",   u"هيَمن"};
inline constexpr std::u16string_view kFatherNames[] = {u"عهلى",  u"ئهحمهد", u"مهحمود",
                                                       u"كهريم", u"حهسهن",  u"رهشيد"};

// One name for every subject and grade.
inline std::u16string teacherName(int subject, int grade) {
  const int n = 9 * subject + grade;
  return std::u16string(kFirstNames[n % 12]) + u" " + std::u16string(kFatherNames[n / 12]);
}

// The full nine-grade school of 54 class-sections: one teacher per subject
// and grade teaches all six sections of the grade; every class has its 36
// lessons in the first six periods of each day, the seventh is blocked.
// Three clashes and one lesson without a teacher give the error pages.
inline printing::PrintSnapshot fiftyFourClassSchool() {
  printing::PrintSnapshot snapshot = emptySchool(1, 6);
  for (int g = 0; g < grid::kColumnCount; ++g) {
    for (int j = 0; j < 8; ++j) {
      for (int s = 0; s < grid::kSectionCount; ++s) {
        const grid::ClassSlot slot(grid::GradeColumn(g), s);
        snapshot.rows.push_back({teacherName(j, g), std::u16string(kSubjects[j]),
                                 decimalText(kShares[j]), classText(g + 1, s),
                                 classMask({slot.value()})});
      }
    }
  }
  std::stable_sort(snapshot.rows.begin(), snapshot.rows.end(),
                   [](const reg::AssignmentRow& a, const reg::AssignmentRow& b) {
                     return a.teacher < b.teacher;
                   });
  for (int g = 0; g < grid::kColumnCount; ++g) {
    for (int s = 0; s < grid::kSectionCount; ++s) {
      int lesson = 0;
      for (int j = 0; j < 8; ++j) {
        for (int n = 0; n < kShares[j]; ++n, ++lesson) {
          // Each section starts the week one subject later than the one before.
          const int slotIndex = (lesson + 6 * s) % kLessonsPerClass;
          const grid::CellIndex cell(slotIndex / 6, slotIndex % 6, s, grid::GradeColumn(g));
          setCell(snapshot, cell, std::u16string(kSubjects[j]), teacherName(j, g));
        }
      }
    }
  }
  const int total = grid::kColumnCount * grid::kSectionCount * kLessonsPerClass;
  snapshot.declaredTotal = decimalText(total);
  snapshot.enteredTotal = decimalText(total);
  snapshot.mainWindow.placedTotal = decimalText(total);
  for (const int i : {0, 9, 2000}) snapshot.cells[static_cast<std::size_t>(i)].clash = true;
  snapshot.cells[100].teacherCaption.clear();
  snapshot.cells[100].clash = true;
  pickAll(snapshot);
  return snapshot;
}

// The same school with other subject names and teachers' first names (eight
// and twelve, in the order of kSubjects and kFirstNames) and, when given,
// fathers' names (six, in the order of kFatherNames), of the class group
// given, every grade row of the group picked.
inline printing::PrintSnapshot renamedSchool(
    int classGroup, const std::u16string_view (&subjects)[8],
    const std::u16string_view (&firstNames)[12],
    const std::u16string_view (&fatherNames)[6] = kFatherNames) {
  const auto rename = [&](std::u16string& text) {
    for (int j = 0; j < 8; ++j) {
      if (text == kSubjects[j]) {
        text = subjects[j];
        return;
      }
    }
    // A teacher: the other first name, a blank and the other father's name.
    for (int k = 0; k < 12; ++k) {
      for (int f = 0; f < 6; ++f) {
        if (text == teacherName(0, 12 * f + k)) {
          text = std::u16string(firstNames[k]) + u" " + std::u16string(fatherNames[f]);
          return;
        }
      }
    }
  };
  printing::PrintSnapshot snapshot = fiftyFourClassSchool();
  for (reg::AssignmentRow& row : snapshot.rows) {
    rename(row.teacher);
    rename(row.subject);
  }
  for (printing::PrintCell& cell : snapshot.cells) {
    rename(cell.lessonText);
    rename(cell.teacherCaption);
  }
  snapshot.mainWindow.shape.classGroup = grid::ClassGroup(classGroup);
  snapshot.picks.fill(false);
  pickAll(snapshot);
  return snapshot;
}

// Long subject and teacher names (up to 16 letters), so that many cell texts
// are wider than their cells at the layouts' sizes.
inline printing::PrintSnapshot longNamesSchool(int classGroup) {
  static constexpr std::u16string_view kLongSubjects[] = {
      u"زمانى كوردى",  u"بيركارى گشتى",    u"زمانى ئينگليزى", u"زانسته گشتيهكان",
      u"زمانى عهرهبى", u"ميَژووى كوردستان", u"وهرزشى جهستهيى", u"هونهرى شيَوهكارى"};
  static constexpr std::u16string_view kLongFirstNames[] = {
      u"عهبدولرهحمان", u"سهلاحهدين", u"عهبدولكهريم", u"نهوشيروان", u"شهمسهدين", u"عهبدولقادر",
      u"موحهمهدئهمين", u"جهلالهدين", u"عهبدولخالق",  u"نورهدين",   u"فهخرهدين", u"عيزهدين"};
  return renamedSchool(classGroup, kLongSubjects, kLongFirstNames);
}

// The nine-grade school whose subjects and teachers (first name, a blank and
// the father's name) are each 10 to 13 letters long, as many schools name
// them, under a long heading line at 16 points.
inline printing::PrintSnapshot tenToThirteenLetterSchool() {
  static constexpr std::u16string_view kSubjectNames[] = {
      u"زمانى كوردى",  u"بيركارى گشتى", u"زمانى ئينگليزى", u"زانستى سروشتى",
      u"زمانى عهرهبى", u"ميَژووى كورد",  u"وهرزشى جهستهيى", u"هونهرى موزيك"};
  // Six or seven letters; the fathers' names have four to six.
  static constexpr std::u16string_view kFirstNameChoices[] = {
      u"بهختيار", u"سهردار",  u"نهسرين", u"نورهدين", u"عيزهدين", u"ئهفسانه",
      u"شيرزاد",  u"كامهران", u"ههلاله", u"نهريمان", u"سيروان",  u"ريبوار"};
  printing::PrintSnapshot snapshot = renamedSchool(1, kSubjectNames, kFirstNameChoices);
  snapshot.mainWindow.heading = {longHeadingLine(), 16, true};
  return snapshot;
}

// The nine-grade school whose subjects and teachers have 10 to 13 letters
// (as stored: ڵ as "لَ", ڕ as "رِ", ۆ as "وَ", ێ as "يَ", ک as "ك"), each with
// letters that reach high or low: گ ك ڵ ڕ ۆ, the tails of ى ر ز و.
inline printing::PrintSnapshot tallLetterSchool() {
  static constexpr std::u16string_view kSubjectNames[] = {
      u"زانستى گشتى",    u"كيمياى گشتى",   u"كوَمهلَايهتى",    u"ئهدهبى كوردى",
      u"زمانى ئينگليزى", u"وهرزشى گرووپى", u"رِوَشنبيرى گشتى", u"جوگرافياى گشتى"};
  // Six or seven letters; the fathers' names have four or five.
  static constexpr std::u16string_view kFirstNameChoices[] = {
      u"رِووناك",  u"گولَالَه", u"رِوَژگار",  u"گهلاويَژ", u"رِهنگين", u"كوَسرهت",
      u"ههلَگورد", u"رِهزگار", u"گولَستان", u"كويَستان", u"رِيَبوار", u"گوَرانى"};
  static constexpr std::u16string_view kFatherNameChoices[] = {u"كهريم", u"رِهسولَ", u"لهتيف",
                                                               u"رِهحيم", u"كامل",  u"خالَيد"};
  return renamedSchool(1, kSubjectNames, kFirstNameChoices, kFatherNameChoices);
}

// The school of 10- to 13-letter names with three subjects and two teachers'
// first names of tallLetterSchool among them.
inline printing::PrintSnapshot someTallLetterSchool() {
  static constexpr std::u16string_view kSubjectNames[] = {
      u"زمانى كوردى",  u"بيركارى گشتى", u"زانستى گشتى",    u"كيمياى گشتى",
      u"زمانى عهرهبى", u"كوَمهلَايهتى",   u"وهرزشى جهستهيى", u"هونهرى موزيك"};
  static constexpr std::u16string_view kFirstNameChoices[] = {
      u"رِووناك", u"سهردار",  u"گولَالَه", u"نورهدين", u"عيزهدين", u"ئهفسانه",
      u"شيرزاد", u"كامهران", u"ههلاله", u"نهريمان", u"سيروان",  u"ريبوار"};
  return renamedSchool(1, kSubjectNames, kFirstNameChoices);
}

}  // namespace kelvane::testing
