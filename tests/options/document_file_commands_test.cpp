/*
 * Tests the options window's document commands: Label66_Click opens a file (an Open dialog),
 * Label68_Click saves under another name, and Command1_Click gives a new document its first file
 * (both Save dialogs). The fixture's rig replays queued dialog paths and message-box answers, and
 * it records each dialog, message box and named write so the tests can check them. Opening a good
 * file must replace the grid, the teacher register and the options. Unreadable files, a FIFO, a
 * cancelled dialog and failed writes must leave the document, its path and its named file
 * unchanged, each showing one message. Refused names reopen the dialog, and another existing file
 * is overwritten only after a yes.
 */
#include "options/document_file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/text_input.h"
#include "common/utf8.h"
#include "options/document_place.h"
#include "options/document_reader.h"
#include "options/save_failed_message.h"
#include "options_window_fixture.h"

namespace kelvane::options {
namespace {

using namespace std::chrono_literals;
using testing::DocumentState;
using testing::fileBytes;
using testing::OptionsWindowTest;
using testing::writeBytes;

// Adds a loaded named document and its bytes on disk, so each test can prove that a command
// neither altered nor rewrote that file.
class DocumentFileCommandsTest : public OptionsWindowTest {
 protected:
  // The program with a named document holding a lesson, a row and a school.
  void loadNamedDocument() {
    // writeDocumentFile builds the file from a DocumentState that the lambda fills.
    m_named = writeDocumentFile("named.KUQ", [](DocumentState& s) {
      s.grid.setLessonText(grid::CellIndex(7), u"كوردى");
      s.teacherRegister.appendRow({u"ئازاد", u"كوردى", u"4", u"  [1]أ", std::u16string(72, u'0')});
      s.options.setHeadingField(HeadingField::SchoolName, u"يهكهم");
    });
    rig.load(m_named);
    // The bytes are taken after loading, so anything loading itself writes becomes part of the
    // baseline.
    m_namedBytes = fileBytes(m_named);
  }

  // A valid document that differs from the named one in every part.
  std::filesystem::path writeOtherDocument() {
    // Differs in a grid cell, the register row, the school name, a combo index and a holiday day,
    // so a partial replacement would fail some check.
    return writeDocumentFile("other.KUQ", [](DocumentState& s) {
      s.grid.setLessonText(grid::CellIndex(100), u"بيركارى");
      s.teacherRegister.appendRow(
          {u"سوران", u"بيركارى", u"5", u"  [2]ب", std::u16string(72, u'0')});
      s.options.setHeadingField(HeadingField::SchoolName, u"دووهم");
      s.options.setComboIndex(OptionCombo::ClassGroup, 4);
      s.options.setHolidayDay(1, 1);
    });
  }

  // Covers the in-memory document, the remembered path and the file on disk.
  void expectNothingChanged(const TimetableDocument& before) {
    EXPECT_EQ(rig.current(), before);
    EXPECT_EQ(rig.state.place.currentDocumentPath(), m_named);
    EXPECT_EQ(fileBytes(m_named), m_namedBytes);
  }

  const std::vector<MessageBoxRequest>& boxes() const { return rig.state.messagePort.shown; }

