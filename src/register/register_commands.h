#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/class_group.h"
#include "grid/fwd.h"
#include "register/fwd.h"

// The register window's commands that remove rows, open and close it.
namespace kelvane::reg {

inline constexpr std::u16string_view kDeleteQuestionStart =
    u" ئايه دهتويَت ئهم ناوه رِهشبكهمهوه كه بهناوى : ";
inline constexpr std::u16string_view kDeleteQuestionEnd = u" ه ";
inline constexpr std::u16string_view kClearTitle = u"ئاگاداركرنهوهيهكى گرنگ ";
inline constexpr std::u16string_view kClearQuestion =
    u"ئايه دلَنيايت ههموو ناوهكانى ئهم ليسته رِهشبكهمهوه ؟ , هيچ ناويَك له ناو ليستى ناوهكان "
    u"ناميَنيَت ";

// Which class boxes a school shows: the grade rows its class group uses, and
// within a row its first sectionsPerGrade boxes. A group that is not one of the
// nine shows every grade row.
std::array<bool, grid::kClassSlotCount> classBoxVisibility(grid::ClassGroup classGroup,
                                                           int sectionsPerGrade);

// What the register's commands ask of the main window, which implements it.
class MainWindowHooks {
 public:
  virtual ~MainWindowHooks() = default;
  // Opening: the document caption `Label2` disabled.
  virtual void disableDocumentCaption() = 0;
  // Closing: the document caption and the options, clear-all, print and
  // teachers' names labels enabled.
  virtual void enableCommandLabels() = 0;
  virtual void closeSwapPanel() = 0;
  // `SaveRequest`: the document is written soon.
  virtual void saveRequest() = 0;
  // Closing: the picked row's class caption back to "[        ]" and the row
  // list emptied.
  virtual void registerClosed() = 0;
};

enum class CommandsChange { Shown };

// DeleteAssignment, ClearRegister, CloseRegister and OpenRegister. Everything
// it is given, the main window's hooks included, must outlive it.
class RegisterCommands {
 public:
  RegisterCommands(TeacherRegister& teacherRegister, RegisterForm& form, RegisterEntry& entry,
                   WorkloadSummary& summary, RegisterSettings& settings, RegisterSorter& sorter,
                   grid::TimetableGrid& grid, Scheduler& scheduler, MessageBoxes& messageBoxes,
                   const Paths& paths, const SchoolShapeSource& shape, MainWindowHooks& hooks);
  RegisterCommands(const RegisterCommands&) = delete;
  RegisterCommands& operator=(const RegisterCommands&) = delete;

  void DeleteAssignment();
  void ClearRegister();
  void CloseRegister();

  // The main window's register command. False, and nothing opens, while a
  // class-day re-arrangement runs; else the boxes are prepared for the
  // school's shape and the window is to be shown modally.
  bool OpenRegister();
  // Set while the main window's class-day re-arrangement runs.
  void setRearrangementRunning(bool running) { m_rearrangementRunning = running; }
  bool rearrangementRunning() const { return m_rearrangementRunning; }

  // Whether the window is shown; closing only hides it.
  bool shown() const { return m_shown; }
  // The arrange command hides the window for its run; none of the close's
  // steps run.
  void hideForArrangement() { setShown(false); }

  const Signal<CommandsChange>& changed() const { return m_changed; }

 private:
  void setShown(bool shown);

  TeacherRegister& m_register;
  RegisterForm& m_form;
  RegisterEntry& m_entry;
  WorkloadSummary& m_summary;
  RegisterSettings& m_settings;
  RegisterSorter& m_sorter;
  grid::TimetableGrid& m_grid;
  Scheduler& m_scheduler;
  MessageBoxes& m_messageBoxes;
  const Paths& m_paths;
  const SchoolShapeSource& m_shape;
  MainWindowHooks& m_hooks;
  bool m_rearrangementRunning = false;
  bool m_shown = false;
  Signal<CommandsChange> m_changed;
};

}  // namespace kelvane::reg
