/*
 * Tests the two ways TimetableGrid reports edits. One is an optional CellChangeHandler, called
 * during setLessonText whenever the lesson text really changes. The other is the changed() signal,
 * which every connected slot hears once for each real change of any cell aspect, after the handler
 * has returned. Writing a value equal to the stored one reports nothing on either path.
 * ScopedConnection holds each subscription and ends it when destroyed, and slots may disconnect or
 * connect others while a notification runs.
 */
#include "grid/timetable_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvane::grid {
namespace {

// Records the calls and, like the real handling will, recolours the cell from
// its already stored text.
class RecolouringHandler : public CellChangeHandler {
 public:
  explicit RecolouringHandler(TimetableGrid& grid) : m_grid(grid) {}
  // Reads the text back from the grid, so its recolouring shows that the new text is stored before
  // the handler is called.
  void cellTextChanged(CellIndex cell) override {
    calls.push_back(cell);
    m_grid.setTextBoxColor(cell, textBoxColorFor(m_grid.lessonText(cell)));
  }
  std::vector<CellIndex> calls;

 private:
  TimetableGrid& m_grid;
};

// The connection is declared after changes, so it is destroyed first and no slot pushes into a
// destroyed vector.
struct ChangeLog {
  std::vector<GridChange> changes;
  ScopedConnection connection;
  explicit ChangeLog(const TimetableGrid& grid)
      : connection(grid.changed().connect(
            [this](const GridChange& change) { changes.push_back(change); })) {}
};

TEST(TimetableGridTest, CellsStartEmptyAndFree) {
  const TimetableGrid grid;
  // 2268 cells, each equal to a default GridCell: empty text, a FreeColor box and a
  // TeacherLabelColor label.
  ASSERT_EQ(grid.cells().size(), 2268u);
  for (const GridCell& cell : grid.cells()) {
    ASSERT_EQ(cell, GridCell{});
  }
  EXPECT_EQ(GridCell{}.textBoxColor, FreeColor);
  EXPECT_EQ(GridCell{}.labelColor, TeacherLabelColor);
}

TEST(TimetableGridTest, HandlerRunsOncePerRealChangeOfTheLessonText) {
  TimetableGrid grid;
  RecolouringHandler handler(grid);
  grid.setCellChangeHandler(&handler);
  const CellIndex cell(1000);

  struct Step {
    std::u16string text;
    bool changes;
    Color color;
  };
  // Each text is written twice. Only the first write is a real change that calls the handler,
  // while the colour follows the stored text either way.
  const std::vector<Step> steps = {
      {u"بيركارى", true, LessonColor}, {u"بيركارى", false, LessonColor},
      {u"#####", true, BlockedColor},  {u"#####", false, BlockedColor},
      {u"", true, FreeColor},          {u"", false, FreeColor},
  };
  std::size_t expectedCalls = 0;
  for (const Step& step : steps) {
    grid.setLessonText(cell, step.text);
    expectedCalls += step.changes ? 1 : 0;
    EXPECT_EQ(handler.calls.size(), expectedCalls);
    EXPECT_EQ(grid.lessonText(cell), step.text);
    EXPECT_EQ(grid.cell(cell).textBoxColor, step.color);
  }
  EXPECT_EQ(handler.calls, std::vector<CellIndex>(expectedCalls, cell));
}

TEST(TimetableGridTest, WithoutHandlerTextIsOnlyStoredAndAnnounced) {
  TimetableGrid grid;
  ChangeLog log(grid);
  grid.setLessonText(CellIndex(7), u"زانست");
  EXPECT_EQ(grid.lessonText(CellIndex(7)), u"زانست");
  // With no handler nothing recolours, so the box keeps FreeColor although the text changed.
  EXPECT_EQ(grid.cell(CellIndex(7)).textBoxColor, FreeColor);
  EXPECT_EQ(log.changes, (std::vector<GridChange>{{CellIndex(7), CellAspect::LessonText}}));

  RecolouringHandler handler(grid);
  grid.setCellChangeHandler(&handler);
  // Passing nullptr removes the handler again, so the next change calls no handler.
  grid.setCellChangeHandler(nullptr);
  grid.setLessonText(CellIndex(7), u"");
  EXPECT_TRUE(handler.calls.empty());
}

TEST(TimetableGridTest, ObserversHearEachRealChangeOfEveryAspect) {
  struct Case {
    CellAspect aspect;
    std::function<void(TimetableGrid&, CellIndex)> set;
  };
  const std::vector<Case> cases = {
      {CellAspect::LessonText, [](auto& g, auto c) { g.setLessonText(c, u"وهرزش"); }},
      {CellAspect::TeacherCaption, [](auto& g, auto c) { g.setTeacherCaption(c, u"ئازاد"); }},
      {CellAspect::TextBoxColor, [](auto& g, auto c) { g.setTextBoxColor(c, MatchColor); }},
      {CellAspect::LabelColor, [](auto& g, auto c) { g.setLabelColor(c, ClashColor); }},
      {CellAspect::Tooltip, [](auto& g, auto c) { g.setTooltip(c, u"?"); }},
  };
  for (const Case& c : cases) {
    // A fresh grid for each aspect keeps one case's changes out of the next case's log.
    TimetableGrid grid;
    ChangeLog log(grid);
    const CellIndex cell(2267);
    c.set(grid, cell);
    c.set(grid, cell);  // the same value again is no change
    // CellAspect is an enum class, so it is cast to print which aspect failed.
    EXPECT_EQ(log.changes, (std::vector<GridChange>{{cell, c.aspect}}))
        << static_cast<int>(c.aspect);
  }
}

TEST(TimetableGridTest, ObserverHearsTheChangeAfterTheHandlerFinished) {
  TimetableGrid grid;
  RecolouringHandler handler(grid);
  grid.setCellChangeHandler(&handler);
  std::optional<Color> colorSeen;
  const ScopedConnection connection = grid.changed().connect([&](const GridChange& change) {
    // Reads the colour inside the slot. BlockedColor there shows that the handler had already
    // recoloured the cell.
    if (change.aspect == CellAspect::LessonText) colorSeen = grid.cell(change.cell).textBoxColor;
  });
  grid.setLessonText(CellIndex(3), u"#####");
  EXPECT_EQ(colorSeen, BlockedColor);
}

TEST(TimetableGridTest, ADestroyedConnectionStopsListening) {
  TimetableGrid grid;
  int heard = 0;
  {
    const ScopedConnection connection = grid.changed().connect([&](const GridChange&) { ++heard; });
    grid.setTooltip(CellIndex(0), u"a");
  }
  grid.setTooltip(CellIndex(0), u"b");
  EXPECT_EQ(heard, 1);
  // The destroyed connection removed its slot, not just silenced it.
  EXPECT_EQ(grid.changed().connectionCount(), 0u);
}

// A window may close (and unsubscribe itself or another window) while it is
// being told of a change.
TEST(TimetableGridTest, SlotsMayDisconnectDuringANotification) {
  TimetableGrid grid;
  std::vector<std::string> heard;
  ScopedConnection first;
  ScopedConnection second;
  ScopedConnection third;
  ScopedConnection late;
  // Disconnects itself and the third slot during the first notification, so the third slot never
  // hears anything.
  first = grid.changed().connect([&](const GridChange&) {
    heard.push_back("first");
    first.disconnect();
    third.disconnect();
  });
  second = grid.changed().connect([&](const GridChange&) {
    heard.push_back("second");
    // Joining during a notification hears only the later ones.
    if (heard.size() == 2) {
      late = grid.changed().connect([&](const GridChange&) { heard.push_back("late"); });
    }
  });
  third = grid.changed().connect([&](const GridChange&) { heard.push_back("third"); });

  // First change: first and second run, and second connects late, which misses this change.
  grid.setLabelColor(CellIndex(5), SelectedColor);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  // Second change: first and third are gone. heard now has three entries, so second adds no
  // further slot, and late hears its first change.
  grid.setLabelColor(CellIndex(5), ClashColor);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second", "late"}));
  EXPECT_EQ(grid.changed().connectionCount(), 2u);
}

TEST(TextBoxColorTest, FollowsTheLessonText) {
  struct Case {
    std::u16string_view text;
    Color color;
  };
  // Only exactly five '#' with nothing around them mean a block. Any other non-empty text is a
  // lesson.
  const std::vector<Case> cases = {{u"", FreeColor},         {u"#####", BlockedColor},
                                   {u"####", LessonColor},   {u" #####", LessonColor},
                                   {u"######", LessonColor}, {u"كوردى", LessonColor}};
  // UTF-16 text cannot be streamed into the failure message, so its size identifies the case.
  for (const Case& c : cases) EXPECT_EQ(textBoxColorFor(c.text), c.color) << c.text.size();
}

}  // namespace
}  // namespace kelvane::grid
