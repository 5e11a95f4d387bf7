/*
 * Tests RowStatusList growth, item replacement, selection and clearing, each checked through the
 * RowListChange events that the fixture's connection records. RowLineBuilder is tested with a
 * measurer that counts its calls, to check the padding limit and that measured parts are cached
 * until clearCache.
 */
#include "mainwindow/row_status_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "mainwindow/row_line_builder.h"
#include "mainwindow/text_measurer.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow {
namespace {

class RowStatusListTest : public ::testing::Test {
 protected:
  RowStatusListTest() {
    // The connection is the last member, so it is destroyed first and the handler never runs after
    // list or changes are gone.
    m_connection =
        list.changed().connect([this](const RowListChange& change) { changes.push_back(change); });
  }

  RowStatusList list;
  std::vector<RowListChange> changes;

 private:
  ScopedConnection m_connection;
};

TEST_F(RowStatusListTest, AddsBlankItemsAndNeverRemovesAny) {
  list.ensureCount(3);
  // A smaller count never shrinks the list, and the growth to 3 is announced as one ItemsAdded
  // event covering items 0 to 2.
  list.ensureCount(2);
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.item(2), u" ");
  EXPECT_EQ(list.remaining(2), std::nullopt);
  EXPECT_EQ(changes, (std::vector<RowListChange>{{RowListChangeKind::ItemsAdded, 0, 2}}));
}

TEST_F(RowStatusListTest, ReplacesAnItemOnlyWhenItsTextChanges) {
  list.ensureCount(2);
  changes.clear();
  list.setItem(1, u"Math= -10", -10);
  // Setting the same text again emits no event.
  list.setItem(1, u"Math= -10", -10);
  // Index 5 lies past the two items, so the call changes nothing and emits nothing.
  list.setItem(5, u"none", 1);
  EXPECT_EQ(list.remaining(1), -10);
  // Item 0 never got a count, so only item 1's -10 is listed.
  EXPECT_EQ(list.remainingCounts(), (std::vector<int>{-10}));
  EXPECT_EQ(changes, (std::vector<RowListChange>{{RowListChangeKind::ItemText, 1, 1}}));
}

TEST_F(RowStatusListTest, SelectionNamesAnItemOrNone) {
  list.ensureCount(2);
  changes.clear();
  EXPECT_TRUE(list.select(1));
  // Selecting the selected item again returns true but emits no second event.
  EXPECT_TRUE(list.select(1));
  // Indexes past the end or below -1 are refused; -1 means no selection and is accepted.
  EXPECT_FALSE(list.select(2));
  EXPECT_FALSE(list.select(-2));
  EXPECT_TRUE(list.select(-1));
  EXPECT_EQ(list.selectedIndex(), -1);
  EXPECT_EQ(changes, (std::vector<RowListChange>{{RowListChangeKind::Selection, 1, 1},
                                                 {RowListChangeKind::Selection, -1, -1}}));
}

TEST_F(RowStatusListTest, ClearingEmptiesTheListAndItsSelection) {
  list.ensureCount(3);
  list.select(2);
  changes.clear();
  list.clear();
  // Clearing an empty list emits no second Cleared event.
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.selectedIndex(), -1);
  EXPECT_EQ(changes, (std::vector<RowListChange>{{RowListChangeKind::Cleared, -1, -1}}));
  list.ensureCount(1);
  EXPECT_EQ(list.item(0), u" ");
}

// Counts how often it is asked, to see the builder remember padded parts.
class CountingMeasurer final : public TextMeasurer {
 public:
  // Each code unit is 10 twips wide; calls is mutable because this method is const.
  int textWidthTwips(std::u16string_view text) const override {
    ++calls;
    return static_cast<int>(text.size()) * 10;
  }
  mutable int calls = 0;
};

TEST(RowLineBuilderTest, PadsAtMostTwentyBlanksAndMeasuresEachTextOnce) {
  CountingMeasurer measurer;
  RowLineBuilder builder(measurer);
  const reg::AssignmentRow row{u"Ali", u"Math", u"3", u"", u""};

  // The measured widths would ask for more padding than allowed, so each gap stops at 20 blanks.
  const std::u16string line = builder.line(row, -10);
  EXPECT_EQ(line, u"Math\u001C" + std::u16string(20, u' ') + u"Ali\u200D" +
                      std::u16string(20, u' ') + u"3= -10");
  const int calls = measurer.calls;
  // A different count reuses the padded parts, so the measurer is not called again.
  EXPECT_EQ(builder.line(row, 2), u"Math\u001C" + std::u16string(20, u' ') + u"Ali\u200D" +
                                      std::u16string(20, u' ') + u"3= 2");
  EXPECT_EQ(measurer.calls, calls);

  builder.clearCache();
  builder.line(row, 2);
  // After clearCache the same texts are measured afresh, doubling the call count.
  EXPECT_EQ(measurer.calls, 2 * calls);
}

}  // namespace
}  // namespace kelvane::mainwindow
