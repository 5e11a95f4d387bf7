#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "common/fwd.h"
#include "grid/class_day_codes.h"
#include "grid/fwd.h"
#include "grid/permutation_table.h"
#include "mainwindow/fwd.h"
#include "mainwindow/options_window_hooks.h"
#include "options/fwd.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// `Label4`: the window caption, shown in place of a title bar.
inline constexpr std::u16string_view kWindowCaption = u"Kelvane V 6.0";
// `Label2` while the document has never been saved under a name.
inline constexpr std::u16string_view kScratchDocumentCaption = u" مهلهفيكى نوى ";

// ڵ ۆ ڕ ێ ڤ: the Kurdish letters that code page 1256 lacks, spliced into texts.
inline constexpr std::array<char16_t, 5> kKurdishLetters = {u'\u06B5', u'\u06C6', u'\u0695',
                                                            u'\u06CE', u'\u06A4'};

// The ports the load works through. Nothing here is owned.
struct MainWindowPorts {
  Scheduler& scheduler;
  SettingsStore& settings;
  const Paths& paths;
  const Clock& clock;
  MessageBoxes& messageBoxes;
  ProgramControl& programControl;
};

// The document state the load fills. Nothing here is owned.
struct MainWindowDocument {
  grid::TimetableGrid& grid;
  reg::TeacherRegister& teacherRegister;
  reg::RegisterForm& registerForm;
  options::SchoolOptions& options;
  options::DocumentPlace& place;
  options::DocumentSaver& saver;
};

// The main window's models the load sets up. Nothing here is owned.
struct MainWindowModels {
  OptionMirrors& mirrors;
  WindowState& window;
  HeaderDates& dates;
  RecountRequest& recountRequest;
  Picks& picks;
  RowStatusList& rowList;
  grid::GridScroll& scroll;
};

// `School1`'s load, its one-shot timers Timer7, Timer17, Timer18 and Timer27,
// and its resize rule. Keeps the permutation table and the class-day codes
// the load reads and builds; installs its timer handlers and removes them
// when destroyed. Everything it is given must outlive it.
class MainWindowSetup {
 public:
  // Called with the amount the start-up window's progress bar grows by.
  using ProgressCallback = std::function<void(int)>;

  // The options window's load, which the main window's load runs, reads the
  // document.
  MainWindowSetup(const MainWindowPorts& ports, const MainWindowDocument& document,
                  const MainWindowModels& models, OptionsWindowHooks& optionsWindow);
  ~MainWindowSetup();
  MainWindowSetup(const MainWindowSetup&) = delete;
  MainWindowSetup& operator=(const MainWindowSetup&) = delete;

  // `Form_Load`, screen size in twips. False when the permutation table could
  // not be read: the user was told and the program is ending.
  bool Form_Load(int screenWidth, int screenHeight, ProgressCallback addStartUpProgress = {});

  void Timer7();
  void Timer17();
  void Timer18();
  void Timer27();

  // The window was moved or resized to this place on the screen (twips).
  void Form_Resize(int left, int top, bool minimised);

  // The permutation table, the hidden list `List2`: read by the load; none
  // until then.
  const std::optional<grid::PermutationTable>& permutationTable() const { return m_list2; }
  // `L2`, built by the load.
  const grid::ClassDayCodes& L2() const { return m_l2; }

 private:
  void loadOptionsWindow();
  void updateDocumentCaption();
  void addProgress(int amount) const;

  MainWindowPorts m_ports;
  MainWindowDocument m_document;
  MainWindowModels m_models;
  ProgressCallback m_addStartUpProgress;
  OptionsWindowHooks& m_optionsWindow;
  std::optional<grid::PermutationTable> m_list2;
  grid::ClassDayCodes m_l2;
};

}  // namespace kelvane::mainwindow
