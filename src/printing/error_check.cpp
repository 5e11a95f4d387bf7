/*
 * Finds a timetable's errors and words them for the error pages and the error list window.
 * ErrorCheck builds an ErrorList holding kind-tagged entries and the class-section total captions
 * it compared, and the text functions turn one entry back into a line, reading its numbers from
 * that list and its cell texts from the same snapshot. The texts must come from the snapshot the
 * list was built from, or the totals and cells they quote will differ from the ones checked.
 */
#include "printing/error_check.h"

#include "common/text_value.h"
#include "grid/grid_captions.h"
#include "printing/print_captions.h"
#include "printing/print_text.h"

namespace kelvane::printing {
namespace {

constexpr std::u16string_view kTitleCountLead = u"(ژمارهى ههلَهكان) له ناو گشت خشتهكان [";
constexpr std::u16string_view kTitleEnd = u" ههلَهيه ";

struct Totals {
  long long declared = 0;
  long long placed = 0;
  std::u16string_view declaredText;
  std::u16string_view placedText;
};

// Both totals are trimmed before they are read, and the trimmed texts are kept so the Total line
// quotes them as typed rather than as reparsed numbers.
Totals totalsOf(const PrintSnapshot& snapshot) {
  const std::u16string_view declared = trimmed(snapshot.declaredTotal);
  const std::u16string_view placed = trimmed(snapshot.mainWindow.placedTotal);
  return {valueOfText(declared), valueOfText(placed), declared, placed};
}

// The grade name a class-over-limit entry names: the nine-grade names take
// a closing "ى".
std::u16string classGradeName(grid::GradeColumn column, grid::GradeNaming naming) {
  std::u16string name(grid::printableGradeName(column, naming));
  if (naming == grid::GradeNaming::NineGrade) name += u"ى";
  return name;
}

// Where a cell stands, as the clash and no-teacher entries say it.
std::u16string cellPlace(grid::CellIndex cell, const PrintSnapshot& snapshot) {
  return u" له " + snapshot.dayCaption(cell.day()) + u" له " +
         std::u16string(grid::printableGradeName(cell.column(), snapshot.naming())) + u" - " +
         std::u16string(sectionTitle(cell.section())) + u" - " +
         std::u16string(grid::kPeriodHeaderCaptions[static_cast<std::size_t>(cell.period())]) +
         u" - " + u" [ " + snapshot.cell(cell).lessonText + u" ] ";
}

std::u16string classTotalText(const ErrorEntry& entry, const ErrorList& list,
                              const PrintSnapshot& snapshot) {
  // The count is read from the captions the check stored, indexed by itemIndex, so it is the very
  // value that was found over the limit.
  const grid::ClassSlot slot = entry.slot;
  return u" ژمارهى كوَى وانهكانى " + classGradeName(slot.column(), snapshot.naming()) +
         u" هوَبــهى " + std::u16string(grid::slotLetter(slot.slot())) + u" = " +
         list.captions[static_cast<std::size_t>(slot.itemIndex())] + u" وانه ";
}

}  // namespace

ErrorList ErrorCheck(const PrintSnapshot& snapshot) {
  ErrorList list;
  // Each class-section's total is compared as the text of its caption, read back by valueOfText.
  list.captions = classTotalCaptions(snapshot.rows);
  const Totals totals = totalsOf(snapshot);
  if (totals.declared != totals.placed)
    list.entries.push_back({ErrorKind::Total, grid::ClassSlot(1), grid::CellIndex()});

  const int limit = snapshot.weeklyLessonLimit();
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    // The test is strict: with a limit of 35, a caption of "36" is listed and "35" is not.
    if (valueOfText(list.captions[static_cast<std::size_t>(k - 1)]) > limit) {
      list.entries.push_back({ErrorKind::ClassOverLimit, grid::ClassSlot(k), grid::CellIndex()});
    }
  }
  // All clash entries go in before any no-teacher entry. ErrorPages relies on this, adding its
  // extra gap once at the first NoTeacher entry.
  for (int i = 0; i < grid::kCellCount; ++i) {
    if (snapshot.cell(grid::CellIndex(i)).clash) {
      list.entries.push_back({ErrorKind::Clash, grid::ClassSlot(1), grid::CellIndex(i)});
    }
  }
  for (int i = 0; i < grid::kCellCount; ++i) {
    const PrintCell& cell = snapshot.cell(grid::CellIndex(i));
    if (!cell.lessonText.empty() && cell.teacherCaption.empty()) {
      list.entries.push_back({ErrorKind::NoTeacher, grid::ClassSlot(1), grid::CellIndex(i)});
    }
  }
  // The count always equals the number of entries.
  list.count = static_cast<int>(list.entries.size());
  return list;
}

