/*
 * Tests register file writing and subject list reading inside a temporary folder. SetUp creates
 * user/Data in that folder, and FakePaths points the code at its root. Written files are compared
 * with golden files. Three failure cases are covered: a missing folder, a character the encoding
 * cannot hold, and a read-only file. In each, the old file must stay as it was with nothing added.
 * The clamped file-number setting and the parsing of Madda.txt are checked line by line.
 */
#include "register/register_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text_files.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_settings_store.h"
#include "fakes/test_folder.h"
#include "register/teacher_register.h"
#include "sample_register.h"

namespace kelvane::reg {
namespace {

namespace fs = std::filesystem;

// Reads a reference file from the folder named by KELVANE_REGISTER_GOLDEN. A failed read counts as
// a test failure and yields an empty string.
std::string goldenBytes(const char* name) {
  Result<std::string> bytes = readFileBytes(fs::path(KELVANE_REGISTER_GOLDEN) / name);
  EXPECT_TRUE(bytes.ok()) << name;
  return bytes ? bytes.value() : std::string();
}

class RegisterFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dataFolder()); }

  fs::path dataFolder() const { return m_root / "user" / "Data"; }

  std::string fileBytes(const fs::path& path) const {
    Result<std::string> bytes = readFileBytes(path);
    return bytes ? bytes.value() : std::string("<missing>");
  }

  // Writes the bytes in binary mode, so CR and LF reach the reader exactly as given, then loads
  // the list.
  std::vector<std::u16string> subjectsFrom(const std::string& bytes) {
    std::ofstream(dataFolder() / "Madda.txt", std::ios::binary) << bytes;
    return loadSubjectList(m_paths);
  }

  testing::TestFolder m_folder;
  // Initialised from m_folder, which is declared first; the order of these members matters.
  const fs::path m_root = m_folder.path();
  testing::FakePaths m_paths{m_root};
};

TEST_F(RegisterFilesTest, RegisterFilesMatchTheirGoldenBytes) {
  TeacherRegister empty;
  // The number picks the file name: 1 writes ListData-1.HTA and 4 writes ListData-4.HTA.
  ASSERT_TRUE(WriteRegisterFile(empty, m_paths, 1).ok());
  EXPECT_EQ(fileBytes(dataFolder() / "ListData-1.HTA"), goldenBytes("ListData-empty.HTA"));

  TeacherRegister twoRows;
  testing::fillTwoRows(twoRows);
  ASSERT_TRUE(WriteRegisterFile(twoRows, m_paths, 4).ok());
  EXPECT_EQ(fileBytes(dataFolder() / "ListData-4.HTA"), goldenBytes("ListData-two-rows.HTA"));
}

TEST_F(RegisterFilesTest, WriteIntoAMissingFolderFails) {
  fs::remove_all(dataFolder());
  const TeacherRegister reg;
  EXPECT_FALSE(WriteRegisterFile(reg, m_paths, 2).ok());
  // The writer must not create the folder it is missing.
  EXPECT_FALSE(fs::exists(dataFolder()));
}

TEST_F(RegisterFilesTest, UnencodableTextFailsAndLeavesThePreviousFile) {
  TeacherRegister reg;
  testing::fillTwoRows(reg);
  ASSERT_TRUE(WriteRegisterFile(reg, m_paths, 3).ok());
  const std::string before = fileBytes(registerFilePath(m_paths, 3));

  reg.appendRow({u"\u06B5", u"S", u"1", u"  [1]أ", testing::maskWithSlot(1)});  // ڵ
  const Status status = WriteRegisterFile(reg, m_paths, 3);
  ASSERT_FALSE(status.ok());
  // The error message must name the code point that could not be encoded.
  EXPECT_NE(status.error().message.find("U+06B5"), std::string::npos) << status.error().message;
  EXPECT_EQ(fileBytes(registerFilePath(m_paths, 3)), before);
  // The folder still holds one entry, so the failed write left no partial or extra file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder()), fs::directory_iterator()), 1);
}

