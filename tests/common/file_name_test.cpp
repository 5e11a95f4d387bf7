#include "common/file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utf8.h"

namespace kelvane {
namespace {

std::u16string repeated(std::u16string_view part, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// The name is cut between whole letters so that it and its ending keep to 255 bytes; a name
// that fits stays whole.
TEST(FileNameStem, CutsBetweenWholeLettersToFitTheFileSystem) {
  struct Case {
    const char* what;
    std::u16string name;
    std::u16string stem;
  };
  const std::vector<Case> cases = {
      {"short", u"ئازادی", u"ئازادی"},
      {"ASCII to the last byte", std::u16string(300, u'a'), std::u16string(251, u'a')},
      {"Arabic letters, two bytes each", repeated(u"ز", 127), repeated(u"ز", 125)},
      // Without its vowel sign the last letter would fit.
      {"a letter with its mark", u"a" + repeated(u"ب\u064E", 100), u"a" + repeated(u"ب\u064E", 62)},
      {"a letter with its non-joiner", u"abc" + repeated(u"ه\u200C", 100),
       u"abc" + repeated(u"ه\u200C", 49)},
      // Three bytes left: never half of a character beyond U+FFFF.
      {"a character of two units", u"abcd" + repeated(u"\U0001F600", 70),
       u"abcd" + repeated(u"\U0001F600", 61)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::u16string stem = fileNameStem(c.name, u".pdf");
    EXPECT_EQ(toUtf8(stem), toUtf8(c.stem));
    EXPECT_LE(toUtf8(stem + u".pdf").size(), kFileNameMaxBytes);
  }
}

// A school's name proposed as a file's: its typed letters, and no "/" that would send the file
// into a folder.
TEST(ProposedFileStem, ShowsTheTypedLettersAndNamesNoFolder) {
  EXPECT_EQ(toUtf8(proposedFileStem(u"ئامادهيى رِوَژ/كوران", u".pdf")),
            toUtf8(u"ئامادهیی ڕۆژ-كوران"));
  EXPECT_EQ(toUtf8(proposedFileStem(u"../a/b", u".KUQ")), "..-a-b");
}

}  // namespace
}  // namespace kelvane