  std::filesystem::path m_named;
  std::string m_namedBytes;
};

TEST_F(DocumentFileCommandsTest, OpeningAGoodDocumentReplacesGridRegisterAndOptions) {
  loadNamedDocument();
  const std::filesystem::path other = writeOtherDocument();
  // Taken before opening, so the caption can be shown to be unchanged afterwards.
  const std::u16string caption = rig.state.place.caption().text();
  // The Open dialog returns this path as the user's choice.
  rig.dialogs.answers.push_back(other);

  rig.window.Label66_Click();

  ASSERT_EQ(rig.dialogs.shown.size(), 1u);
  const FileDialogRequest& dialog = rig.dialogs.shown.front();
  EXPECT_EQ(dialog.kind, FileDialogKind::Open);
  EXPECT_EQ(dialog.filter, u"*.KUQ فايل|*.KUQ");
  EXPECT_EQ(dialog.fileName, u"");
  EXPECT_EQ(rig.state.grid.lessonText(grid::CellIndex(100)), u"بيركارى");
  // Cell 7 is emptied because the other document has nothing there: opening replaces the grid
  // rather than merging into it.
  EXPECT_EQ(rig.state.grid.lessonText(grid::CellIndex(7)), u"");
  ASSERT_EQ(rig.state.teacherRegister.rowCount(), 1);
  EXPECT_EQ(rig.state.teacherRegister.row(0).teacher, u"سوران");
  EXPECT_EQ(rig.options().headingField(HeadingField::SchoolName), u"دووهم");
  EXPECT_EQ(rig.options().values().holidayDays, (HolidayDays{1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rig.state.place.currentDocumentPath(), other);
  EXPECT_EQ(rig.interval(TimerId::School1Timer6), 50);
  EXPECT_TRUE(boxes().empty());
  // Opening does not save the document it leaves, and the lists' mirrors and
  // the caption wait for the result.
  EXPECT_EQ(fileBytes(m_named), m_namedBytes);
  EXPECT_EQ(rig.state.place.caption().text(), caption);
  EXPECT_EQ(toUtf8(rig.link.mirrorText(OptionCombo::ClassGroup)), "2=پوَلى 1,2,3,4,5,6");
}

TEST_F(DocumentFileCommandsTest, AnUnreadableChoiceChangesNothingAndNamesTheFile) {
  loadNamedDocument();
  const std::string good = fileBytes(writeOtherDocument());
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file at all
    bool folder = false;
  };
  // An empty bytes string writes nothing, so "missing" names a path that does not exist and
  // "folder" puts a directory there instead.
  const Case cases[] = {
      {"truncated.KUQ", good.substr(0, good.size() / 2)},
      {"bad-number.KUQ", testing::withSection(good, 4, "x3")},
      {"bad-day.KUQ", testing::withSection(good, 12, "7")},
      {"missing.KUQ", ""},
      {"folder.KUQ", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case so every case must show exactly one message of its own.
    rig.state.messagePort.shown.clear();
    const std::filesystem::path path = folder() / c.name;
    if (c.folder) std::filesystem::create_directories(path);
    if (!c.bytes.empty()) writeBytes(path, c.bytes);
    // Taken per case, since every earlier case must also have left the document as it was.
    const TimetableDocument before = rig.current();
    rig.dialogs.answers.push_back(path);

    rig.window.Label66_Click();

    expectNothingChanged(before);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().text, kDamagedDocumentMessage);
    EXPECT_EQ(boxes().front().path, pathText(path));
    EXPECT_EQ(boxes().front().style, message_style::kOk);
  }
}

// Nothing writes into the FIFO: opening it must not wait for a writer. The
// alarm ends a test that hangs.
TEST_F(DocumentFileCommandsTest, OpeningAFifoReturnsAtOnceWithTheMessage) {
  loadNamedDocument();
  const std::filesystem::path path = folder() / "pipe.KUQ";
  // mkfifo makes a named pipe; opening it for reading would block until some writer appears.
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  const TimetableDocument before = rig.current();
  rig.dialogs.answers.push_back(path);

  ::alarm(10);
  // Between alarm(10) and alarm(0), the default SIGALRM action ends the whole test process if the
  // open blocks.
  rig.window.Label66_Click();
  ::alarm(0);

  expectNothingChanged(before);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes().front().text, kDamagedDocumentMessage);
  EXPECT_EQ(boxes().front().path, pathText(path));
}

TEST_F(DocumentFileCommandsTest, ACancelledDialogChangesNothing) {
  loadNamedDocument();
  const TimetableDocument before = rig.current();
  // No answers are queued, so both dialogs come back without a path and are treated as cancelled.
  rig.window.Label66_Click();
  rig.window.Label68_Click();
  EXPECT_EQ(rig.dialogs.shown.size(), 2u);
  expectNothingChanged(before);
  EXPECT_TRUE(boxes().empty());
  // namedWrites lists every path a named save wrote; it stays empty here.
  EXPECT_TRUE(rig.namedWrites.empty());
}

TEST_F(DocumentFileCommandsTest, SavingUnderAnotherNameWritesTheCurrentState) {
  loadNamedDocument();
  // Not yet written by any save.
  rig.window.TT_Change(HeadingField::Address, u"هولير");
  rig.state.grid.setLessonText(grid::CellIndex(8), u"ئينگليزى");
  // Checked later through the "ListIndex" setting that saving stores.
  rig.link.listIndex = 2;
  // The mirror is given other text, so the check after saving shows the save rewrote it.
  rig.link.writeMirror(OptionCombo::ClassGroup, u"5=پوَلى 1,2,3");
  // Stopped so the timer intervals checked after the save come from the save itself.
  rig.stopLayoutTimers();
  const std::filesystem::path target = folder() / "copy.KUQ";
  rig.dialogs.answers.push_back(target);

  rig.window.Label68_Click();

  const FileDialogRequest& dialog = rig.dialogs.shown.front();
  EXPECT_EQ(dialog.kind, FileDialogKind::Save);
  EXPECT_EQ(dialog.fileName, u"");
  Result<TimetableDocument> written = readDocumentFile(target);
  ASSERT_TRUE(written);
  EXPECT_EQ(written.value(), rig.current());
  EXPECT_EQ(fileBytes(m_named), m_namedBytes);
  EXPECT_EQ(rig.state.place.currentDocumentPath(), target);
  EXPECT_EQ(rig.state.place.caption(), (DocumentCaption{u" ", pathText(target), {}}));
  EXPECT_EQ(rig.setting("ListIndex"), u"2");
  // The mirrors, with the day-off handling among them.
  EXPECT_EQ(toUtf8(rig.link.mirrorText(OptionCombo::ClassGroup)), "2=پوَلى 1,2,3,4,5,6");
  EXPECT_EQ(rig.interval(TimerId::School1Timer2), 100);
  // No save is asked for.
  EXPECT_EQ(rig.interval(TimerId::School1Timer24), 0);
}

// Two ways to fail: a path whose parent is a plain file, which the file system refuses, and a
// write the rig is told to fail.
TEST_F(DocumentFileCommandsTest, AFailedWriteIsReportedAndChangesOrDeletesNothing) {
  loadNamedDocument();
  writeBytes(folder() / "plain-file", "x");
  const std::filesystem::path unwritable = folder() / "plain-file" / "copy.KUQ";
  const std::filesystem::path refused = folder() / "refused.KUQ";
  for (const bool injected : {false, true}) {
    SCOPED_TRACE(injected);
    rig.state.messagePort.shown.clear();
    rig.failNamedWrites = injected;
    const std::filesystem::path target = injected ? refused : unwritable;
    const TimetableDocument before = rig.current();
    rig.dialogs.answers.push_back(target);

    rig.window.Label68_Click();

    expectNothingChanged(before);
    // A failed write must leave no partial file at the target.
    EXPECT_FALSE(std::filesystem::exists(target));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().text, kSaveFailedMessage);
    EXPECT_EQ(boxes().front().path, pathText(target));
    EXPECT_EQ(boxes().front().style, MessageStyleBase);
  }
}

TEST_F(DocumentFileCommandsTest, ANameWithAQuestionMarkIsRefusedAndAskedAgain) {
  loadNamedDocument();
  const std::filesystem::path target = folder() / "good.KUQ";
  // Two names with a question mark, each refused with a message that reopens the dialog, then an
  // accepted name.
  rig.dialogs.answers = {folder() / "a?.KUQ", folder() / "b?.KUQ", target};

  rig.window.Label68_Click();

  EXPECT_EQ(rig.dialogs.shown.size(), 3u);
  ASSERT_EQ(boxes().size(), 2u);
  for (const MessageBoxRequest& box : boxes()) {
    EXPECT_EQ(box.text, kRefusedNameMessage);
    EXPECT_EQ(box.style, message_style::kOk);
  }
  // Only the accepted name is written; refused names are never tried.
  EXPECT_EQ(rig.namedWrites, std::vector<std::filesystem::path>{target});
  EXPECT_EQ(rig.state.place.currentDocumentPath(), target);
}

// A name longer than the file system takes (256 bytes here) is refused before anything is
// written, and the dialog asks again.
TEST_F(DocumentFileCommandsTest, ANameTooLongForTheFileSystemIsRefusedAndAskedAgain) {
  loadNamedDocument();
  // Each ز takes two bytes in UTF-8, so 126 of them plus the four bytes of ".KUQ" make the 256
  // bytes the assertion checks.
  const std::filesystem::path tooLong = folder() / (std::u16string(126, u'ز') + u".KUQ");
  ASSERT_EQ(tooLong.filename().native().size(), 256u);
  const std::filesystem::path target = folder() / "good.KUQ";
  rig.dialogs.answers = {tooLong, target};

  rig.window.Label68_Click();

  EXPECT_EQ(rig.dialogs.shown.size(), 2u);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes().front().text, kRefusedNameMessage);
  EXPECT_EQ(rig.namedWrites, std::vector<std::filesystem::path>{target});
  EXPECT_EQ(rig.state.place.currentDocumentPath(), target);
}

