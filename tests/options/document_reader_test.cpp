/*
 * Tests for reading a timetable document file into the program's state. Each test writes a file
 * into a temporary folder and sets a starting state that differs in every part from
 * intactDocument(). It then reads the file and compares Observed snapshots. A good file replaces
 * the whole document, resets the register form and starts the sort timer. A damaged or missing
 * file changes only the current path, which turns to the scratch document. Further tests bound how
 * many bytes a read may take, check the wording of the failure message, and check that a
 * permission refusal is reported as such.
 */
#include "options/document_reader.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "fakes/bytes_read.h"

namespace kelvane::options {
namespace {

using kelvane::testing::bytesReadSoFar;
using testing::DocumentState;
using testing::kDelimiterBytes;
using testing::kSeparatorBytes;
using testing::withSection;

// setStartingState ticks this slot, so the snapshot can show whether a read clears it.
const grid::ClassSlot kTickedSlot(3);

// A whole document that differs from the state the tests start with in every part.
TimetableDocument intactDocument() {
  TimetableDocument document;
  for (int k = 0; k < kMaxCellItems; ++k) {
    // The cell texts cycle with period five: "#####", a word, then three empty cells. The document
    // therefore holds both filled and empty cells up to the limit.
    document.cellTexts.push_back(k % 5 == 0 ? u"#####" : k % 5 == 1 ? u"كوردى" : u"");
  }
  document.declaredTotal = u"36";
  // Rows carry serials 1 and 2 with hours 4 and 6. The declared total above is 36.
  document.rows = {{1, {u"ناز", u"كوردى", u"4", u"(1)أ", std::u16string(72, u'0')}},
                   {2, {u"ئاسوَ", u"بيركارى", u"6", u"(2)ھ", std::u16string(72, u'1')}}};
  document.options.comboIndexes = {6, 8, 4, 5, 2};
  document.options.headingFields = {u"قوتابخانه", u"هه\u200Cولير", u"0750"};
  document.options.holidayDays = {0, 1, 0, 0, 0, 0, 1};
  document.options.schoolHours[2] = {u"PM", u"30", u"01", u"PM", u"45", u"05"};
  return document;
}

// value() assumes that serialize succeeds for this document.
std::string intactBytes() { return serialize(intactDocument()).value(); }

// The state a read must either replace whole or leave exactly as it was.
struct Observed {
  TimetableDocument document;
  std::u16string enteredTotal;
  int nextSerial = 0;
  bool boxTicked = false;
  bool sortStarted = false;
  std::filesystem::path currentDocumentPath;
  // The defaulted comparison checks every field, so a single EXPECT_EQ covers all the state a read
  // may touch.
  friend bool operator==(const Observed&, const Observed&) = default;
};

Observed observe(const DocumentState& state) {
  return {captureDocument(state.sources()),
          state.teacherRegister.enteredTotalText(),
          state.registerForm.nextSerial(),
          state.registerForm.classBox(kTickedSlot).ticked,
          state.scheduler.isRunning(TimerId::Form2Timer7),
          state.place.currentDocumentPath()};
}

// Something in every part that a read replaces.
void setStartingState(DocumentState& state, const std::filesystem::path& documentPath) {
  // Only every third cell is written, so cells 0, 3, 6 and so on hold the old word and the others
  // stay empty.
  for (int k = 0; k < grid::kCellCount; k += 3) {
    state.grid.setLessonText(grid::CellIndex(k), u"قديم");
  }
  state.teacherRegister.replaceRows({{7, {u"كوَن", u"ميَژوو", u"3", u"(4)ب", u"0"}}});
  state.teacherRegister.setDeclaredTotalText(u"9");
  state.registerForm.setNextSerial(5);
  state.registerForm.setClassBoxTicked(kTickedSlot, true);
  state.options.setComboIndex(OptionCombo::PeriodsPerDay, 0);
  state.options.setHolidayDay(2, 1);
  state.place.setCurrentDocumentPath(documentPath);
}

class DocumentReaderTest : public ::testing::Test {
 protected:
  // m_folder is declared before m_state, so its path already exists when m_state is built.
  DocumentReaderTest() : m_state(m_folder.path()) { setStartingState(m_state, documentPath()); }

