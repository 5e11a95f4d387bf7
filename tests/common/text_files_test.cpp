/*
 * Tests the text file helpers against a real folder: whole-file decoding, the Note table loader,
 * the first-line reader, and above all writeFileAtomically, which writes a temporary file in the
 * target's folder and renames it over the target. The write tests check that every failure leaves
 * the old content, its mode and the folder's other entries in place. They also check that symbolic
 * links are written through, that names as long as the file system allows still work, and that a
 * temporary file left by a killed write is cleared by the next write of the same file. Tests
 * needing a killed write, another user or private mounts run in a child process and skip when the
 * system cannot set that up.
 */
#include "common/text_files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fakes/child_process.h"
#include "fakes/test_folder.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

class TextFilesTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // path is returned.
  fs::path writeBytes(const std::string& name, const std::string& bytes) {
    const fs::path path = m_folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Returns names only, in the directory's unspecified order, so callers compare against a single
  // name, a count or a set.
  std::vector<fs::path> folderEntries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
      entries.push_back(entry.path().filename());
    }
    return entries;
  }

  testing::TestFolder m_testFolder;
  // Initialized after m_testFolder because it is declared after it.
  const fs::path m_folder = m_testFolder.path();
};

using testing::runInChild;
using testing::runWithPrivateMounts;

// The child exits with kNoPrivateMounts when it cannot get mounts of its own; that status means
// skip, not fail.
bool skippedForWantOfPrivateMounts(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == testing::kNoPrivateMounts;
}

// Writes 64 KiB to path under a file size limit of 4 KiB, whose signal ends the process half
// way through the write.
int writeKilledBySizeLimit(const fs::path& path) {
  // A zero core limit means the signal's default action writes no core file. The hard file size
  // limit read back is kept, so only the soft one drops to 4 KiB.
  const rlimit noCore{0, 0};
  rlimit small{};
  ::getrlimit(RLIMIT_FSIZE, &small);
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_CORE, &noCore);
  ::setrlimit(RLIMIT_FSIZE, &small);
  // If SIGXFSZ were ignored, the write would fail and return instead of ending the process.
  std::signal(SIGXFSZ, SIG_DFL);
  // Reached only if the write was not ended by the signal; the tests expect a signalled exit.
  static_cast<void>(writeFileAtomically(path, std::string(65536, 'x')));
  return 0;
}

// "Note = A" as Windows writes a UTF-16 text file.
std::string utf16File(const std::string& ascii) {
  // The little-endian byte order mark, then each ASCII byte followed by a zero byte.
  std::string bytes = "\xFF\xFE";
  for (char ch : ascii) {
    bytes.push_back(ch);
    bytes.push_back('\0');
  }
  return bytes;
}

TEST_F(TextFilesTest, ReadWholeFileDecodesAndStripsTheByteOrderMark) {
  struct Case {
    std::string bytes;
    bool stripMark;
    std::u16string text;
  };
  // As these cases show, each nonzero byte becomes one character and a zero byte none. UTF-16
  // ASCII text therefore reads as that ASCII, and FF FE, unless stripped, reads as two characters.
  const std::vector<Case> cases = {
      {utf16File("Note = A"), true, u"Note = A"},
      {utf16File("Note = A"), false, u"\u06D2\u200FNote = A"},
      {std::string("A\0B", 3), false, u"AB"},
      // Every later FF FE goes too, but only when the text begins with one.
      {"\xFF\xFE"
       "A\xFF\xFE"
       "B",
       true, u"AB"},
      {"A\xFF\xFE"
       "B",
       true, u"A\u06D2\u200FB"},
      {"\xE5\x9D\xAA", false, u"\u0647\u200C\u06BE"},
      {"", true, u""},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const fs::path path = writeBytes("case" + std::to_string(i), cases[i].bytes);
    EXPECT_EQ(ReadWholeFile(path, cases[i].stripMark), cases[i].text) << i;
  }
}

// A missing file and a folder both read as empty text rather than failing.
TEST_F(TextFilesTest, ReadWholeFileOfAMissingFileOrAFolderIsEmpty) {
  EXPECT_EQ(ReadWholeFile(m_folder / "missing.txt", true), u"");
  EXPECT_EQ(ReadWholeFile(m_folder, false), u"");
}

