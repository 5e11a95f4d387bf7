#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvane {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
  const std::u16string text = u"Data/\u0645\u0627\u0645\u06C6\u0633\u062A\u0627 \u20AC \U0001F600";
  const std::string bytes = toUtf8(text);
  EXPECT_EQ(bytes,
            "Data/\xD9\x85\xD8\xA7\xD9\x85\xDB\x86\xD8\xB3\xD8\xAA\xD8\xA7 \xE2\x82\xAC "
            "\xF0\x9F\x98\x80");
  EXPECT_EQ(fromUtf8(bytes), text);
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  const std::vector<Case> cases = {
      {"A\x80"
       "B",
       u"A\uFFFDB"},          // stray continuation byte
      {"A\xC3", u"A\uFFFD"},  // truncated at the end
      {"\xE2\x82"
       "A",
       u"\uFFFDA"},                     // truncated before another character
      {"\xC0\xAF", u"\uFFFD\uFFFD"},    // overlong lead byte
      {"\xE0\x80\xAF", u"\uFFFD"},      // overlong three-byte form
      {"\xED\xA0\x80", u"\uFFFD"},      // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fromUtf8(c.bytes), c.text) << c.bytes;
  }
}

TEST(Utf8, LoneSurrogateBecomesReplacementCharacter) {
  EXPECT_EQ(toUtf8(std::u16string{u'a', u'\xDC00', u'b'}),
            "a\xEF\xBF\xBD"
            "b");
}

// Names from older systems are code page 1256 bytes: خشته.KUQ as CE D4 CA E5.
TEST(SystemBytes, AnyByteStringComesBackExactlyAndUtf8ReadsAsItsText) {
  struct Case {
    std::string bytes;
    std::u16string text;
    bool utf8;  // as a whole
  };
  const std::vector<Case> cases = {
      {"/srv/\xD8\xAE.KUQ", u"/srv/\u062E.KUQ", true},  // UTF-8: as fromUtf8 reads it
      {"/srv/\xCE\xD4\xCA\xE5.KUQ", u"/srv/\xDCCE\xDCD4\xDCCA\xDCE5.KUQ", false},
      {"\xE5\x81/", u"\xDCE5\xDC81/", false},          // a sequence cut short: each byte on its own
      {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80", false},  // an encoded surrogate
      {"\xF0\x9F\x98\x80\xFF", u"\U0001F600\xDCFF", false},
      {"\xC2\x90\xC7", u"\u0090\xDCC7", false},  // code page 1256 letters, the first two UTF-8
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3), true},
      {"", u"", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fromSystemBytes(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(toSystemBytes(c.text), c.bytes) << c.bytes;
    EXPECT_EQ(isUtf8(c.bytes), c.utf8) << c.bytes;
  }
  std::string everyByte;
  for (int b = 1; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  EXPECT_EQ(toSystemBytes(fromSystemBytes(everyByte)), everyByte);
}

TEST(SystemBytes, AreShownWithAMarkForEveryByteThatIsNoLetter) {
  EXPECT_EQ(shownSystemBytes("/srv/\xCE\xD4\xCA\xE5 \xD8\xAE.KUQ"),
            u"/srv/\uFFFD\uFFFD\uFFFD\uFFFD \u062E.KUQ");
}

}  // namespace
}  // namespace kelvane