TEST_F(DocumentFileCommandsTest, AnotherExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  loadNamedDocument();
  const std::filesystem::path other = writeOtherDocument();
  const std::string otherBytes = fileBytes(other);
  // No, then the dialog again; its second answer is agreed to.
  rig.dialogs.answers = {other, other};
  // The first overwrite question gets no and the dialog opens again; the second question gets yes.
  rig.state.messagePort.answers = {message_result::kNo, message_result::kYes};

  rig.window.Label68_Click();

  EXPECT_EQ(rig.dialogs.shown.size(), 2u);
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[0].text, kOverwriteQuestion);
  EXPECT_EQ(boxes()[0].title, kOverwriteTitle);
  EXPECT_EQ(boxes()[0].style, message_style::kYesNo);
  // The file's bytes change and it then reads back as the current document.
  EXPECT_NE(fileBytes(other), otherBytes);
  EXPECT_EQ(readDocumentFile(other).value(), rig.current());
}

// Saving onto the document's own path asks no overwrite question.
TEST_F(DocumentFileCommandsTest, TheDocumentsOwnFileIsNeitherAskedAboutNorLeftBehind) {
  loadNamedDocument();
  rig.state.grid.setLessonText(grid::CellIndex(9), u"عربى");
  rig.dialogs.answers.push_back(m_named);

  rig.window.Label68_Click();

  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(readDocumentFile(m_named).value(), rig.current());
}

