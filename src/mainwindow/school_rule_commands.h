#pragma once

#include <string_view>

#include "common/fwd.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// Captions of the two commands.
inline constexpr std::u16string_view kLabel45Caption = u"چاككردنى وانه";
inline constexpr std::u16string_view kLabel3Caption = u"سرينهوهىگشتى";

inline constexpr std::u16string_view kFixLessonsQuestion =
    u" ئايه رازيت به پيَى ياساى قوتابخانه وانهكان چاك بكريَن ";
inline constexpr std::u16string_view kFixLessonsTitle = u"...چاككردنى وانه";
inline constexpr std::u16string_view kClearAllQuestion =
    u"ئايه دلَنيايت ههموو وانهكان رِهشبكهيهوه ؟ , هيچ وانهكان ناميَنيت له ناو ههموو خشتهكان";
inline constexpr std::u16string_view kClearBySchoolRuleQuestion =
    u" ئايه رازيت به پيَى ياساى قوتابخانه بسرمهوه ";
inline constexpr std::u16string_view kClearAllTitle = u"...سرينهوهى گشتى";

// What the blocking commands read and write. Nothing here is owned.
struct SchoolRuleTargets {
  grid::TimetableGrid& grid;
  const grid::ClassDayCodes& classDayCodes;  // `L2`
  const SchoolShape& shape;                  // PeriodsPerDay, HolidayCount
  const RowStatusList& rowList;
  StatusTotals& status;  // the please-wait box
  MessageBoxes& messageBoxes;
  SwapToolHooks& swapTool;
  ChromeLooks& chrome;  // the about menu and the clear-all's caption
};

// The three callers of the blocking rule: fix lessons (`Label45`), clear all
// (`Label3`) with its school-rule choice, and the end of an arrangement run.
// Each run of the rule ticks the register window's summary switch before and
// unticks it after, which runs the summary twice. Everything given must
// outlive it.
class SchoolRuleCommands {
 public:
  explicit SchoolRuleCommands(const SchoolRuleTargets& targets) : m_targets(targets) {}
  SchoolRuleCommands(const SchoolRuleCommands&) = delete;
  SchoolRuleCommands& operator=(const SchoolRuleCommands&) = delete;

  // The register window's summary, once it exists; nullptr for none.
  void setWorkloadSummary(reg::WorkloadSummary* summary) { m_summary = summary; }

  void Label45Click();
  void Label3Click();
  // The rule without clearing, which the arrangement engine's `Timer26` asks
  // of the main window half a second after a run's window is closed.
  void applyAfterRun();

 private:
  void applySchoolRule(bool clear);
  int ask(std::u16string_view question, std::u16string_view title);

  SchoolRuleTargets m_targets;
  reg::WorkloadSummary* m_summary = nullptr;
};

}  // namespace kelvane::mainwindow
