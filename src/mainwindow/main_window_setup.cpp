/*
 * Runs the main window's start-up as a chain. `Form_Load` does the synchronous part and starts
 * `Timer7`. `Timer7` starts the permanent 500 ms `Timer1`, sets the register form's file numbers
 * and starts `Timer17`. `Timer17` makes the window usable and starts `Timer6`. Each of these
 * one-shot handlers stops its own timer with a zero interval, so it runs once per start.
 * `Form_Load` also fills the mirrors, loads the options window and builds the class-day codes
 * `L2`, which picking and hand placement read through `L2()`. Start-up progress goes to the
 * callback given to `Form_Load`, which may be empty.
 */
#include "mainwindow/main_window_setup.h"

#include <string>
#include <utility>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/paths.h"
#include "common/program_control.h"
#include "common/program_settings_keys.h"
#include "common/scheduler.h"
#include "common/settings_store.h"
#include "common/text_value.h"
#include "grid/grid_captions.h"
#include "grid/grid_scroll.h"
#include "mainwindow/header_dates.h"
#include "mainwindow/heading_line.h"
#include "mainwindow/main_window_settings.h"
#include "mainwindow/option_mirrors.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/window_state.h"
#include "options/document_place.h"
#include "options/school_options.h"
#include "register/register_form.h"

