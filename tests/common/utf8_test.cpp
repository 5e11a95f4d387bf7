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

}  // namespace
}  // namespace kelvane