// Lines split at CR LF only, so the bare LF stays inside the last entry. "Note = " followed by
// text gives that text, and with nothing after it an empty entry. A line without it, or "Note ="
// with no space, gives the row of question marks.
TEST_F(TextFilesTest, LoadLanguageTableTakesTheNoteOfEachLine) {
  const fs::path path = writeBytes(
      "Str00.txt", utf16File("Note = First\r\nOther\r\nNote =\r\nNote = \r\nNote = x\ny"));
  const std::vector<std::u16string> expected = {u"First", u"??????????????????",
                                                u"??????????????????", u"", u"x\ny"};
  EXPECT_EQ(LoadLanguageTable(path), expected);
}

// The closing CR LF leaves an empty last line, which also becomes the row of question marks.
TEST_F(TextFilesTest, LoadLanguageTableKeepsTheEmptyLineAfterAFinalLineEnd) {
  const fs::path path = writeBytes("Str00.txt", "Note = A\r\n");
  const std::vector<std::u16string> expected = {u"A", u"??????????????????"};
  EXPECT_EQ(LoadLanguageTable(path), expected);
}

TEST_F(TextFilesTest, LoadLanguageTableOfAMissingFileIsEmpty) {
  EXPECT_TRUE(LoadLanguageTable(m_folder / "missing.txt").empty());
}

// The mode 0640 carries over to the new file, and the zero and FF bytes come back unchanged. The
// single entry shows that no temporary file remains.
TEST_F(TextFilesTest, WriteFileAtomicallyReplacesTheWholeFile) {
  const fs::path path = writeBytes("DataBase-1.HTA", "an older and longer content");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const std::string bytes("new\0\xFF", 5);
  ASSERT_TRUE(writeFileAtomically(path, bytes).ok());
  const Result<std::string> read = readFileBytes(path);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read.value(), bytes);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{"DataBase-1.HTA"});
}

TEST_F(TextFilesTest, WriteFileAtomicallyCreatesANewFile) {
  const fs::path path = m_folder / "Madda.txt";
  ASSERT_TRUE(writeFileAtomically(path, "abc").ok());
  EXPECT_EQ(readFileBytes(path).value(), "abc");
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{"Madda.txt"});
}

// A writer that takes only names writes the temporary file; what it wrote can then be
// rewritten, shorter or longer, before it replaces the target.
TEST_F(TextFilesTest, ATemporaryFileRewrittenReplacesItsTargetWithTheNewBytes) {
  const fs::path path = writeBytes("school.pdf", "old");
  // The 1000 bytes written first are replaced by 5 and then by 70000, so rewrite must both shorten
  // and lengthen the file.
  for (const std::string& bytes : {std::string("short"), std::string(70000, 'y')}) {
    Result<TemporaryFile> temporary = createTemporaryFor(path);
    ASSERT_TRUE(temporary.ok()) << temporary.error().message;
    std::ofstream(temporary.value().writablePath(), std::ios::binary) << std::string(1000, 'x');
    ASSERT_TRUE(temporary.value().rewrite(bytes).ok());
    // The temporary file is moved in and used up by the replace.
    ASSERT_TRUE(replaceByTemporary(std::move(temporary).value()).ok());
    EXPECT_EQ(readFileBytes(path).value(), bytes);
    EXPECT_EQ(folderEntries(), std::vector<fs::path>{"school.pdf"});
  }
}

TEST_F(TextFilesTest, WriteFileAtomicallyFailsWithoutAFolder) {
  const fs::path notAFolder = writeBytes("plain", "x");
  // The parent is first missing, then a regular file; each write fails, and plain keeps its
  // content.
  for (const fs::path& path : {m_folder / "missing" / "a.HTA", notAFolder / "a.HTA"}) {
    const Status status = writeFileAtomically(path, "abc");
    EXPECT_FALSE(status.ok()) << path;
  }
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{"plain"});
  EXPECT_EQ(readFileBytes(notAFolder).value(), "x");
}

// The file's mode decides, so the rule holds for root too, whom access() never refuses.
TEST_F(TextFilesTest, WriteFileAtomicallyNeverReplacesAFileItsOwnerCannotWrite) {
  // None of these modes has the owner's write bit, though 0464 lets the group write and 0577 lets
  // others. Each write must fail, name the file, and leave its mode, content and folder as they
  // were.
  for (const fs::perms mode :
       {fs::perms(0444), fs::perms(0400), fs::perms(0464), fs::perms(0577), fs::perms(0)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const fs::path path = writeBytes("DataBase-0.HTA", "kept");
    fs::permissions(path, mode);
    const Status status = writeFileAtomically(path, "new");
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().message.find("DataBase-0.HTA"), std::string::npos);
    EXPECT_EQ(fs::status(path).permissions(), mode);
    EXPECT_EQ(readFileBytes(path).value(), "kept");
    EXPECT_EQ(folderEntries(), std::vector<fs::path>{"DataBase-0.HTA"});
    // Removed so the next round can write the file afresh, which its current mode could prevent.
    fs::remove(path);
  }
}

