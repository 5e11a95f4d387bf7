/*
 * Checks the row sort keys: each joins some of the row's fields with no separator between them.
 * sortRegisterKey and editSortKey pick one of these keys for each SortOption. Every case reads the
 * same row, kRow.
 */
#include "register/register_sort_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvane::reg {
namespace {

using Texts = std::vector<std::u16string>;

// Teacher, subject, share and class text; the last field is empty.
const AssignmentRow kRow{u"Azad", u"Math", u"5", u"  [7]ب", u""};

TEST(RegisterSortKeysTest, EachSortJoinsItsPartsWithoutSeparators) {
  struct Case {
    TeacherRegister::SortKey key;
    std::u16string expected;
  };
  const std::vector<Case> cases = {
      {nameSubjectClassKey, u"AzadMath  [7]ب"},
      {subjectKey, u"Math"},
      {classShareKey, u"  [7]ب5"},
      {paddedShareKey, u"05"},
      {shareKey, u"5"},
      {nameShareSubjectKey, u"Azad5Math"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key(kRow), c.expected);
}

TEST(RegisterSortKeysTest, OptionsChooseTheKeysOfTheirSorts) {
  struct Case {
    SortOption option;
    std::u16string sortRegister;
    std::u16string edit;
  };
  // Option1 and Option4 use different keys for the register sort and for editing. Option1 sorts by
  // name, subject and class but edits by name, share and subject. Option4 uses the padded share
  // for one and the typed share for the other.
  const std::vector<Case> cases = {
      {SortOption::Option1, u"AzadMath  [7]ب", u"Azad5Math"},
      {SortOption::Option2, u"Math", u"Math"},
      {SortOption::Option3, u"  [7]ب5", u"  [7]ب5"},
      {SortOption::Option4, u"05", u"5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sortRegisterKey(c.option)(kRow), c.sortRegister);
    EXPECT_EQ(editSortKey(c.option)(kRow), c.edit);
  }
}

// Only the padded key puts 5 before 12: as typed, "12" < "5" ordinally.
TEST(RegisterSortKeysTest, PaddedShareSortsNumericallyUpToTwelveButTheTypedShareDoesNot) {
  struct Case {
    TeacherRegister::SortKey key;
    Texts expected;
  };
  const std::vector<Case> cases = {
      {paddedShareKey, {u"3", u"5", u"10", u"12"}},
      {shareKey, {u"10", u"12", u"3", u"5"}},
  };
  for (const Case& c : cases) {
    TeacherRegister reg;
    // Shares typed as 12, 5, 10, 3. Padded they compare as "03" < "05" < "10" < "12"; typed they
    // compare as "10" < "12" < "3" < "5".
    for (const char16_t* share : {u"12", u"5", u"10", u"3"}) {
      reg.appendRow({u"T", u"S", share, u"", u""});
    }
    reg.RegisterExchangeSort(c.key);
    Texts shares;
    for (int i = 0; i < reg.rowCount(); ++i) shares.push_back(reg.row(i).shareText);
    EXPECT_EQ(shares, c.expected);
  }
}

}  // namespace
}  // namespace kelvane::reg
