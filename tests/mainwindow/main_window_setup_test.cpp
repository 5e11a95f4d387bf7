/*
 * Tests the main window's load: the permutation table check, reading the document, filling the
 * selector lists and mirrors, and placing the window. It also tests the timers the load starts,
 * which finish start-up and make the window usable. Each test builds on MainWindowFixture: it
 * writes a document, calls load(), and steps virtual time with advance() to reach each timer. A
 * damaged document makes the load fall back to the scratch document and is left unwritten. Free
 * tests at the end check the geometry helpers for centring and resizing.
 */
#include "mainwindow/main_window_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "grid/grid_captions.h"
#include "grid/grid_layout.h"
#include "main_window_fixture.h"
#include "mainwindow/tool_panel_layout.h"
#include "options/document_place.h"
#include "options/document_reader.h"

namespace kelvane::mainwindow {
namespace {

using options::HeadingField;
using options::OptionCombo;
using namespace std::chrono_literals;
using testing::DocumentState;
using testing::kScreenHeight;
using testing::kScreenWidth;
using testing::MainWindowFixture;

class MainWindowSetupTest : public MainWindowFixture {
 protected:
  // A named document with a lesson, a register row and a school name.
  void writeNamedDocument(std::u16string_view schoolName = u"نموونه") {
    // The source state lives in its own folder, so building it leaves the fixture's document state
    // alone. Only its bytes reach the named path.
    DocumentState source(m_folder.path() / "source");
    source.grid.setLessonText(grid::CellIndex(40), u"كوردى");
    source.teacherRegister.appendRow(
        {u"ئازاد", u"كوردى", u"5", u"  [5]ھ", std::u16string(72, u'0')});
    source.options.setHeadingField(HeadingField::SchoolName, schoolName);
    // Index 7 of the class group list is read back as class group 8 after the load.
    source.options.setComboIndex(OptionCombo::HeadingFontSize, 2);
    source.options.setComboIndex(OptionCombo::ClassGroup, 7);
    writeDocument(namedDocument(), documentBytes(source));
    // Points the document place at the written file, as when the program is handed a document.
    m_state.place.setCurrentDocumentPath(namedDocument());
  }
  void writeEmptyScratchDocument() {
    DocumentState source(m_folder.path() / "source");
    // An empty source state, so the scratch document holds no lessons, rows or school name.
    writeDocument(scratchDocument(), documentBytes(source));
    m_state.place.setCurrentDocumentPath(scratchDocument());
  }
};

// Runs once with no table file and once with a file holding only one short line. Both passes
// expect the same failure. Messages and the end count are cleared so that each pass is judged on
// its own.
TEST_F(MainWindowSetupTest, AMissingOrDamagedTableShowsTheChickErrorAndEndsTheProgram) {
  for (const bool present : {false, true}) {
    m_state.messagePort.shown.clear();
    m_control.endCount = 0;
    if (present) writeDocument(m_state.paths.programFolder() / "Data" / "Tabedit.swf", "0\r\n");
    writeNamedDocument();

    // The load returns false, shows exactly one box and asks the program to end.
    EXPECT_FALSE(load());
    ASSERT_EQ(m_state.messagePort.shown.size(), 1u);
    const MessageBoxRequest& box = m_state.messagePort.shown.front();
    EXPECT_EQ(box.text, u"Run-time Error '52':\r\n\r\nFile not Found");
    EXPECT_EQ(box.title, u"Chick error");
    EXPECT_EQ(box.style, MessageStyleBase + message_style::kIconExclamation);
    EXPECT_TRUE(m_control.ending());
    // Nothing after the table was loaded: no document, no start-up timer.
    EXPECT_TRUE(m_state.grid.lessonText(grid::CellIndex(40)).empty());
    EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer7));
    EXPECT_FALSE(m_mainWindow.window().shown());
  }
}

