#include "options/document_saver.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1256.h"
#include "common/file_size_limit.h"
#include "common/text_files.h"
#include "document_fixture.h"
#include "fakes/child_process.h"
#include "options/save_failed_message.h"

namespace kelvane::options {
namespace {

using namespace std::chrono_literals;

// The reasons the save message gives after "the file cannot be saved", in the
// shipped fonts' letter shapes: its own two, no space left, a file too large.
constexpr std::u16string_view kSaveFailedReasons =
    u"لةوانةية شويَني مةلةفةكة طوَرِابيَت\r\nياخود لةوانةية مةلةفةكة تةنها بوَ خويَندنةوةبيَت";
constexpr std::u16string_view kNoSpaceReason = u"شويَني بةتالَ لةسةر ديسكةكة نةماوة";
constexpr std::u16string_view kTooLargeReason = u"ضونكة زوَر طةورةية";
using testing::DocumentState;
using testing::fileBytes;
using testing::writeBytes;

class DocumentSaverTest : public ::testing::Test {
 protected:
  DocumentSaverTest()
      : m_state(m_folder.path()),
        m_saver(m_state.scheduler, m_state.place, m_state.sources(), m_state.messageBoxes,
                [this](const std::filesystem::path& path, std::string_view bytes) {
                  ++m_writes;
                  return writeFileAtomically(path, bytes);
                }) {}

  std::filesystem::path documentPath() const { return m_folder.path() / "school.KUQ"; }

  // Lets every pending timer run.
  void runTimers() { ASSERT_TRUE(m_state.clock.runUntilIdle(10s)); }

  std::string expectedBytes() const {
    return serialize(captureDocument(m_state.sources())).value();
  }

  std::vector<std::filesystem::path> folderEntries(const std::filesystem::path& folder) const {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      entries.push_back(entry.path().filename());
    }
    return entries;
  }

  // count messages, each saying that the file at path could not be saved, with the save
  // message's reasons unless another is given.
  void expectSaveFailedMessages(std::size_t count, const std::filesystem::path& path,
                                std::u16string_view reason = kSaveFailedReasons) {
    ASSERT_EQ(m_state.messagePort.shown.size(), count);
    for (const MessageBoxRequest& box : m_state.messagePort.shown) {
      EXPECT_EQ(box.kind, MessageBoxKind::Unicode);
      EXPECT_EQ(box.text, u"مةلةفةكة خةزن ناكريت " + std::u16string(reason));
      EXPECT_EQ(box.path, pathText(path));
      EXPECT_EQ(box.style, MessageStyleBase);
      EXPECT_EQ(box.title, u"Kelvane");
    }
  }

  kelvane::testing::TestFolder m_folder;
  DocumentState m_state;
  int m_writes = 0;
  DocumentSaver m_saver;
};

TEST_F(DocumentSaverTest, NothingIsWrittenUntilTheOptionsLoadEnablesTheTimer) {
  m_state.place.setCurrentDocumentPath(documentPath());
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer24));
  m_state.clock.advance(10s);
  m_saver.SaveRequest();
  m_state.clock.advance(10s);
  EXPECT_EQ(m_writes, 0);
  EXPECT_FALSE(std::filesystem::exists(documentPath()));

  m_saver.enableAutoSave();
  runTimers();
  EXPECT_EQ(m_writes, 1);
  EXPECT_EQ(fileBytes(documentPath()), expectedBytes());
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer24), 0);
}

// Without any request the enabled timer writes the document back once.
TEST_F(DocumentSaverTest, EnablingWritesTheDocumentBackOnce) {
  m_state.place.setCurrentDocumentPath(documentPath());
  m_saver.enableAutoSave();
  runTimers();
  EXPECT_EQ(m_writes, 1);
  EXPECT_TRUE(m_state.messagePort.shown.empty());
}

