#pragma once

#include <functional>

#include "generation/arrangement_host.h"
#include "generation/rearrangement_host.h"
#include "mainwindow/fwd.h"
#include "options/fwd.h"
#include "register/fwd.h"

namespace kelvane::generation {

// What a run asks of the main window that only its window can do. It may be
// empty.
struct MainWindowViewHooks {
  // The open cell's caret back to the start of its text.
  std::function<void()> resetCellCarets;
};

// The main window's core as an arrangement run sees it: the school's shape
// from `SchoolShape`, the layout and the day labels; the recount request; the
// row list and the status totals; the scroll bar; the blocking commands; and
// the register window's model, which the run hides and whose snapshot number
// it reads. Everything given must outlive the host.
class MainWindowArrangementHost final : public ArrangementHost {
 public:
  MainWindowArrangementHost(mainwindow::MainWindow& mainWindow,
                            reg::RegisterWindowModel& registerWindow, options::DocumentSaver& saver,
                            MainWindowViewHooks hooks = {});

  ArrangementShape shape() const override;
  void setRecountFlag(bool on) override;
  void setRecountCountdown(int ticks) override;
  void setTickCount(int ticks) override;
  void resetColumnSearchDirections() override;
  void untickTeacherLessonsBox() override;
  void selectRow(int listIndex) override;
  void showRecount(const RecountReport& report) override;
  void requestSave() override;
  ScrollBarPosition gridScroll() const override;
  void setGridScroll(int value) override;
  void prepareMainWindowForRun() override;
  void hideRegisterWindow() override;
  void resetCellCarets() override;
  void applySchoolRule() override;
  void handBackMainWindow() override;
  int snapshotFileNumber() const override;

 private:
  mainwindow::MainWindow& m_mainWindow;
  reg::RegisterWindowModel& m_registerWindow;
  options::DocumentSaver& m_saver;
  MainWindowViewHooks m_hooks;
};

// The main window's core as the class-day re-arrangement sees it: its
// `RearrangementState`, the recount request, the picks, the row list, the
// teacher-lessons box and the swap tool. The main window must outlive it.
class MainWindowRearrangementHost final : public RearrangementHost {
 public:
  explicit MainWindowRearrangementHost(mainwindow::MainWindow& mainWindow)
      : m_mainWindow(mainWindow) {}

  ArrangementShape shape() const override;
  const grid::CellClassKeys& classKeys() const override;
  const std::optional<grid::PermutationTable>& orderTable() const override;
  std::optional<mainwindow::RearrangeTarget> target() const override;
  bool takeSearchDirection(int columnId) override;
  void setProgressCaption(std::u16string_view caption) override;
  void hideProgressBox() override;
  void enablePanels() override;
  void setRecountFlag(bool on) override;
  void setRecountCountdown(int ticks) override;
  void setPendingRecount() override;
  void saveRowListIndex() override;
  void tickTeacherLessonsBox() override;
  void hideSwapPopup() override;
  void resetSwapPicks() override;

 private:
  mainwindow::MainWindow& m_mainWindow;
};

}  // namespace kelvane::generation
