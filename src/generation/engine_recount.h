#pragma once
#include "generation/fwd.h"

#include <string>
#include <string_view>

namespace kelvane::generation {

// The engine's own recount, `RecountAndDropClashes`, and its copies in the
// fill passes (`FillRecount`): it removes, one at a time and recounting
// after each, every lesson in a teacher clash (the lowest cell first) and
// then every lesson placed beyond its row's share (a row's second marked
// cell, until its count is no longer negative), and shows the outcome. The
// counts come from the lesson model, never from the row list's text.
class EngineRecount {
 public:
  explicit EngineRecount(ArrangementContext& context) : m_context(context) {}

  // freeEntryText: the row list's item 0 after U+001C. selectionAfterSurplus:
  // the row list entry selected again after a surplus lesson went.
  void run(std::u16string_view freeEntryText, int selectionAfterSurplus);

  // Writes captions, tooltips and colours of the cells whose lessons or
  // clashes changed since the last time, then reports the counts to the
  // main window.
  void show(std::u16string_view freeEntryText);

 private:
  bool removeClash();
  bool removeSurplus();

  ArrangementContext& m_context;
  std::u16string m_tooltip;
};

}  // namespace kelvane::generation
