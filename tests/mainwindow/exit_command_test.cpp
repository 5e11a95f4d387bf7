/*
 * Tests the exit command's two ways out, Label14Click and windowClosed, through a
 * MainWindowFixture whose message port, file writes, options window and program control are
 * recorded or scripted. The constructor fills the option mirrors and row list with known values,
 * so every run can check the settings stored on exit. It also writes a scratch document, so its
 * deletion or survival shows. Table-driven tests pair each kind of document with each message-box
 * answer, then check the question shown, the options window, the one path written, the outcome and
 * whether the program ended. Other tests cover failing saves, closing the window, a program that
 * is already ending, and the Yes path through the real options window.
 */
#include "mainwindow/exit_command.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "main_window_fixture.h"
#include "options/document_place.h"
#include "options/document_reader.h"

namespace kelvane::mainwindow {
namespace {

using testing::MainWindowFixture;

// openDocument maps these to a named path, the scratch path, or an empty current path.
enum class Document { Named, Scratch, Empty };
// The scripted answer to the keep-table question. The two Yes kinds differ only in whether the
// options window then saves under a new name.
enum class Answer { NotAsked, YesThenSaved, YesThenNotSaved, No, Cancel };

class ExitCommandTest : public MainWindowFixture {
 protected:
  ExitCommandTest() {
    // These are the values expectExitSettingsStored later reads back; for example, selecting row 7
    // is expected to store ListIndex as 7.
    OptionMirrors& mirrors = m_mainWindow.mirrors();
    mirrors.writeComboText(MirrorCombo::HeadingFontSize, u"16");
    mirrors.fillList(MirrorCombo::Font, std::array<std::u16string_view, 1>{u"!00 Qe-Lin K"});
    mirrors.selectWithoutHandler(MirrorCombo::Font, 0);
    mirrors.writeComboText(MirrorCombo::TeacherList, u"3- ليستى سييهم");
    // ensureCount(8) makes sure index 7 exists before it is selected.
    rowList().ensureCount(8);
    rowList().select(7);
    m_state.messageBoxes.setApplicationTitle(u"قوتابخانهى نموونه");
    writeDocument(scratchDocument(), "scratch\r\n");
  }

  void openDocument(Document document) {
    switch (document) {
      case Document::Named:
        m_state.place.setCurrentDocumentPath(namedDocument());
        break;
      case Document::Scratch:
        m_state.place.setCurrentDocumentPath(scratchDocument());
        break;
      case Document::Empty:
        m_state.place.setCurrentDocumentPath({});
        break;
    }
  }

  void answer(Answer answer) {
    switch (answer) {
      case Answer::YesThenSaved:
        saveInOptionsWindow = true;
        // A Yes that saves also needs the Yes answer queued, hence the fallthrough.
        [[fallthrough]];
      case Answer::YesThenNotSaved:
        m_state.messagePort.answers.push_back(message_result::kYes);
        break;
      case Answer::No:
        m_state.messagePort.answers.push_back(message_result::kNo);
        break;
      case Answer::Cancel:
        m_state.messagePort.answers.push_back(message_result::kCancel);
        break;
      // Nothing is queued, because a named document is not asked about.
      case Answer::NotAsked:
        break;
    }
  }

  std::filesystem::path savedAs() const { return m_folder.path() / "saved.KUQ"; }

  void expectExitSettingsStored() {
    EXPECT_EQ(setting("FontSize"), u"16");
    EXPECT_EQ(setting("Option-1"), u"0");
    EXPECT_EQ(setting("OptionD"), u"3");
    EXPECT_EQ(setting("ListIndex"), u"7");
    EXPECT_EQ(setting("Font"), u"0");
  }

  // Runs when the exit opens the options window. With saveInOptionsWindow set, it acts as if the
  // user saved, by moving the current path to savedAs().
  void showOptionsWindow() override {
    ++optionsShown;
    if (saveInOptionsWindow) m_state.place.setCurrentDocumentPath(savedAs());
  }

  ExitCommand& exitCommand() { return m_mainWindow.exitCommand(); }