// Another user's file in a folder everyone may write: renaming over it would succeed.
TEST_F(TextFilesTest, WriteFileAtomicallyNeverReplacesAFileTheUserCannotWrite) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root can set up a file of another user";
  }
  const fs::path shared = m_folder / "shared";
  fs::create_directory(shared);
  // Anyone may write this folder, so only the file's own mode stands between the other user and a
  // rename.
  fs::permissions(shared, fs::perms::all);
  const fs::path path = writeBytes("shared/ListData-1.HTA", "kept");
  fs::permissions(path, fs::perms(0644));
  // The child switches to user and group 65534, and its exit code tells how it ended.
  constexpr uid_t kNobody = 65534;
  constexpr int kRefused = 0, kReplaced = 1, kNotThatUser = 2, kFolderOutOfReach = 3;
  const int status = runInChild([&] {
    // The group is changed first, because once the user id is dropped the process can no longer
    // change its group.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return kNotThatUser;
    // The test folder's parents may be out of that user's reach; the test then skips.
    if (::access(shared.c_str(), W_OK | X_OK) != 0) return kFolderOutOfReach;
    return writeFileAtomically(path, "new").ok() ? kReplaced : kRefused;
  });
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kFolderOutOfReach) {
    GTEST_SKIP() << "another user cannot reach " << shared;
  }
  EXPECT_EQ(WEXITSTATUS(status), kRefused);
  EXPECT_EQ(readFileBytes(path).value(), "kept");
  // Only the file itself remains in shared, so no temporary file was left.
  EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
}

// Replacing the link itself would leave the target without the new bytes.
TEST_F(TextFilesTest, WriteFileAtomicallyWritesThroughSymbolicLinks) {
  struct Case {
    const char* what;
    std::vector<std::pair<fs::path, fs::path>> links;  // link, what it points to
    fs::path target;                                   // nothing there: a dangling link
  };
  const std::vector<Case> cases = {
      {"beside its target", {{"link.KUQ", "target.KUQ"}}, "target.KUQ"},
      {"into another folder",
       {{"links/link.KUQ", m_folder / "files/target.KUQ"}},
       "files/target.KUQ"},
      {"relative, into another folder",
       {{"links/link.KUQ", "../files/target.KUQ"}},
       "files/target.KUQ"},
      {"through a second link",
       {{"link.KUQ", "links/second.KUQ"}, {"links/second.KUQ", "../files/target.KUQ"}},
       "files/target.KUQ"},
  };
  // Each case runs once with the target present and once as a dangling link, where the write must
  // create the target.
  for (const bool targetExists : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (targetExists ? "" : ", dangling"));
      fs::create_directories(m_folder / "links");
      fs::create_directories(m_folder / "files");
      const fs::path target = m_folder / c.target;
      if (targetExists) {
        writeBytes(c.target, "old");
        fs::permissions(target, fs::perms(0640));
      }
      // Link contents are kept as given, relative or absolute, and compared later.
      for (const auto& [link, pointsTo] : c.links) fs::create_symlink(pointsTo, m_folder / link);

      ASSERT_TRUE(writeFileAtomically(m_folder / c.links.front().first, "new").ok());

      EXPECT_EQ(readFileBytes(target).value(), "new");
      if (targetExists) {
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
      }
      for (const auto& [link, pointsTo] : c.links) {
        EXPECT_TRUE(fs::is_symlink(m_folder / link)) << link;
        EXPECT_EQ(fs::read_symlink(m_folder / link), pointsTo) << link;
      }
      // No temporary file anywhere.
      std::size_t entries = 0;
      // Counts everything but folders, which must be the links plus the one target.
      for (const auto& entry : fs::recursive_directory_iterator(m_folder)) {
        entries += entry.is_directory() ? 0 : 1;
      }
      EXPECT_EQ(entries, c.links.size() + 1);
      // Clears what the case made, both in the subfolders and at the top, so the next case starts
      // empty.
      for (const char* folder : {"links", "files", "target.KUQ", "link.KUQ"}) {
        fs::remove_all(m_folder / folder);
      }
    }
  }
}

