#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fwd.h"
#include "common/message_boxes.h"
#include "common/observer.h"
#include "options/fwd.h"
#include "startup/data_files.h"

namespace kelvane::startup {

// Form6's geometry in twips, and the window region of its opening effect in
// pixels, as the region is measured.
inline constexpr int kForm6Width = 9210;
inline constexpr int kForm6Height = 6045;
inline constexpr int kProgressBoxLeft = 375;
inline constexpr int kProgressBoxTop = 5355;
inline constexpr int kProgressBoxWidth = 8535;
inline constexpr int kProgressBoxHeight = 225;
inline constexpr int kProgressFull = 8505;
inline constexpr unsigned kProgressColor = 0xC000C0;  // 0x00BBGGRR
inline constexpr int kEffectCentreX = 600;
inline constexpr int kEffectCentreY = 400;
inline constexpr int kFinalRegionRadius = 741;

inline constexpr std::u16string_view kPleaseWaitText = u"تكايه چاوهروانبه .....";
inline constexpr std::u16string_view kVersionText = u"Version 6.0";

struct ShippedFont {
  std::string_view file;  // below the program folder
  std::u16string_view family;
};
// FontSet(0)..FontSet(3).
inline constexpr std::array<ShippedFont, 4> kShippedFonts{{
    {"Fts/K1.TTV", u"!00 Qe-Lin K"},
    {"Fts/A1.TTV", u"!00 Qe-Lin A"},
    {"Fts/T1.TTV", u"Tahoma-Movra"},
    {"Fts/C1.TTV", u"Courier-Movra"},
}};

// The elliptic window region: a circle in pixels of the window. Before the
// opening effect starts it is a single point, so nothing of the window shows.
struct WindowRegion {
  int centreX = 210;
  int centreY = 80;
  int radius = 0;  // 0: the point only

  bool operator==(const WindowRegion&) const = default;
};

// What Form6 draws.
struct StartUpWindowState {
  bool visible = false;
  WindowRegion region;
  // Shape2's width in twips; kProgressFull is a full bar. May exceed the box
  // for a tick, and then the box clips it.
  int progress = 0;
};

enum class StartUpWindowChange { Visible, Region, Progress };

// One entry of the hidden language lists: File1 gives the file, List1 the name.
struct LanguageFile {
  std::filesystem::path path;
  std::u16string displayName;
};

// The program's outside world, as the start-up window needs it. Every
// reference must outlive the sequence.
struct StartUpPorts {
  Scheduler& scheduler;
  SettingsStore& settings;
  const Paths& paths;
  MessageBoxes& messageBoxes;
  ProgramControl& programControl;
  FontLoader& fontLoader;
  const DisplayProbe& displayProbe;
  SingleInstanceLock& singleInstanceLock;
};

// What the sequence asks of the program around it, which implements it.
class StartUpHooks {
 public:
  virtual ~StartUpHooks() = default;
  // Timer3's first tick, after the data files exist: creates and loads the
  // main window, whose load adds to the progress through addProgress(). It
  // may end the program (a missing permutation table); the sequence then
  // stops.
  virtual void loadMainWindow() = 0;
  // The 15th tick of Timer3: the main window shows itself.
  virtual void showMainWindow() = 0;
  // Right after: the main window's register button (School1.Command2) shows.
  virtual void showRegisterButton() = 0;
  // A data file could not be written: the failure pages Form8 and Form9,
  // modally. The program ends when this returns, if the pages have not ended
  // it already.
  virtual void showFailurePages() = 0;
};

// What closing the failure pages does; the start-up sequence implements it.
class RestartNotice {
 public:
  virtual ~RestartNotice() = default;
  // Form9's hot spot pressed or Form9 closed: the restart notice, then the end.
  virtual void restartNotice() = 0;
};

// The start-up window Form6 and its chain of timers: the load takes over the
// launcher's document, prepares languages, scratch document and fonts and
// refuses a scaled display or a second copy; Timer2 plays the opening effect,
// Timer1 and Timer3 create the data files, load the main window and hand over
// to it. The window itself only draws state() and hears of it by changed().
class StartUpSequence final : public RestartNotice {
 public:
  StartUpSequence(const StartUpPorts& ports, options::DocumentPlace& documentPlace,
                  StartUpHooks& hooks);
  ~StartUpSequence() override;

  StartUpSequence(const StartUpSequence&) = delete;
  StartUpSequence& operator=(const StartUpSequence&) = delete;

  // Form6's load. Ends the program on a scaled display or when another copy
  // runs; otherwise the timers carry on from here.
  void start();

  // The main window's load and its Timer7 move the bar on.
  void addProgress(int twips);

  void restartNotice() override;

  const StartUpWindowState& state() const { return m_state; }
  const Signal<StartUpWindowChange>& changed() const { return m_changed; }

  // File1 and List1, in file-name order.
  const std::vector<LanguageFile>& languageFiles() const { return m_languageFiles; }
  // The table of the chosen language; empty when none could be read.
  const std::vector<std::u16string>& languageTable() const { return m_languageTable; }
  // Timer3's down-counter.
  int counter() const { return m_counter; }

 private:
  void runFirstRunStep();
  void loadLanguages();
  void addShippedFonts();
  bool displayIsUnscaled() const;

  void Timer1();
  void Timer2();
  void Timer3();
  void runTimer3();
  void progressStep();
  void failStartUp();

  void setVisible(bool visible);
  void setRegion(const WindowRegion& region);
  void setProgress(int twips);

  StartUpPorts m_ports;
  options::DocumentPlace& m_documentPlace;
  StartUpHooks& m_hooks;
  // A handed-over name that named no document, told on Timer3's first tick.
  std::optional<std::filesystem::path> m_refusedDocument;
  // Why the data files could not be written, when that ended the start-up.
  std::optional<DataFileFailure> m_dataFileFailure;

  StartUpWindowState m_state;
  Signal<StartUpWindowChange> m_changed;
  std::vector<LanguageFile> m_languageFiles;
  std::vector<std::u16string> m_languageTable;
  int m_counter = 255;
  int m_regionExtent = 1;
};

// The display message: the screen is set to enlarge its fonts.
std::u16string displayMessageText();
inline constexpr std::u16string_view kDisplayMessageTitle = u"هـهلَـه";

inline constexpr std::u16string_view kRestartMessageText =
    u"ئيَستا كوَمپيوتهرهكهت ريَستارت كهوه پاشان بهرنامهكه بهكار بيَنه";
inline constexpr std::u16string_view kRestartMessageTitle = u"Restart";

// The restart notice after the failure pages. When the data files could not be written because
// no space is left (on the disk, or in the user's share of it), it first says so as a failed save
// does, and names the file; otherwise it is the restart text alone.
FileMessage restartMessage(const std::optional<DataFileFailure>& failure);

}  // namespace kelvane::startup
