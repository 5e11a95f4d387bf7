#include "startup/document_hand_over.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

enum class Expect { HandedOverFile, ScratchDocument };

struct HandOverCase {
  const char* name;
  // In the setting: {file} stands for the existing document, {folder} for a folder.
  std::u16string setting;
  bool settingPresent;
  Expect expect;
};

class DocumentHandOverTest : public ::testing::TestWithParam<HandOverCase> {};

std::u16string expand(std::u16string text, const fs::path& file, const fs::path& folder) {
  for (const auto& [mark, path] : {std::pair{std::u16string(u"{file}"), file},
                                   std::pair{std::u16string(u"{folder}"), folder}}) {
    if (const auto at = text.find(mark); at != std::u16string::npos) {
      text.replace(at, mark.size(), fromUtf8(path.string()));
    }
  }
  return text;
}

TEST_P(DocumentHandOverTest, TakesAnExistingFileAndAlwaysClearsTheSetting) {
  const HandOverCase& c = GetParam();
  const testing::TestFolder folder;
  // A Kurdish name and a blank, as the launcher hands them over.
  const fs::path document = folder.path() / toUtf8(u"خشته 1.kel");
  std::ofstream(document) << "document";
  const fs::path scratch = folder.path() / "~DF1C.tmp";

  testing::FakeSettingsStore settings;
  if (c.settingPresent) {
    settings.write("Movra", "Settings", "Movra Path", expand(c.setting, document, folder.path()));
  }
  options::DocumentPlace place(scratch);

  DocumentHandOver(settings, place);

  EXPECT_EQ(settings.read("Movra", "Settings", "Movra Path"), std::u16string());
  EXPECT_EQ(place.documentFile(), c.expect == Expect::HandedOverFile ? document : scratch);
  EXPECT_EQ(place.isScratchDocument(), c.expect == Expect::ScratchDocument);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentHandOverTest,
    ::testing::Values(HandOverCase{"Unquoted", u"{file}", true, Expect::HandedOverFile},
                      HandOverCase{"Quoted", u"\"{file}\"", true, Expect::HandedOverFile},
                      HandOverCase{"TwiceQuoted", u"\"\"{file}\"\"", true, Expect::HandedOverFile},
                      HandOverCase{"MissingFile", u"\"{file}.missing\"", true,
                                   Expect::ScratchDocument},
                      HandOverCase{"Folder", u"\"{folder}\"", true, Expect::ScratchDocument},
                      HandOverCase{"OnlyQuotes", u"\"\"", true, Expect::ScratchDocument},
                      HandOverCase{"EmptySetting", u"", true, Expect::ScratchDocument},
                      HandOverCase{"NoSetting", u"", false, Expect::ScratchDocument}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvane::startup