  std::filesystem::path documentPath() const { return m_folder.path() / "school.KUQ"; }

  // The read takes the place's current path, which setStartingState points at documentPath().
  Status read() {
    return ReadTimetableDocument(m_state.place.currentDocumentPath(), m_state.targets(),
                                 m_state.place);
  }

  kelvane::testing::TestFolder m_folder;
  DocumentState m_state;
};

TEST_F(DocumentReaderTest, ReadsEveryPartOfTheDocument) {
  testing::writeBytes(documentPath(), intactBytes());
  const Observed before = observe(m_state);
  std::vector<SchoolOptionsChange> optionChanges;
  const ScopedConnection connection = m_state.options.changed().connect(
      [&](const SchoolOptionsChange& change) { optionChanges.push_back(change); });

  ASSERT_TRUE(read());

  const Observed after = observe(m_state);
  EXPECT_EQ(after.document, intactDocument());
  // The entered total is the sum of the rows' hours: 4 + 6 = 10. The remaining total is the
  // declared 36 minus 10, which is 26.
  EXPECT_EQ(after.enteredTotal, u"10");
  EXPECT_EQ(m_state.teacherRegister.remainingTotalText(), u"26");
  EXPECT_EQ(after.nextSerial, 0);
  EXPECT_FALSE(after.boxTicked);
  EXPECT_TRUE(after.sortStarted);
  EXPECT_EQ(m_state.scheduler.interval(TimerId::Form2Timer7), 1);
  EXPECT_EQ(after.currentDocumentPath, before.currentDocumentPath);
  // A read sends exactly one change notice, with aspect Everything, not one notice per option.
  EXPECT_EQ(optionChanges, (std::vector<SchoolOptionsChange>{{OptionAspect::Everything, 0}}));
}

// Cells go through the grid's one write path, so the cell-change handling
// runs for each cell whose text really changes.
TEST_F(DocumentReaderTest, AShortCellListWritesOnlyItsCells) {
  struct Recorder : grid::CellChangeHandler {
    void cellTextChanged(grid::CellIndex cell) override { cells.push_back(cell.value()); }
    std::vector<int> cells;
  } recorder;
  m_state.grid.setCellChangeHandler(&recorder);
  const std::string D = kDelimiterBytes;
  // Cell 0 holds "قديم" already; cell 1 is empty already.
  testing::writeBytes(
      documentPath(),
      withSection(intactBytes(), 0, "\xDE\xCF\xED\xE3" + D + D + "#####" + D + "x" + D));
  const TimetableDocument before = captureDocument(m_state.sources());

  ASSERT_TRUE(read());

  EXPECT_EQ(recorder.cells, (std::vector<int>{2, 3}));
  const TimetableDocument after = captureDocument(m_state.sources());
  EXPECT_EQ(after.cellTexts[0], u"قديم");
  EXPECT_EQ(after.cellTexts[1], u"");
  EXPECT_EQ(after.cellTexts[2], u"#####");
  EXPECT_EQ(after.cellTexts[3], u"x");
  // Cells past the short list keep the values they had before the read.
  EXPECT_TRUE(
      std::equal(after.cellTexts.begin() + 4, after.cellTexts.end(), before.cellTexts.begin() + 4));
  // The handler is removed before the recorder goes out of scope.
  m_state.grid.setCellChangeHandler(nullptr);
}

TEST_F(DocumentReaderTest, SkippedRowsLeaveGapsInTheSerials) {
  const std::string D = kDelimiterBytes;
  // The section starts with a declared total of 7 and a row count of 4, followed by four rows of
  // five fields. The second row has a blank teacher and the third an empty subject, so both are
  // skipped. The kept rows keep their positions as serials 1 and 4. The entered total counts only
  // the kept rows: 3 + 4 = 7.
  std::string rows = "7" + D + "4" + D;
  rows += "a" + D + "b" + D + "3" + D + "c" + D + "m" + D;
  rows += " " + D + "b" + D + "1" + D + "c" + D + "m" + D;
  rows += "a" + D + "" + D + "1" + D + "c" + D + "m" + D;
  rows += "d" + D + "e" + D + "4" + D + "f" + D + "m" + D;
  testing::writeBytes(documentPath(), withSection(intactBytes(), 1, rows));

  ASSERT_TRUE(read());

  const reg::TeacherRegister& teacherRegister = m_state.teacherRegister;
  ASSERT_EQ(teacherRegister.rowCount(), 2);
  EXPECT_EQ(teacherRegister.serial(0), 1);
  EXPECT_EQ(teacherRegister.row(0).teacher, u"a");
  EXPECT_EQ(teacherRegister.serial(1), 4);
  EXPECT_EQ(teacherRegister.row(1).teacher, u"d");
  EXPECT_EQ(teacherRegister.enteredTotalText(), u"7");
}

TEST_F(DocumentReaderTest, AnEmptyPathReadsTheScratchDocument) {
  // The scratch document's folder does not exist in a fresh state, so it is created first.
  std::filesystem::create_directories(m_state.place.scratchDocument().parent_path());
  testing::writeBytes(m_state.place.scratchDocument(), intactBytes());
  // An empty current path makes the read fall back to the scratch document.
  m_state.place.setCurrentDocumentPath({});
  ASSERT_TRUE(read());
  EXPECT_EQ(captureDocument(m_state.sources()), intactDocument());
}

// Whatever is wrong with a file, it either reads as the intact document or
// changes nothing but the document path, which turns to the scratch document.
TEST(DocumentReaderDamageTest, DamagedDocumentsApplyNothing) {
  const std::string intact = intactBytes();
  // The intact line without its CR LF.
  const std::string line = intact.substr(0, intact.size() - 2);
  const std::string D = kDelimiterBytes;
  const std::string S = kSeparatorBytes;
  // Returns the prefix of the line that ends just after the count-th separator. The count must not
  // exceed the number of separators in the line.
  const auto cutAfterSeparators = [&](int count) {
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) at = line.find(S, at) + S.size();
    return line.substr(0, at);
  };
  std::string tooManyCells;
  // The loop writes kMaxCellItems + 1 cells, which is one cell more than a document may hold.
  for (int k = 0; k <= kMaxCellItems; ++k) tooManyCells += "x" + D;
  // "36" and "2" are the declared total and row count of intactDocument. firstRow is the rest of
  // section 1, which holds the fields of both rows. With a count of 3, a third row is claimed that
  // is not there.
  const std::string rowCount2 = "36" + D + "2" + D;
  const std::string firstRow = testing::splitSections(line)[1].substr(rowCount2.size());

  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no file at all
    bool readsAsIntact;
  };
  const std::vector<Case> cases = {
      {"intact", intact, true},
      {"LF line end", line + "\n", true},
      {"CR line end", line + "\r", true},
      {"no line end", line, true},
      {"a second line", intact + "0" + S + "\r\n", true},
      {"extra sections", line + "9" + S + "x" + S + "\r\n", true},
      {"52 separators without the last", line.substr(0, line.size() - S.size()) + "\r\n", true},
      {"missing file", std::nullopt, false},
      {"empty file", "", false},
      {"only a line end", "\r\n", false},
      {"truncated inside the cells", line.substr(0, 40), false},
      {"truncated after 1 section", cutAfterSeparators(1), false},
      {"truncated after 2 sections", cutAfterSeparators(2), false},
      {"truncated after 16 sections", cutAfterSeparators(16), false},
      {"truncated after 51 sections", cutAfterSeparators(51) + "\r\n", false},
      {"row count too large", withSection(intact, 1, "36" + D + "3" + D + firstRow), false},
      {"row count not a number", withSection(intact, 1, "36" + D + "two" + D + firstRow), false},
      {"more than 2268 cells", withSection(intact, 0, tooManyCells), false},
      {"font size beyond the list", withSection(intact, 2, "19"), false},
      {"class group beyond the list", withSection(intact, 3, "9"), false},
      {"index below -1", withSection(intact, 5, "-2"), false},
      {"index not a number", withSection(intact, 4, "x"), false},
      {"day off 3", withSection(intact, 13, "3"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kelvane::testing::TestFolder folder;
    // Each case gets a new folder and state, so one case cannot leave anything behind for the
    // next.
    DocumentState fresh(folder.path());
    const std::filesystem::path path = folder.path() / "school.KUQ";
    if (c.bytes) testing::writeBytes(path, *c.bytes);
    // The starting state is set after the file is written, so the place already points at it.
    setStartingState(fresh, path);
    const Observed before = observe(fresh);
    int optionChanges = 0;
    const ScopedConnection connection =
        fresh.options.changed().connect([&](const SchoolOptionsChange&) { ++optionChanges; });

    const Status status = ReadTimetableDocument(path, fresh.targets(), fresh.place);

    const Observed after = observe(fresh);
    if (c.readsAsIntact) {
      ASSERT_TRUE(status) << status.error().message;
      EXPECT_EQ(after.document, intactDocument());
      EXPECT_EQ(after.currentDocumentPath, path);
      EXPECT_EQ(optionChanges, 1);
    } else {
      EXPECT_FALSE(status);
      Observed expected = before;
      // On failure the only expected difference is the path, which turns to the scratch document.
      expected.currentDocumentPath = fresh.place.scratchDocument();
      EXPECT_EQ(after, expected);
      EXPECT_EQ(optionChanges, 0);
      if (c.bytes) {
        // A failed read neither rewrites nor removes the file.
        EXPECT_EQ(testing::fileBytes(path), *c.bytes);
      }
    }
  }
}

// Only the first line is read, and a first line longer than 4 MiB is damage: a
// huge file is never read whole.
TEST(DocumentReaderSizeTest, ReadsNoFurtherThanTheFirstLineUpToFourMebibytes) {
  constexpr std::uintmax_t kMebibyte = 1024 * 1024;
  // resize_file extends a file with zero bytes, which on file systems that support sparse files
  // takes no real disk space. kReadAtMost is the bound on the bytes a single read may take.
  constexpr std::uintmax_t kHugeFileSize = 256 * kMebibyte;
  constexpr std::uint64_t kReadAtMost = 16 * kMebibyte;
  const std::string intact = intactBytes();
  const std::size_t lineLength = intact.size() - 2;
  const std::size_t nameLength = testing::splitSections(intact)[7].size();
  // The intact document with a school name that makes its line `length` bytes long.
  const auto lineOfLength = [&](std::uintmax_t length) {
    TimetableDocument document = intactDocument();
    // The school name grows by length - lineLength, so the serialized line is exactly `length`
    // bytes. This relies on each 'a' taking one byte in the file. For example, with lineLength
    // 1000, nameLength 20 and a 4 MiB target, the name becomes 4 MiB - 980 characters long.
    document.options.headingFields[0] = std::u16string(length - lineLength + nameLength, u'a');
    return document;
  };

  // The program never writes a longer line; another program might.
  const auto longerThanTheLimit = [&] {
    std::string bytes = serialize(lineOfLength(4 * kMebibyte)).value();
    bytes.insert(bytes.begin(), 'a');
    return bytes;
  };

  struct Case {
    const char* what;
    std::optional<TimetableDocument> document;  // what the file holds, when it is read
    std::string bytes;                          // or the file, when it is not
    std::uintmax_t sparseFileSize;              // 0: the file ends with the line
  };
  const std::vector<Case> cases = {
      {"a valid line before a huge rest", intactDocument(), {}, kHugeFileSize},
      {"a line of exactly 4 MiB", lineOfLength(4 * kMebibyte), {}, 0},
      {"a line of 4 MiB and one byte", std::nullopt, longerThanTheLimit(), 0},
      {"a huge file without a line end", std::nullopt, {}, kHugeFileSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kelvane::testing::TestFolder folder;
    DocumentState fresh(folder.path());
    const std::filesystem::path path = folder.path() / "school.KUQ";
    testing::writeBytes(path, c.document ? serialize(*c.document).value() : c.bytes);
    // After the line come zero bytes up to 256 MiB. The last case writes no bytes first, so its
    // file is all zeros with no line end.
    if (c.sparseFileSize > 0) std::filesystem::resize_file(path, c.sparseFileSize);
    setStartingState(fresh, path);
    const Observed before = observe(fresh);

    // bytesReadSoFar may give no value, and then the byte bound is not checked.
    const std::optional<std::uint64_t> readBefore = bytesReadSoFar();
    const Status status = ReadTimetableDocument(path, fresh.targets(), fresh.place);
    const std::optional<std::uint64_t> readAfter = bytesReadSoFar();

    if (c.document) {
      ASSERT_TRUE(status) << status.error().message;
      EXPECT_EQ(captureDocument(fresh.sources()), *c.document);
    } else {
      EXPECT_FALSE(status);
      Observed expected = before;
      expected.currentDocumentPath = fresh.place.scratchDocument();
      EXPECT_EQ(observe(fresh), expected);
    }
    if (readBefore && readAfter) {
      EXPECT_LT(*readAfter - *readBefore, kReadAtMost);
    }
  }
}

// The cause decides the words; the refusal is given as the system reports
// it, so that it is tested whatever the user running the tests may read.
TEST_F(DocumentReaderTest, TheReadFailureMessageNamesTheFileAndTellsARefusalAsSuch) {
  struct Case {
    Error cause;
    std::u16string_view words;
  };
  // Damage and a missing file (ENOENT) both give the first text. EACCES and EPERM both give the
  // refusal text.
  const Case cases[] = {
      {Error{"damaged timetable document: 3 sections, fewer than 53"},
       u"ببووره ئهم مهلهفه تيَكچووه"},
      {Error{"cannot open /srv/school.KUQ: No such file or directory", ENOENT},
       u"ببووره ئهم مهلهفه تيَكچووه"},
      {Error{"cannot open /srv/school.KUQ: Permission denied", EACCES},
       u"ببووره , كردنهوه سهرى نهگرت"},
      {Error{"cannot open /srv/school.KUQ: Operation not permitted", EPERM},
       u"ببووره , كردنهوه سهرى نهگرت"},
  };
  for (const Case& c : cases) {
    // The list is cleared for each case, so only this call's box is counted.
    m_state.messagePort.shown.clear();
    showUnreadDocumentMessage(m_state.messageBoxes, "/srv/قوتابخانه.KUQ", c.cause);
    ASSERT_EQ(m_state.messagePort.shown.size(), 1u);
    const MessageBoxRequest& box = m_state.messagePort.shown[0];
    EXPECT_EQ(box.kind, MessageBoxKind::Unicode);
    EXPECT_EQ(box.text, c.words) << c.cause.message;
    EXPECT_EQ(box.path, u"/srv/قوتابخانه.KUQ");
    EXPECT_EQ(box.style, 0u);
    EXPECT_EQ(box.title, u"Kelvane");
  }
}

// Read as a user who may not read the file, in a child process that gives up
// the rights of root when the tests run as root.
TEST_F(DocumentReaderTest, AFileThisUserMayNotReadIsReportedAsRefused) {
  const std::filesystem::path path = m_folder.path() / "closed.KUQ";
  testing::writeBytes(path, "0!@#$%^&*1\r\n");
  // The owner may write the file but not read it. The folder is opened to everyone, so a user who
  // gives up root can still reach the file.
  std::filesystem::permissions(path, std::filesystem::perms::owner_write);
  std::filesystem::permissions(m_folder.path(), std::filesystem::perms::all);
  // The child ends with _exit, which skips the test framework's teardown and does not flush the
  // parent's copied buffers a second time. Exit code 2 means the rights could not be dropped, 0
  // means the read was refused with EACCES, and 1 means anything else.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // Root reads files regardless of their permissions, so the rights are dropped first. setgid
    // must come before setuid, because a process that is no longer root cannot change its group.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    const Result<TimetableDocument> read = readDocumentFile(path);
    ::_exit(!read && read.error().systemError == EACCES ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WIFEXITED is false when the child was ended by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kelvane::options
