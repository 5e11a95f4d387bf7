#include "mainwindow/main_window_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "grid/grid_captions.h"
#include "main_window_fixture.h"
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
    DocumentState source(m_folder.path() / "source");
    source.grid.setLessonText(grid::CellIndex(40), u"كوردى");
    source.teacherRegister.appendRow(
        {u"ئازاد", u"كوردى", u"5", u"  [5]ھ", std::u16string(72, u'0')});
    source.options.setHeadingField(HeadingField::SchoolName, schoolName);
    source.options.setComboIndex(OptionCombo::HeadingFontSize, 2);
    source.options.setComboIndex(OptionCombo::ClassGroup, 7);
    writeDocument(namedDocument(), documentBytes(source));
    m_state.place.setCurrentDocumentPath(namedDocument());
  }
  void writeEmptyScratchDocument() {
    DocumentState source(m_folder.path() / "source");
    writeDocument(scratchDocument(), documentBytes(source));
    m_state.place.setCurrentDocumentPath(scratchDocument());
  }
};

TEST_F(MainWindowSetupTest, AMissingOrDamagedTableShowsTheChickErrorAndEndsTheProgram) {
  for (const bool present : {false, true}) {
    m_state.messagePort.shown.clear();
    m_control.endCount = 0;
    if (present) writeDocument(m_state.paths.programFolder() / "Data" / "Tabedit.swf", "0\r\n");
    writeNamedDocument();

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
    EXPECT_FALSE(m_setup.state().shown);
  }
}

TEST_F(MainWindowSetupTest, TheLoadReadsTheDocumentAndSetsTheWindowUp) {
  installPermutationTable();
  writeNamedDocument();
  putSetting("Font", u"0");

  ASSERT_TRUE(load());
  const School1State& state = m_setup.state();
  EXPECT_TRUE(m_state.messagePort.shown.empty());

  // The document went into the grid, the register and the options.
  EXPECT_EQ(m_state.grid.lessonText(grid::CellIndex(40)), u"كوردى");
  ASSERT_EQ(m_state.teacherRegister.rowCount(), 1);
  EXPECT_EQ(m_state.teacherRegister.row(0).teacher, u"ئازاد");
  EXPECT_EQ(m_state.options.headingField(HeadingField::SchoolName), u"نموونه");

  // Form variables.
  EXPECT_EQ(state.LoadState, u"Start");
  EXPECT_EQ(state.RecountFlag, u"YES");
  EXPECT_EQ(state.TickCount, 0);
  EXPECT_EQ(state.SelectedCell, -1);
  EXPECT_EQ(state.MessageStyleBase, 0x80000u);
  EXPECT_EQ(state.LastPatternTeacher, u"@@@@");
  EXPECT_EQ(state.PendingRecount, u"No");
  EXPECT_EQ(state.ColumnSearchDirection[432], -1);
  EXPECT_EQ(state.printLayout, (PrintLayoutConstants{60, 90, 30, 100, 70, 8.5, 4}));
  ASSERT_TRUE(state.List2.has_value());
  EXPECT_EQ(state.List2->lineCount(), grid::kPermutationLineCount);
  EXPECT_EQ(state.L2.list(0)[0], u"0000005401080162021602700324پؤلى1-هؤبهى أ");

  // Selector lists and the mirrors of the document's options.
  EXPECT_EQ(state.Combo2.items, std::vector<std::u16string>{u"!00 Qe-Lin K"});
  EXPECT_EQ(state.Combo2.listIndex, 0);
  EXPECT_EQ(state.Combo6.items.size(), 6u);
  EXPECT_EQ(state.Combo6.text, u"6");
  EXPECT_EQ(state.Combo1.items.size(), 19u);
  EXPECT_EQ(state.Combo3.text, u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى");
  EXPECT_EQ(state.Combo4.text, u"2-هـوَبه");
  EXPECT_EQ(state.Combo5.text, u"1- ليستى يهكهم");

  // Captions, heading and dates (today is 5 March 2024).
  EXPECT_EQ(m_state.place.caption(), u" " + options::pathText(namedDocument()));
  EXPECT_EQ(state.headingDate, u"5\\ 3\\ 2024 م");
  EXPECT_EQ(state.L1,
            u"قوتابخانهى: نموونه       ناونيشان: --------       "
            u"تهلهفون: --------       بهروار: 5\\ 3\\ 2024 م");
  EXPECT_EQ(state.La, (std::array<std::u16string, 6>{u"05", u"03", u"2024", u"", u"", u""}));
  EXPECT_EQ(setting("Path"), options::pathText(m_state.paths.programFolder() / "Kelvane"));

  // Centred 400 twips above the middle; shown, not yet usable.
  EXPECT_EQ(state.geometry.window.left, (kScreenWidth - 16635) / 2);
  EXPECT_EQ(state.geometry.window.top, (kScreenHeight - 10890) / 2 - 400);
  EXPECT_TRUE(state.shown);
  EXPECT_FALSE(state.usable);
  EXPECT_EQ(progress, 250);
  EXPECT_EQ(m_state.messageBoxes.applicationTitle(), u"Tervalona");
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer7), 1);
}

