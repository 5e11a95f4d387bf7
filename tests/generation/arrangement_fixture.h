#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/text_value.h"
#include "fakes/test_folder.h"
#include "generation/arrangement_engine.h"
#include "grid/cell_class_keys.h"
#include "headless_arranger.h"
#include "register/teacher_register.h"

namespace kelvane::testing {

// A 72-character class mask with one class slot (1..72) ticked.
inline std::u16string slotMask(int slot) {
  std::u16string mask(grid::kClassSlotCount, u'0');
  mask[static_cast<std::size_t>(slot - 1)] = u'1';
  return mask;
}

// The class slot of a section and grade column.
inline int slotOf(int gradeColumn, int section) {
  return grid::ClassSlot(grid::GradeColumn(gradeColumn), section).value();
}

// A row taught to one class-section, its class text the section's key.
inline reg::AssignmentRow rowFor(std::u16string teacher, std::u16string subject, int share,
                                 int gradeColumn, int section) {
  return {std::move(teacher), std::move(subject), decimalText(share),
          grid::cellClassKey(grid::GradeColumn(gradeColumn), section, grid::GradeNaming::NineGrade),
          slotMask(slotOf(gradeColumn, section))};
}

// Keeps a test's own folder alive for as long as the world that uses it.
struct TestFolderHolder {
  TestFolder folder;
};

// Everything an arrangement run works with, on the virtual clock with a
// fixed seed and fake ports; the confirmation is answered Yes.
class ArrangementWorld : private TestFolderHolder, public tools::HeadlessArranger {
 public:
  ArrangementWorld() : tools::HeadlessArranger(folder.path()) {}

  // The rows, with a declared total that is their entered total.
  void setRows(const std::vector<reg::AssignmentRow>& rows) {
    std::vector<reg::NumberedRow> numbered;
    long long total = 0;
    for (const reg::AssignmentRow& row : rows) {
      numbered.push_back({static_cast<int>(numbered.size()) + 1, row});
      total += std::stoll(std::string(row.shareText.begin(), row.shareText.end()));
    }
    teacherRegister.replaceRows(std::move(numbered));
    teacherRegister.setDeclaredTotalText(decimalText(total));
    teacherRegister.RecountEnteredTotal();
  }

  // Runs the timers until none is left or the limit passes.
  bool runUntilIdle(double limitSeconds = 100000) {
    return driver.runUntilIdle(
        std::chrono::microseconds(static_cast<long long>(limitSeconds * 1e6)));
  }

  std::u16string text(int cell) const { return grid.lessonText(grid::CellIndex(cell)); }
};

class ArrangementFixture : public ::testing::Test, public ArrangementWorld {};

// The pieces of a run without the engine around them, for the steps that
// the timers reach only deep inside a run.
class RunContextFixture : public ArrangementFixture {
 protected:
  // The class-day's periods get the texts in order; the periods after them
  // are blocked.
  void fill(grid::ClassDay classDay, const std::vector<std::u16string>& texts) {
    for (int p = 0; p < grid::kPeriodCount; ++p) {
      grid.setLessonText(classDay.cell(p), p < static_cast<int>(texts.size())
                                               ? texts[static_cast<std::size_t>(p)]
                                               : std::u16string(u"#####"));
    }
  }
  std::vector<std::u16string> textsOf(grid::ClassDay classDay) const {
    std::vector<std::u16string> texts;
    for (int p = 0; p < grid::kPeriodCount; ++p) texts.push_back(grid.lessonText(classDay.cell(p)));
    return texts;
  }

  // Follows the grid with the lesson model under the host's shape.
  void attach() {
    context.refreshShape();
    lessons.attach(context.shape);
    life.begin();
  }

  generation::ArrangementRun run;
  generation::Form0 form0;
  generation::LessonModel lessons{grid, teacherRegister, keys};
  generation::RunLife life;
  generation::ArrangementContext context{
      generation::ArrangementPorts{scheduler, random, wallClock, messageBoxes, paths, host},
      generation::ArrangementDocument{grid, codes, keys, table, teacherRegister, form, settings,
                                      summary, sorter},
      run,
      form0,
      lessons,
      life,
      {}};
};

}  // namespace kelvane::testing