TEST_F(MainWindowSetupTest, TheLoadReadsTheDocumentAndSetsTheWindowUp) {
  installPermutationTable();
  writeNamedDocument();
  // The stored font index 0 selects the only entry of the font list.
  putSetting("Font", u"0");

  ASSERT_TRUE(load());
  const OptionMirrors& mirrors = m_mainWindow.mirrors();
  const WindowState& window = m_mainWindow.window();
  EXPECT_TRUE(m_state.messagePort.shown.empty());

  // The document went into the grid, the register and the options.
  EXPECT_EQ(m_state.grid.lessonText(grid::CellIndex(40)), u"كوردى");
  ASSERT_EQ(m_state.teacherRegister.rowCount(), 1);
  EXPECT_EQ(m_state.teacherRegister.row(0).teacher, u"ئازاد");
  EXPECT_EQ(m_state.options.headingField(HeadingField::SchoolName), u"نموونه");

  // Form variables.
  EXPECT_EQ(window.loadState(), LoadState::Starting);
  // The load leaves a recount requested with no ticks counted yet. The first timer tick then sets
  // the countdown to 1.
  EXPECT_TRUE(m_mainWindow.recountRequest().flag());
  EXPECT_EQ(m_mainWindow.recountRequest().TickCount(), 0);
  EXPECT_FALSE(m_mainWindow.picks().SelectedCell().has_value());
  EXPECT_FALSE(m_mainWindow.picks().PendingRecount());
  // The table the load read is kept, with every generated line present.
  ASSERT_TRUE(setup().permutationTable().has_value());
  EXPECT_EQ(setup().permutationTable()->lineCount(), grid::kPermutationLineCount);
  EXPECT_EQ(setup().L2().list(0)[0], u"0000005401080162021602700324پؤلى1-هؤبهى أ");

  // Selector lists and the mirrors of the document's options.
  EXPECT_EQ(mirrors.combo(MirrorCombo::Font).items, std::vector<std::u16string>{u"!00 Qe-Lin K"});
  EXPECT_EQ(mirrors.combo(MirrorCombo::Font).listIndex, 0);
  EXPECT_EQ(mirrors.combo(MirrorCombo::PeriodsPerDay).items.size(), 6u);
  EXPECT_EQ(mirrors.combo(MirrorCombo::PeriodsPerDay).text, u"6");
  EXPECT_EQ(mirrors.combo(MirrorCombo::HeadingFontSize).items.size(), 19u);
  EXPECT_EQ(mirrors.combo(MirrorCombo::ClassGroup).text, u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى");
  EXPECT_EQ(mirrors.combo(MirrorCombo::SectionsPerGrade).text, u"2-هـوَبه");
  EXPECT_EQ(mirrors.combo(MirrorCombo::TeacherList).text, u"1- ليستى يهكهم");
  // The school's shape, read from them.
  EXPECT_EQ(m_mainWindow.shape().classGroup(), grid::ClassGroup(8));
  EXPECT_EQ(m_mainWindow.shape().sectionsPerGrade(), 2);
  EXPECT_EQ(m_mainWindow.shape().periodsPerDay(), 6);

  // Captions, heading and dates (today is 5 March 2024).
  EXPECT_EQ(m_state.place.caption().text(), u" " + options::pathText(namedDocument()));
  EXPECT_EQ(mirrors.headingDate(), u"5\\ 3\\ 2024 م");
  EXPECT_EQ(mirrors.L1(),
            u"قوتابخانهى: نموونه       ناونيشان: --------       "
            u"تهلهفون: --------       بهروار: 5\\ 3\\ 2024 م");
  EXPECT_EQ(m_mainWindow.dates().La(),
            (std::array<std::u16string, 6>{u"05", u"03", u"2024", u"", u"", u""}));
  EXPECT_EQ(setting("Path"), options::pathText(m_state.paths.programFolder() / "Kelvane"));

  // Centred 400 twips above the middle; shown, not yet usable.
  EXPECT_EQ(window.geometry().window.left, (kScreenWidth - 16635) / 2);
  EXPECT_EQ(window.geometry().window.top, (kScreenHeight - 10890) / 2 - 400);
  EXPECT_TRUE(window.shown());
  EXPECT_FALSE(window.usable());
  EXPECT_EQ(progress, 250);
  EXPECT_EQ(m_state.messageBoxes.applicationTitle(), u"Tervalona");
  // Timer7 falls due one millisecond after the load and runs the next start-up step.
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer7), 1);
}

