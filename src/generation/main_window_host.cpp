/*
 * Provides the arrangement and rearrangement host ports on top of the main window, the register
 * window and the document saver. Nearly every method forwards to one component of the main window.
 * The exceptions are the shape both hosts build through `mainWindowShape`, and the recount report,
 * which gets its first row-list item prefixed here.
 */
#include "generation/main_window_host.h"

#include "mainwindow/main_window.h"
#include "mainwindow/row_status_list.h"
#include "options/document_saver.h"
#include "register/register_form.h"
#include "register/register_window_model.h"

namespace kelvane::generation {
namespace {

// The school's shape as the main window holds it, with the sections its
// recount compares for clashes, in the form the engine's searches ask.
ArrangementShape mainWindowShape(const mainwindow::MainWindow& mainWindow) {
  const mainwindow::SchoolShape& school = mainWindow.shape();
  ArrangementShape shape;
  // Copies periods, holidays and the class group's naming from the school shape.
  shape.periodsPerDay = school.periodsPerDay();
  shape.holidayCount = school.HolidayCount();
  const grid::ClassGroup group = school.classGroup();
  shape.naming = group.naming();
  // The main window's recount compares the same sections for clashes.
  shape.sectionsShown = mainWindow.recount().recount().clashSectionCount();
  for (int column = 0; column < grid::kColumnCount; ++column) {
    // A grade column counts as shown only when the class group has a grade row for it.
    shape.columnShown[static_cast<std::size_t>(column)] = group.hasGradeRow(column);
  }
  for (int day = 0; day < grid::kDayCount; ++day) {
    // Day labels are numbered from 1, so day 0 reads `Lab(1)`.
    shape.dayCaptions[static_cast<std::size_t>(day)] = mainWindow.dayLabels().Lab(day + 1);
  }
  return shape;
}

}  // namespace

MainWindowArrangementHost::MainWindowArrangementHost(mainwindow::MainWindow& mainWindow,
                                                     reg::RegisterWindowModel& registerWindow,
                                                     options::DocumentSaver& saver,
                                                     MainWindowViewHooks hooks)
    : m_mainWindow(mainWindow),
      m_registerWindow(registerWindow),
      m_saver(saver),
      m_hooks(std::move(hooks)) {}

ArrangementShape MainWindowArrangementHost::shape() const { return mainWindowShape(m_mainWindow); }

void MainWindowArrangementHost::setRecountFlag(bool on) {
  m_mainWindow.recountRequest().setFlag(on);
}

void MainWindowArrangementHost::setRecountCountdown(int ticks) {
  m_mainWindow.recountRequest().setCountdown(ticks);
}

void MainWindowArrangementHost::setTickCount(int ticks) {
  m_mainWindow.recountRequest().setTickCount(ticks);
}

void MainWindowArrangementHost::resetColumnSearchDirections() {
  m_mainWindow.rearrangement().resetColumnSearchDirections();
}

void MainWindowArrangementHost::untickTeacherLessonsBox() {
  m_mainWindow.rowListPicking().setCheck1(false);
}

void MainWindowArrangementHost::selectRow(int listIndex) {
  m_mainWindow.recount().rowList().select(listIndex);
}

void MainWindowArrangementHost::showRecount(const RecountReport& report) {
  // Item 0 of the row list is U+001C followed by the free-entry text.
  std::u16string firstItem(1, u'\u001C');
  firstItem += report.freeEntryText;
  m_mainWindow.recount().recount().showCounts(report.placedCounts, firstItem);
}

void MainWindowArrangementHost::requestSave() { m_saver.SaveRequest(); }

ScrollBarPosition MainWindowArrangementHost::gridScroll() const {
  const grid::ScrollBarState& bar = m_mainWindow.layout().VScroll1();
  // Only the vertical scroll bar's value and maximum are handed on.
  return {bar.value, bar.max};
}

void MainWindowArrangementHost::setGridScroll(int value) { m_mainWindow.scroll().setValue(value); }

void MainWindowArrangementHost::prepareMainWindowForRun() {
  m_mainWindow.recount().rowList().clear();
  m_mainWindow.window().enableCommandLabels();
}

void MainWindowArrangementHost::hideRegisterWindow() {
  m_registerWindow.commands().hideForArrangement();
}

void MainWindowArrangementHost::resetCellCarets() {
  // Without a hook, resetting the carets does nothing.
  if (m_hooks.resetCellCarets) m_hooks.resetCellCarets();
}

void MainWindowArrangementHost::applySchoolRule() { m_mainWindow.schoolRule().applyAfterRun(); }

void MainWindowArrangementHost::handBackMainWindow() {
  m_mainWindow.window().show();
  // Handing back shows the main window again together with its P12 status element.
  m_mainWindow.recount().status().setP12Visible(true);
}

int MainWindowArrangementHost::snapshotFileNumber() const {
  // The snapshot file number is read from the register form.
  return m_registerWindow.form().snapshotFileNumber();
}

ArrangementShape MainWindowRearrangementHost::shape() const {
  return mainWindowShape(m_mainWindow);
}

const grid::CellClassKeys& MainWindowRearrangementHost::classKeys() const {
  return m_mainWindow.recount().keys();
}

const std::optional<grid::PermutationTable>& MainWindowRearrangementHost::orderTable() const {
  return m_mainWindow.setup().permutationTable();
}

std::optional<mainwindow::RearrangeTarget> MainWindowRearrangementHost::target() const {
  return m_mainWindow.rearrangement().target();
}

bool MainWindowRearrangementHost::takeSearchDirection(int columnId) {
  return m_mainWindow.rearrangement().takeDirection(columnId);
}

void MainWindowRearrangementHost::setProgressCaption(std::u16string_view caption) {
  m_mainWindow.rearrangement().setLabel27(caption);
}

void MainWindowRearrangementHost::hideProgressBox() {
  // Only the progress box is hidden here; its caption stays as last set.
  m_mainWindow.rearrangement().setPicture2Visible(false);
}

void MainWindowRearrangementHost::enablePanels() {
  m_mainWindow.rearrangement().setPanelsEnabled(true);
}

void MainWindowRearrangementHost::setRecountFlag(bool on) {
  m_mainWindow.recountRequest().setFlag(on);
}

void MainWindowRearrangementHost::setRecountCountdown(int ticks) {
  m_mainWindow.recountRequest().setCountdown(ticks);
}

// This marks a recount as pending in the main window's picks, unlike the flag and countdown
// setters above.
void MainWindowRearrangementHost::setPendingRecount() {
  m_mainWindow.picks().setPendingRecount(true);
}

void MainWindowRearrangementHost::saveRowListIndex() {
  m_mainWindow.recount().rowList().saveListIndex();
}

void MainWindowRearrangementHost::tickTeacherLessonsBox() {
  // The rearrangement host ticks the box, while the arrangement host above unticks it.
  m_mainWindow.rowListPicking().setCheck1(true);
}

void MainWindowRearrangementHost::hideSwapPopup() { m_mainWindow.swapPanel().hidePopup(); }

void MainWindowRearrangementHost::resetSwapPicks() { m_mainWindow.swapPanel().resetPicks(); }

}  // namespace kelvane::generation
