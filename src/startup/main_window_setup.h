#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/observer.h"
#include "common/print_layout_constants.h"
#include "grid/cell_index.h"
#include "grid/class_day_codes.h"
#include "grid/permutation_table.h"
#include "startup/main_window_mirrors.h"

namespace kelvane {
class Clock;
class MessageBoxes;
class Paths;
class ProgramControl;
class Scheduler;
class SettingsStore;
}  // namespace kelvane
namespace kelvane::grid {
class TimetableGrid;
}
namespace kelvane::reg {
class RegisterForm;
class TeacherRegister;
}  // namespace kelvane::reg
namespace kelvane::options {
class DocumentPlace;
class DocumentSaver;
class SchoolOptions;
}  // namespace kelvane::options

// The main window's load, its start-up timers and its resize rule, kept as
// plain state that the window draws.
namespace kelvane::startup {

inline constexpr std::string_view kSettingsApplication = "Velmorane";
inline constexpr std::string_view kSettingsSection = "Settings";

// The title message boxes carry until the school's name is known.
inline constexpr std::u16string_view kProductTitle = u"Tervalona";
// `Label4`: the window caption, shown in place of a title bar.
inline constexpr std::u16string_view kWindowCaption = u"Kelvane V 6.0";
// `Label2` while the document has never been saved under a name.
inline constexpr std::u16string_view kScratchDocumentCaption = u" مهلهفيكى نوى ";

// Captions of the heading fields of the options window (`TT4`, `TT5`, `TT6`, `TT8`).
inline constexpr std::u16string_view kSchoolNameCaption = u"قوتابخانهى";
inline constexpr std::u16string_view kAddressCaption = u"ناونيشان";
inline constexpr std::u16string_view kTelephoneCaption = u"تهلهفون";
inline constexpr std::u16string_view kDateCaption = u"بهروار";

// ڵ ۆ ڕ ێ ڤ: the Kurdish letters that code page 1256 lacks, spliced into texts.
inline constexpr std::array<char16_t, 5> kKurdishLetters = {u'\u06B5', u'\u06C6', u'\u0695',
                                                            u'\u06CE', u'\u06A4'};

inline constexpr int kColumnSearchDirectionCount = 433;

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// The window and the controls the resize rule moves, in twips. Left and top
// of the window are on the screen; the others inside the window.
struct School1Geometry {
  TwipsRect window{0, 0, 16635, 10890};
  TwipsRect label2{2505, 0, 16635 - 2565, 375};  // document caption, the drag bar
  TwipsRect label19{60, 30, 300, 315};           // "0": minimise
  TwipsRect label23{390, 30, 300, 315};
  TwipsRect label14{720, 30, 300, 315};           // "X": the exit command
  TwipsRect picture3{0, 10890 - 615, 4200, 615};  // status panel

  friend bool operator==(const School1Geometry&, const School1Geometry&) = default;
};

// `Form_Resize`: a minimised window is left alone; otherwise the status
// panel goes to the bottom left, the window back onto the screen and the
// title bar's labels after the document caption.
School1Geometry School1Resize(School1Geometry geometry, bool minimised);

// Where the load puts the window: centred, 400 twips above the middle, never
// above the top of the screen.
TwipsRect centredWindow(const TwipsRect& window, int screenWidth, int screenHeight);

enum class School1Change {
  Variables,  // form variables and selector lists
  Heading,    // the heading line L1 and the dates
  Geometry,
  Shown,
  Usable,
};

// The main window's form-level state as its load leaves it, its mirrors
// included. Later steps (recount, cell handling, printing) read and change
// these fields and call notify() after a complete change; the window listens
// to changed.
struct School1State : MainWindowMirrors {
  std::u16string LoadState = u"Start";  // "Start", "No", "Yes"
  std::u16string RecountFlag = u"YES";  // RecountRequest: "YES" / "NO"
  int RecountCountdown = 0;             // RecountRequest: ticks until the recount
  int TickCount = 0;
  int SelectedCell = -1;
  std::array<int, kColumnSearchDirectionCount> ColumnSearchDirection{};
  std::optional<int> SavedListIndex;
  std::uint32_t MessageStyleBase = 0;
  PrintLayoutConstants printLayout;
  std::u16string LastPatternTeacher;
  std::u16string PendingRecount;
  std::u16string Label27 = u"00 %";

  // `School1.List1`'s selected row (the row list fills it later).
  int listIndex = -1;
  // `OO1`: the table number stored under "Option-1"; nothing changes it.
  std::u16string OO1 = u"0";
  int tableOption = 0;         // the selected table option `O`
  int snapshotFileNumber = 0;  // `Form2.Dat`

  std::u16string headingDate;        // `Form7.TT7`: today
  std::array<std::u16string, 6> La;  // La1..La6: day, month, year; Hijri month, day, year

  School1Geometry geometry;
  bool shown = false;
  bool usable = false;  // enabled, with the default pointer

  std::optional<grid::PermutationTable> List2;
  grid::ClassDayCodes L2;

  Signal<School1Change> changed;
  void notify(School1Change change) { changed.notify(change); }
};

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

// `School1`'s load and its one-shot timers Timer7, Timer17, Timer18 and
// Timer27. Owns the main window's state; installs its timer handlers and
// removes them when destroyed. Everything it is given must outlive it.
class MainWindowSetup {
 public:
  // Called with the amount the start-up window's progress bar grows by.
  using ProgressCallback = std::function<void(int)>;

  MainWindowSetup(const MainWindowPorts& ports, const MainWindowDocument& document);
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

  const School1State& state() const { return m_state; }
  School1State& state() { return m_state; }

  // How the document's options reach the main window's mirrors after the
  // load (through their change handlers); set before Form_Load.
  void setMirrorWriter(std::function<void()> writeMirrors) {
    m_writeMirrors = std::move(writeMirrors);
  }

 private:
  void loadOptionsWindow();
  void updateDocumentCaption();
  void buildHeadingLine();
  void addProgress(int amount) const;

  MainWindowPorts m_ports;
  MainWindowDocument m_document;
  ProgressCallback m_addStartUpProgress;
  std::function<void()> m_writeMirrors;
  School1State m_state;
};

// "d\ m\ yyyy م": how the heading shows a date.
std::u16string headingDateText(int year, int month, int day);

// The heading line: each caption, ": " and its field, joined by separator.
std::u16string headingLine(std::span<const std::u16string, 3> fields, std::u16string_view date,
                           std::u16string_view separator);

// The application title once the main window has started: the school's
// caption and name, or the product title while the name is the placeholder.
std::u16string applicationTitleFor(std::u16string_view schoolName);

// Settings read as numbers and held to the values file names allow.
int tableNumberSetting(const SettingsStore& settings);        // "Option-1": 0..4
int teacherListNumberSetting(const SettingsStore& settings);  // "OptionD": 1..5

}  // namespace kelvane::startup