TEST_F(MainWindowSetupTest, TheDocumentsDaysOffSetTheWeeklyLessonLimit) {
  installPermutationTable();
  // Day 0 always counts as a day off. The limit is school days times six periods: 7 - 1 = 6 days
  // give 36, and 7 - 2 = 5 days give 30.
  const struct {
    options::HolidayDays days;
    std::u16string_view label36;
    int limit;
  } cases[] = {
      {{1, 0, 0, 0, 0, 0, 0}, u"1", 36},
      {{1, 0, 0, 0, 0, 0, 1}, u"2", 30},
      // A document with no day off gets Friday.
      {{0, 0, 0, 0, 0, 0, 0}, u"1", 36},
  };
  // Each case reloads the same fixture and rewrites the named document.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label36.begin(), c.label36.end()));
    DocumentState source(m_folder.path() / "source");
    source.options.setComboIndex(OptionCombo::PeriodsPerDay, 3);  // "6"
    for (int day = 0; day < options::kWeekDayCount; ++day) {
      source.options.setHolidayDay(day, c.days[static_cast<std::size_t>(day)]);
    }
    writeDocument(namedDocument(), documentBytes(source));
    m_state.place.setCurrentDocumentPath(namedDocument());

    ASSERT_TRUE(load());
    const SchoolShape& shape = m_mainWindow.shape();
    // Label36 and the register's Label117 both show the count of days off.
    EXPECT_EQ(mirrors().Label36(), c.label36);
    EXPECT_EQ(mirrors().registerCaptions().Label117, c.label36);
    EXPECT_EQ(shape.periodsPerDay(), 6);
    EXPECT_EQ(shape.WeeklyLessonLimit(), c.limit);
    EXPECT_TRUE(shape.dayOff(0));
    EXPECT_EQ(shape.dayOff(6), c.days[6] == 1);
  }
}

