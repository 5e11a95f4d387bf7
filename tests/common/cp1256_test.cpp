/*
 * Checks the code page 1256 converter in both directions: decode and decodeByte turn bytes into
 * UTF-16 units, and encode, encodeChar and missingCharacters go back. encode returns a Result that
 * fails with a message naming every character it cannot encode. missingCharacters returns those
 * same characters as text, each once in order of first appearance, with a supplementary character
 * kept whole.
 */
#include "common/cp1256.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvane::cp1256 {
namespace {

TEST(Cp1256, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) {
    all.push_back(static_cast<char>(byte));
  }
  const std::u16string text = decode(all);
  // decode gives one unit per byte, so text[byte] in the loop below is the character for that
  // byte.
  ASSERT_EQ(text.size(), 256u);
  const Result<std::string> bytes = encode(text);
  ASSERT_TRUE(bytes.ok()) << bytes.error().message;
  EXPECT_EQ(bytes.value(), all);
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(encodeChar(text[byte]), static_cast<unsigned char>(byte)) << byte;
  }
}

TEST(Cp1256, DecodesTheBytesTheProgramDependsOn) {
  struct Case {
    unsigned char byte;
    char16_t ch;
  };
  const std::vector<Case> cases = {
      {0x41, u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u067E'}, {0x8A, u'\u0679'}, {0x8D, u'\u0686'},
      {0x8E, u'\u0698'}, {0x8F, u'\u0688'}, {0x90, u'\u06AF'}, {0x92, u'\u2019'}, {0x98, u'\u06A9'},
      {0x9D, u'\u200C'}, {0x9E, u'\u200D'}, {0x9F, u'\u06BA'}, {0xAA, u'\u06BE'}, {0xBF, u'\u061F'},
      {0xC0, u'\u06C1'}, {0xD7, u'\u00D7'}, {0xE5, u'\u0647'}, {0xE9, u'\u00E9'}, {0xEC, u'\u0649'},
      {0xED, u'\u064A'}, {0xF3, u'\u064E'}, {0xF6, u'\u0650'}, {0xFD, u'\u200E'}, {0xFE, u'\u200F'},
      {0xFF, u'\u06D2'},
  };
  for (const Case& c : cases) {
    // The byte is streamed as an int because an unsigned char would print as a character.
    EXPECT_EQ(decodeByte(c.byte), c.ch) << static_cast<int>(c.byte);
  }
}

TEST(Cp1256, ReportsEveryMissingCharacterOnceInOrder) {
  // ڵ, ۆ, ڕ, ێ, ڤ, ە and ی are Kurdish letters the page lacks; 中 and 😀 are
  // foreign to it.
  const std::u16string text =
      u"\u0644\u06B5A\u06C6\u06B5\u0695\u06CE\u06A4\u06D5\u06CC\u00E9\u4E2D\U0001F600\u06C6";
  const Result<std::string> bytes = encode(text);
  ASSERT_FALSE(bytes.ok());
  // ڵ and ۆ appear twice but are named once, where first seen; ل, A and é encode and are left out,
  // and U+1F600 is named as one code point, not two units.
  EXPECT_EQ(bytes.error().message,
            "text holds characters outside code page 1256: U+06B5 U+06C6 U+0695 U+06CE U+06A4 "
            "U+06D5 U+06CC U+4E2D U+1F600");
  EXPECT_EQ(missingCharacters(text), u"\u06B5\u06C6\u0695\u06CE\u06A4\u06D5\u06CC\u4E2D\U0001F600");
}

TEST(Cp1256, KeepsDistinctSupplementaryCharactersApart) {
  // Both share their high surrogate; neither may swallow the other.
  EXPECT_EQ(missingCharacters(u"\U0001F600\U0001F601\U0001F600"), u"\U0001F600\U0001F601");
}

TEST(Cp1256, LoneSurrogateIsMissing) {
  // A high surrogate with no low one after it cannot be encoded, so it is reported as itself.
  const std::u16string lone(1, u'\xD800');
  EXPECT_EQ(missingCharacters(lone), lone);
  EXPECT_FALSE(encode(lone).ok());
}

}  // namespace
}  // namespace kelvane::cp1256
