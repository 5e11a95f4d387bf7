#include "startup/document_hand_over.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/utf8.h"
#include "fakes/fake_settings_store.h"
#include "fakes/test_folder.h"
#include "options/document_place.h"

namespace kelvane::startup {
namespace {

namespace fs = std::filesystem;

TEST(StripHandOverQuotesTest, RemovesUpToTwoQuotesAtEachEnd) {
  const struct {
    std::u16string_view given;
    std::u16string_view expected;
  } cases[] = {
      {u"/a/b.kel", u"/a/b.kel"},
      {u"\"/a/b.kel\"", u"/a/b.kel"},
      {u"\"\"/a/b.kel\"\"", u"/a/b.kel"},
      {u"\"\"\"/a/b.kel\"\"\"", u"\"/a/b.kel\""},
      {u"\"/a/b.kel", u"/a/b.kel"},
      {u"/a/b.kel\"", u"/a/b.kel"},
      {u"\"", u""},
      {u"\"\"", u""},
      {u"", u""},
      {u"/a/\"b\".kel", u"/a/\"b\".kel"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stripHandOverQuotes(c.given), c.expected) << toUtf8(c.given);
  }
}

// What the start-up goes on with: the handed-over file (one named in UTF-8, or
// one named in code page 1256 bytes as files from older systems are), or the
// scratch document, with the handed-over path refused when it named something.
enum class Expect { KurdishFile, CodePageFile, ScratchDocument, Refused };

struct HandOverCase {
  const char* name;
  // In the setting as the launcher writes it: {file} stands for the existing
  // document, {old} for the one named in code page 1256, {folder} for a folder.
  std::u16string setting;
  bool settingPresent;
  Expect expect;
  std::u16string refused = {};  // the same marks
};

class DocumentHandOverTest : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(DocumentHandOverTest, TakesAnExistingFileAndAlwaysClearsTheSetting) {
  const HandOverCase& c = GetParam();
  const testing::TestFolder folder;
  // A Kurdish name and a blank, as the launcher hands them over.
  const fs::path document = folder.path() / toUtf8(u"خشته 1.kel");
  std::ofstream(document) << "document";
  // خشته.KUQ in code page 1256: no UTF-8.
  const fs::path oldDocument = folder.path() / "\xCE\xD4\xCA\xE5.KUQ";
  std::ofstream(oldDocument) << "document";
  const fs::path scratch = folder.path() / "~DF1C.tmp";
  const auto expand = [&](std::u16string text) {
    for (const auto& [mark, path] : {std::pair{std::u16string(u"{file}"), document},
                                     std::pair{std::u16string(u"{old}"), oldDocument},
                                     std::pair{std::u16string(u"{folder}"), folder.path()}}) {
      if (const auto at = text.find(mark); at != std::u16string::npos) {
        text.replace(at, mark.size(), fromSystemBytes(path.native()));
      }
    }
    return text;
  };

  testing::FakeSettingsStore settings;
  if (c.settingPresent) settings.write("Movra", "Settings", "Movra Path", expand(c.setting));
  options::DocumentPlace place(scratch);

  const std::optional<fs::path> refused = DocumentHandOver(settings, place);

  EXPECT_EQ(settings.read("Movra", "Settings", "Movra Path"), std::u16string());
  const fs::path expected = c.expect == Expect::KurdishFile    ? document
                            : c.expect == Expect::CodePageFile ? oldDocument
                                                               : scratch;
  EXPECT_EQ(place.documentFile(), expected);
  EXPECT_EQ(refused, c.expect == Expect::Refused
                         ? std::optional<fs::path>(toSystemBytes(expand(c.refused)))
                         : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentHandOverTest,
    ::testing::Values(HandOverCase{"Unquoted", u"{file}", true, Expect::KurdishFile},
                      HandOverCase{"Quoted", u"\"{file}\"", true, Expect::KurdishFile},
                      HandOverCase{"TwiceQuoted", u"\"\"{file}\"\"", true, Expect::KurdishFile},
                      HandOverCase{"CodePageName", u"\"{old}\"", true, Expect::CodePageFile},
                      HandOverCase{"MissingFile", u"\"{file}.missing\"", true, Expect::Refused,
                                   u"{file}.missing"},
                      HandOverCase{"MissingCodePageName", u"{old}.missing", true, Expect::Refused,
                                   u"{old}.missing"},
                      HandOverCase{"Folder", u"\"{folder}\"", true, Expect::Refused, u"{folder}"},
                      HandOverCase{"OnlyQuotes", u"\"\"", true, Expect::ScratchDocument},
                      HandOverCase{"EmptySetting", u"", true, Expect::ScratchDocument},
                      HandOverCase{"NoSetting", u"", false, Expect::ScratchDocument}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvane::startup