namespace kelvane::mainwindow {
namespace {

using options::OptionCombo;

// The amount added to start-up progress at each step: once in `Form_Load` and twice in `Timer7`.
constexpr int kProgressStep = 250;
constexpr int kTimer7Delay = 1;
// Timer intervals are in milliseconds; `Timer1` ticks every 500 ms.
constexpr int kTimer1Tick = 500;
constexpr int kTimer17Delay = 3000;
constexpr int kTimer6Delay = 100;
constexpr std::u16string_view kDefaultFontSize = u"14";

constexpr std::u16string_view kPeriodsPerDayItems[] = {u"3", u"4", u"5", u"6", u"7", u"8"};

}  // namespace

MainWindowSetup::MainWindowSetup(const MainWindowPorts& ports, const MainWindowDocument& document,
                                 const MainWindowModels& models, OptionsWindowHooks& optionsWindow)
    : m_ports(ports), m_document(document), m_models(models), m_optionsWindow(optionsWindow) {
  Scheduler& scheduler = m_ports.scheduler;
  // Only the handlers are set here; the timers start later, through `Form_Load` and its chain.
  scheduler.setHandler(TimerId::School1Timer7, [this] { Timer7(); });
  scheduler.setHandler(TimerId::School1Timer17, [this] { Timer17(); });
  scheduler.setHandler(TimerId::School1Timer18, [this] { Timer18(); });
  scheduler.setHandler(TimerId::School1Timer27, [this] { Timer27(); });
}

MainWindowSetup::~MainWindowSetup() {
  Scheduler& scheduler = m_ports.scheduler;
  for (TimerId id : {TimerId::School1Timer7, TimerId::School1Timer17, TimerId::School1Timer18,
                     TimerId::School1Timer27}) {
    scheduler.setInterval(id, 0);
    scheduler.setHandler(id, {});
  }
}

// With no callback, progress is dropped.
void MainWindowSetup::addProgress(int amount) const {
  if (m_addStartUpProgress) m_addStartUpProgress(amount);
}

bool MainWindowSetup::Form_Load(int screenWidth, int screenHeight,
                                ProgressCallback addStartUpProgress) {
  // The callback is kept because `Timer7` reports progress after `Form_Load` returns.
  m_addStartUpProgress = std::move(addStartUpProgress);
  SettingsStore& settings = m_ports.settings;
  OptionMirrors& mirrors = m_models.mirrors;
  WindowState& window = m_models.window;
  m_ports.messageBoxes.setApplicationTitle(std::u16string(kProductTitle));

  m_models.picks.setPendingRecount(false);
  addProgress(kProgressStep);
  // Ticking the tool panel switch runs its click, which shows the tool panels.
  mirrors.Check2_Click(true);

  const std::u16string font = program_settings::read(settings, program_settings::kFontKey);
  std::u16string fontSize = program_settings::read(settings, program_settings::kFontSizeKey);
  // A missing font size setting falls back to "14".
  if (fontSize.empty()) fontSize = kDefaultFontSize;

  const std::u16string_view fontList[] = {grid::kHeadingFontName};
  mirrors.fillList(MirrorCombo::Font, fontList);
  const long long fontIndex = valueOfText(font);
  // With one font listed, only -1 (no selection) or 0 is taken; any other index leaves the list as
  // filled.
  if (fontIndex >= -1 && fontIndex < static_cast<long long>(std::size(fontList))) {
    mirrors.selectWithoutHandler(MirrorCombo::Font, static_cast<int>(fontIndex));
  }

  auto table = grid::LoadPermutationTable(m_ports.paths.programFolder() / "Data" / "Tabedit.swf");
  // Without the table, the load shows the failure box, ends the program with code 1 and returns
  // false, so `Timer7` is never started.
  if (!table) {
    const grid::PermutationTableFailureBox& box = grid::kPermutationTableFailureBox;
    m_ports.messageBoxes.UnicodeMessageBox(box.text, box.style, box.title);
    m_ports.programControl.endProgram(1);
    return false;
  }
  m_list2 = std::move(table).value();

  mirrors.fillList(MirrorCombo::PeriodsPerDay, kPeriodsPerDayItems);
  RecountRequest& request = m_models.recountRequest;
  // The flag on and the count at 0 let `Timer1`'s recount branch run once `Timer1` starts.
  request.setFlag(true);
  request.setTickCount(0);

  MainWindowGeometry geometry = window.geometry();
  geometry.window = centredWindow(geometry.window, screenWidth, screenHeight);
  window.setGeometry(geometry);

  mirrors.fillList(MirrorCombo::ClassGroup, options::comboItems(OptionCombo::ClassGroup));
  m_models.picks.setSelectedCell(std::nullopt);
  mirrors.fillList(MirrorCombo::SectionsPerGrade,
                   options::comboItems(OptionCombo::SectionsPerGrade));
  mirrors.fillList(MirrorCombo::TeacherList, options::comboItems(OptionCombo::TeacherListNumber));

  // The caption is set once here and again inside `loadOptionsWindow`, after the document has been
  // read.
  updateDocumentCaption();
  // The heading first touches the options window, whose load reads the document.
  loadOptionsWindow();
  // The heading line is built after the options window's load, which reads the document it is
  // built from.
  mirrors.BuildHeadingLine();

  // The setting wins over the size the document holds.
  mirrors.loadHeadingFontSize(fontSize);

  // The Hijri labels stay empty here.
  m_models.dates.showToday(m_ports.clock.now());

  window.setLoadState(LoadState::Starting);
  geometry = window.geometry();
  geometry.picture3.left = 0;
  // Puts `picture3` at the window's bottom-left; a 9000-twip window with a 600-twip picture gives
  // top 8400.
  geometry.picture3.top = geometry.window.height - geometry.picture3.height;
  window.setGeometry(geometry);
  program_settings::write(settings, program_settings::kProgramPathKey,
                          options::pathText(m_ports.paths.programFolder() / "Kelvane"));
  // `Timer7` fires 1 ms after the load returns.
  m_ports.scheduler.setInterval(TimerId::School1Timer7, kTimer7Delay);

  m_l2 = grid::BuildClassDayCodes();

  window.show();
  grid::GridScroll& scroll = m_models.scroll;
  // The day panels are placed before the scroll goes back to 0.
  scroll.PlaceDayPanels();
  scroll.setValue(0);
  return true;
}

// The options window's load reads the document and writes the mirrors; the
// caption then names the file the document is written to, which is the
// scratch document after a failed read.
void MainWindowSetup::loadOptionsWindow() {
  m_optionsWindow.loadOptionsWindow();
  updateDocumentCaption();
}

void MainWindowSetup::updateDocumentCaption() {
  options::DocumentPlace& place = m_document.place;
  // A scratch document gets the fixed caption; otherwise the caption is built from the document's
  // path.
  if (place.isScratchDocument()) {
    place.setCaption({std::u16string(kScratchDocumentCaption), {}, {}});
  } else {
    place.setCaption(options::namedDocumentCaption(place.currentDocumentPath()));
  }
}

void MainWindowSetup::Timer7() {
  Scheduler& scheduler = m_ports.scheduler;
  addProgress(kProgressStep);
  m_models.window.setLoadState(LoadState::Idle);
  // Sets the countdown that `Timer1` works through when the recount flag is on.
  m_models.recountRequest.setCountdown(1);

  // Table number 0 to 4; teacher list as the register's setting allows.
  const int tableNumber = tableNumberSetting(m_ports.settings);
  const int teacherList = teacherListNumberSetting(m_ports.settings);

  scheduler.setInterval(TimerId::School1Timer1, kTimer1Tick);
  m_document.registerForm.setSnapshotFileNumber(tableNumber);
  m_document.registerForm.setRegisterFileNumber(teacherList);
  // Selecting the table option `School1.O` changes nothing.
  addProgress(kProgressStep);

  // The application title now names the school from the loaded options.
  m_ports.messageBoxes.setApplicationTitle(
      applicationTitleFor(m_document.options.headingField(options::HeadingField::SchoolName)));

  // `Timer17` follows 3 s later; stopping `Timer7` keeps this step to one run.
  scheduler.setInterval(TimerId::School1Timer17, kTimer17Delay);
  scheduler.setInterval(TimerId::School1Timer7, 0);
}

void MainWindowSetup::Timer17() {
  // The print command joins the tool panel once printing is there.
  m_models.mirrors.showPicture7();
  m_models.mirrors.TableCount();
  m_models.window.makeUsable();
  // `Timer6` starts 100 ms after the window becomes usable.
  m_ports.scheduler.setInterval(TimerId::School1Timer6, kTimer6Delay);
  // The day panels are placed again, now that the window is usable.
  m_models.scroll.PlaceDayPanels();
  m_ports.scheduler.setInterval(TimerId::School1Timer17, 0);
}

void MainWindowSetup::Timer18() {
  RowStatusList& rowList = m_models.rowList;
  // With no saved index, the list's selection is left as it is.
  if (const std::optional<int> saved = rowList.SavedListIndex()) rowList.select(*saved);
  m_ports.scheduler.setInterval(TimerId::School1Timer18, 0);
}

// `Timer27` only stops itself.
void MainWindowSetup::Timer27() { m_ports.scheduler.setInterval(TimerId::School1Timer27, 0); }

// Only the new position is taken from the arguments; `resizedGeometry` derives the rest, given
// whether the window is minimised.
void MainWindowSetup::Form_Resize(int left, int top, bool minimised) {
  MainWindowGeometry geometry = m_models.window.geometry();
  geometry.window.left = left;
  geometry.window.top = top;
  m_models.window.setGeometry(resizedGeometry(geometry, minimised));
}

}  // namespace kelvane::mainwindow
