/*
 * Checks ClassDayOrderSearch, which tries orders of a class-day's lessons over its open,
 * non-blocked periods and keeps one under which no teacher stands twice in a shown period of the
 * day row. Its counted clash test, orderClashes, is compared on thousands of random day rows
 * against PlainClashScan, which scans the captions after the order has been placed. The other
 * tests drive run either with RecordingHooks, which counts what the search asks of its run and
 * answers partner requests with a set result, or through RunSearches on the fixture's context,
 * where Form0's gauge and the real partner reorder take part.
 */
#include "generation/class_day_order_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "arrangement_fixture.h"
#include "generation/run_searches.h"
#include "grid/colors.h"

namespace kelvane::testing {
namespace {

using generation::SearchOutcome;
using grid::CellIndex;
using grid::ClassDay;

// Records what a search asks of its run.
class RecordingHooks final : public generation::OrderSearchHooks {
 public:
  // Answering true to every tried order and every message pass lets the search run to its own end,
  // so the counts show every order it tried.
  bool orderTried(int, int, int) override {
    ++tried;
    return true;
  }
  bool processMessages() override {
    ++messagePasses;
    return true;
  }
  void showFullGauge() override { ++fullGauges; }
  void clashMet(ClassDay) override { ++clashes; }
  // Records the cell index the search names as partner and answers with partnerAnswer, which stays
  // Restored unless a test changes it.
  std::optional<generation::PartnerResult> reorderPartner(CellIndex cell) override {
    partners.push_back(cell.value());
    return partnerAnswer;
  }

  int tried = 0;
  int messagePasses = 0;
  int fullGauges = 0;
  int clashes = 0;
  std::vector<int> partners;
  generation::PartnerResult partnerAnswer = generation::PartnerResult::Restored;
};

class OrderSearchTest : public RunContextFixture {
 protected:
  static CellIndex cellAt(int day, int period, int column, int section = 0) {
    return CellIndex(day, period, section, grid::GradeColumn(column));
  }

  generation::ClassDayOrderSearch search{grid, lessons, table};
  RecordingHooks hooks;
};

// The clash test of the program written plainly: each cell's teacher by its
// register row (the first whose class-subject key is the cell's key and
// text, if that row's subject is the text), then every ordered pair of the
// shown columns of every period of the day row.
class PlainClashScan {
 public:
  // Walking the rows from last to first lets the lowest row index win for a repeated class-subject
  // key, because each later assignment into the map overwrites the earlier one.
  explicit PlainClashScan(const reg::TeacherRegister& teacherRegister) {
    for (int r = teacherRegister.rowCount() - 1; r >= 0; --r) {
      const reg::AssignmentRow& row = teacherRegister.row(r);
      m_rows[row.classSubjectKey()] = r;
    }
    m_register = &teacherRegister;
  }

  // Only the first 9 x sectionsShown cells of each period are compared, so with sectionsShown 2
  // the pairs run over cells 0..17 of the period. A pair clashes when both cells are shown and
  // carry the same non-empty teacher.
  bool clashes(const grid::TimetableGrid& grid, const generation::ArrangementShape& shape,
               int day) const {
    std::vector<std::u16string> captions;
    for (int i = 0; i < grid::kCellsPerDay; ++i) {
      captions.push_back(teacherOf(grid, CellIndex(day * grid::kCellsPerDay + i)));
    }
    const int bound = 9 * shape.sectionsShown - 1;
    for (int period = 0; period < grid::kPeriodCount; ++period) {
      const int base = period * grid::kCellsPerPeriod;
      for (int a = 0; a <= bound; ++a) {
        for (int b = 0; b <= bound; ++b) {
          const std::u16string& tx = captions[static_cast<std::size_t>(base + a)];
          if (a != b && !tx.empty() && tx == captions[static_cast<std::size_t>(base + b)] &&
              shape.cellShown(CellIndex(day * grid::kCellsPerDay + base + a)) &&
              shape.cellShown(CellIndex(day * grid::kCellsPerDay + base + b))) {
            return true;
          }
        }
      }
    }
    return false;
  }

