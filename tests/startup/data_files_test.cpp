/*
 * Tests the start-up helpers that lay down the user's data files and the scratch document.
 * CreateDefaultDataFiles writes five register files and five grid snapshots into the user's Data
 * folder. It skips each file that already exists and stops at the first failure, reporting the
 * path and system error. copyEmptyDocument copies the shipped empty document from the program's
 * Data folder to the scratch path, unless a scratch document is already there. Files are compared
 * byte for byte.
 */
#include "startup/data_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/text_files.h"
#include "fakes/fake_paths.h"
#include "fakes/test_folder.h"

namespace kelvane::startup {
namespace {

namespace fs = std::filesystem;

// "0", delimiter, "0", six delimiters, CR LF; the delimiter is 9E 9E.
const std::string kEmptyRegisterFile =
    "0\x9E\x9E"
    "0\x9E\x9E\x9E\x9E\x9E\x9E\x9E\x9E\x9E\x9E\x9E\x9E\r\n";
// 2268 empty cells.
const std::string kEmptyGridSnapshot = std::string(4536, '\x9E') + "\r\n";

// Reads a whole file. A file that cannot be read comes back as <missing>, so a failed comparison
// prints a readable value.
std::string bytesOf(const fs::path& path) {
  Result<std::string> bytes = readFileBytes(path);
  return bytes ? bytes.value() : std::string("<missing>");
}

class DataFilesTest : public ::testing::Test {
 protected:
  fs::path userData() const { return m_paths.userDataFolder(); }
  fs::path dataFile(const std::string& name) const { return userData() / "Data" / name; }

  testing::TestFolder m_folder;
  testing::FakePaths m_paths{m_folder.path()};
};

// The sizes pin the layouts: 1 + 2 + 1 + 6 × 2 + 2 = 18 bytes, and 2268 × 2 + 2 = 4538 bytes.
// Register files are numbered 1 to 5 and snapshots 0 to 4, so n == 2 is ListData-3, the file
// written beforehand, which must survive unchanged. Ten entries in all means nothing else is
// created.
TEST_F(DataFilesTest, WritesOnlyTheMissingFilesByteExact) {
  ASSERT_EQ(kEmptyRegisterFile.size(), 18u);
  ASSERT_EQ(kEmptyGridSnapshot.size(), 4538u);
  fs::create_directories(userData() / "Data");
  const std::string kept =
      "12\x9E\x9E"
      "1\x9E\x9E"
      "teacher\r\n";
  std::ofstream(dataFile("ListData-3.HTA"), std::ios::binary) << kept;

  ASSERT_TRUE(CreateDefaultDataFiles(m_paths).ok());

  for (int n = 0; n < 5; ++n) {
    const std::string registerFile = "ListData-" + std::to_string(n + 1) + ".HTA";
    EXPECT_EQ(bytesOf(dataFile(registerFile)), n == 2 ? kept : kEmptyRegisterFile) << registerFile;
    const std::string snapshotFile = "DataBase-" + std::to_string(n) + ".HTA";
    EXPECT_EQ(bytesOf(dataFile(snapshotFile)), kEmptyGridSnapshot) << snapshotFile;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(userData() / "Data"), fs::directory_iterator()),
            10);
}

// A second run rewrites nothing it finds, so the changed snapshot stays as it is while the files
// from the first run remain.
TEST_F(DataFilesTest, CreatesTheDataFolderAndLeavesExistingFilesAlone) {
  ASSERT_TRUE(CreateDefaultDataFiles(m_paths).ok());
  std::ofstream(dataFile("DataBase-4.HTA"), std::ios::binary) << "changed";

  ASSERT_TRUE(CreateDefaultDataFiles(m_paths).ok());

  EXPECT_EQ(bytesOf(dataFile("DataBase-4.HTA")), "changed");
  EXPECT_EQ(bytesOf(dataFile("ListData-5.HTA")), kEmptyRegisterFile);
}

// With the user data folder made a regular file, creating Data below it fails with ENOTDIR. The
// error names the Data folder, and the file keeps its bytes.
TEST_F(DataFilesTest, FailsWhenTheDataFolderCannotBeMadeAndSaysWhereAndWhy) {
  // Root may write anywhere, but not below a regular file.
  std::ofstream(userData()) << "not a folder";

  const DataFilesStatus created = CreateDefaultDataFiles(m_paths);

  ASSERT_FALSE(created.ok());
  EXPECT_EQ(created.error().path, userData() / "Data");
  EXPECT_EQ(created.error().cause.systemError, ENOTDIR);
  EXPECT_EQ(bytesOf(userData()), "not a folder");
}

// The first file that cannot be written is the one named: here a link into a folder that is not
// there.
TEST_F(DataFilesTest, FailsAtTheFirstFileThatCannotBeWrittenAndNamesIt) {
  fs::create_directories(userData() / "Data");
  fs::create_symlink("../gone/DataBase-2.HTA", dataFile("DataBase-2.HTA"));

  const DataFilesStatus created = CreateDefaultDataFiles(m_paths);

  // Writing through the dangling link fails with ENOENT. ListData-3 exists but ListData-4 does
  // not, so ListData-(n+1) is written before DataBase-n and nothing is written after the failure.
  ASSERT_FALSE(created.ok());
  EXPECT_EQ(created.error().path, dataFile("DataBase-2.HTA"));
  EXPECT_EQ(created.error().cause.systemError, ENOENT);
  EXPECT_EQ(bytesOf(dataFile("ListData-3.HTA")), kEmptyRegisterFile);
  EXPECT_FALSE(fs::exists(dataFile("ListData-4.HTA")));
}

class EmptyDocumentTest : public DataFilesTest {
 protected:
  // Places the shipped empty document in the program folder's Data, where copyEmptyDocument reads
  // it.
  void SetUp() override {
    fs::create_directories(m_paths.programFolder() / "Data");
    std::ofstream(m_paths.programFolder() / "Data" / "Str00.DLL", std::ios::binary) << kEmpty;
  }
  const std::string kEmpty =
      "empty\x9E\x9E"
      "document\r\n";
};

TEST_F(EmptyDocumentTest, CopiesTheEmptyDocumentIntoAPrivateFolder) {
  ASSERT_TRUE(copyEmptyDocument(m_paths).ok());

  EXPECT_EQ(bytesOf(m_paths.scratchDocumentPath()), kEmpty);
  // The scratch folder grants every permission to its owner and none to group or others.
  EXPECT_EQ(fs::status(m_paths.scratchDocumentPath().parent_path()).permissions() & fs::perms::all,
            fs::perms::owner_all);
}

// A scratch document left by an earlier run is kept, not replaced with the empty one.
TEST_F(EmptyDocumentTest, KeepsTheScratchDocumentOfAnEarlierRun) {
  fs::create_directories(m_paths.scratchDocumentPath().parent_path());
  std::ofstream(m_paths.scratchDocumentPath(), std::ios::binary) << "earlier work";

  ASSERT_TRUE(copyEmptyDocument(m_paths).ok());

  EXPECT_EQ(bytesOf(m_paths.scratchDocumentPath()), "earlier work");
}

// With no source to copy, the call fails and leaves no scratch file behind.
TEST_F(EmptyDocumentTest, AMissingEmptyDocumentLeavesNoScratchDocument) {
  fs::remove(m_paths.programFolder() / "Data" / "Str00.DLL");

  EXPECT_FALSE(copyEmptyDocument(m_paths).ok());
  EXPECT_FALSE(fs::exists(m_paths.scratchDocumentPath()));
}

}  // namespace
}  // namespace kelvane::startup
