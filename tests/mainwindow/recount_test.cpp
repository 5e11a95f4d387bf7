/*
 * Tests one recount run of the main window. A run matches each grid lesson to the first register
 * row with the same subject and class key. It writes teacher captions, tooltips and colours, and
 * marks unmatched lessons and teacher clashes. It rebuilds row-list lines ending in share and
 * remaining counts, updates the status totals and the selection, and places the day panels once.
 * Other cases check that the row list follows any reordering of the register at once.
 */
#include "mainwindow/recount.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/text_value.h"
#include "recount_fixture.h"
#include "register/register_sort_keys.h"
#include "register/register_sorter.h"

namespace kelvane::mainwindow {
namespace {

using testing::cellAt;
using testing::RecountFixture;
using testing::rowFor;

class RecountGridTest : public RecountFixture {
 protected:
  // Row list items as the list shows them, for failure messages.
  std::vector<std::u16string> items() const {
    std::vector<std::u16string> texts;
    for (int i = 0; i < recount->rowList().count(); ++i)
      texts.push_back(recount->rowList().item(i));
    return texts;
  }
  grid::Color labelColor(grid::CellIndex cell) const { return grid.cell(cell).labelColor; }
};

// With no rows every lesson is unmatched and takes ClashColor, while the blocked cell and empty
// cells keep TeacherLabelColor.
TEST_F(RecountGridTest, EmptyRegisterMarksEveryLessonAndWritesNoFreePeriodItem) {
  grid.setLessonText(cellAt(0, 0, 0, 0), u"Math");
  grid.setLessonText(cellAt(3, 6, 5, 8), u"Art");
  grid.setLessonText(cellAt(1, 1, 1, 1), grid::kBlockedText);

  runRecount();

  EXPECT_EQ(labelColor(cellAt(0, 0, 0, 0)), grid::ClashColor);
  EXPECT_EQ(labelColor(cellAt(3, 6, 5, 8)), grid::ClashColor);
  EXPECT_EQ(labelColor(cellAt(1, 1, 1, 1)), grid::TeacherLabelColor);
  EXPECT_EQ(labelColor(cellAt(2, 2, 2, 2)), grid::TeacherLabelColor);
  EXPECT_EQ(grid.cell(cellAt(0, 0, 0, 0)).teacherCaption, u"");
  // The list holds only a single-space item.
  EXPECT_EQ(items(), std::vector<std::u16string>{u" "});
  EXPECT_EQ(recount->status().PlacedTotal(), 0);
  EXPECT_EQ(recount->status().Label21(), u"0");
}

TEST_F(RecountGridTest, LessonFindsItsRowTeacherShareAndColours) {
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"4", 2, 3));
  teacherRegister.appendRow(rowFor(u"Sara", u"Art", u"0", 2, 3));
  const grid::CellIndex math = cellAt(1, 2, 2, 3);
  const grid::CellIndex art = cellAt(1, 3, 2, 3);
  grid.setLessonText(math, u"Math");
  grid.setLessonText(art, u"Art");
  // The same subject in another class-section has no row there.
  grid.setLessonText(cellAt(1, 4, 2, 4), u"Math");

  runRecount();

  EXPECT_EQ(grid.cell(math).teacherCaption, u"Ali");
  // The tooltip carries share "4"; Art's share "0" gives no tooltip.
  EXPECT_EQ(grid.cell(math).tooltip, u"  ژمارهى پشك :  4  ");
  EXPECT_EQ(grid.cell(math).textBoxColor, grid::LessonColor);
  EXPECT_EQ(grid.cell(math).labelColor, grid::TeacherLabelColor);
  EXPECT_EQ(grid.cell(art).teacherCaption, u"Sara");
  EXPECT_EQ(grid.cell(art).tooltip, u"");
  EXPECT_EQ(grid.cell(cellAt(1, 4, 2, 4)).teacherCaption, u"");
  EXPECT_EQ(labelColor(cellAt(1, 4, 2, 4)), grid::ClashColor);
  // Placed counts are indexed by register row.
  EXPECT_EQ(recount->status().placedCount(0), 1);
  EXPECT_EQ(recount->status().placedCount(1), 1);
  EXPECT_EQ(recount->status().PlacedTotal(), 2);
}

// A row keyed with Secondary naming stays unmatched under the nine-grade group and matches once
// the shape takes the secondary group.
TEST_F(RecountGridTest, ClassKeysFollowTheClassGroup) {
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"4", 4, 7, grid::GradeNaming::Secondary));
  const grid::CellIndex cell = cellAt(0, 0, 4, 7);
  grid.setLessonText(cell, u"Math");

  runRecount();
  EXPECT_EQ(grid.cell(cell).teacherCaption, u"");

  shape.setClassGroup(grid::ClassGroup::fromText(testing::kSecondaryGroup));
  runRecount();
  EXPECT_EQ(grid.cell(cell).teacherCaption, u"Ali");
}