TEST_F(RegisterFilesTest, AReadOnlyRegisterFileIsNeverReplaced) {
  ASSERT_TRUE(WriteRegisterFile(TeacherRegister(), m_paths, 2).ok());
  const fs::path path = registerFilePath(m_paths, 2);
  const std::string before = fileBytes(path);
  // Makes the file read-only for everyone before the second write.
  fs::permissions(path, fs::perms(0444));

  TeacherRegister twoRows;
  testing::fillTwoRows(twoRows);
  EXPECT_FALSE(WriteRegisterFile(twoRows, m_paths, 2).ok());
  EXPECT_EQ(fileBytes(path), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder()), fs::directory_iterator()), 1);
}

TEST_F(RegisterFilesTest, RegisterFileNumberSettingIsClampedToOneToFive) {
  struct Case {
    std::u16string stored;
    int expected;
  };
  const std::vector<Case> cases = {
      {u"", 1},  {u"0", 1},  {u"1", 1},   {u"3", 3},   {u"5", 5},
      {u"9", 5}, {u"-2", 1}, {u" 4x", 4}, {u"abc", 1}, {u"99999999999999999999", 5},
  };
  for (const Case& c : cases) {
    testing::FakeSettingsStore settings;
    settings.write("Velmorane", "Settings", "OptionD", c.stored);
    // The text is narrowed one unit at a time only to label a failure.
    EXPECT_EQ(registerFileNumberSetting(settings), c.expected)
        << std::string(c.stored.begin(), c.stored.end());
  }
  EXPECT_EQ(registerFileNumberSetting(testing::FakeSettingsStore{}), 1);
}

TEST_F(RegisterFilesTest, MissingSubjectListIsCreatedHoldingClose) {
  // With no Madda.txt present, the load returns nothing and creates the file holding "Close" and
  // CRLF.
  EXPECT_TRUE(loadSubjectList(m_paths).empty());
  EXPECT_EQ(fileBytes(dataFolder() / "Madda.txt"), "Close\r\n");
}

TEST_F(RegisterFilesTest, SubjectListWithoutDataFolderIsEmpty) {
  fs::remove_all(dataFolder());
  EXPECT_TRUE(loadSubjectList(m_paths).empty());
}

TEST_F(RegisterFilesTest, SubjectListReadsAfterThePrefixUntilItsEnd) {
  using Subjects = std::vector<std::u16string>;
  struct Case {
    std::string bytes;
    Subjects expected;
  };
  // Each line loses its first eight characters. Reading stops at "Close", at a line shorter than
  // eight characters, or at an empty line. A line of exactly eight characters yields an empty
  // subject, and reading continues.
  const std::vector<Case> cases = {
      {"0001    Math\r\n0002    Art\r\nClose\r\n", {u"Math", u"Art"}},
      {"0001    Math\r\nClose\r\n0003    Never\r\n", {u"Math"}},
      {"0001    Math\r\n12345678\r\n0003    Art\r\n", {u"Math", u"", u"Art"}},
      {"0001    Math\r\n1234567\r\n0003    Never\r\n", {u"Math"}},
      {"0001    Math\r\n\r\n0003    Never\r\n", {u"Math"}},
      {"0001    Math\n0002    Art", {u"Math", u"Art"}},
      // Lines that end with a CR alone are lines too.
      {"0001    Math\r0002    Art\rClose\r0003    Never\r", {u"Math", u"Art"}},
      {"0001    Math\r\r0003    Never\r", {u"Math"}},
      {"xxxxxxxx  Two words  \r\n", {u"  Two words  "}},
      {"0001    \xDF\xE6\xD1\xCF\xEC\r\n", {u"كوردى"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(subjectsFrom(c.bytes), c.expected) << c.bytes;
  }
}

}  // namespace
}  // namespace kelvane::reg