  int optionsShown = 0;
  bool saveInOptionsWindow = false;
};

TEST_F(ExitCommandTest, ExitAsksForANewDocumentThenWritesDeletesTheScratchAndEnds) {
  const struct {
    Document document;
    Answer answer;
    std::filesystem::path written;  // empty: nothing written
    bool ended;
  } cases[] = {
      {Document::Named, Answer::NotAsked, "named", true},
      {Document::Scratch, Answer::YesThenSaved, "saved", true},
      {Document::Scratch, Answer::YesThenNotSaved, {}, false},
      {Document::Scratch, Answer::No, "scratch", true},
      {Document::Scratch, Answer::Cancel, {}, false},
      {Document::Empty, Answer::YesThenSaved, "saved", true},
      {Document::Empty, Answer::YesThenNotSaved, {}, false},
      {Document::Empty, Answer::No, "scratch", true},
      {Document::Empty, Answer::Cancel, {}, false},
  };
  // Each case resets every recorder and rewrites the scratch document, because an earlier case
  // that ended the program deleted it.
  for (const auto& c : cases) {
    // The document times 10 plus the answer labels any failure; for example, Scratch (1) with No
    // (3) shows 13.
    SCOPED_TRACE(static_cast<int>(c.document) * 10 + static_cast<int>(c.answer));
    m_settings.values.clear();
    m_state.messagePort.shown.clear();
    writtenPaths.clear();
    optionsShown = 0;
    saveInOptionsWindow = false;
    m_control.endCount = 0;
    writeDocument(scratchDocument(), "scratch\r\n");
    openDocument(c.document);
    answer(c.answer);

    const ExitOutcome outcome = exitCommand().Label14Click();

    expectExitSettingsStored();
    // Only the named document skips the question.
    if (c.answer == Answer::NotAsked) {
      EXPECT_TRUE(m_state.messagePort.shown.empty());
    } else {
      ASSERT_EQ(m_state.messagePort.shown.size(), 1u);
      const MessageBoxRequest& box = m_state.messagePort.shown.front();
      EXPECT_EQ(box.text, kKeepTableQuestion);
      EXPECT_EQ(box.style, MessageStyleBase + message_style::kYesNoCancel);
      EXPECT_EQ(box.title, u"قوتابخانهى نموونه");
    }
    // Either Yes opens the options window once; No and Cancel never open it.
    const bool yes = c.answer == Answer::YesThenSaved || c.answer == Answer::YesThenNotSaved;
    EXPECT_EQ(optionsShown, yes ? 1 : 0);

    if (c.written.empty()) {
      EXPECT_TRUE(writtenPaths.empty());
    } else {
      // Maps the table's short names to the real paths.
      const std::filesystem::path expected = c.written == "named"   ? namedDocument()
                                             : c.written == "saved" ? savedAs()
                                                                    : scratchDocument();
      EXPECT_EQ(writtenPaths, std::vector<std::filesystem::path>{expected});
    }
    // A Yes that is not followed by a save behaves like Cancel: it writes nothing and the program
    // stays.
    EXPECT_EQ(outcome, c.ended ? ExitOutcome::Ended : ExitOutcome::Stayed);
    EXPECT_EQ(m_control.endCount, c.ended ? 1 : 0);
    // The scratch document goes only when the program ends.
    EXPECT_EQ(std::filesystem::exists(scratchDocument()), !c.ended);
  }
}

TEST_F(ExitCommandTest, AFailingFinalSaveAsksWhetherToEndWithoutSaving) {
  enum class Way { ExitCommand, WindowClosed };
  const struct {
    Way way;
    Document document;
    int answer;
    bool ended;
  } cases[] = {
      {Way::ExitCommand, Document::Named, message_result::kNo, false},
      {Way::ExitCommand, Document::Named, message_result::kYes, true},
      {Way::ExitCommand, Document::Scratch, message_result::kNo, false},
      {Way::ExitCommand, Document::Scratch, message_result::kYes, true},
      {Way::WindowClosed, Document::Named, message_result::kNo, false},
      {Way::WindowClosed, Document::Named, message_result::kYes, true},
      {Way::WindowClosed, Document::Scratch, message_result::kYes, true},
  };
  // Every write fails in all cases, so each run meets the end-without-saving question.
  failWrites = true;
  for (const auto& c : cases) {
    // Way times 100 plus document times 10 plus the answer; for example, WindowClosed with Named
    // gives 100 plus the answer's value.
    SCOPED_TRACE(static_cast<int>(c.way) * 100 + static_cast<int>(c.document) * 10 + c.answer);
    m_state.messagePort.shown.clear();
    writtenPaths.clear();
    m_control.endCount = 0;
    writeDocument(scratchDocument(), "scratch\r\n");
    writeDocument(namedDocument(), "named\r\n");
    openDocument(c.document);
    // A never-saved document is first asked about: No goes on to the save.
    const bool keepQuestion = c.way == Way::ExitCommand && c.document == Document::Scratch;
    if (keepQuestion) m_state.messagePort.answers.push_back(message_result::kNo);
    // The queue order matches the boxes in turn: the keep question if it is asked, then the
    // failure message, then the end question.
    m_state.messagePort.answers.push_back(message_result::kOk);  // the failure message
    m_state.messagePort.answers.push_back(c.answer);

    const ExitOutcome outcome =
        c.way == Way::ExitCommand ? exitCommand().Label14Click() : exitCommand().windowClosed();

    // Exactly one write is attempted, even though it fails.
    EXPECT_EQ(writtenPaths.size(), 1u);
    const std::vector<MessageBoxRequest>& shown = m_state.messagePort.shown;
    ASSERT_EQ(shown.size(), keepQuestion ? 3u : 2u);
    // The saver's failure message, then the question, No by default.
    EXPECT_EQ(shown[shown.size() - 2].style, MessageStyleBase);
    EXPECT_EQ(shown.back().text, kEndWithoutSavingQuestion);
    EXPECT_EQ(shown.back().style,
              MessageStyleBase + message_style::kYesNo + message_style::kDefaultButton2);
    EXPECT_EQ(shown.back().title, u"قوتابخانهى نموونه");
    EXPECT_EQ(outcome, c.ended ? ExitOutcome::Ended : ExitOutcome::Stayed);
    EXPECT_EQ(m_control.endCount, c.ended ? 1 : 0);
    // Ending without saving deletes nothing.
    EXPECT_EQ(options::testing::fileBytes(scratchDocument()), "scratch\r\n");
    EXPECT_EQ(options::testing::fileBytes(namedDocument()), "named\r\n");
  }
}

TEST_F(ExitCommandTest, ClosingTheWindowWritesWithoutAskingAndKeepsTheScratch) {
  // The shown list is not cleared between the two runs, yet it must stay empty after both, so
  // neither run asks anything.
  for (const Document document : {Document::Named, Document::Scratch}) {
    m_settings.values.clear();
    writtenPaths.clear();
    m_control.endCount = 0;
    openDocument(document);

    EXPECT_EQ(exitCommand().windowClosed(), ExitOutcome::Ended);
    EXPECT_TRUE(m_state.messagePort.shown.empty());
    EXPECT_EQ(setting("FontSize"), u"16");
    EXPECT_EQ(setting("OptionD"), u"<none>");
    EXPECT_EQ(writtenPaths, std::vector<std::filesystem::path>{
                                document == Document::Named ? namedDocument() : scratchDocument()});
    EXPECT_EQ(m_control.endCount, 1);
    EXPECT_TRUE(std::filesystem::exists(scratchDocument()));
  }
}

TEST_F(ExitCommandTest, ClosingTheWindowWithAFailingSaveKeepsTheProgram) {
  openDocument(Document::Named);
  failWrites = true;
  EXPECT_EQ(exitCommand().windowClosed(), ExitOutcome::Stayed);
  EXPECT_EQ(m_control.endCount, 0);
}

TEST_F(ExitCommandTest, NothingRunsAgainOnceTheProgramIsEnding) {
  openDocument(Document::Named);
  // Ending the program first makes both ways return Ended without writing anything or ending a
  // second time.
  m_control.endProgram(0);
  EXPECT_EQ(exitCommand().windowClosed(), ExitOutcome::Ended);
  EXPECT_EQ(exitCommand().Label14Click(), ExitOutcome::Ended);
  EXPECT_TRUE(writtenPaths.empty());
  EXPECT_EQ(m_control.endCount, 1);
}

}  // namespace
}  // namespace kelvane::mainwindow