TEST_F(TextFilesTest, WriteFileAtomicallyRefusesALinkLoopOrAReadOnlyLinkTarget) {
  const fs::path loop = m_folder / "loop.KUQ";
  // A link to itself cannot be resolved, so the write fails and the link stays.
  fs::create_symlink("loop.KUQ", loop);
  EXPECT_FALSE(writeFileAtomically(loop, "new").ok());
  EXPECT_TRUE(fs::is_symlink(loop));

  const fs::path target = writeBytes("target.KUQ", "kept");
  fs::permissions(target, fs::perms(0444));
  const fs::path link = m_folder / "link.KUQ";
  fs::create_symlink("target.KUQ", link);
  // A read-only target behind a link is refused. The loop, the target and the link are the three
  // entries left.
  EXPECT_FALSE(writeFileAtomically(link, "new").ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(readFileBytes(target).value(), "kept");
  EXPECT_EQ(folderEntries().size(), 3u);
}

// A program killed half way through a write leaves no temporary file behind, at the latest
// once the file is written again.
TEST_F(TextFilesTest, AWriteKilledHalfWayLeavesNoTemporaryFileBehind) {
  const fs::path path = writeBytes("school.KUQ", "previous");
  // Two killed rounds in a row; each time, the target keeps its old content.
  for (int round = 0; round < 2; ++round) {
    const int status = runInChild([&] { return writeKilledBySizeLimit(path); });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(readFileBytes(path).value(), "previous");
  }

  // A normal write afterwards leaves only the target.
  ASSERT_TRUE(writeFileAtomically(path, "new").ok());
  EXPECT_EQ(readFileBytes(path).value(), "new");
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{"school.KUQ"});
}

// The temporary file's name never grows with the name it stands for.
TEST_F(TextFilesTest, EveryNameTheFileSystemTakesIsWritten) {
  const std::string kurdishLetter = "\xDA\xA9";  // U+06A9, two bytes
  std::string kurdish250, kurdish255;
  // 123 two-byte letters make 246 bytes, and ".KUQ" brings that to 250. Two more letters and
  // "x.KUQ" make 255.
  for (int i = 0; i < 123; ++i) kurdish250 += kurdishLetter;
  kurdish255 = kurdish250 + kurdishLetter + kurdishLetter + "x.KUQ";
  kurdish250 += ".KUQ";
  const std::vector<std::string> names = {std::string(246, 'L') + ".KUQ",
                                          std::string(251, 'L') + ".KUQ", kurdish250, kurdish255};
  ASSERT_EQ(names[0].size(), 250u);
  ASSERT_EQ(names[1].size(), 255u);
  ASSERT_EQ(names[2].size(), 250u);
  ASSERT_EQ(names[3].size(), 255u);
  const auto writesEveryName = [&] {
    for (const std::string& name : names) {
      const fs::path path = m_folder / name;
      // The first write creates the file and the second replaces it, so both paths are tried for
      // every name.
      for (const char* bytes : {"new", "newer"}) {  // a new file, then one replaced
        const Status written = writeFileAtomically(path, bytes);
        if (!written || readFileBytes(path).value() != bytes) return false;
      }
      if (folderEntries() != std::vector<fs::path>{name}) return false;
      fs::remove(path);
    }
    return true;
  };
  EXPECT_TRUE(writesEveryName());

  // Where the new file has a name from the start.
  const int status =
      runWithPrivateMounts(testing::hideProc, [&] { return writesEveryName() ? 0 : 1; });
  // Without private mounts only the first run counts, and it has already been checked.
  if (skippedForWantOfPrivateMounts(status)) GTEST_SKIP() << "no mounts of its own";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A name the file system cannot hold is refused when the new file is made, before anything is
// written into it (a PDF job is not drawn for nothing), and said to be too long.
TEST_F(TextFilesTest, ANameTooLongForTheFileSystemFailsBeforeAnythingIsWritten) {
  const fs::path longest = m_folder / std::string(255, 'L');
  const fs::path tooLong = m_folder / std::string(256, 'L');
  // A name of 255 bytes is accepted. One of 256 bytes is too long, whether it is the last
  // component or a folder on the way.
  EXPECT_FALSE(nameTooLong(longest));
  EXPECT_TRUE(nameTooLong(tooLong));
  EXPECT_TRUE(nameTooLong(tooLong / "inside.KUQ"));

  // createTemporaryFor fails before any file exists, with ENAMETOOLONG kept in the error, so the
  // folder stays empty.
  const Result<TemporaryFile> temporary = createTemporaryFor(tooLong);
  ASSERT_FALSE(temporary.ok());
  EXPECT_EQ(temporary.error().systemError, ENAMETOOLONG);
  const Status written = writeFileAtomically(tooLong, "abc");
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().systemError, ENAMETOOLONG);
  EXPECT_TRUE(folderEntries().empty());
}