TEST_F(MainWindowSetupTest, TheDocumentIsWrittenBackOnceShortlyAfterTheLoad) {
  installPermutationTable();
  writeNamedDocument();
  const std::string before = options::testing::fileBytes(namedDocument());
  ASSERT_TRUE(load());
  // Nothing is written during the load itself. The start-up save waits on the virtual clock.
  EXPECT_TRUE(writtenPaths.empty());

  // Within five seconds exactly one write happens, to the named document, and its bytes parse back
  // to the lesson and the school name.
  advance(5s);
  ASSERT_EQ(writtenPaths.size(), 1u);
  EXPECT_EQ(writtenPaths.front(), namedDocument());
  const auto saved = options::parse(options::testing::fileBytes(namedDocument()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.value().cellTexts[40], u"كوردى");
  EXPECT_EQ(saved.value().options.headingFields[0], u"نموونه");
}

TEST_F(MainWindowSetupTest, ADamagedDocumentIsReportedAndNeverWrittenOver) {
  installPermutationTable();
  writeDocument(namedDocument(), "not a timetable\r\n");
  m_state.place.setCurrentDocumentPath(namedDocument());
  // A stored hour setting, so the test can see which option values come from settings and not from
  // the damaged file.
  putSetting("Clk2-3", u"09");

  ASSERT_TRUE(load());
  ASSERT_EQ(m_state.messagePort.shown.size(), 1u);
  EXPECT_EQ(m_state.messagePort.shown.front().text, options::kDamagedDocumentMessage);
  EXPECT_EQ(m_state.messagePort.shown.front().path, options::pathText(namedDocument()));
  // The place moves to the scratch document, so the later save targets that path and not the
  // damaged file.
  EXPECT_EQ(m_state.place.currentDocumentPath(), scratchDocument());
  EXPECT_EQ(m_state.place.caption().text(), kScratchDocumentCaption);
  // Nothing of it applied: the options are the defaults with the stored hours.
  options::SchoolOptionValues expected;
  expected.schoolHours[3][2] = u"09";
  expected.comboIndex(OptionCombo::HeadingFontSize) = 6;  // the "FontSize" default, "14"
  EXPECT_EQ(m_state.options.values(), expected);
  EXPECT_EQ(m_state.teacherRegister.rowCount(), 0);

  advance(5s);
  // Only the scratch path is written, and the named file keeps its bytes.
  EXPECT_EQ(writtenPaths, std::vector<std::filesystem::path>{scratchDocument()});
  EXPECT_EQ(options::testing::fileBytes(namedDocument()), "not a timetable\r\n");
}

TEST_F(MainWindowSetupTest, ADamagedDocumentGoesOnWithTheScratchDocumentsEarlierWork) {
  installPermutationTable();
  DocumentState earlier(m_folder.path() / "earlier");
  earlier.grid.setLessonText(grid::CellIndex(7), u"بيركارى");
  earlier.teacherRegister.appendRow(
      {u"سهلام", u"بيركارى", u"4", u"  [2]أ", std::u16string(72, u'0')});
  earlier.options.setHeadingField(HeadingField::SchoolName, u"كوردستان");
  // Earlier work is put into the scratch document before the load, to show that the fallback reads
  // it and does not start blank.
  const std::string scratchBytes = documentBytes(earlier);
  writeDocument(scratchDocument(), scratchBytes);
  writeDocument(namedDocument(), "not a timetable\r\n");
  m_state.place.setCurrentDocumentPath(namedDocument());

  ASSERT_TRUE(load());
  ASSERT_EQ(m_state.messagePort.shown.size(), 1u);
  EXPECT_EQ(m_state.messagePort.shown.front().text, options::kDamagedDocumentMessage);
  EXPECT_EQ(m_state.messagePort.shown.front().path, options::pathText(namedDocument()));
  EXPECT_EQ(m_state.place.currentDocumentPath(), scratchDocument());
  EXPECT_EQ(m_state.place.caption().text(), kScratchDocumentCaption);
  // The scratch document was read, as when no document is handed over.
  EXPECT_EQ(m_state.grid.lessonText(grid::CellIndex(7)), u"بيركارى");
  ASSERT_EQ(m_state.teacherRegister.rowCount(), 1);
  EXPECT_EQ(m_state.teacherRegister.row(0).teacher, u"سهلام");
  EXPECT_EQ(mirrors().headingFields()[0], u"كوردستان");

  // The start-up save writes that work back: nothing of it is lost.
  advance(5s);
  EXPECT_EQ(writtenPaths, std::vector<std::filesystem::path>{scratchDocument()});
  const auto saved = options::parse(options::testing::fileBytes(scratchDocument()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.value().cellTexts[7], u"بيركارى");
  ASSERT_EQ(saved.value().rows.size(), 1u);
  EXPECT_EQ(saved.value().rows[0].row.teacher, u"سهلام");
  EXPECT_EQ(options::testing::fileBytes(namedDocument()), "not a timetable\r\n");
}

TEST_F(MainWindowSetupTest, TheDocumentCaptionNamesTheDocumentOrANewOne) {
  installPermutationTable();
  // The scratch pass runs first, then the named one. The named caption is a space followed by the
  // path.
  for (const bool named : {false, true}) {
    if (named) {
      writeNamedDocument();
    } else {
      writeEmptyScratchDocument();
    }
    ASSERT_TRUE(load());
    EXPECT_EQ(m_state.place.caption().text(), named ? u" " + options::pathText(namedDocument())
                                                    : std::u16string(kScratchDocumentCaption));
  }
}

TEST_F(MainWindowSetupTest, TheWindowBecomesUsableThreeSecondsAfterTheFirstStep) {
  installPermutationTable();
  writeNamedDocument();
  ASSERT_TRUE(load());
  const WindowState& window = m_mainWindow.window();
  int usableChanges = 0;
  // Counts only Usable changes, to show that the window is made usable exactly once.
  const ScopedConnection listening = window.changed().connect([&](WindowChange change) {
    if (change == WindowChange::Usable) ++usableChanges;
  });

  // The first tick: Timer7 stops, progress reaches 250 + 500 = 750, Timer1 runs every 500 ms and
  // Timer17 is armed for 3000 ms.
  advance(1ms);
  EXPECT_EQ(window.loadState(), LoadState::Idle);
  EXPECT_EQ(m_mainWindow.recountRequest().countdown(), 1);
  EXPECT_EQ(progress, 750);
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer1), 500);
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer7));
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer17), 3000);

  // Timer17 was armed at 1 ms, so it fires at 3001 ms. After 2998 more ms the clock stands at
  // 2999, and the next 2 ms cross 3001, where Timer6 takes over at 100 ms.
  advance(2998ms);
  EXPECT_FALSE(window.usable());
  advance(2ms);
  EXPECT_TRUE(window.usable());
  EXPECT_EQ(usableChanges, 1);
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer17));
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer6), 100);
}