TEST_F(DocumentSaverTest, ABurstOfRequestsWritesOnceWhatHoldsAtTheTick) {
  m_state.place.setCurrentDocumentPath(documentPath());
  m_saver.enableAutoSave();
  for (int i = 0; i < 5; ++i) m_saver.SaveRequest();
  m_state.grid.setLessonText(grid::CellIndex(2267), u"وهرزش");
  m_state.options.setHolidayDay(3, 1);
  runTimers();
  EXPECT_EQ(m_writes, 1);
  const Result<TimetableDocument> saved = parse(fileBytes(documentPath()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.value().cellTexts[2267], u"وهرزش");
  EXPECT_EQ(saved.value().options.holidayDays[3], 1);

  m_saver.SaveRequest();
  runTimers();
  EXPECT_EQ(m_writes, 2);
}

TEST_F(DocumentSaverTest, TheDirectCallWritesAndEndsAPendingRequest) {
  m_state.place.setCurrentDocumentPath(documentPath());
  m_saver.enableAutoSave();
  m_saver.SaveRequest();
  ASSERT_TRUE(m_saver.writeDocument());
  runTimers();
  EXPECT_EQ(m_writes, 1);
  EXPECT_EQ(fileBytes(documentPath()), expectedBytes());
}

TEST_F(DocumentSaverTest, AnEmptyPathSavesToTheScratchDocumentInAPrivateFolder) {
  const std::filesystem::path scratch = m_state.place.scratchDocument();
  ASSERT_FALSE(std::filesystem::exists(scratch.parent_path()));
  ASSERT_TRUE(m_saver.writeDocument());
  EXPECT_EQ(m_state.place.currentDocumentPath(), scratch);
  EXPECT_EQ(fileBytes(scratch), expectedBytes());
  struct stat folder {};
  ASSERT_EQ(::stat(scratch.parent_path().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 07777, 0700u);
  EXPECT_EQ(m_state.place.caption().text(), pathText(scratch) + u" Error");
}

// A path where nothing exists yet is marked in the caption, and written all the same.
TEST_F(DocumentSaverTest, CaptionMarksAPathWithoutAFile) {
  m_state.place.setCaption({u" caption", {}, {}});
  m_state.place.setCurrentDocumentPath(documentPath());
  ASSERT_TRUE(m_saver.writeDocument());
  EXPECT_EQ(m_state.place.caption(), (DocumentCaption{{}, pathText(documentPath()), u" Error"}));
  EXPECT_EQ(fileBytes(documentPath()), expectedBytes());

  m_state.place.setCaption({u" caption", {}, {}});
  ASSERT_TRUE(m_saver.writeDocument());
  EXPECT_EQ(m_state.place.caption().text(), u" caption");
}

TEST_F(DocumentSaverTest, ATargetThatCannotBeWrittenShowsTheMessageOnEveryRequest) {
  const std::filesystem::path folderPath = m_folder.path() / "a folder";
  std::filesystem::create_directory(folderPath);
  const std::filesystem::path plainFile = m_folder.path() / "plain";
  writeBytes(plainFile, "plain");
  for (const std::filesystem::path& target : {folderPath, plainFile / "school.KUQ"}) {
    SCOPED_TRACE(target);
    m_state.messagePort.shown.clear();
    m_state.place.setCurrentDocumentPath(target);
    m_saver.enableAutoSave();
    m_saver.SaveRequest();
    runTimers();
    m_saver.SaveRequest();
    runTimers();
    expectSaveFailedMessages(2, target);
    EXPECT_EQ(m_state.place.currentDocumentPath(), target);
    EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer24));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folderPath));
  EXPECT_EQ(fileBytes(plainFile), "plain");
  EXPECT_EQ(folderEntries(m_folder.path()).size(), 2u);
}

// Renaming over a file needs only a writable folder; a read-only document
// must stay as it is all the same.
TEST_F(DocumentSaverTest, AReadOnlyDocumentIsNeverReplacedAndEverySaveSaysSo) {
  const std::string previous = "previous document\r\n";
  writeBytes(documentPath(), previous);
  std::filesystem::permissions(documentPath(), std::filesystem::perms(0444));
  m_state.place.setCurrentDocumentPath(documentPath());
  m_saver.enableAutoSave();
  runTimers();
  m_saver.SaveRequest();
  runTimers();
  m_saver.SaveRequest();
  runTimers();
  EXPECT_EQ(m_writes, 3);
  expectSaveFailedMessages(3, documentPath());
  EXPECT_EQ(fileBytes(documentPath()), previous);
  EXPECT_EQ(std::filesystem::status(documentPath()).permissions(), std::filesystem::perms(0444));
  EXPECT_EQ(folderEntries(m_folder.path()), std::vector<std::filesystem::path>{"school.KUQ"});
  EXPECT_EQ(m_state.place.currentDocumentPath(), documentPath());
}