// Whatever a user's file is called, a write of another file never removes it.
TEST_F(TextFilesTest, AUsersFileNamedLikeATemporaryFileIsKept) {
  const fs::path path = writeBytes("current.KUQ", "previous");
  // Names that look like copies of current.KUQ; all four must survive, making five entries.
  const std::vector<fs::path> users = {"current.KUQ.tmp-20251214", "current.KUQ.tmp-0123abcd",
                                       ".current.KUQ.tmp", "current.KUQ~"};
  for (const fs::path& user : users) writeBytes(user, "a dated copy");

  ASSERT_TRUE(writeFileAtomically(path, "new").ok());

  EXPECT_EQ(readFileBytes(path).value(), "new");
  for (const fs::path& user : users) {
    EXPECT_EQ(readFileBytes(m_folder / user).value(), "a dated copy") << user;
  }
  EXPECT_EQ(folderEntries().size(), users.size() + 1);
}

// Where the new file cannot be made without a name (here there is no /proc to name it by
// later), it has a temporary name from the start. A write killed half way leaves that file;
// the next write of the same file removes it, and nothing else.
TEST_F(TextFilesTest, TheNextWriteRemovesTheTemporaryFileOfAKilledWriteAndNothingElse) {
  // Folder entries as a set of names, so the entries a killed write added can be taken as a set
  // difference.
  const auto entryNames = [this] {
    std::set<std::string> names;
    for (const fs::path& entry : folderEntries()) names.insert(entry.string());
    return names;
  };
  const fs::path path = writeBytes("school.KUQ", "previous");
  const fs::path other = writeBytes("another school with a longer name.KUQ", "other");
  std::vector<std::string> leftOvers;  // of path, then of other
  for (const fs::path& killed : {path, other}) {
    const std::set<std::string> before = entryNames();
    const int status =
        runWithPrivateMounts(testing::hideProc, [&] { return writeKilledBySizeLimit(killed); });
    if (skippedForWantOfPrivateMounts(status)) GTEST_SKIP() << "no mounts of its own";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    // The killed write must add exactly one entry, the temporary file it left.
    std::vector<std::string> added;
    std::ranges::set_difference(entryNames(), before, std::back_inserter(added));
    ASSERT_EQ(added.size(), 1u);
    leftOvers.push_back(added[0]);
  }
  // Hidden, and as long for a long name as for a short one.
  EXPECT_TRUE(leftOvers[0].starts_with(".")) << leftOvers[0];
  EXPECT_EQ(leftOvers[0].size(), leftOvers[1].size());
  // Below 40 bytes whatever the target's name, so the name stays far from the 255-byte limit.
  EXPECT_LT(leftOvers[0].size(), 40u);

  // Names like it that the program never makes, and its own kind of name on what is not a
  // regular file.
  const std::size_t lastDigit = leftOvers[0].rfind(".tmp") - 1;
  const auto withLastDigit = [&](char digit) {
    std::string name = leftOvers[0];
    name[lastDigit] = digit;
    return name;
  };
  const char digit = leftOvers[0][lastDigit];
  // Each replacement differs from the real character, so these names are never the leftover
  // itself. Using a or b for the folder and c or d for the link keeps the two apart.
  const std::string folderOfOwnKind = withLastDigit(digit == 'a' ? 'b' : 'a');
  const std::string linkOfOwnKind = withLastDigit(digit == 'c' ? 'd' : 'c');
  std::string upper = leftOvers[0];
  std::ranges::transform(upper, upper.begin(), [](char ch) { return std::toupper(ch); });
  // Near misses: a g in place of that character, upper case, an added x, no leading dot, and two
  // dated names; all must stay.
  const std::vector<std::string> kept = {withLastDigit('g'),        upper,
                                         leftOvers[0] + "x",        leftOvers[0].substr(1),
                                         "school.KUQ.tmp-20251214", "school.KUQ.tmp-0123abcd"};
  for (const std::string& name : kept) writeBytes(name, "someone else's");
  fs::create_directory(m_folder / folderOfOwnKind);
  fs::create_symlink("school.KUQ", m_folder / linkOfOwnKind);

  // This write of school.KUQ removes only its own leftover; the other file's leftover and every
  // other entry stay.
  ASSERT_TRUE(writeFileAtomically(path, "new").ok());

  std::set<std::string> expected(kept.begin(), kept.end());
  expected.insert(
      {"school.KUQ", other.filename().string(), leftOvers[1], folderOfOwnKind, linkOfOwnKind});
  EXPECT_EQ(entryNames(), expected);
  EXPECT_EQ(readFileBytes(path).value(), "new");
}