// Subjects must match exactly: "Math 2" comes first but does not take a "Math" lesson, so its
// count stays 0.
TEST_F(RecountGridTest, AnEarlierRowWhoseSubjectStartsWithTheLessonDoesNotTakeIt) {
  teacherRegister.appendRow(rowFor(u"Ali", u"Math 2", u"3", 0, 0));
  teacherRegister.appendRow(rowFor(u"Sara", u"Math", u"3", 0, 0));
  const grid::CellIndex cell = cellAt(0, 0, 0, 0);
  grid.setLessonText(cell, u"Math");

  runRecount();

  EXPECT_EQ(grid.cell(cell).teacherCaption, u"Sara");
  EXPECT_EQ(recount->status().placedCount(0), 0);
  EXPECT_EQ(recount->status().placedCount(1), 1);
  EXPECT_EQ(labelColor(cell), grid::TeacherLabelColor);
}

// With two identical keys, the earlier row wins.
TEST_F(RecountGridTest, FirstOfTwoRowsWithTheSameKeyTakesTheLesson) {
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"3", 0, 0));
  teacherRegister.appendRow(rowFor(u"Sara", u"Math", u"3", 0, 0));
  grid.setLessonText(cellAt(0, 0, 0, 0), u"Math");
  runRecount();
  EXPECT_EQ(grid.cell(cellAt(0, 0, 0, 0)).teacherCaption, u"Ali");
}

// Where Ali's second lesson sits, how many sections count as shown, and whether a clash is
// expected.
struct ClashCase {
  const char* name;
  int secondSection;
  int secondPeriod;
  int shownSections;
  bool clash;
};

class ClashTest : public RecountGridTest, public ::testing::WithParamInterface<ClashCase> {};

// Ali teaches Math and Physics on day 2. The two clash only when both lessons are in the same
// period and the second lesson's section is shown; Sara's lesson never takes the clash colour.
TEST_P(ClashTest, SameTeacherTwiceInOneDayPeriodOfTheShownSections) {
  const ClashCase& c = GetParam();
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"4", 0, 0));
  teacherRegister.appendRow(rowFor(u"Ali", u"Physics", u"4", c.secondSection, 5));
  teacherRegister.appendRow(rowFor(u"Sara", u"Art", u"4", 1, 2));
  const grid::CellIndex first = cellAt(2, 3, 0, 0);
  const grid::CellIndex second = cellAt(2, c.secondPeriod, c.secondSection, 5);
  const grid::CellIndex other = cellAt(2, 3, 1, 2);
  grid.setLessonText(first, u"Math");
  grid.setLessonText(second, u"Physics");
  grid.setLessonText(other, u"Art");
  // Only sections below shownSections take part in clash checks.
  recount->setSectionPanelShown([&c](int section) { return section < c.shownSections; });

  runRecount();

  const grid::Color expected = c.clash ? grid::ClashColor : grid::TeacherLabelColor;
  EXPECT_EQ(labelColor(first), expected);
  EXPECT_EQ(labelColor(second), expected);
  EXPECT_EQ(labelColor(other), grid::TeacherLabelColor);
  EXPECT_EQ(grid.cell(second).teacherCaption, u"Ali");
}

// For example, HiddenSection puts the second lesson in section 3 while sections 0 to 2 are shown,
// so it is ignored; LastShownSection's section 2 is counted and clashes.
INSTANTIATE_TEST_SUITE_P(Cases, ClashTest,
                         ::testing::Values(ClashCase{"SameSection", 0, 3, 6, true},
                                           ClashCase{"OtherSectionShown", 3, 3, 6, true},
                                           ClashCase{"LastShownSection", 2, 3, 3, true},
                                           ClashCase{"HiddenSection", 3, 3, 3, false},
                                           ClashCase{"OnlyFirstSectionShown", 1, 3, 1, false},
                                           ClashCase{"OtherPeriod", 3, 4, 6, false}),
                         [](const ::testing::TestParamInfo<ClashCase>& info) {
                           return info.param.name;
                         });

struct RemainingCase {
  const char* name;
  const char16_t* share;
  int placed;
  const char16_t* lineEnd;
  int remaining;
};

class RemainingTest : public RecountGridTest,
                      public ::testing::WithParamInterface<RemainingCase> {};