// The name typed on a Kurdish keyboard is stored with its ە and ی spelled
// for the code page; the proposed file name has them back.
TEST_F(DocumentFileCommandsTest, ANewDocumentIsProposedTheNameAsTheUserTypedIt) {
  rig.load();
  const std::u16string typed = u"قوتابخانەی ڕووناکی";
  // The school name is stored in its code-page spelling; the dialog must propose the spelling as
  // it was typed.
  rig.window.TT_Change(HeadingField::SchoolName, toStoredText(typed).text);
  rig.window.Show();

  rig.window.Command1_Click();

  ASSERT_EQ(rig.dialogs.shown.size(), 1u);
  EXPECT_EQ(toUtf8(rig.dialogs.shown.front().fileName), toUtf8(typed));
}

// A school's name too long for a file's name is proposed cut, with room for the ".KUQ" the
// dialog adds: 125 Kurdish letters of two bytes each.
TEST_F(DocumentFileCommandsTest, ALongSchoolNameIsProposedCutToAFileNameThatFits) {
  rig.load();
  // 200 two-byte letters would make a 400-byte name, so the proposal is cut to 125 letters (250
  // bytes) plus ".KUQ".
  const std::u16string typed(200, u'ڵ');
  rig.window.TT_Change(HeadingField::SchoolName, toStoredText(typed).text);
  rig.window.Show();

  rig.window.Command1_Click();

  ASSERT_EQ(rig.dialogs.shown.size(), 1u);
  EXPECT_EQ(toUtf8(rig.dialogs.shown.front().fileName), toUtf8(std::u16string(125, u'ڵ')));
}