TEST_F(MainWindowSetupTest, TheApplicationTitleNamesTheSchoolUnlessItIsThePlaceholder) {
  installPermutationTable();
  const struct {
    std::u16string_view schoolName;
    std::u16string_view title;
  } cases[] = {
      {u"--------", u"Tervalona"},
      {u"", u"قوتابخانهى "},
      {u"نموونه", u"قوتابخانهى نموونه"},
  };
  for (const auto& c : cases) {
    writeNamedDocument(c.schoolName);
    ASSERT_TRUE(load());
    // The title changes on the first tick, not during the load.
    EXPECT_EQ(m_state.messageBoxes.applicationTitle(), u"Tervalona");
    advance(1ms);
    EXPECT_EQ(m_state.messageBoxes.applicationTitle(), c.title);
  }
}

TEST_F(MainWindowSetupTest, NumberSettingsAreReadAsNumbersAndHeldToTheirFiles) {
  installPermutationTable();
  writeNamedDocument();
  const struct {
    std::u16string_view text;
    int tableNumber;
    int teacherList;
  } cases[] = {
      {u"", 0, 1}, {u"0", 0, 1}, {u"3", 3, 3}, {u"9", 4, 5}, {u"-2", 0, 1}, {u"abc", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    if (c.text.empty()) {
      // The empty case clears every stored setting, so both numbers take their defaults.
      m_settings.values.clear();
    } else {
      putSetting("Option-1", c.text);
      putSetting("OptionD", c.text);
    }
    ASSERT_TRUE(load());
    advance(1ms);
    EXPECT_EQ(m_state.registerForm.snapshotFileNumber(), c.tableNumber);
    EXPECT_EQ(m_state.registerForm.registerFileNumber(), c.teacherList);
  }
}

TEST_F(MainWindowSetupTest, FontSettingsHaveTheirDefaults) {
  installPermutationTable();
  writeNamedDocument();
  ASSERT_TRUE(load());
  // With no FontSize setting, the heading size and the L1 font both fall to 14.
  EXPECT_EQ(mirrors().combo(MirrorCombo::HeadingFontSize).text, u"14");
  EXPECT_EQ(mirrors().L1FontSize(), 14);
  EXPECT_EQ(mirrors().combo(MirrorCombo::Font).listIndex, 0);
}

TEST_F(MainWindowSetupTest, TheFontSizeSettingWinsOverTheDocument) {
  installPermutationTable();
  writeNamedDocument();  // holds size index 2, "10"
  putSetting("FontSize", u"20");
  ASSERT_TRUE(load());
  // The setting's size reaches the mirror list, the L1 font and the options themselves.
  EXPECT_EQ(mirrors().combo(MirrorCombo::HeadingFontSize).text, u"20");
  EXPECT_EQ(mirrors().L1FontSize(), 20);
  EXPECT_EQ(m_state.options.comboText(OptionCombo::HeadingFontSize), u"20");
}

TEST_F(MainWindowSetupTest, TheLoadTicksTheToolPanelSwitchAndCaptionsTheFontSize) {
  installPermutationTable();
  writeNamedDocument();  // holds size index 2, "10"
  ASSERT_TRUE(load());
  EXPECT_TRUE(mirrors().Check2());
  // The tool panel shows, and the grid's viewport and its scroll bar stand
  // below it: top 1140, 9345 high (twips).
  EXPECT_EQ(mirrors().toolPanel(), (ToolPanelLayout{true, 1140, 9345, 1140, 9345}));
  EXPECT_TRUE(mirrors().Picture7Visible());
  // The setting's size is written into the list, whose Change handler
  // captions Lab1 in the letters of the shipped fonts.
  EXPECT_EQ(mirrors().Lab1(), u"14 : قةبارةى خةت ");
}

TEST_F(MainWindowSetupTest, TheLoadPlacesTheDayPanelsWithTheScrollBarAtTheTop) {
  installPermutationTable();
  writeNamedDocument();
  grid::GridLayout& layout = m_mainWindow.layout();
  // The scroll table and bands are set and the bar is scrolled to 300 first. The assertions then
  // show the load moving the bar back to 0 and placing the panels again.
  layout.setSectionRows(3);
  layout.applyBandTable(grid::ClassGroup(1));
  layout.applyScrollTable(1);
  m_mainWindow.scroll().setValue(300);
  // Makes sure the expected top is not already in place before the load.
  ASSERT_NE(layout.dayPanelTop(1), 15960.0f);

  ASSERT_TRUE(load());
  EXPECT_EQ(layout.VScroll1().value, 0);
  EXPECT_EQ(layout.dayPanelTop(0), 0.0f);
  EXPECT_EQ(layout.dayPanelTop(1), 15960.0f);
}

TEST_F(MainWindowSetupTest, TheLastStartUpStepCountsTablesShowsTheCommandsAndPlacesTheDays) {
  installPermutationTable();
  writeNamedDocument();  // class group 8
  ASSERT_TRUE(load());
  advance(2000ms);  // past Timer7 and the layout the load asked for
  ASSERT_FALSE(m_mainWindow.window().usable());
  // Behind the handlers' backs: the tool panel switched off, three sections
  // chosen in the options window, the scroll bar moved without placing.
  m_mainWindow.mirrors().Check2_Click(false);
  // Index 2 of the sections list means three sections, which the last step reads: 3 × 6 = 18
  // tables.
  m_state.options.setComboIndex(OptionCombo::SectionsPerGrade, 2);
  grid::GridLayout& layout = m_mainWindow.layout();
  layout.setScrollValue(7);
  const float before = layout.dayPanelTop(0);

  // Timer17 fires 3000 ms after the first tick at 1 ms, at 3001 ms. At 3000 the window is still
  // not usable, and one millisecond later it is.
  advance(1000ms);
  ASSERT_FALSE(m_mainWindow.window().usable());
  advance(1ms);
  ASSERT_TRUE(m_mainWindow.window().usable());
  EXPECT_TRUE(mirrors().Picture7Visible());
  EXPECT_FALSE(mirrors().toolPanel().toolPanelShown);
  // Class group 8 has six tables a section.
  EXPECT_EQ(mirrors().Label31(), u"18 : ژمارهى خشتهكان ");
  EXPECT_NE(layout.dayPanelTop(0), before);
  // The last step places the day panels from the bar's current value of 7, which was set without
  // placing.
  EXPECT_EQ(layout.dayPanelTop(0), static_cast<float>(-grid::scrolledTwips(7)));
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer6), 100);
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer17));
}