 private:
  // A cell has a teacher only when its class key followed by its text finds a row and that row's
  // subject is the text itself. An empty text, an unknown key or a different subject all give an
  // empty teacher, which never clashes.
  std::u16string teacherOf(const grid::TimetableGrid& grid, CellIndex cell) const {
    const std::u16string& text = grid.lessonText(cell);
    if (text.empty()) return {};
    const auto found = m_rows.find(
        grid::cellClassKey(cell.column(), cell.section(), grid::GradeNaming::NineGrade) + text);
    if (found == m_rows.end()) return {};
    const reg::AssignmentRow& row = m_register->row(found->second);
    return row.subject == text ? row.teacher : std::u16string();
  }

  std::map<std::u16string, int> m_rows;
  const reg::TeacherRegister* m_register = nullptr;
};

TEST_F(OrderSearchTest, TheCountedClashTestAnswersAsThePlainScan) {
  // Teachers shared by several class-sections (one without a name), so that
  // about half the day rows clash.
  std::vector<std::u16string> teachers = {u""};
  // Each name joins t's last digit to a character offset by t / 10, so the 399 named teachers are
  // all distinct, while index 0 keeps the nameless one.
  for (int t = 1; t < 400; ++t)
    teachers.push_back(u"t" + std::u16string(1, static_cast<char16_t>(u'0' + t % 10)) +
                       std::u16string(1, static_cast<char16_t>(0x0660 + t / 10)));
  const std::vector<std::u16string> subjects = {u"s0", u"s1", u"s2", u"s3"};
  // A fixed seed makes the rows, shapes and cell texts the same on every run, so a failing sample
  // number can be replayed.
  std::mt19937 random(20240311);
  std::vector<reg::AssignmentRow> rows;
  // Every class-section of every column gets all four subjects, each with a teacher drawn at
  // random, so the same teacher turns up in many columns and sections.
  for (int column = 0; column < grid::kColumnCount; ++column) {
    for (int section = 0; section < grid::kSectionCount; ++section) {
      for (const std::u16string& subject : subjects) {
        rows.push_back(rowFor(teachers[random() % teachers.size()], subject, 2, column, section));
      }
    }
  }
  setRows(rows);
  attach();
  const PlainClashScan reference(teacherRegister);
  int clashing = 0;
  const int dayRows = 3000;
  for (int sample = 0; sample < dayRows; ++sample) {
    generation::ArrangementShape shape = host.shapeShown;
    // Each sample shows 1 to 6 sections and hides about one column in five, so the shape's limits
    // on which cells count are tested as well.
    shape.sectionsShown = 1 + static_cast<int>(random() % 6);
    for (bool& shown : shape.columnShown) shown = random() % 5 != 0;
    lessons.setShape(shape);
    const int day = static_cast<int>(random() % grid::kDayCount);
    for (int i = 0; i < grid::kCellsPerDay; ++i) {
      const CellIndex cell(day * grid::kCellsPerDay + i);
      // Out of ten picks, two block the cell, one writes a text that has no register row, three
      // write a subject and four leave the cell empty.
      const unsigned pick = random() % 10;
      std::u16string text;
      if (pick < 2) {
        text = u"#####";
      } else if (pick < 3) {
        text = u"other";
      } else if (pick < 6) {
        text = subjects[random() % subjects.size()];
      }
      grid.setLessonText(cell, text);
    }
    // The class-day is chosen through a random cell of the day's first period, which fixes one
    // column and section.
    const ClassDay classDay(
        CellIndex(day * grid::kCellsPerDay + static_cast<int>(random() % grid::kCellsPerPeriod)));
    const std::vector<std::u16string> before = textsOf(classDay);
    // Only periods that are not blocked take part; a blocked period keeps its text under every
    // order.
    std::vector<int> open;
    for (int p = 0; p < grid::kPeriodCount; ++p) {
      if (before[static_cast<std::size_t>(p)] != u"#####") open.push_back(p);
    }
    // The first open.size() entries hold a shuffled permutation of 0..open.size()-1. The entries
    // after them stay 0 and are never read by the placement below.
    std::array<int, grid::kPeriodCount> order{};
    std::vector<int> digits(open.size());
    for (std::size_t j = 0; j < digits.size(); ++j) digits[j] = static_cast<int>(j);
    std::shuffle(digits.begin(), digits.end(), random);
    for (std::size_t j = 0; j < digits.size(); ++j) order[j] = digits[j];

    // orderClashes is asked before anything moves, so it has to judge the order from the grid as
    // it stands.
    const bool counted = search.orderClashes(classDay, order);
    // The order placed as the search places it: lesson j into the j-th open period.
    for (std::size_t j = 0; j < open.size(); ++j) {
      grid.setLessonText(classDay.cell(open[static_cast<std::size_t>(order[j])]),
                         before[static_cast<std::size_t>(open[j])]);
    }
    const bool plain = reference.clashes(grid, shape, day);
    ASSERT_EQ(counted, plain) << "sample " << sample;
    clashing += plain ? 1 : 0;
  }
  // Each answer must come up in more than a tenth of the samples, so the two tests are compared on
  // clashing and clash-free rows alike.
  EXPECT_GT(clashing, dayRows / 10);
  EXPECT_LT(clashing, dayRows - dayRows / 10);
}

TEST_F(OrderSearchTest, TwoLessonsTryTheLastLineFirstAndTheGaugeGoesPastAHundred) {
  setRows(
      {rowFor(u"t1", u"a", 2, 0, 0), rowFor(u"t2", u"b", 2, 0, 0), rowFor(u"t2", u"c", 2, 1, 0)});
  attach();
  // Only periods 0 and 1 of this class-day are open after the fill below, and c's teacher t2
  // stands in period 0 of the next column.
  const ClassDay classDay(0, 0, grid::GradeColumn(0));
  fill(classDay, {u"a", u"b"});
  grid.setLessonText(cellAt(0, 0, 1), u"c");
  form0.Form_Load();
  std::vector<std::u16string> captions;
  // A caption is kept only when it differs from the last one kept, so the list records each change
  // of the gauge and not every update.
  const ScopedConnection connection = form0.changed().connect([&](generation::Form0Change) {
    if (captions.empty() || captions.back() != form0.Label2()) captions.push_back(form0.Label2());
  });
  generation::RunSearches searches(context);
  // Line 2 ("10") puts b beside c's teacher in period 0; line 1 keeps them apart.
  EXPECT_EQ(searches.search(classDay, generation::kSweepSearch), SearchOutcome::Kept);
  EXPECT_EQ(captions, (std::vector<std::u16string>{u"100 %", u"200 %", u"100 %"}));
  EXPECT_EQ(textsOf(classDay)[0], u"a");
  // b ends up in period 1, away from c's teacher, while a stays in period 0.
  EXPECT_EQ(grid.cell(classDay.cell(1)).teacherCaption, u"t2");
  EXPECT_EQ(form0.L8(), u"day 1:   پوَلى1-هوَبهى أ");
}

TEST_F(OrderSearchTest, AClashBetweenTwoOtherClassSectionsPutsEveryClassDayBack) {
  setRows({rowFor(u"t1", u"a", 2, 0, 0), rowFor(u"t2", u"b", 2, 0, 0), rowFor(u"t3", u"c", 2, 1, 0),
           rowFor(u"t3", u"d", 2, 2, 0), rowFor(u"t4", u"e", 2, 3, 0)});
  attach();
  fill(ClassDay(0, 0, grid::GradeColumn(0)), {u"b", u"a", u""});
  fill(ClassDay(0, 0, grid::GradeColumn(3)), {u"", u"e"});
  grid.setLessonText(cellAt(0, 4, 1), u"c");
  grid.setLessonText(cellAt(0, 4, 2), u"d");
  for (const int column : {0, 3}) {
    const ClassDay classDay(0, 0, grid::GradeColumn(column));
    const std::vector<std::u16string> before = textsOf(classDay);
    hooks.tried = 0;
    // Every order fails, so the search reports Exhausted and the texts come back unchanged. Column
    // 0 has three open periods and tries 3! = 6 orders; column 3 has two and tries 2.
    EXPECT_EQ(search.run(classDay, generation::kSweepSearch, hooks), SearchOutcome::Exhausted);
    EXPECT_EQ(textsOf(classDay), before);
    EXPECT_EQ(hooks.tried, column == 0 ? 6 : 2);
  }
}

TEST_F(OrderSearchTest, ABlockTypedIntoAMiddlePeriodNeverMoves) {
  setRows({rowFor(u"t1", u"a", 2, 0, 0), rowFor(u"t2", u"b", 2, 0, 0), rowFor(u"t3", u"c", 2, 0, 0),
           rowFor(u"t1", u"x", 2, 1, 0)});
  attach();
  const ClassDay classDay(0, 0, grid::GradeColumn(0));
  // Both variants start from the same texts, which are refilled on each pass because the previous
  // variant has rearranged them.
  for (const generation::OrderSearchVariant* variant :
       {&generation::kSweepSearch, &generation::kTargetedFillSearch}) {
    fill(classDay, {u"a", u"b", u"", u"#####", u"c"});
    // a's teacher stands in period 0 next door: a has to move.
    grid.setLessonText(cellAt(0, 0, 1), u"x");
    EXPECT_EQ(search.run(classDay, *variant, hooks), SearchOutcome::Kept);
    const std::vector<std::u16string> after = textsOf(classDay);
    // Period 3 is blocked but lies between open periods. It must stay in place while a, b, c and
    // the empty text share periods 0, 1, 2 and 4.
    EXPECT_EQ(after[3], u"#####");
    EXPECT_NE(after[0], u"a");
    std::vector<std::u16string> open = {after[0], after[1], after[2], after[4]};
    std::sort(open.begin(), open.end());
    EXPECT_EQ(open, (std::vector<std::u16string>{u"", u"a", u"b", u"c"}));
  }
}

TEST_F(OrderSearchTest, AnOrderStandsWhenItsPartnerCanMoveOutOfTheWay) {
  setRows(
      {rowFor(u"t1", u"a", 2, 0, 0), rowFor(u"t1", u"x", 2, 1, 0), rowFor(u"t2", u"y", 2, 1, 0)});
  attach();
  const ClassDay filled(0, 0, grid::GradeColumn(0));
  const ClassDay partner(0, 0, grid::GradeColumn(1));
  // With a single open period a cannot move, so the clash with x can only be cleared by the
  // partner class-day reordering x and y.
  fill(filled, {u"a"});
  fill(partner, {u"x", u"y"});
  form0.Form_Load();
  generation::RunSearches searches(context);
  EXPECT_EQ(searches.search(filled, generation::kTargetedFillSearch), SearchOutcome::Kept);
  EXPECT_EQ(textsOf(filled)[0], u"a");
  EXPECT_EQ(textsOf(partner)[0], u"y");
  EXPECT_EQ(textsOf(partner)[1], u"x");
  // The run records that the partner's new order was kept rather than put back.
  EXPECT_EQ(run.PartnerReorderResult, generation::PartnerResult::Kept);
}

TEST_F(OrderSearchTest, TheFirstClashMetChoosesThePartner) {
  setRows({rowFor(u"t1", u"a", 2, 0, 0), rowFor(u"t9", u"b", 2, 0, 0), rowFor(u"t1", u"x", 2, 2, 0),
           rowFor(u"t5", u"p", 2, 4, 0), rowFor(u"t5", u"q", 2, 6, 0)});
  attach();
  const ClassDay filled(0, 0, grid::GradeColumn(0));
  fill(filled, {u"a", u"b"});
  grid.setLessonText(cellAt(0, 0, 2), u"x");  // clashes with a in period 0
  // a meets x's teacher in period 0 while b can take that period, so an order is kept. The partner
  // reported is x's cell, index 2, and the message loop runs twice.
  EXPECT_EQ(search.run(filled, generation::kTargetedFillSearch, hooks), SearchOutcome::Kept);
  EXPECT_EQ(hooks.partners, (std::vector<int>{2}));
  EXPECT_EQ(hooks.messagePasses, 2);

  // A clash of two other class-sections sends the attempt to cell 0's class-day.
  hooks.partners.clear();
  grid.setLessonText(cellAt(0, 3, 4), u"p");
  grid.setLessonText(cellAt(0, 3, 6), u"q");
  const ClassDay other(0, 1, grid::GradeColumn(0));
  fill(other, {u""});
  // This class-day has a single open period and no row of its own, yet p and q, both taught by t5,
  // clash in period 3. Every order therefore fails, and the partner named is cell 0.
  EXPECT_EQ(search.run(other, generation::kTargetedFillSearch, hooks), SearchOutcome::Exhausted);
  EXPECT_EQ(hooks.partners, (std::vector<int>{0}));
}

}  // namespace
}  // namespace kelvane::testing