TEST_P(RemainingTest, LineEndsWithTheCountTheModelKeeps) {
  const RemainingCase& c = GetParam();
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", c.share, 0, 0));
  // Lesson i goes to day i/7, period i%7: lesson 8 lands on day 1, period 1. Twelve lessons fit in
  // the first two days.
  for (int i = 0; i < c.placed; ++i) grid.setLessonText(cellAt(i / 7, i % 7, 0, 0), u"Math");

  runRecount();

  // Item 0 is the free-period line, so Ali's row is item 1.
  const std::u16string& line = recount->rowList().item(1);
  const std::u16string_view end = c.lineEnd;
  ASSERT_GE(line.size(), end.size());
  EXPECT_EQ(line.substr(line.size() - end.size()), end);
  EXPECT_EQ(recount->rowList().remaining(1), c.remaining);
}

// Remaining is share minus placed and can go negative: 12 − 3 = 9, 2 − 12 = −10. The line ends in
// "share= remaining".
INSTANTIATE_TEST_SUITE_P(Cases, RemainingTest,
                         ::testing::Values(RemainingCase{"Left", u"12", 3, u"12= 9", 9},
                                           RemainingCase{"AllPlaced", u"4", 4, u"4= 0", 0},
                                           RemainingCase{"OneTooMany", u"4", 5, u"4= -1", -1},
                                           RemainingCase{"TenTooMany", u"2", 12, u"2= -10", -10}),
                         [](const ::testing::TestParamInfo<RemainingCase>& info) {
                           return info.param.name;
                         });

TEST_F(RecountGridTest, LinesArePaddedToTheirColumnsAndCutTheTeacherName) {
  // At 100 twips a character a part ends once it is 14 characters long (1400
  // twips, past 11 x 126) and the teacher's once it is 13 (past 10 x 126).
  teacherRegister.appendRow(rowFor(u"Abcdefghijklmno", u"Math", u"3", 0, 0));
  teacherRegister.appendRow(rowFor(u"Ali", u"A subject of 19 ch", u"03", 0, 1));

  runRecount();

  // Item 0 is the separator followed by the bracketed caption.
  EXPECT_EQ(recount->rowList().item(0), u"\u001C[ بوَشايى ]");
  const std::u16string blanks9(9, u' ');
  // "Math" plus the separator plus nine blanks makes 14 characters. The name is cut to 11 letters,
  // then U+200D and a space make 13, followed by the share and the remaining count.
  EXPECT_EQ(recount->rowList().item(1), u"Math\u001C" + blanks9 + u"Abcdefghijk\u200D 3= 3");
  // An 18-character subject is past 14 already, so it gets no padding. "Ali" plus U+200D plus nine
  // blanks makes 13. The share stays "03" as written, while its remaining count is 3.
  EXPECT_EQ(recount->rowList().item(2), u"A subject of 19 ch\u001CAli\u200D" + blanks9 + u"03= 3");
}

// Only list lines are cut; the cell caption keeps the full name.
TEST_F(RecountGridTest, CellCaptionKeepsTheWholeTeacherName) {
  teacherRegister.appendRow(rowFor(u"Abcdefghijklmno", u"Math", u"3", 0, 0));
  grid.setLessonText(cellAt(0, 0, 0, 0), u"Math");
  runRecount();
  EXPECT_EQ(grid.cell(cellAt(0, 0, 0, 0)).teacherCaption, u"Abcdefghijklmno");
}

// A new Art lesson rewrites only Sara's line, and removing a row still leaves three items.
TEST_F(RecountGridTest, NeverRemovesItemsAndRewritesOnlyChangedLines) {
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"3", 0, 0));
  teacherRegister.appendRow(rowFor(u"Sara", u"Art", u"3", 0, 1));
  runRecount();
  std::vector<RowListChange> changes;
  const ScopedConnection connection =
      recount->rowList().changed().connect([&changes](const RowListChange& change) {
        if (change.kind != RowListChangeKind::Selection) changes.push_back(change);
      });

  grid.setLessonText(cellAt(0, 0, 0, 1), u"Art");
  runRecount();
  // Exactly one ItemText change, covering item 2 alone.
  EXPECT_EQ(changes, (std::vector<RowListChange>{{RowListChangeKind::ItemText, 2, 2}}));

  teacherRegister.removeRow(1);
  runRecount();
  EXPECT_EQ(recount->rowList().count(), 3);
}

struct TotalsCase {
  const char* name;
  const char16_t* declared;
  int placed;
  const char16_t* line;
  const char16_t* toPlace;
};

class TotalsTest : public RecountGridTest, public ::testing::WithParamInterface<TotalsCase> {};