TEST_F(MainWindowSetupTest, Timer18PutsBackTheSavedRowListSelection) {
  RowStatusList& list = rowList();
  list.ensureCount(5);
  // Timer18 is armed directly. It runs once and stops itself.
  m_state.scheduler.setInterval(TimerId::School1Timer18, 500);
  list.select(1);
  advance(500ms);
  // Nothing saved: the selection stays.
  EXPECT_EQ(list.selectedIndex(), 1);
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer18));

  list.select(3);
  // Saves index 3, then moves to 2, so the timer's restore can be seen.
  list.saveListIndex();
  list.select(2);
  m_state.scheduler.setInterval(TimerId::School1Timer18, 500);
  advance(499ms);
  EXPECT_EQ(list.selectedIndex(), 2);
  advance(1ms);
  EXPECT_EQ(list.selectedIndex(), 3);
  EXPECT_EQ(list.SavedListIndex(), 3);
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer18));
}

TEST_F(MainWindowSetupTest, OnASmallScreenTheWindowStandsAtTheTop) {
  installPermutationTable();
  writeNamedDocument();
  // Called without a progress callback. A 9000-twip screen is shorter than the window, so (9000 -
  // 10890) / 2 - 400 is negative and the top is held at 0.
  ASSERT_TRUE(setup().Form_Load(1024 * 15, 600 * 15));
  EXPECT_EQ(m_mainWindow.window().geometry().window.top, 0);
  EXPECT_EQ(m_mainWindow.window().geometry().window.left, (1024 * 15 - 16635) / 2);
}

