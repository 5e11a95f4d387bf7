/*
 * Checks SchoolOptions: its starting values, the item lists of its five combos, and its changed()
 * signal. Single setters notify only when the stored value really differs. Each such change names
 * the aspect and the combo, heading field, day or row it touched. apply() replaces the whole set
 * and notifies once with the Everything aspect, after every value is already stored.
 */
#include "options/school_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvane::options {
namespace {

// Records every change notification for as long as the helper lives.
struct ChangeLog {
  explicit ChangeLog(const SchoolOptions& options)
      : connection(options.changed().connect(
            [this](const SchoolOptionsChange& change) { changes.push_back(change); })) {}
  // Declared before connection, so the vector exists before the lambda can fire. Members are
  // destroyed in reverse order, so the connection goes first and no notice reaches a destroyed
  // vector.
  std::vector<SchoolOptionsChange> changes;
  ScopedConnection connection;
};

TEST(SchoolOptionsTest, StartsWithTheLoadDefaults) {
  const SchoolOptions options;
  // Font size starts with no item chosen, and no item reads as an empty text.
  EXPECT_EQ(options.comboIndex(OptionCombo::HeadingFontSize), kNoItem);
  EXPECT_EQ(options.comboText(OptionCombo::HeadingFontSize), u"");
  EXPECT_EQ(options.comboText(OptionCombo::ClassGroup), u"2=پوَلى 1,2,3,4,5,6");
  EXPECT_EQ(options.comboText(OptionCombo::PeriodsPerDay), u"6");
  EXPECT_EQ(options.comboText(OptionCombo::SectionsPerGrade), u"2-هـوَبه");
  EXPECT_EQ(options.comboText(OptionCombo::TeacherListNumber), u"1- ليستى يهكهم");
  for (HeadingField field :
       {HeadingField::SchoolName, HeadingField::Address, HeadingField::Telephone}) {
    EXPECT_EQ(options.headingField(field), u"--------");
  }
  // At start only the first day is a day off.
  EXPECT_EQ(options.values().holidayDays, (HolidayDays{1, 0, 0, 0, 0, 0, 0}));
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    EXPECT_EQ(options.schoolHoursRow(row),
              (SchoolHoursRow{u"AM", u"00", u"08", u"PM", u"00", u"12"}));
  }
}

TEST(SchoolOptionsTest, ListsHoldTheirItems) {
  struct Case {
    OptionCombo combo;
    int count;
    std::u16string_view first;
    std::u16string_view last;
  };
  const std::vector<Case> cases = {
      {OptionCombo::HeadingFontSize, 19, u"8", u"26"},
      {OptionCombo::ClassGroup, 9, u"1=پوَلى 1,2,3,4,5,6,7,8,9", u"9=پوَلى 12,11,10,9,8,7علمى,ئهدبى"},
      {OptionCombo::PeriodsPerDay, 5, u"3", u"7"},
      {OptionCombo::SectionsPerGrade, 6, u"1-هـوَبه", u"6-هـوَبه"},
      {OptionCombo::TeacherListNumber, 5, u"1- ليستى يهكهم", u"5- ليستى پيَنجهم"},
  };
  for (const Case& c : cases) {
    const auto items = comboItems(c.combo);
    ASSERT_EQ(static_cast<int>(items.size()), c.count);
    EXPECT_EQ(items.front(), c.first);
    EXPECT_EQ(items.back(), c.last);
    // kNoItem counts as a valid index for every list, as do 0 to count - 1; count itself and -2 do
    // not.
    EXPECT_TRUE(isComboIndex(c.combo, kNoItem));
    EXPECT_TRUE(isComboIndex(c.combo, c.count - 1));
    EXPECT_FALSE(isComboIndex(c.combo, c.count));
    EXPECT_FALSE(isComboIndex(c.combo, -2));
  }
  // An inner item is checked as well as the two ends.
  EXPECT_EQ(comboItems(OptionCombo::ClassGroup)[7], u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى");
}

TEST(SchoolOptionsTest, NotifiesOnlyRealChanges) {
  SchoolOptions options;
  ChangeLog log(options);
  // PeriodsPerDay items run "3" to "7", so index 3 is the default "6" and setting it is no change.
  // Index 4 is "7", as the check at the end shows.
  options.setComboIndex(OptionCombo::PeriodsPerDay, 3);  // already 3
  options.setComboIndex(OptionCombo::PeriodsPerDay, 4);
  options.setHeadingField(HeadingField::Address, u"--------");
  options.setHeadingField(HeadingField::Address, u"هەولێر");
  // Day 0 is already 1, so only setHolidayDay(6, 2) is logged.
  options.setHolidayDay(0, 1);
  options.setHolidayDay(6, 2);
  // Row 3's minute already reads "00", so only "30" is a change.
  options.setSchoolHoursCaption(3, 1, u"00");
  options.setSchoolHoursCaption(3, 1, u"30");
  EXPECT_EQ(log.changes,
            (std::vector<SchoolOptionsChange>{
                {OptionAspect::ComboIndex, static_cast<int>(OptionCombo::PeriodsPerDay)},
                {OptionAspect::HeadingField, static_cast<int>(HeadingField::Address)},
                {OptionAspect::HolidayDay, 6},
                {OptionAspect::SchoolHours, 3}}));
  EXPECT_EQ(options.comboText(OptionCombo::PeriodsPerDay), u"7");
  EXPECT_EQ(options.schoolHoursRow(3)[1], u"30");
}

// Whoever handles the days off hears of them once, with every box already set.
TEST(SchoolOptionsTest, ApplyingASetNotifiesOnceWithEverythingInPlace) {
  SchoolOptions options;
  SchoolOptionValues loaded;
  loaded.comboIndexes = {6, 8, 0, 5, 4};
  loaded.headingFields[0] = u"قوتابخانه";
  loaded.holidayDays = {0, 1, 0, 0, 0, 1, 1};
  loaded.schoolHours[5][0] = u"PM";

  std::vector<SchoolOptionValues> seen;
  const ScopedConnection connection =
      options.changed().connect([&](const SchoolOptionsChange& change) {
        // The handler copies values() when the notice arrives, so the recorded set shows what was
        // stored by then.
        EXPECT_EQ(change, (SchoolOptionsChange{OptionAspect::Everything, 0}));
        seen.push_back(options.values());
      });
  options.apply(loaded);
  EXPECT_EQ(seen, std::vector<SchoolOptionValues>{loaded});
  // Unlike the single setters, apply notifies even when nothing differs.
  options.apply(loaded);  // the same set still runs the day-off handling once
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace kelvane::options