// Lessons alternate between Math in column 0 and Art in column 1, so the placed total is c.placed.
TEST_P(TotalsTest, TotalsLineAndLessonsStillToPlace) {
  const TotalsCase& c = GetParam();
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"12", 0, 0));
  teacherRegister.appendRow(rowFor(u"Sara", u"Art", u"12", 0, 1));
  teacherRegister.setDeclaredTotalText(c.declared);
  for (int i = 0; i < c.placed; ++i) {
    grid.setLessonText(cellAt(i / 7, i % 7, 0, i % 2), i % 2 == 0 ? u"Math" : u"Art");
  }
  int label48Writes = 0;
  // Label48 is emptied and written again, so the number is written on every
  // recount, changed or not.
  const StatusTotals& status = recount->status();
  const ScopedConnection connection =
      recount->status().changed().connect([&label48Writes, &status](StatusChange change) {
        label48Writes += change == StatusChange::LessonsLeft && !status.Label48().empty();
      });

  // Two runs with nothing changed between them still count two writes.
  runRecount();
  runRecount();

  EXPECT_EQ(recount->status().Label32(), c.line);
  EXPECT_EQ(recount->status().Label48(), c.toPlace);
  ASSERT_TRUE(recount->status().lessonsLeft());
  EXPECT_EQ(decimalText(*recount->status().lessonsLeft()), c.toPlace);
  EXPECT_EQ(recount->status().Label21(), decimalText(c.placed));
  EXPECT_EQ(label48Writes, 2);
}

// The declared total minus the placed total: 20 − 23 = −3 shows an excess line, 20 − 20 = 0 has no
// tail, and 20 − 5 = 15 shows a lessons-left line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TotalsTest,
    ::testing::Values(
        TotalsCase{"TooMany", u"20", 23, u" گشت وانهكان 20 - 23 = -3 وانه زياد داخلكراوه ", u"-3"},
        TotalsCase{"AllPlaced", u"20", 20, u" گشت وانهكان 20 - 20 = 0 ", u"0"},
        TotalsCase{"Left", u"20", 5, u" گشت وانهكان 20 - 5 = 15 وانه ماوهتهوه ", u"15"}),
    [](const ::testing::TestParamInfo<TotalsCase>& info) { return info.param.name; });

// The picked row index, whether the last changed lesson has a matching row, and the selections
// expected in order.
struct SelectionCase {
  const char* name;
  int pickedRowIndex;
  bool lastChangedHasRow;
  std::vector<int> selections;
};

class SelectionTest : public RecountGridTest,
                      public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, SelectsInTheOrderOfTheRecount) {
  const SelectionCase& c = GetParam();
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"3", 0, 0));
  teacherRegister.appendRow(rowFor(u"Sara", u"Art", u"3", 0, 1));
  teacherRegister.appendRow(rowFor(u"Dara", u"Music", u"3", 0, 2));
  runRecount();
  // Item 2 is selected before the run, so that a run making no selection can be seen to keep it.
  recount->rowList().select(2);
  // "Music" matches Dara's row, while "Dance" has no row.
  grid.setLessonText(cellAt(0, 0, 0, 2), c.lastChangedHasRow ? u"Music" : u"Dance");
  picks.setPickedRowIndex(c.pickedRowIndex);
  std::vector<int> selections;
  const ScopedConnection connection =
      recount->rowList().changed().connect([&selections](const RowListChange& change) {
        if (change.kind == RowListChangeKind::Selection) selections.push_back(change.first);
      });

  runRecount();

  EXPECT_EQ(selections, c.selections);
  // With no selection changes, the earlier selection of item 2 stays.
  EXPECT_EQ(recount->rowList().selectedIndex(), c.selections.empty() ? 2 : c.selections.back());
}