std::u16string errorPageText(const ErrorEntry& entry, const ErrorList& list,
                             const PrintSnapshot& snapshot) {
  switch (entry.kind) {
    case ErrorKind::Total: {
      const Totals totals = totalsOf(snapshot);
      // Declared minus placed: with 300 declared and 310 placed the difference is -10 and takes
      // the first suffix, while 0 or more takes the second.
      const long long difference = totals.declared - totals.placed;
      return u"ـ " + std::u16string(u"ههلَهى كوَى گشتى وانهكان:     [") +
             std::u16string(totals.declaredText) + u" كوَى گشتى قوتابخانه ]  - [" +
             std::u16string(totals.placedText) + u" كوَى گشتى داخيلكراو ]  =  " +
             decimalText(difference) + (difference < 0 ? u" زياد داخيل كراوه" : u" ماوهتهوه");
    }
    case ErrorKind::ClassOverLimit:
      return u"ـ " + classTotalText(entry, list, snapshot);
    case ErrorKind::Clash:
      return u"ـ [ " + snapshot.cell(entry.cell).teacherCaption + u" ]" +
             cellPlace(entry.cell, snapshot) + u"دژانبهر دروست بووه";
    case ErrorKind::NoTeacher:
      return u"ـ " + cellPlace(entry.cell, snapshot) + u"ناوى ماموستا نهنوسراوه";
  }
  // This is reached only by a kind value outside the enumerators.
  return {};
}

std::u16string errorListText(const ErrorEntry& entry, int number, const ErrorList& list,
                             const PrintSnapshot& snapshot) {
  // With number 3 the line begins " ـ 3  ـ ".
  const std::u16string prefix = u" ـ " + decimalText(number) + u"  " + u"ـ ";
  switch (entry.kind) {
    case ErrorKind::Total: {
      const Totals totals = totalsOf(snapshot);
      const long long difference = totals.declared - totals.placed;
      // This line has the same parts as the page's Total text but different spacing and no lead "ـ
      // ".
      return prefix + u"ههلَهى كوَى گشتى وانهكان : [" + std::u16string(totals.declaredText) +
             u" كوَى گشتى قوتابخانه ]  - [" + std::u16string(totals.placedText) +
             u" كوَى گشتى داخيلكراو ] = " + decimalText(difference) +
             (difference < 0 ? u" زياد داخيل كراوه " : u" ماوهتهوه ");
    }
    case ErrorKind::ClassOverLimit:
      return prefix + classTotalText(entry, list, snapshot);
    case ErrorKind::Clash:
      return prefix + u" [ " + snapshot.cell(entry.cell).teacherCaption + u" ]" +
             cellPlace(entry.cell, snapshot) + u" دژانبهر دروست بووه ";
    case ErrorKind::NoTeacher:
      return prefix + cellPlace(entry.cell, snapshot) + u" ناوى ماموستا نهنوسراوه ";
  }
  return {};
}

std::u16string firstErrorPageTitle(int count) {
  // The first page's title differs from errorListTitle only in the text between the leading words
  // and the count.
  return u"كليَشهى ههلَهى وانهكان:  " + std::u16string(kTitleCountLead) + decimalText(count) + u"]" +
         std::u16string(kTitleEnd);
}

std::u16string errorListTitle(int count) {
  return u"كليَشهى ههلَهى وانهكان   " + std::u16string(kTitleCountLead) + decimalText(count) + u"]" +
         std::u16string(kTitleEnd);
}

}  // namespace kelvane::printing