TEST(CentredWindowTest, CentresFourHundredTwipsAboveTheMiddleNeverAboveTheTop) {
  struct Case {
    int screenHeight;
    int top;
  };
  const TwipsRect window{0, 0, 16635, 10890};
  // (H - 10890) / 2 - 400 reaches 0 at H = 11690.
  const Case cases[] = {{1080 * 15, 2255}, {11692, 1},    {11690, 0}, {11688, 0},
                        {768 * 15, 0},     {600 * 15, 0}, {0, 0}};
  // The cases straddle that point: 11692 gives 1, 11690 gives 0, and 11688 would give -1 but is
  // held at 0.
  for (const Case& c : cases) {
    const TwipsRect placed = centredWindow(window, 1366 * 15, c.screenHeight);
    EXPECT_EQ(placed.top, c.top) << c.screenHeight;
    EXPECT_GE(placed.top, 0);
    EXPECT_EQ(placed.left, (1366 * 15 - 16635) / 2);
    EXPECT_EQ(placed.width, window.width);
    EXPECT_EQ(placed.height, window.height);
  }
}

TEST(ResizedGeometryTest, PutsTheWindowBackOnTheScreenAndLinesUpTheTitleBar) {
  MainWindowGeometry geometry;
  geometry.window.left = -300;
  geometry.window.top = -45;
  geometry.label19.left = 100;
  // When minimised, the geometry comes back unchanged, off-screen position included.
  const MainWindowGeometry minimised = resizedGeometry(geometry, true);
  EXPECT_EQ(minimised, geometry);

  // Otherwise the window moves to 0, 0. label23 starts 30 twips after label19 ends, label14 starts
  // 30 after label23, and picture3 rests on the bottom edge at 10890.
  const MainWindowGeometry resized = resizedGeometry(geometry, false);
  EXPECT_EQ(resized.window.left, 0);
  EXPECT_EQ(resized.window.top, 0);
  EXPECT_EQ(resized.label2.width, 16635 - 2565);
  EXPECT_EQ(resized.label23.left, 100 + geometry.label19.width + 30);
  EXPECT_EQ(resized.label14.left, resized.label23.left + geometry.label23.width + 30);
  EXPECT_EQ(resized.picture3.top, 10890 - geometry.picture3.height);
}

}  // namespace
}  // namespace kelvane::mainwindow