TEST_F(DocumentFileCommandsTest, TheFirstResultOfANewDocumentNamesItsFile) {
  rig.load();
  rig.window.TT_Change(HeadingField::SchoolName, u"رِوَژ");
  rig.state.grid.setLessonText(grid::CellIndex(5), u"كوردى");
  rig.window.Show();
  const std::filesystem::path target = folder() / "ڕۆژ.KUQ";
  rig.dialogs.answers.push_back(target);
  // The scratch document is still there when the named file is written.
  bool scratchWhileWriting = false;
  // The hook runs just before the named file is written and records whether the scratch document
  // exists at that moment.
  rig.beforeNamedWrite = [&] { scratchWhileWriting = std::filesystem::exists(rig.scratch()); };

  rig.window.Command1_Click();

  ASSERT_EQ(rig.dialogs.shown.size(), 1u);
  EXPECT_EQ(rig.dialogs.shown.front().kind, FileDialogKind::Save);
  EXPECT_EQ(rig.dialogs.shown.front().fileName, u"ڕۆژ");
  EXPECT_TRUE(scratchWhileWriting);
  // Once the named file is written, the scratch document is removed.
  EXPECT_FALSE(std::filesystem::exists(rig.scratch()));
  EXPECT_EQ(readDocumentFile(target).value(), rig.current());
  EXPECT_EQ(rig.state.place.currentDocumentPath(), target);
  EXPECT_EQ(rig.state.place.caption().text(), u" " + pathText(target));
  // A successful first save hides the window.
  EXPECT_FALSE(rig.window.shown());

  // After the timers run, the file still matches the document, so nothing pending rewrites it
  // differently.
  rig.advance(10ms);
  EXPECT_EQ(readDocumentFile(target).value(), rig.current());
}

TEST_F(DocumentFileCommandsTest, ANewDocumentStaysNewWhenItsFileIsNotWritten) {
  for (const bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled);
    rig.load();
    rig.window.Show();
    rig.failNamedWrites = !cancelled;
    // An answer of nullopt stands for a cancelled dialog; the other case gets a path whose write
    // then fails.
    rig.dialogs.answers = {cancelled ? std::nullopt
                                     : std::optional<std::filesystem::path>(folder() / "x.KUQ")};

    rig.window.Command1_Click();

    EXPECT_TRUE(rig.window.shown());
    EXPECT_TRUE(rig.state.place.isScratchDocument());
    EXPECT_TRUE(std::filesystem::exists(rig.scratch()));
    // Neither a cancelled dialog nor a failed write stores any setting.
    EXPECT_TRUE(rig.settings.values.empty());
    // Only the failed write shows a message; cancelling is silent.
    EXPECT_EQ(boxes().size(), cancelled ? 0u : 1u);
  }
}

TEST_F(DocumentFileCommandsTest, ANewDocumentsRefusedNameProposesTheSchoolAgain) {
  rig.load();
  rig.dialogs.answers = {folder() / "?.KUQ", folder() / "school.KUQ"};
  rig.window.Command1_Click();
  ASSERT_EQ(rig.dialogs.shown.size(), 2u);
  // No school name was typed after loading, so the dialog proposes the heading placeholder again
  // after the refused name.
  EXPECT_EQ(rig.dialogs.shown[1].fileName, kHeadingPlaceholder);
  EXPECT_EQ(boxes().front().text, kRefusedNameMessage);
  EXPECT_EQ(rig.state.place.currentDocumentPath(), folder() / "school.KUQ");
}

}  // namespace
}  // namespace kelvane::options
