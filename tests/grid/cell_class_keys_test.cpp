/*
 * Checks CellClassKeys, which gives a cell's key text under each grade naming. It covers known
 * keys, the size of the Li9 and Li11 tables, how class-group text chooses the naming, and that all
 * cells of one class-section share one key.
 */
#include "grid/cell_class_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::grid {
namespace {

class CellClassKeysTest : public ::testing::Test {
 protected:
  const CellClassKeys m_keys;
};

TEST_F(CellClassKeysTest, KnownKeys) {
  struct Case {
    GradeNaming naming;
    int cell;
    std::u16string_view key;
  };
  // Cells 3 and 6 under secondary naming are the same grade in different streams, so their keys
  // differ only by the zero-width joiner in second place; cells 5 and 8 would show the same for
  // grade 12.
  const std::vector<Case> cases = {
      {GradeNaming::NineGrade, 0, u"  [1]أ"},       {GradeNaming::Secondary, 0, u"  [7]أ"},
      {GradeNaming::NineGrade, 2267, u"  [9]و"},    {GradeNaming::Secondary, 8, u" \u200D[12]أ"},
      {GradeNaming::Secondary, 3, u"  [10]أ"},      {GradeNaming::Secondary, 6, u" \u200D[10]أ"},
      {GradeNaming::NineGrade, 40, u"  [5]\u06BE"}, {GradeNaming::Secondary, 40, u"  [11]\u06BE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_keys.key(CellIndex(c.cell), c.naming), c.key) << c.cell;
  }
  // One entry per cell; the highest cell index is 2267.
  EXPECT_EQ(m_keys.Li9().size(), 2268u);
  EXPECT_EQ(m_keys.Li11().size(), 2268u);
}

TEST_F(CellClassKeysTest, FifthSectionWrittenAsInCaptionsDoesNotMatch) {
  const std::u16string& key = m_keys.key(CellIndex(40), GradeNaming::NineGrade);
  EXPECT_NE(key, u"  [5]هـ");
  EXPECT_FALSE(std::u16string(u"  [5]هـ").starts_with(key));
}

TEST_F(CellClassKeysTest, ClassGroupTextChoosesTheList) {
  struct Case {
    std::u16string_view classGroupText;
    std::u16string_view key;
  };
  const std::vector<Case> cases = {
      {u"8", u"  [7]أ"}, {u"9x", u"  [7]أ"}, {u"1", u"  [1]أ"}, {u"", u"  [1]أ"}};
  for (const Case& c : cases) {
    EXPECT_EQ(m_keys.key(CellIndex(0), ClassGroup::fromText(c.classGroupText)), c.key);
  }
}

// Row lookups rely on one key per class-section: the same on every day and
// period, and different for different class-sections.
TEST_F(CellClassKeysTest, OneDistinctKeyPerClassSection) {
  for (GradeNaming naming : {GradeNaming::NineGrade, GradeNaming::Secondary}) {
    std::set<std::u16string> distinct;
    for (int i = 0; i < kCellCount; ++i) {
      const CellIndex cell(i);
      const CellIndex firstCell(0, 0, cell.section(), cell.column());
      ASSERT_EQ(m_keys.key(cell, naming), m_keys.key(firstCell, naming)) << i;
      distinct.insert(m_keys.key(cell, naming));
    }
    // Six sections times nine grade columns gives 54 keys, each cell differing only in day and
    // period sharing its section-column's key.
    EXPECT_EQ(distinct.size(), 54u);
  }
}

}  // namespace
}  // namespace kelvane::grid