namespace kelvane::mainwindow {
namespace {

// The exit's Yes with the options window itself: the user names the new
// document there, or cancels it.
using testing::DocumentState;

class ExitThroughOptionsWindowTest : public testing::MainWindowFixture {
 protected:
  // Drives the real options window. With saveAs set, it queues that path for the file dialog and
  // clicks Command1; otherwise it clicks Label6.
  void showOptionsWindow() override {
    m_optionsWindow.Show();
    if (saveAs) {
      m_fileDialogs.answers.push_back(*saveAs);
      m_optionsWindow.Command1_Click();
    } else {
      m_optionsWindow.Label6_Click();
    }
  }

  // The path the file dialog answers with; when it is empty, the window is closed without naming a
  // document.
  std::optional<std::filesystem::path> saveAs;
};

TEST_F(ExitThroughOptionsWindowTest, YesNamesTheDocumentOrCancelKeepsEverything) {
  for (const bool saved : {true, false}) {
    SCOPED_TRACE(saved);
    // Each pass rewrites the scratch document from an empty DocumentState, because the saved pass
    // deletes it.
    writeDocument(scratchDocument(), documentBytes(DocumentState(m_folder.path() / "empty")));
    m_state.place.setCurrentDocumentPath(scratchDocument());
    // Cell 12 gets a lesson so the test can check that the saved file holds the grid's current
    // text.
    m_state.grid.setLessonText(grid::CellIndex(12), u"كوردى");
    saveAs = saved ? std::optional(m_folder.path() / "named.KUQ") : std::nullopt;
    m_state.messagePort.answers = {message_result::kYes};
    m_control.endCount = 0;

    const ExitOutcome outcome = m_mainWindow.exitCommand().Label14Click();

    if (saved) {
      EXPECT_EQ(outcome, ExitOutcome::Ended);
      EXPECT_EQ(m_state.place.currentDocumentPath(), *saveAs);
      const auto written = options::readDocumentFile(*saveAs);
      ASSERT_TRUE(written);
      EXPECT_EQ(written.value().cellTexts[12], u"كوردى");
      EXPECT_FALSE(std::filesystem::exists(scratchDocument()));
    } else {
      // Closed without a name: the work stays in the scratch document and
      // the program goes on.
      EXPECT_EQ(outcome, ExitOutcome::Stayed);
      EXPECT_EQ(m_control.endCount, 0);
      EXPECT_TRUE(m_state.place.isScratchDocument());
      EXPECT_TRUE(std::filesystem::exists(scratchDocument()));
      EXPECT_FALSE(m_optionsWindow.shown());
    }
  }
}

}  // namespace
}  // namespace kelvane::mainwindow