TEST_F(MainWindowSetupTest, TheDocumentIsWrittenBackOnceShortlyAfterTheLoad) {
  installPermutationTable();
  writeNamedDocument();
  const std::string before = options::testing::fileBytes(namedDocument());
  ASSERT_TRUE(load());
  EXPECT_TRUE(writtenPaths.empty());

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
  putSetting("Clk2-3", u"09");

  ASSERT_TRUE(load());
  ASSERT_EQ(m_state.messagePort.shown.size(), 1u);
  EXPECT_EQ(m_state.messagePort.shown.front().text, options::kDamagedDocumentMessage);
  EXPECT_EQ(m_state.place.currentDocumentPath(), scratchDocument());
  EXPECT_EQ(m_state.place.caption(), kScratchDocumentCaption);
  // Nothing of it applied: the options are the defaults with the stored hours.
  options::SchoolOptionValues expected;
  expected.schoolHours[3][2] = u"09";
  expected.comboIndex(OptionCombo::HeadingFontSize) = 6;  // the "FontSize" default, "14"
  EXPECT_EQ(m_state.options.values(), expected);
  EXPECT_EQ(m_state.teacherRegister.rowCount(), 0);

  advance(5s);
  EXPECT_EQ(writtenPaths, std::vector<std::filesystem::path>{scratchDocument()});
  EXPECT_EQ(options::testing::fileBytes(namedDocument()), "not a timetable\r\n");
}

TEST_F(MainWindowSetupTest, TheDocumentCaptionNamesTheDocumentOrANewOne) {
  installPermutationTable();
  for (const bool named : {false, true}) {
    if (named) {
      writeNamedDocument();
    } else {
      writeEmptyScratchDocument();
    }
    ASSERT_TRUE(load());
    EXPECT_EQ(m_state.place.caption(), named ? u" " + options::pathText(namedDocument())
                                             : std::u16string(kScratchDocumentCaption));
  }
}

TEST_F(MainWindowSetupTest, TheWindowBecomesUsableThreeSecondsAfterTheFirstStep) {
  installPermutationTable();
  writeNamedDocument();
  ASSERT_TRUE(load());
  const School1State& state = m_setup.state();
  int usableChanges = 0;
  const ScopedConnection listening = state.changed.connect([&](School1Change change) {
    if (change == School1Change::Usable) ++usableChanges;
  });

  advance(1ms);
  EXPECT_EQ(state.LoadState, u"No");
  EXPECT_EQ(state.RecountCountdown, 1);
  EXPECT_EQ(progress, 750);
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer1), 500);
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer7));
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer17), 3000);

  advance(2998ms);
  EXPECT_FALSE(state.usable);
  advance(2ms);
  EXPECT_TRUE(state.usable);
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
      m_settings.values.clear();
    } else {
      putSetting("Option-1", c.text);
      putSetting("OptionD", c.text);
    }
    ASSERT_TRUE(load());
    advance(1ms);
    EXPECT_EQ(m_setup.state().tableOption, c.tableNumber);
    EXPECT_EQ(m_setup.state().snapshotFileNumber, c.tableNumber);
    EXPECT_EQ(m_state.registerForm.registerFileNumber(), c.teacherList);
  }
}

TEST_F(MainWindowSetupTest, FontSettingsHaveTheirDefaults) {
  installPermutationTable();
  writeNamedDocument();
  ASSERT_TRUE(load());
  EXPECT_EQ(m_setup.state().Combo1.text, u"14");
  EXPECT_EQ(m_setup.state().L1FontSize, 14);
  EXPECT_EQ(m_setup.state().Combo2.listIndex, 0);
}

TEST_F(MainWindowSetupTest, TheFontSizeSettingWinsOverTheDocument) {
  installPermutationTable();
  writeNamedDocument();  // holds size index 2, "10"
  putSetting("FontSize", u"20");
  ASSERT_TRUE(load());
  EXPECT_EQ(m_setup.state().Combo1.text, u"20");
  EXPECT_EQ(m_setup.state().L1FontSize, 20);
  EXPECT_EQ(m_state.options.comboText(OptionCombo::HeadingFontSize), u"20");
}

TEST(School1ResizeTest, PutsTheWindowBackOnTheScreenAndLinesUpTheTitleBar) {
  School1Geometry geometry;
  geometry.window.left = -300;
  geometry.window.top = -45;
  geometry.label19.left = 100;
  const School1Geometry minimised = School1Resize(geometry, true);
  EXPECT_EQ(minimised, geometry);

  const School1Geometry resized = School1Resize(geometry, false);
  EXPECT_EQ(resized.window.left, 0);
  EXPECT_EQ(resized.window.top, 0);
  EXPECT_EQ(resized.label2.width, 16635 - 2565);
  EXPECT_EQ(resized.label23.left, 100 + geometry.label19.width + 30);
  EXPECT_EQ(resized.label14.left, resized.label23.left + geometry.label23.width + 30);
  EXPECT_EQ(resized.picture3.top, 10890 - geometry.picture3.height);
}

}  // namespace
}  // namespace kelvane::mainwindow