// The system's error comes back, so that the user can be told why.
TEST_F(TextFilesTest, AWriteToAFullFileSystemSaysSoAndKeepsTheOldFile) {
  const fs::path small = m_folder / "small";
  fs::create_directory(small);
  // A 64 KiB file system in the child, which 256 KiB cannot fit. Exit codes 1 to 4 tell which step
  // failed: the first write, the error not being ENOSPC, the old content lost, or an entry left
  // over.
  const int status = runWithPrivateMounts(
      [&] { return testing::mountSmallFileSystem(small, 64 * 1024); },
      [&] {
        const fs::path path = small / "school.KUQ";
        if (!writeFileAtomically(path, "previous").ok()) return 1;
        const Status full = writeFileAtomically(path, std::string(256 * 1024, 'x'));
        if (full.ok() || full.error().systemError != ENOSPC) return 2;
        if (readFileBytes(path).value() != "previous") return 3;
        return std::distance(fs::directory_iterator(small), fs::directory_iterator()) == 1 ? 0 : 4;
      });
  if (skippedForWantOfPrivateMounts(status)) GTEST_SKIP() << "no mounts of its own";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(TextFilesTest, FailedRenameLeavesTheOldTargetAndNoTemporaryFile) {
  // A folder in the target's place cannot be replaced by a file.
  const fs::path target = m_folder / "target";
  fs::create_directory(target);
  writeBytes("target/inside", "kept");
  // The error names the target, and the folder and the file inside it are untouched.
  const Status status = writeFileAtomically(target, "abc");
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().message.find("target"), std::string::npos);
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{"target"});
  EXPECT_EQ(readFileBytes(target / "inside").value(), "kept");
}

TEST_F(TextFilesTest, ReadFirstLineStopsAtTheFirstLineEnd) {
  constexpr std::size_t kMax = 100000;  // more than one read of the file
  const std::string longLine(kMax, 'x');
  struct Case {
    std::string bytes;
    std::optional<std::string> line;  // nothing: the line is too long
  };
  // CR LF, LF and a lone CR each end the line; with no line end the whole file is the line, and a
  // zero byte is kept. A line of exactly kMax bytes is read, while one of kMax + 1 fails even with
  // a line end after it.
  const std::vector<Case> cases = {
      {"abc\r\ndef", "abc"},
      {"abc\ndef\r\n", "abc"},
      {"abc\rdef", "abc"},
      {"abc", "abc"},
      {"\r\nabc", ""},
      {"", ""},
      {std::string("a\0b\n", 4), std::string("a\0b", 3)},
      {longLine, longLine},
      {longLine + "\r\n" + longLine + longLine, longLine},
      {longLine + "y", std::nullopt},
      {longLine + "y\r\n", std::nullopt},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const fs::path path = writeBytes("case" + std::to_string(i), cases[i].bytes);
    const Result<std::string> line = readFirstLine(path, kMax);
    if (cases[i].line) {
      ASSERT_TRUE(line.ok()) << i << ": " << line.error().message;
      EXPECT_EQ(line.value(), *cases[i].line) << i;
    } else {
      EXPECT_FALSE(line.ok()) << i;
    }
  }
  // A missing file is an error, not an empty line.
  EXPECT_FALSE(readFirstLine(m_folder / "missing", kMax).ok());
}

TEST_F(TextFilesTest, ReadFileBytesReportsAMissingFile) {
  // The error message names the missing file.
  const Result<std::string> read = readFileBytes(m_folder / "missing");
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().message.find("missing"), std::string::npos);
}

}  // namespace
}  // namespace kelvane