// A matched change selects 3 then 2 first; an unmatched one starts with −1. A picked index of 0
// goes on to 0 then 1, an index of 1 ends at 1, and 4 lies beyond the four items and adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionTest,
    ::testing::Values(SelectionCase{"PickedFreePeriodGoesToFirstRow", 0, true, {3, 2, 0, 1}},
                      SelectionCase{"PickedRow", 1, true, {3, 2, 1}},
                      SelectionCase{"PickedBeyondTheList", 4, true, {3, 2}},
                      SelectionCase{"LastChangedWithoutRow", 1, false, {-1, 2, 1}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// The first run arms Timer6 at 1 ms, clears the day-panel request and hides P12. A second run,
// with the timer zeroed, leaves it at 0.
TEST_F(RecountGridTest, PlacesTheDayPanelsOnceAndHidesThePleaseWaitBox) {
  grid.setLessonText(cellAt(0, 0, 0, 0), u"Math");
  ASSERT_TRUE(recount->status().P12Visible());

  runRecount();
  EXPECT_EQ(scheduler.interval(TimerId::School1Timer6), 1);
  EXPECT_FALSE(recountRequest.placesDayPanels());
  EXPECT_FALSE(recount->status().P12Visible());

  scheduler.setInterval(TimerId::School1Timer6, 0);
  runRecount();
  EXPECT_EQ(scheduler.interval(TimerId::School1Timer6), 0);
}

// Whatever moves the register's rows, the row list and the placed counts
// follow at once: one teacher's two rows of one subject, 7ب with all 5 of its
// lessons placed and 7أ with 3 of its 4, never show each other's counts.
struct ReorderCase {
  // Reorders the register's rows in one of several ways, given the register and a sorter over it.
  const char* name;
  void (*reorder)(reg::TeacherRegister&, reg::RegisterSorter&);
};

class ReorderTest : public RecountGridTest, public ::testing::WithParamInterface<ReorderCase> {};

TEST_P(ReorderTest, TheRowsAreRecountedAtOnce) {
  constexpr int kGrade7 = 6;
  // 7ب gets five lessons in period 0 on days 0 to 4; 7أ gets three in period 1 on days 0 to 2.
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"5", 1, kGrade7));  // 7ب
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"4", 0, kGrade7));  // 7أ
  for (int day = 0; day < 5; ++day) grid.setLessonText(cellAt(day, 0, 1, kGrade7), u"Math");
  for (int day = 0; day < 3; ++day) grid.setLessonText(cellAt(day, 1, 0, kGrade7), u"Math");
  runRecount();
  // Before the reorder, 5 − 5 = 0 and 4 − 3 = 1.
  ASSERT_EQ(recount->rowList().remaining(1), 0);
  ASSERT_EQ(recount->rowList().remaining(2), 1);

  reg::RegisterSorter sorter(teacherRegister, registerForm, scheduler, grid);
  GetParam().reorder(teacherRegister, sorter);

  // Every reorder must put the share-4 row first, or the checks below prove nothing.
  ASSERT_EQ(teacherRegister.row(0).shareText, u"4") << "the rows were not moved";
  // The remaining counts and placed counts swap along with the rows.
  EXPECT_EQ(recount->rowList().remaining(1), 1);
  EXPECT_EQ(recount->rowList().remaining(2), 0);
  EXPECT_TRUE(recount->rowList().item(1).ends_with(u"4= 1"));
  EXPECT_EQ(recount->status().placedCount(0), 3);
  EXPECT_EQ(recount->status().placedCount(1), 5);
  EXPECT_EQ(recount->status().PlacedTotal(), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReorderTest,
    ::testing::Values(ReorderCase{"Exchange",
                                  [](reg::TeacherRegister& rows, reg::RegisterSorter&) {
                                    rows.ExchangeRows(0, 1);
                                  }},
                      ReorderCase{"SortOnClosingTheRegister",
                                  [](reg::TeacherRegister&, reg::RegisterSorter& sorter) {
                                    sorter.SortRegister();
                                  }},
                      ReorderCase{"SortBeforePrinting",
                                  [](reg::TeacherRegister&, reg::RegisterSorter& sorter) {
                                    sorter.sortBeforePrinting();
                                  }},
                      ReorderCase{"SortAfterAnArrangement",
                                  [](reg::TeacherRegister&, reg::RegisterSorter& sorter) {
                                    sorter.PostArrangeSort();
                                  }},
                      ReorderCase{"SortOfTheArrangeCommand",
                                  [](reg::TeacherRegister& rows, reg::RegisterSorter&) {
                                    rows.RegisterExchangeSort(reg::nameShareSubjectKey);
                                  }},
                      ReorderCase{"Edit",
                                  [](reg::TeacherRegister& rows, reg::RegisterSorter&) {
                                    // Replacing row 0 with a copy of itself moves it to the end.
                                    rows.replaceRowAtEnd(0, reg::AssignmentRow(rows.row(0)));
                                  }}),
    [](const ::testing::TestParamInfo<ReorderCase>& info) { return info.param.name; });

// Before the first recount, or with the list emptied for the next one, the
// register's changes leave the row list alone.
TEST_F(RecountGridTest, AnEmptyRowListWaitsForTheNextRecount) {
  // With no recount run yet, the exchange leaves the row list empty.
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"5", 1, 6));
  teacherRegister.appendRow(rowFor(u"Ali", u"Art", u"4", 0, 6));
  teacherRegister.ExchangeRows(0, 1);
  EXPECT_EQ(recount->rowList().count(), 0);
}

}  // namespace
}  // namespace kelvane::mainwindow