// A document opened through a link keeps the link, and its target receives the save.
TEST_F(DocumentSaverTest, ADocumentThroughASymbolicLinkIsSavedIntoTheLinksTarget) {
  const std::filesystem::path files = m_folder.path() / "files";
  std::filesystem::create_directory(files);
  writeBytes(files / "target.KUQ", "previous document\r\n");
  const std::filesystem::path link = m_folder.path() / "link.KUQ";
  std::filesystem::create_symlink("files/target.KUQ", link);
  m_state.place.setCurrentDocumentPath(link);
  m_state.grid.setLessonText(grid::CellIndex(5), u"وهرزش");

  ASSERT_TRUE(m_saver.writeDocument());

  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(fileBytes(files / "target.KUQ"), expectedBytes());
  EXPECT_EQ(folderEntries(files), std::vector<std::filesystem::path>{"target.KUQ"});
  EXPECT_EQ(m_state.place.currentDocumentPath(), link);
  EXPECT_TRUE(m_state.messagePort.shown.empty());
}

// A save past the system's file size limit (ulimit -f), in a process of its own that starts as
// the programs do: the write fails instead of ending the process, the message says the file is
// too large and names it, and the file keeps its old bytes with no temporary file left.
TEST_F(DocumentSaverTest, ASavePastTheFileSizeLimitSaysSoAndLeavesThePreviousFileWhole) {
  const std::string previous = "previous document\r\n";
  writeBytes(documentPath(), previous);
  m_state.place.setCurrentDocumentPath(documentPath());

  const int status = kelvane::testing::runInChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);  // as a new process has it
    ignoreFileSizeLimitSignal();
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 1024;
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 2;
    EXPECT_FALSE(m_saver.writeDocument());
    EXPECT_EQ(m_writes, 1);
    expectSaveFailedMessages(1, documentPath(), kTooLargeReason);
    return HasFailure() ? 1 : 0;
  });

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fileBytes(documentPath()), previous);
  EXPECT_EQ(folderEntries(m_folder.path()), std::vector<std::filesystem::path>{"school.KUQ"});
}

// The message says why when the system said so, and names the file; a name too long for the
// file system is told as a refused name.
TEST_F(DocumentSaverTest, TheSaveMessageSaysWhyTheSystemRefused) {
  struct Case {
    int systemError;
    std::u16string message;
  };
  const std::u16string failed = u"مةلةفةكة خةزن ناكريت ";
  const std::vector<Case> cases = {
      {ENOSPC, failed + std::u16string(kNoSpaceReason)},
      {EDQUOT, failed + std::u16string(kNoSpaceReason)},
      {EFBIG, failed + std::u16string(kTooLargeReason)},
      {EACCES, failed + std::u16string(kSaveFailedReasons)},
      {EIO, failed + std::u16string(kSaveFailedReasons)},
      {0, failed + std::u16string(kSaveFailedReasons)},
      {ENAMETOOLONG, std::u16string(kRefusedNameMessage)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemError);
    DocumentState state(m_folder.path());
    DocumentSaver saver(state.scheduler, state.place, state.sources(), state.messageBoxes,
                        [&](const std::filesystem::path&, std::string_view) -> Status {
                          return Error{"refused", c.systemError};
                        });
    state.place.setCurrentDocumentPath(documentPath());
    EXPECT_FALSE(saver.writeDocument());
    ASSERT_EQ(state.messagePort.shown.size(), 1u);
    EXPECT_EQ(state.messagePort.shown[0].text, c.message);
    EXPECT_EQ(state.messagePort.shown[0].path, pathText(documentPath()));
  }
}

// A dated copy of the user's, named like a temporary file of the document,
// is the user's own: saving the document never removes it.
TEST_F(DocumentSaverTest, TheStartUpSaveKeepsAUsersFileNamedLikeATemporaryFile) {
  const std::filesystem::path copy = m_folder.path() / "school.KUQ.tmp-20251214";
  writeBytes(documentPath(), expectedBytes());
  writeBytes(copy, expectedBytes());
  m_state.grid.setLessonText(grid::CellIndex(7), u"وهرزش");
  m_state.place.setCurrentDocumentPath(documentPath());
  m_saver.enableAutoSave();
  runTimers();
  EXPECT_EQ(m_writes, 1);
  EXPECT_EQ(fileBytes(documentPath()), expectedBytes());
  EXPECT_NE(fileBytes(copy), expectedBytes());
  EXPECT_TRUE(parse(fileBytes(copy)));
  EXPECT_EQ(folderEntries(m_folder.path()).size(), 2u);
}

