/*
 * Drives the options window model through the fixture's rig and checks what it tells the recording
 * main window, which timers it asks for, what it stores in settings and what a second rig reads
 * back from the saved file. Table-driven suites cover single control changes, day-off sets and the
 * stored settings keys. Most tests call rig.load first, which clears the log of the load's own
 * writes, so later checks see only the action under test. Save tests call Command1_Click and then
 * advance the virtual clock 10 ms before reading the file, so any save the result queued has run.
 */
#include "options/options_window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "options/heading_text.h"
#include "options/options_settings.h"
#include "options_window_fixture.h"

namespace kelvane::options {
namespace {

using namespace std::chrono_literals;
using testing::OptionsWindowRig;
using testing::OptionsWindowTest;

// The link's log and the expectations are UTF-8 std::string, so UTF-16 texts are converted before
// they are compared.
std::string utf8(std::u16string_view text) { return toUtf8(text); }

// The printed heading for the given fields, as the main window gets it.
std::string printedHeading(std::u16string_view name, std::u16string_view address = u"--------",
                           std::u16string_view telephone = u"--------") {
  const std::array<std::u16string, 3> fields = {std::u16string(name), std::u16string(address),
                                                std::u16string(telephone)};
  // The "L1 " prefix matches the note RecordingMainWindowLink::writeHeadingLine makes, and the
  // date text is the fixed clock's 5 March 2024 as the heading shows it; fields not passed default
  // to the placeholder text.
  return "L1 " + utf8(headingLine(fields, u"5\\ 3\\ 2024 م", kHeadingSeparator));
}

// One change of a control: what the main window is told, in order, and which
// layout timers are asked for.
struct ControlCase {
  const char* name;
  std::function<void(OptionsWindowModel&)> change;
  // The exact log expected after the change; empty means the link must see no write at all, since
  // the load's entries were cleared.
  std::vector<std::string> told;
  // The interval expected for School1Timer2; 0 means no request, because stopLayoutTimers zeroed
  // it before the change.
  int timer2 = 0;
};

// gtest uses this overload to print a failing parameter by its case name instead of dumping the
// std::function.
void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class ControlChangeTest : public OptionsWindowTest,
                          public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlChangeTest, TellsTheMainWindowInOrder) {
  const ControlCase& c = GetParam();
  rig.load();
  // Zeroes the intervals the load requested so the checks below see only what the change itself
  // asks for.
  rig.stopLayoutTimers();

  c.change(rig.window);

  EXPECT_EQ(rig.link.log, c.told);
  EXPECT_EQ(rig.interval(TimerId::School1Timer2), c.timer2);
  // No single control change here asks for School1Timer3; only the cancel and result tests expect
  // it.
  EXPECT_EQ(rig.interval(TimerId::School1Timer3), 0);
}

// Each case starts from the empty scratch document. Combo2 and Combo4 tell nothing but ask for
// School1Timer2 at 50, while day-off changes ask for it at 100. HeadingFontSize index 12 sets size
// 20 and then prints the heading again. A heading field prints the heading first and then writes
// its mirror. Unticking Friday, the only day off, is taken back, so nothing is told but the timer
// is still requested.
const ControlCase kControlCases[] = {
    {"HeadingFontSize",
     [](OptionsWindowModel& w) { w.Combo1_Click(12); },
     {"L1", "L1FontSize 20", printedHeading(u"--------")}},
    {"ClassGroupLaysTheGridOutFromTheWindow",
     [](OptionsWindowModel& w) { w.Combo2_Click(3); },
     {},
     50},
    {"SectionsLayTheGridOutFromTheWindow",
     [](OptionsWindowModel& w) { w.Combo4_Click(2); },
     {},
     50},
    {"PeriodsWaitForTheResult", [](OptionsWindowModel& w) { w.Combo3_Click(4); }, {}},
    {"TeacherListNamesItselfOnly", [](OptionsWindowModel& w) { w.Combo5_Click(2); }, {}},
    {"SchoolName",
     [](OptionsWindowModel& w) { w.TT_Change(HeadingField::SchoolName, u"نموونه"); },
     {printedHeading(u"نموونه"), "TT1 نموونه"}},
    {"Address",
     [](OptionsWindowModel& w) { w.TT_Change(HeadingField::Address, u"هةولير"); },
     {printedHeading(u"--------", u"هةولير"), "TT2 هةولير"}},
    {"Telephone",
     [](OptionsWindowModel& w) { w.TT_Change(HeadingField::Telephone, u"0750"); },
     {printedHeading(u"--------", u"--------", u"0750"), "TT3 0750"}},
    {"ADayOff", [](OptionsWindowModel& w) { w.setDayOff(6, true); }, {"Label36 2", "Chk6 1"}, 100},
    {"TheLastDayOffComesBackAsFriday",
     [](OptionsWindowModel& w) { w.setDayOff(0, false); },
     {},
     100},
};

// Names each instance after its case, so a failure reports as
// TellsTheMainWindowInOrder/HeadingFontSize.
INSTANTIATE_TEST_SUITE_P(OptionsWindow, ControlChangeTest, ::testing::ValuesIn(kControlCases),
                         [](const ::testing::TestParamInfo<ControlCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(OptionsWindowTest, ListsAndFieldsKeepTheirOwnTexts) {
  rig.load();
  rig.window.Combo5_Click(2);
  // Combo5 index 2 changes only the window's own list label; the control case above shows the main
  // window is told nothing.
  EXPECT_EQ(utf8(rig.window.Label52()), "ليستى سييهم");
  rig.window.TT_Change(HeadingField::SchoolName, u"نموونه");
  // Label5 is the window's own preview of the heading: each field with its caption, the
  // placeholder for unset fields, and the clock's date.
  EXPECT_EQ(utf8(rig.window.Label5()),
            "قوتابخانهى: نموونه  ناونيشان: --------  تهلهفون: --------  بهروار: 5\\ 3\\ 2024 م");
  EXPECT_EQ(utf8(rig.window.TT7()), "5\\ 3\\ 2024 م");
  EXPECT_EQ(rig.options().headingField(HeadingField::SchoolName), u"نموونه");
}

TEST_F(OptionsWindowTest, TheLoadSetsDefaultsReadsTheDocumentAndWritesTheMirrorsInOrder) {
  // Options that differ from the defaults, so the checks can tell what was read from the file and
  // what came from the load's defaults.
  const std::filesystem::path path = writeDocumentFile("school.KUQ", [](testing::DocumentState& s) {
    s.options.setComboIndex(OptionCombo::HeadingFontSize, 6);
    s.options.setComboIndex(OptionCombo::ClassGroup, 3);
    s.options.setComboIndex(OptionCombo::SectionsPerGrade, 4);
    s.options.setHeadingField(HeadingField::SchoolName, u"نموونه");
    s.options.setHolidayDay(6, 1);
    s.grid.setLessonText(grid::CellIndex(3), u"كوردى");
  });
  // Form_Load is called directly instead of rig.load, so that the log of the load itself is kept
  // for the checks below.
  rig.state.place.setCurrentDocumentPath(path);
  rig.window.Form_Load();

  EXPECT_EQ(rig.state.grid.lessonText(grid::CellIndex(3)), u"كوردى");
  EXPECT_EQ(rig.options().comboIndex(OptionCombo::ClassGroup), 3);
  EXPECT_EQ(rig.window.tableOption(), 0);
  // The row list is emptied before the document comes in; the mirrors come
  // last, in the window's order.
  const std::vector<std::string>& log = rig.link.log;
  // Only the last five entries are the mirrors; earlier ones depend on the load's other writes, so
  // for those only the presence of clearRowStatusList is checked.
  ASSERT_GE(log.size(), 5u);
  EXPECT_NE(std::find(log.begin(), log.end(), "clearRowStatusList"), log.end());
  const std::vector<std::string> mirrors(log.end() - 5, log.end());
  // Mirrors are logged by the combo's integer value. The list mirrors carry index plus one, so
  // ClassGroup 3 becomes "4=…" and SectionsPerGrade 4 becomes "5-…"; HeadingFontSize index 6 is
  // mirrored as size 14, just as index 12 gives 20 and index 8 gives 16 elsewhere in this file.
  EXPECT_EQ(mirrors, (std::vector<std::string>{"mirror4 1- ليستى يهكهم", "mirror0 14",
                                               "mirror1 4=پوَلى 4,5,6,7,8,9", "mirror3 5-هـوَبه",
                                               "mirror2 6"}));
  EXPECT_EQ(rig.link.headingFields[0], u"نموونه");
  EXPECT_EQ(rig.link.label36, u"2");
  EXPECT_EQ(rig.link.chk[6], 1);
  EXPECT_EQ(utf8(rig.link.timeSchool[0]), "12:00 PM  -  08:00 AM");
  // SortRegister, and the auto-save runs from now on.
  EXPECT_EQ(rig.interval(TimerId::Form2Timer7), 1);
  EXPECT_TRUE(rig.state.scheduler.isEnabled(TimerId::School1Timer24));
}

TEST_F(OptionsWindowTest, ADamagedDocumentAtLoadIsReportedAndTheScratchDocumentUsed) {
  const std::filesystem::path path = folder() / "broken.KUQ";
  // Bytes that cannot be parsed as a document, so the load has to fall back.
  testing::writeBytes(path, "0!@#$%^&*1\r\n");
  rig.state.place.setCurrentDocumentPath(path);
  rig.window.Form_Load();

  ASSERT_EQ(rig.state.messagePort.shown.size(), 1u);
  EXPECT_EQ(rig.state.messagePort.shown.front().text, kDamagedDocumentMessage);
  EXPECT_EQ(rig.state.messagePort.shown.front().path, pathText(path));
  EXPECT_EQ(rig.state.place.currentDocumentPath(), rig.scratch());
  // The defaults and the day-off handling; no mirror of the lists is written.
  EXPECT_EQ(rig.options().values().holidayDays, (HolidayDays{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rig.link.label36, u"1");
  EXPECT_EQ(rig.link.headingFields[0], kHeadingPlaceholder);
  EXPECT_TRUE(rig.link.mirrors.empty());
  EXPECT_TRUE(rig.state.scheduler.isEnabled(TimerId::School1Timer24));
}

struct DayOffCase {
  const char* name;
  std::vector<int> tick;    // ticked in this order
  std::vector<int> untick;  // then unticked in this order
  HolidayDays expected;
  // The expected Label36 caption: the number of days off as decimal text.
  std::string holidayCount;
  std::array<std::u16string_view, 6> headers;  // Lab 1..6
};

void PrintTo(const DayOffCase& c, std::ostream* out) { *out << c.name; }

class DayOffTest : public OptionsWindowTest, public ::testing::WithParamInterface<DayOffCase> {};

TEST_P(DayOffTest, KeepsOneToSixDaysAndNamesTheWorkingDays) {
  const DayOffCase& c = GetParam();
  rig.load();
  for (int day : c.tick) rig.window.setDayOff(day, true);
  for (int day : c.untick) rig.window.setDayOff(day, false);

  EXPECT_EQ(rig.options().values().holidayDays, c.expected);
  EXPECT_EQ(utf8(rig.link.label36), c.holidayCount);
  // The slot number is streamed into the failure message to show which header differs.
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(utf8(rig.link.lab[static_cast<std::size_t>(slot - 1)]),
              utf8(c.headers[static_cast<std::size_t>(slot - 1)]))
        << slot;
  }
  // The boxes written to the main window must equal the stored day values for all seven days,
  // greyed values included.
  for (int day = 0; day < kWeekDayCount; ++day) {
    EXPECT_EQ(rig.link.chk[static_cast<std::size_t>(day)],
              c.expected[static_cast<std::size_t>(day)])
        << day;
  }
  // Label37 is expected to carry the same tooltip as Label36.
  EXPECT_EQ(rig.link.label37ToolTip, rig.link.label36ToolTip);
}

const auto& N = kDayHeaderNames;
// Header slots list the working days in week order from Friday (index 0). With fewer than six, the
// first is repeated at the front: with Friday and Thursday off, Saturday to Wednesday are
// N[1]..N[5], shown as N[1],N[1],N[2]..N[5]. Ticking days 1..6 with Friday still off would make
// seven, so Thursday, the last ticked, is taken back and six days stay off.
const DayOffCase kDayOffCases[] = {
    {"OnlyFriday", {}, {}, {1, 0, 0, 0, 0, 0, 0}, "1", {N[1], N[2], N[3], N[4], N[5], N[6]}},
    {"FridayAndThursdayKeepTheFirstHeader",
     {6},
     {},
     {1, 0, 0, 0, 0, 0, 1},
     "2",
     {N[1], N[1], N[2], N[3], N[4], N[5]}},
    {"UntickingTheLastTicksFridayAgain",
     {2},
     {0, 2},
     {1, 0, 0, 0, 0, 0, 0},
     "1",
     {N[1], N[2], N[3], N[4], N[5], N[6]}},
    {"ASeventhDayIsTakenBack",
     {1, 2, 3, 4, 5, 6},
     {},
     {1, 1, 1, 1, 1, 1, 0},
     "6",
     {N[1], N[2], N[3], N[4], N[5], N[6]}},
    {"SaturdayAlone", {1}, {0}, {0, 1, 0, 0, 0, 0, 0}, "1", {N[0], N[2], N[3], N[4], N[5], N[6]}},
};

INSTANTIATE_TEST_SUITE_P(OptionsWindow, DayOffTest, ::testing::ValuesIn(kDayOffCases),
                         [](const ::testing::TestParamInfo<DayOffCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(OptionsWindowTest, AClickOnADayOffBoxTurnsItsDayOver) {
  const std::filesystem::path path = writeDocumentFile("school.KUQ", [](testing::DocumentState& s) {
    s.options.setHolidayDay(0, 1);
    s.options.setHolidayDay(4, 2);  // a greyed box
  });
  rig.load(path);
  ASSERT_EQ(rig.options().holidayDay(4), 2);

  // Day 3 goes from 0 to 1, and the count becomes 3 with days 0 and 4, so a greyed value of 2
  // counts as a day off.
  rig.window.dayOffBoxClicked(3);
  EXPECT_EQ(rig.options().holidayDay(3), 1);
  EXPECT_EQ(utf8(rig.link.label36), "3");
  // A click on a greyed box clears it to 0 instead of ticking it, and the count drops to 2.
  rig.window.dayOffBoxClicked(4);
  EXPECT_EQ(rig.options().holidayDay(4), 0);
  EXPECT_EQ(rig.link.chk[4], 0);
  EXPECT_EQ(utf8(rig.link.label36), "2");
  // A second click turns day 3 back off, leaving Friday alone and a count of 1.
  rig.window.dayOffBoxClicked(3);
  EXPECT_EQ(rig.options().holidayDay(3), 0);
  EXPECT_EQ(utf8(rig.link.label36), "1");
}

TEST_F(OptionsWindowTest, AnEditOfAHeadingFieldTellsTheMainWindowOnlyOfARealChange) {
  rig.load();
  rig.stopLayoutTimers();
  // An edit to the value the options already hold is not a change and tells the main window
  // nothing.
  rig.window.headingFieldEdited(HeadingField::SchoolName,
                                rig.options().headingField(HeadingField::SchoolName));
  EXPECT_TRUE(rig.link.log.empty());

  rig.window.headingFieldEdited(HeadingField::SchoolName, u"نموونه");
  EXPECT_EQ(rig.link.log, (std::vector<std::string>{printedHeading(u"نموونه"), "TT1 نموونه"}));
  rig.window.headingFieldEdited(HeadingField::SchoolName, u"نموونه");
  EXPECT_EQ(rig.link.log.size(), 2u);
}

TEST_F(OptionsWindowTest, TheDaysOffTooltipNamesEachDayOff) {
  rig.load();
  rig.window.setDayOff(3, true);
  // One parenthesised name per day off, here for days 0 and 3.
  EXPECT_EQ(utf8(rig.link.label36ToolTip), utf8(u" ( هـــــــهينــى )  ( دوو شـهممه ) "));
}

// Every set of one, two and three days off, as a bit mask of Friday..Thursday.
std::vector<int> daySets() {
  std::vector<int> sets;
  // Masks 1..127 cover seven bits; those with more than three bits set are left out, leaving 7 +
  // 21 + 35 = 63 sets.
  for (int mask = 1; mask < (1 << kWeekDayCount); ++mask) {
    if (std::popcount(static_cast<unsigned>(mask)) <= 3) sets.push_back(mask);
  }
  return sets;
}

class DaysOffSurviveTest : public OptionsWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(DaysOffSurviveTest, AppliedSavedAndReadBack) {
  const int mask = GetParam();
  const std::filesystem::path path = folder() / "school.KUQ";
  testing::writeBytes(path, serialize(emptyTimetableDocument()).value());
  rig.load(path);
  HolidayDays expected{};
  // Bit d of the mask is day d with Friday as bit 0, so mask 5 means days 0 and 2 off.
  for (int day = 0; day < kWeekDayCount; ++day)
    expected[static_cast<std::size_t>(day)] = (mask >> day) & 1;
  // The new days first, so that Friday is never the last one to go.
  for (int day = 0; day < kWeekDayCount; ++day) {
    if (expected[static_cast<std::size_t>(day)]) rig.window.setDayOff(day, true);
  }
  // Friday, off after the load, is unticked only once the other days are on; for mask 4 day 2 is
  // ticked and then day 0 unticked.
  if (!expected[0]) rig.window.setDayOff(0, false);
  ASSERT_EQ(rig.options().values().holidayDays, expected);

  rig.window.Command1_Click();
  rig.advance(10ms);

  // A second rig with its own folder reads the file, so only what was saved can carry over.
  OptionsWindowRig reader(folder() / "reader");
  reader.load(path);
  EXPECT_EQ(reader.options().values().holidayDays, expected);
  // The reader's day-off count equals the number of bits in the mask.
  EXPECT_EQ(reader.link.label36, decimalText(std::popcount(static_cast<unsigned>(mask))));
}

INSTANTIATE_TEST_SUITE_P(OptionsWindow, DaysOffSurviveTest, ::testing::ValuesIn(daySets()));

TEST_F(OptionsWindowTest, TheHoursSurviveSaveAndRead) {
  const std::filesystem::path path = folder() / "school.KUQ";
  testing::writeBytes(path, serialize(emptyTimetableDocument()).value());
  rig.load(path);
  rig.window.hours().T_Click(2, FromMinute);
  // Control index 2 edits row 3 and index 4 edits row 5, as the checks below on hours[3] and
  // hours[5] show.
  rig.window.hours().VScroll_Change(2, HoursGroup::From, kSpinnerStepForward);
  rig.window.hours().VScroll_Change(4, HoursGroup::To, kSpinnerStepBack);
  const SchoolHours hours = rig.options().values().schoolHours;
  EXPECT_EQ(utf8(hours[3][FromMinute]), "01");
  EXPECT_EQ(utf8(hours[5][ToHour]), "11");

  rig.window.Command1_Click();
  rig.advance(10ms);

  OptionsWindowRig reader(folder() / "reader");
  reader.load(path);
  EXPECT_EQ(reader.options().values().schoolHours, hours);
  // The reader's row 5 mirror must equal schoolHoursRowText of the saved row.
  EXPECT_EQ(reader.link.timeSchool[5], schoolHoursRowText(hours[5]));
}

TEST_F(OptionsWindowTest, OpeningTakesTheMainWindowsChoicesAndCancelRestoresWhatWasShown) {
  rig.load();
  // The main window's state before opening differs from the window's options, so the checks can
  // tell that opening reads it from the mirrors.
  rig.link.writeMirror(OptionCombo::HeadingFontSize, u"16");
  rig.link.writeMirror(OptionCombo::ClassGroup, u"2=پوَلى 1,2,3,4,5,6");
  rig.link.writeMirror(OptionCombo::PeriodsPerDay, u"5");
  rig.link.writeHeadingFieldMirror(HeadingField::SchoolName, u"نموونه");
  rig.link.log.clear();
  rig.stopLayoutTimers();

  rig.window.Label7_MouseUp();
  EXPECT_TRUE(rig.window.shown());
  EXPECT_TRUE(rig.link.coveredByOptions);
  // Opening turns mirror texts back into indexes: "2=…" becomes ClassGroup 1 and "5" becomes
  // PeriodsPerDay 2.
  EXPECT_EQ(rig.options().comboIndex(OptionCombo::ClassGroup), 1);
  EXPECT_EQ(rig.options().comboIndex(OptionCombo::PeriodsPerDay), 2);
  EXPECT_EQ(rig.options().headingField(HeadingField::SchoolName), u"نموونه");
  EXPECT_EQ(rig.interval(TimerId::Form7Timer1), 10);

  rig.window.Combo1_Click(12);  // "20"
  rig.window.Combo2_Click(6);
  EXPECT_EQ(rig.interval(TimerId::School1Timer2), 50);
  rig.link.log.clear();

  rig.window.Label6_Click();

  EXPECT_FALSE(rig.window.shown());
  EXPECT_FALSE(rig.link.coveredByOptions);
  // The heading's size of the opening, the grid laid out again from the
  // mirrors, which stayed as they were.
  EXPECT_EQ(rig.link.L1FontSize, 16);
  // Index 8 is the one whose size is 16, just as index 12 gives 20.
  EXPECT_EQ(rig.options().comboIndex(OptionCombo::HeadingFontSize), 8);
  EXPECT_EQ(rig.interval(TimerId::School1Timer3), 50);
  EXPECT_EQ(rig.interval(TimerId::School1Timer6), 2000);
  EXPECT_EQ(utf8(rig.link.mirrorText(OptionCombo::ClassGroup)), "2=پوَلى 1,2,3,4,5,6");
  EXPECT_NE(std::find(rig.link.log.begin(), rig.link.log.end(), "clearRowStatusList"),
            rig.link.log.end());
  // The window keeps the user's other choices until it opens again.
  EXPECT_EQ(rig.options().comboIndex(OptionCombo::ClassGroup), 6);
  // Cancel stores nothing in the settings.
  EXPECT_TRUE(rig.settings.values.empty());
  // The title takes the school name that opening read from the heading mirror.
  EXPECT_EQ(rig.state.messageBoxes.applicationTitle(), u"قوتابخانهى نموونه");
}

TEST_F(OptionsWindowTest, TheOptionsCommandWaitsForTheReArrangementAndClosesTheSwapTool) {
  rig.load();
  rig.link.writeMirror(OptionCombo::HeadingFontSize, u"16");
  rig.link.log.clear();
  rig.stopLayoutTimers();

  // While the class-day re-arrangement's box is shown the command does nothing.
  rig.link.rearranging = true;
  rig.window.Label7_MouseUp();
  EXPECT_FALSE(rig.window.shown());
  EXPECT_FALSE(rig.link.coveredByOptions);
  EXPECT_TRUE(rig.link.log.empty());
  // Opening asks for Form7Timer1 at 10, so a zero interval here shows no opening began.
  EXPECT_EQ(rig.interval(TimerId::Form7Timer1), 0);

  // Afterwards it opens the window, and the swap tool closes first.
  rig.link.rearranging = false;
  rig.link.log.clear();
  rig.window.Label7_MouseUp();
  EXPECT_TRUE(rig.window.shown());
  const std::vector<std::string>& log = rig.link.log;
  const auto closed = std::find(log.begin(), log.end(), "CloseSwapPanel");
  const auto covered = std::find(log.begin(), log.end(), "optionsWindowShown 1");
  ASSERT_NE(closed, log.end());
  ASSERT_NE(covered, log.end());
  // The swap tool must close before the options window covers the main one, and only once.
  EXPECT_LT(closed, covered);
  EXPECT_EQ(std::count(log.begin(), log.end(), "CloseSwapPanel"), 1);
}

TEST_F(OptionsWindowTest, TheResultAppliesStoresAndSaves) {
  const std::filesystem::path path = folder() / "school.KUQ";
  testing::writeBytes(path, serialize(emptyTimetableDocument()).value());
  rig.load(path);
  // The list index the result is expected to store as ListIndex.
  rig.link.listIndex = 4;
  rig.window.Label7_MouseUp();
  rig.window.Combo2_Click(3);
  rig.window.Combo4_Click(4);
  rig.window.Combo3_Click(2);
  rig.link.log.clear();
  rig.stopLayoutTimers();

  rig.window.Command1_Click();

  EXPECT_FALSE(rig.window.shown());
  EXPECT_EQ(rig.state.place.caption().text(), u" " + pathText(path));
  // HeadingFontSize and TeacherListNumber are missing because their texts already match what the
  // load wrote, and the link notes only changes; the mirrors come before the window hides.
  const std::vector<std::string> expected = {"mirror1 4=پوَلى 4,5,6,7,8,9",
                                             "mirror3 5-هـوَبه",
                                             "mirror2 5",
                                             "optionsWindowShown 0",
                                             "clearLa",
                                             "Label20 Yes",
                                             "TableCount",
                                             "clearRowStatusList"};
  EXPECT_EQ(rig.link.log, expected);
  EXPECT_EQ(rig.interval(TimerId::School1Timer3), 200);
  EXPECT_EQ(rig.interval(TimerId::School1Timer6), 2000);
  EXPECT_EQ(rig.interval(TimerId::School1Timer2), 100);
  EXPECT_EQ(rig.interval(TimerId::School1Timer24), 1);
  EXPECT_EQ(rig.state.messageBoxes.applicationTitle(), u"Tervalona");

  // The file is read after 10 ms of virtual time, by which point the save has run.
  rig.advance(10ms);
  const auto saved = parse(testing::fileBytes(path));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.value().options.comboIndex(OptionCombo::ClassGroup), 3);
  EXPECT_EQ(saved.value().options.comboIndex(OptionCombo::SectionsPerGrade), 4);
}

// Each key the options window stores, and what it holds after the result.
struct SettingCase {
  std::string key;
  std::string expected;
};

void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.key; }

// Each hours row gets one key per field from schoolHoursKey, holding the caption the test sets for
// that field; FontSize 16 and OptionD 3 come from the mirrors the test writes, ListIndex 4 from
// the link's list index.
std::vector<SettingCase> storedSettings() {
  std::vector<SettingCase> cases = {
      {"FontSize", "16"}, {"Option-1", "0"}, {"OptionD", "3"}, {"ListIndex", "4"}};
  const std::array<std::string, 6> captions = {"PM", "15", "09", "AM", "30", "02"};
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    for (int cell = 0; cell < kSchoolHoursFieldCount; ++cell) {
      cases.push_back({schoolHoursKey(row, cell), captions[static_cast<std::size_t>(cell)]});
    }
  }
  return cases;
}

class SettingsKeyTest : public OptionsWindowTest,
                        public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingsKeyTest, IsWrittenByTheResult) {
  const SettingCase& c = GetParam();
  const std::filesystem::path path = folder() / "school.KUQ";
  testing::writeBytes(path, serialize(emptyTimetableDocument()).value());
  const std::array<std::u16string, 6> captions = {u"PM", u"15", u"09", u"AM", u"30", u"02"};
  rig.load(path);
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    for (int cell = 0; cell < kSchoolHoursFieldCount; ++cell) {
      rig.window.hours().setCaption(row, cell, captions[static_cast<std::size_t>(cell)]);
    }
  }
  rig.link.writeMirror(OptionCombo::HeadingFontSize, u"16");
  rig.link.writeMirror(OptionCombo::TeacherListNumber, u"3- ليستى سييهم");
  rig.link.listIndex = 4;

  // The setting is read without advancing the clock, so it must be written during the click
  // itself.
  rig.window.Command1_Click();
  EXPECT_EQ(utf8(rig.setting(c.key)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(OptionsWindow, SettingsKeyTest, ::testing::ValuesIn(storedSettings()),
                         [](const ::testing::TestParamInfo<SettingCase>& info) {
                           std::string name = info.param.key;
                           // gtest names may not contain '-', so Option-1 and the hours keys have
                           // it replaced with '_'.
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST_F(OptionsWindowTest, EachHoursSettingIsReadAtLoadWithItsDefaultWhenMissing) {
  const SchoolHoursRow defaults = defaultSchoolHoursRow();
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    for (int cell = 0; cell < kSchoolHoursFieldCount; ++cell) {
      SCOPED_TRACE(schoolHoursKey(row, cell));
      // A fresh rig for each key, so its settings start empty.
      OptionsWindowRig fresh(folder() / schoolHoursKey(row, cell));
      fresh.settings.write("Velmorane", "Settings", schoolHoursKey(row, cell), u"33");
      // An empty value reads as missing.
      fresh.settings.write("Velmorane", "Settings", schoolHoursKey((row + 1) % 6, cell), u"");
      // No document to read over them.
      fresh.state.place.setCurrentDocumentPath(folder() / "missing.KUQ");
      fresh.window.Form_Load();
      // Only the row whose key holds 33 takes it; the emptied neighbour and every other row keep
      // the default for that field.
      for (int r = 0; r < kSchoolHoursRowCount; ++r) {
        EXPECT_EQ(fresh.options().schoolHoursRow(r)[static_cast<std::size_t>(cell)],
                  r == row ? u"33" : defaults[static_cast<std::size_t>(cell)]);
      }
    }
  }
}

TEST_F(OptionsWindowTest, HoursSettingsADocumentCannotHoldAreNotTaken) {
  rig.settings.write("Velmorane", "Settings", "Clk1-0", u"3!@#$%^&*0");
  rig.settings.write("Velmorane", "Settings", "Clk2-0", u"ж");
  rig.settings.write("Velmorane", "Settings", "Clk0-0", u"\r\n");
  rig.state.place.setCurrentDocumentPath(folder() / "missing.KUQ");
  rig.window.Form_Load();
  EXPECT_EQ(rig.options().schoolHoursRow(0),
            (SchoolHoursRow{u"AM", u"30", u"08", u"PM", u"00", u"12"}));
  // The captured document must still serialize, so no rejected setting reached it.
  EXPECT_TRUE(serialize(rig.current()).ok());
}

}  // namespace
}  // namespace kelvane::options
