/*
 * Tests the teacher register on its own. It covers how a row reads its share and class mask, how
 * the declared, entered and remaining totals are worked out, and the delimited text the register
 * builds. It also checks the exchange sort's order, including where ties end up, and how serials
 * survive sorting and are renumbered on removal and on edit. The last tests check which calls
 * raise change notifications, which ChangeLog records from the moment it connects. Rows come from
 * rowOf, which uses a fixed class text and an empty mask unless a test sets one.
 */
#include "register/teacher_register.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "sample_register.h"

namespace kelvane::reg {
namespace {

using Texts = std::vector<std::u16string>;

// Subject and share default to "S" and "1"; the class text is fixed and the mask is empty, so by
// default no class box reads as ticked.
AssignmentRow rowOf(std::u16string teacher, std::u16string subject = u"S",
                    std::u16string share = u"1") {
  return {std::move(teacher), std::move(subject), std::move(share), u"  [1]أ", u""};
}

Texts teachers(const TeacherRegister& reg) {
  Texts names;
  for (int i = 0; i < reg.rowCount(); ++i) names.push_back(reg.row(i).teacher);
  return names;
}

std::vector<int> serials(const TeacherRegister& reg) {
  std::vector<int> numbers;
  for (int i = 0; i < reg.rowCount(); ++i) numbers.push_back(reg.serial(i));
  return numbers;
}

std::u16string subjectOf(const AssignmentRow& row) { return row.subject; }

// One reading per case: a share text and the number expected from it, and a mask with its expected
// ticked count plus whether slots 1, 2 and the last read as taught.
struct RowNumbersCase {
  const char* name;
  std::u16string_view shareText;
  long long share;
  std::u16string_view classMask;
  int classCount;
  bool teachesFirst;
  bool teachesSecond;
  bool teachesLast;
};

class RowNumbersTest : public ::testing::TestWithParam<RowNumbersCase> {};

// The share counts by its leading digits; a class box past the end of a short
// mask is not ticked.
TEST_P(RowNumbersTest, ShareAndClassBoxesReadAsTheRowIsStored) {
  const RowNumbersCase& c = GetParam();
  AssignmentRow row = rowOf(u"T", u"S", std::u16string(c.shareText));
  row.classMask = c.classMask;
  EXPECT_EQ(row.share(), c.share);
  EXPECT_EQ(row.classCount(), c.classCount);
  EXPECT_EQ(row.teaches(grid::ClassSlot(1)), c.teachesFirst);
  EXPECT_EQ(row.teaches(grid::ClassSlot(2)), c.teachesSecond);
  EXPECT_EQ(row.teaches(grid::ClassSlot(grid::kClassSlotCount)), c.teachesLast);
}

// A full-length mask whose only '1' is the last slot's, which checks the upper end of teaches.
const std::u16string kLastOnly = std::u16string(grid::kClassSlotCount - 1, u'0') + u"1";

// "12a" reads as 12 because its digits lead, while "x3" reads as 0 because they do not; mask "01"
// ticks slot 2 only.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowNumbersTest,
    ::testing::Values(RowNumbersCase{"Plain", u"4", 4, u"01", 1, false, true, false},
                      RowNumbersCase{"LeadingZero", u"07", 7, u"1", 1, true, false, false},
                      RowNumbersCase{"DigitsThenText", u"12a", 12, u"", 0, false, false, false},
                      RowNumbersCase{"NoDigits", u"x3", 0, u"11", 2, true, true, false},
                      RowNumbersCase{"LastSlot", u"", 0, kLastOnly, 1, false, false, true}),
    [](const ::testing::TestParamInfo<RowNumbersCase>& info) { return info.param.name; });

struct ChangeLog {
  std::vector<RegisterChange> changes;
  ScopedConnection connection;
  // Records each RegisterChange emitted after construction, in the order emitted.
  explicit ChangeLog(const TeacherRegister& reg)
      : connection(reg.changed().connect([this](RegisterChange c) { changes.push_back(c); })) {}
};

TEST(TeacherRegisterTest, TotalsFollowTheDeclaredTotalAndTheShares) {
  struct Case {
    std::u16string declared;
    Texts shares;
    std::u16string expectedDeclared;
    std::u16string expectedEntered;
    std::u16string expectedRemaining;
  };
  // A worked case: declared "036" reads back as "36", shares 12 + 12 give an entered total of 24,
  // and the remaining total is 36 - 24 = 12. Remaining goes negative when shares exceed the total:
  // 36 - 41 = -5.
  const std::vector<Case> cases = {
      {u"000", {}, u"000", u"0", u"0"},
      {u"000", {u"5"}, u"000", u"5", u"-5"},
      {u"036", {u"12", u"12"}, u"36", u"24", u"12"},
      {u"0036x", {}, u"36", u"0", u"36"},
      {u"36", {u"12", u"12", u"12", u"5"}, u"36", u"41", u"-5"},
      {u"40", {u"12a", u"3"}, u"40", u"15", u"25"},
      {u"40", {u"", u"x"}, u"40", u"0", u"40"},
  };
  for (const Case& c : cases) {
    // The trace narrows each code unit to a char, which reads correctly here because every
    // declared text is ASCII.
    SCOPED_TRACE(std::string(c.declared.begin(), c.declared.end()));
    TeacherRegister reg;
    for (const std::u16string& share : c.shares) reg.appendRow(rowOf(u"T", u"S", share));
    // The explicit recount covers the "000" cases. On a fresh register, setting "000" changes
    // nothing and, as NotifiesOnlyRealChanges shows, it does not recount, so shares of 5 would
    // otherwise still read 0.
    reg.RecountEnteredTotal();
    reg.setDeclaredTotalText(c.declared);
    EXPECT_EQ(reg.declaredTotalText(), c.expectedDeclared);
    EXPECT_EQ(reg.enteredTotalText(), c.expectedEntered);
    EXPECT_EQ(reg.remainingTotalText(), c.expectedRemaining);
  }
}

TEST(TeacherRegisterTest, DeclaredTotalChangeRecountsSharesAddedSinceTheLastRecount) {
  TeacherRegister reg;
  reg.setDeclaredTotalText(u"36");
  reg.appendRow(rowOf(u"T", u"S", u"7"));
  // Appending a row leaves the entered total as it was; only the change of declared total from 36
  // to 40 recounts it, giving 7 and a remaining total of 40 - 7 = 33.
  EXPECT_EQ(reg.enteredTotalText(), u"0");
  reg.setDeclaredTotalText(u"40");
  EXPECT_EQ(reg.enteredTotalText(), u"7");
  EXPECT_EQ(reg.remainingTotalText(), u"33");
}

TEST(TeacherRegisterTest, RegisterTextOfAnEmptyRegisterIsTheDeclaredTotalAndZero) {
  const TeacherRegister reg;
  // Declared total, delimiter, row count "0", delimiter; the delimiter is two U+200D.
  EXPECT_EQ(reg.BuildRegisterText(), u"000\u200D\u200D0\u200D\u200D");
}

TEST(TeacherRegisterTest, RegisterTextEndsEveryItemWithTheDelimiter) {
  TeacherRegister reg;
  testing::fillTwoRows(reg);
  const std::u16string d = u"\u200D\u200D";
  // The declared total comes first, written without its leading zero ("036" becomes "36"), then
  // the row count. After that come each row's teacher, subject, share, class text and mask, and
  // every item is followed by the delimiter.
  const std::u16string expected =
      u"36" + d + u"2" + d +
      (u"سارا" + d + u"كوردى" + d + u"5" + d + u"  [7]\u06BE" + d + testing::maskWithSlot(5) + d) +
      (u"ئاراس" + d + u"ئه\u200Cندازه\u200C" + d + u"12" + d + u" \u200D[10]ب" + d +
       testing::maskWithSlot(50) + d);
  EXPECT_EQ(reg.BuildRegisterText(), expected);
}

// The two loops leave equal keys in an order of their own; the expected orders
// were worked through the loops by hand.
TEST(TeacherRegisterTest, ExchangeSortLeavesTiesWhereTheTwoLoopsPutThem) {
  struct Case {
    std::vector<AssignmentRow> rows;  // teacher names the row, subject is the key
    Texts expected;
  };
  // In the first case the two "B" keys come out reversed (B2 before B1), while in the second the
  // "A" keys keep their order and the "B" keys are reversed.
  const std::vector<Case> cases = {
      {{rowOf(u"B1", u"B"), rowOf(u"B2", u"B"), rowOf(u"A", u"A")}, {u"A", u"B2", u"B1"}},
      {{rowOf(u"B1", u"B"), rowOf(u"A1", u"A"), rowOf(u"B2", u"B"), rowOf(u"A2", u"A")},
       {u"A1", u"A2", u"B2", u"B1"}},
  };
  for (const Case& c : cases) {
    TeacherRegister reg;
    for (const AssignmentRow& row : c.rows) reg.appendRow(row);
    reg.RegisterExchangeSort(subjectOf);
    EXPECT_EQ(teachers(reg), c.expected);
  }
}

TEST(TeacherRegisterTest, ExchangeSortIsAscendingByCodeUnit) {
  // Capitals before small letters, a prefix before its extensions, Arabic
  // letters after Latin ones and in code-point order among themselves.
  const Texts keys = {u"b",  u"\u0628", u"ab", u"B", u"a",     u"\u0627",
                      u"ba", u"A",      u"a",  u"",  u"\u06BE"};
  TeacherRegister reg;
  for (const std::u16string& key : keys) reg.appendRow(rowOf(key));
  reg.RegisterExchangeSort([](const AssignmentRow& row) { return row.teacher; });
  // The empty key sorts first, and the duplicate "a" keys are both kept.
  const Texts expected = {u"",  u"A",  u"B",      u"a",      u"a",     u"ab",
                          u"b", u"ba", u"\u0627", u"\u0628", u"\u06BE"};
  EXPECT_EQ(teachers(reg), expected);
}

TEST(TeacherRegisterTest, SortingMovesRowsButNeverTheirSerials) {
  TeacherRegister reg;
  // A loaded document may leave gaps in the serials.
  reg.replaceRows({{1, rowOf(u"C")}, {3, rowOf(u"A")}, {4, rowOf(u"B")}});
  reg.RegisterExchangeSort([](const AssignmentRow& row) { return row.teacher; });
  EXPECT_EQ(teachers(reg), (Texts{u"A", u"B", u"C"}));
  // Serials belong to positions: after the sort and the exchange, positions 0..2 still carry 1, 3
  // and 4.
  EXPECT_EQ(serials(reg), (std::vector<int>{1, 3, 4}));
  reg.ExchangeRows(0, 2);
  EXPECT_EQ(teachers(reg), (Texts{u"C", u"B", u"A"}));
  EXPECT_EQ(serials(reg), (std::vector<int>{1, 3, 4}));
}

TEST(TeacherRegisterTest, AppendNumbersAfterTheCountAndRemoveRenumbers) {
  TeacherRegister reg;
  reg.replaceRows({{1, rowOf(u"A")}, {3, rowOf(u"B")}, {4, rowOf(u"C")}});
  reg.appendRow(rowOf(u"D"));
  // The appended row's serial is the new row count, 4, even though a 4 is already present.
  EXPECT_EQ(serials(reg), (std::vector<int>{1, 3, 4, 4}));
  reg.removeRow(0);
  EXPECT_EQ(teachers(reg), (Texts{u"B", u"C", u"D"}));
  // Removal renumbers every row from 1 to N, so the gap left by the loaded document is gone.
  EXPECT_EQ(serials(reg), (std::vector<int>{1, 2, 3}));
}

TEST(TeacherRegisterTest, AnEditsReplacementDropsTheLastSerialAndAppendsTheCount) {
  struct Case {
    std::vector<int> serialsBefore;
    int edited;
    Texts teachersAfter;
    std::vector<int> serialsAfter;
  };
  // Traced through {1, 3, 4} with row 0 edited: removing the row drops the last serial, 4, which
  // leaves {1, 3}, and the replacement appended at the end gets the count, 3, giving {1, 3, 3}.
  const Case cases[] = {
      // 1..N stays 1..N.
      {{1, 2, 3}, 0, {u"B", u"C", u"E"}, {1, 2, 3}},
      {{1, 2, 3}, 2, {u"A", u"B", u"E"}, {1, 2, 3}},
      // A loaded document's gap stays where it stands; the last serial is N + 1.
      {{1, 3, 4}, 0, {u"B", u"C", u"E"}, {1, 3, 3}},
      {{2, 5, 9}, 1, {u"A", u"C", u"E"}, {2, 5, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edited);
    TeacherRegister reg;
    const std::u16string names[] = {u"A", u"B", u"C"};
    std::vector<NumberedRow> rows;
    for (std::size_t i = 0; i < 3; ++i) rows.push_back({c.serialsBefore[i], rowOf(names[i])});
    reg.replaceRows(std::move(rows));
    ChangeLog log(reg);

    reg.replaceRowAtEnd(c.edited, rowOf(u"E"));

    EXPECT_EQ(teachers(reg), c.teachersAfter);
    EXPECT_EQ(serials(reg), c.serialsAfter);
    // Removing the row and appending its replacement together raise one Rows change, not two.
    EXPECT_EQ(log.changes, std::vector<RegisterChange>{RegisterChange::Rows});
  }
}

// The sort no longer runs the loops' n² steps, so the pacing comes once,
// before any row moves.
TEST(TeacherRegisterTest, PacingRunsBeforeTheRowsMoveAndTheSortNotifiesOnceAtTheEnd) {
  TeacherRegister reg;
  for (const char16_t* name : {u"C", u"B", u"A"}) reg.appendRow(rowOf(name));
  const ChangeLog log(reg);
  std::vector<Texts> seenByPacing;
  // The callback must see the rows unsorted and no notification yet, and it must be called exactly
  // once.
  reg.RegisterExchangeSort([](const AssignmentRow& row) { return row.teacher; },
                           [&] {
                             EXPECT_TRUE(log.changes.empty());
                             seenByPacing.push_back(teachers(reg));
                           });
  EXPECT_EQ(seenByPacing, (std::vector<Texts>{{u"C", u"B", u"A"}}));
  EXPECT_EQ(teachers(reg), (Texts{u"A", u"B", u"C"}));
  EXPECT_EQ(log.changes, std::vector<RegisterChange>{RegisterChange::Rows});
}

TEST(TeacherRegisterTest, NotifiesOnlyRealChanges) {
  TeacherRegister reg;
  reg.appendRow(rowOf(u"A", u"S", u"4"));
  reg.appendRow(rowOf(u"B", u"S", u"4"));
  const ChangeLog log(reg);
  // Sorting rows already in order, exchanging a row with itself and setting the unchanged "000"
  // total all move nothing, so nothing is recorded.
  reg.RegisterExchangeSort([](const AssignmentRow& row) { return row.teacher; });  // in order
  reg.ExchangeRows(1, 1);
  reg.setDeclaredTotalText(u"000");
  EXPECT_TRUE(log.changes.empty());
  // The first recount takes the entered total from 0 to 8 and raises Totals; the second finds 8
  // again and raises nothing.
  reg.RecountEnteredTotal();
  reg.RecountEnteredTotal();
  EXPECT_EQ(log.changes, std::vector<RegisterChange>{RegisterChange::Totals});
}

}  // namespace
}  // namespace kelvane::reg