// The file system takes names of up to 255 bytes; so does the save.
TEST_F(DocumentSaverTest, ADocumentWithANameOfTwoHundredAndFiftyBytesIsSaved) {
  std::string kurdish;  // ASCII letters and Kurdish ones (two bytes each in UTF-8)
  for (int i = 0; i < 123; ++i) kurdish += "\xDA\xA9";
  for (const std::string& name : {std::string(246, 'L') + ".KUQ", kurdish + ".KUQ"}) {
    ASSERT_EQ(name.size(), 250u);
    const std::filesystem::path path = m_folder.path() / name;
    m_state.place.setCurrentDocumentPath(path);
    ASSERT_TRUE(m_saver.writeDocument());
    EXPECT_EQ(fileBytes(path), expectedBytes());
    EXPECT_EQ(folderEntries(m_folder.path()), std::vector<std::filesystem::path>{name});
    std::filesystem::remove(path);
  }
  EXPECT_TRUE(m_state.messagePort.shown.empty());
}

// A document at the reader's limit that the program lengthens (here a
// heading font size of two digits for one of one) is refused rather than
// written unreadable; the file keeps the document it holds.
TEST_F(DocumentSaverTest, ADocumentTheProgramWouldNotReadBackIsNeverWritten) {
  m_state.options.setComboIndex(OptionCombo::HeadingFontSize, 6);
  TimetableDocument document = captureDocument(m_state.sources());
  const std::size_t lineLength = expectedBytes().size() - 2;
  std::u16string& schoolName = document.options.headingFields[0];
  schoolName.append(kMaxDocumentLineLength - lineLength, u'a');
  const std::string atTheLimit = serialize(document).value();
  ASSERT_EQ(atTheLimit.size(), kMaxDocumentLineLength + 2);
  writeBytes(documentPath(), atTheLimit);
  m_state.place.setCurrentDocumentPath(documentPath());
  ASSERT_TRUE(ReadTimetableDocument(documentPath(), m_state.targets(), m_state.place));

  m_state.options.setComboIndex(OptionCombo::HeadingFontSize, 10);
  EXPECT_FALSE(m_saver.writeDocument());

  EXPECT_EQ(m_writes, 0);
  EXPECT_EQ(fileBytes(documentPath()), atTheLimit);
  expectSaveFailedMessages(1, documentPath(), kTooLargeReason);

  // Back at the limit, it is saved, and read back.
  m_state.options.setComboIndex(OptionCombo::HeadingFontSize, 6);
  ASSERT_TRUE(m_saver.writeDocument());
  EXPECT_EQ(fileBytes(documentPath()), atTheLimit);
  EXPECT_TRUE(readDocumentFile(documentPath()));
}

TEST_F(DocumentSaverTest, ATextTheCodePageLacksIsNeverWritten) {
  const std::string previous = "previous document\r\n";
  writeBytes(documentPath(), previous);
  m_state.place.setCurrentDocumentPath(documentPath());
  m_state.grid.setLessonText(grid::CellIndex(10), u"中");
  m_saver.enableAutoSave();
  m_saver.SaveRequest();
  runTimers();
  EXPECT_EQ(m_writes, 0);
  EXPECT_EQ(fileBytes(documentPath()), previous);
  expectSaveFailedMessages(1, documentPath());

  // Once the text can be kept, the next request saves.
  m_state.grid.setLessonText(grid::CellIndex(10), u"ڕ");
  EXPECT_FALSE(m_saver.writeDocument());
  m_state.grid.setLessonText(grid::CellIndex(10), u"رِ");
  m_saver.SaveRequest();
  runTimers();
  EXPECT_EQ(m_writes, 1);
  EXPECT_EQ(fileBytes(documentPath()), expectedBytes());
}

// The register's part of the document is its own RegisterText.
TEST_F(DocumentSaverTest, SectionOneIsTheRegisterText) {
  m_state.teacherRegister.setDeclaredTotalText(u"12");
  m_state.teacherRegister.appendRow({u"ناز", u"كوردى", u"4", u"(1)أ", std::u16string(72, u'0')});
  m_state.teacherRegister.appendRow(
      {u"هه\u200Cژار", u"بيركارى", u"8", u"(2)ھ", std::u16string(72, u'1')});
  const std::string bytes = expectedBytes();
  const std::vector<std::string> sections = testing::splitSections(bytes);
  EXPECT_EQ(cp1256::decode(sections[1]), m_state.teacherRegister.BuildRegisterText());
}

}  // namespace
}  // namespace kelvane::options
