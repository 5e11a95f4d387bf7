#pragma once

#include <functional>
#include <memory>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/fwd.h"
#include "register/assignment_entry.h"
#include "register/fwd.h"
#include "register/register_commands.h"
#include "register/register_settings.h"
#include "register/register_window_captions.h"
#include "register/type_ahead.h"
#include "register/workload_summary.h"

namespace kelvane::reg {

// What the register window's model works with. Nothing here is owned; all of
// it must outlive the model.
struct RegisterWindowPorts {
  TeacherRegister& teacherRegister;
  RegisterForm& form;
  RegisterSorter& sorter;
  grid::TimetableGrid& grid;
  Scheduler& scheduler;
  MessageBoxes& messageBoxes;
  const Paths& paths;
  SettingsStore& settings;
  const ConnectivityProbe& connectivity;
  const SchoolShapeSource& shape;
};

// Everything the register window (Form2) does besides drawing: its entry
// area, summary, typing aids, settings, announcement panel and commands,
// wired to each other. Owned once by the application object, next to the
// register it works on.
class RegisterWindowModel {
 public:
  // The main window's hooks must outlive the model.
  RegisterWindowModel(const RegisterWindowPorts& ports, MainWindowHooks& hooks);
  ~RegisterWindowModel();
  RegisterWindowModel(const RegisterWindowModel&) = delete;
  RegisterWindowModel& operator=(const RegisterWindowModel&) = delete;

  // The window's loading: settings, the subject list, the entry state.
  void Form_Load();

  // The duplicate-entry box, shown by the window.
  void setDuplicateHandler(std::function<void(const DuplicateEntry&)> handler) {
    m_showDuplicate = std::move(handler);
  }

  const TeacherRegister& teacherRegister() const { return m_ports.teacherRegister; }
  TeacherRegister& teacherRegister() { return m_ports.teacherRegister; }
  const RegisterForm& form() const { return m_ports.form; }
  RegisterForm& form() { return m_ports.form; }
  RegisterSorter& sorter() { return m_ports.sorter; }
  MessageBoxes& messageBoxes() { return m_ports.messageBoxes; }

  RegisterEntry& entry() { return *m_entry; }
  const RegisterEntry& entry() const { return *m_entry; }
  WorkloadSummary& summary() { return *m_summary; }
  const WorkloadSummary& summary() const { return *m_summary; }
  TypeAhead& typeAhead() { return *m_typeAhead; }
  RegisterSettings& settings() { return *m_settings; }
  const RegisterSettings& settings() const { return *m_settings; }
  AnnouncementPanel& announcement() { return *m_announcement; }
  const AnnouncementPanel& announcement() const { return *m_announcement; }
  RegisterCommands& commands() { return *m_commands; }
  const RegisterCommands& commands() const { return *m_commands; }

  // The labels the main window's mirrors write: periods per day, teacher
  // list and days off. Listeners hear of each real change.
  const RegisterWindowCaptions& captions() const { return m_captions; }
  void setCaptions(const RegisterWindowCaptions& captions);
  const Signal<>& captionsChanged() const { return m_captionsChanged; }

 private:
  RegisterWindowPorts m_ports;
  std::function<void(const DuplicateEntry&)> m_showDuplicate;
  std::unique_ptr<RegisterSettings> m_settings;
  std::unique_ptr<WorkloadSummary> m_summary;
  std::unique_ptr<RegisterEntry> m_entry;
  std::unique_ptr<TypeAhead> m_typeAhead;
  std::unique_ptr<AnnouncementPanel> m_announcement;
  std::unique_ptr<RegisterCommands> m_commands;
  RegisterWindowCaptions m_captions;
  Signal<> m_captionsChanged;
};

}  // namespace kelvane::reg
