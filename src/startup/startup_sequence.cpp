/*
 * Runs the start-up window. start() does the one-off checks and starts Timer2, whose ticks grow
 * the window region. Once the region is fully open, Timer2 starts Timer1, which in turn starts
 * Timer3. Timer3's ticks count down from 255: the first tick creates the data files and loads the
 * main window, and the tick that reaches zero shows it. Visibility, region and progress live in
 * m_state, and every change is announced through m_changed.
 */
#include "startup/startup_sequence.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <system_error>
#include <utility>

#include "common/display_probe.h"
#include "common/font_loader.h"
#include "common/message_boxes.h"
#include "common/paths.h"
#include "common/program_control.h"
#include "common/program_settings_keys.h"
#include "common/scheduler.h"
#include "common/settings_store.h"
#include "common/single_instance_lock.h"
#include "common/text_files.h"
#include "common/text_value.h"
#include "options/document_place.h"
#include "options/document_reader.h"
#include "options/save_failed_message.h"
#include "startup/data_files.h"
#include "startup/document_hand_over.h"

namespace kelvane::startup {
namespace {

// What the first start stores under its setup key.
constexpr std::u16string_view kFirstStartMark = u"Setup";

// Image1, a picture 57 pixels high, must measure Hajim's Top.
constexpr int kProbePixels = 57;
// 855 twips is 57 pixels at 15 twips each; any other measure ends the start-up.
constexpr int kProbeTwips = 855;

constexpr int kLoadProgress = 300;
constexpr int kTimer1Progress = 450;
constexpr int kProgressStep = 2040;
constexpr int kCounterStart = 255;
constexpr int kCounterStep = 17;
// 238 is the counter after the first Timer3 tick, when the data files are made and the main window
// loads; the fifteenth tick brings 255 down to 0 and ends the count.
constexpr int kFirstTickCounter = kCounterStart - kCounterStep;

constexpr int kEffectInterval = 1;
constexpr int kEffectGrowth = 10;
constexpr int kEffectEnd = 750;
constexpr int kTimer1Interval = 500;
constexpr int kTimer3FirstInterval = 2000;
constexpr int kTimer3Interval = 10;

constexpr int kExitFailure = 1;
constexpr int kExitSecondCopy = 0;

// Compared case-insensitively, so Lang.INI counts; the cast to unsigned char keeps std::tolower
// defined for bytes above 127.
bool hasIniExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".ini";
}

// Lan1: the first line of the file without its first 7 characters.
std::u16string languageDisplayName(const std::filesystem::path& path) {
  const std::u16string text = ReadWholeFile(path, true);
  // Without a CRLF, find gives npos and the whole text is the first line. A first line of 7
  // characters or fewer gives an empty name, and one of 10 gives its last 3.
  const std::u16string_view firstLine = std::u16string_view(text).substr(0, text.find(u"\r\n"));
  return firstLine.size() > 7 ? std::u16string(firstLine.substr(7)) : std::u16string();
}

}  // namespace

std::u16string displayMessageText() {
  return u"Display قهبارهى فوَنتى گشتى كوَمپيوتهرهكهت زياد كراوه, كهمى كهوه له ناو"
         u"\r\n\r\n"
         u" - Size <= Display <= Display <= Control Panel <= Start - بـرِوَ بوَ سهر   ";
}

FileMessage restartMessage(const std::optional<DataFileFailure>& failure) {
  // Only a data-file failure that means no space left puts the save-failed text above the restart
  // text; any other failure, or none, gets the restart text alone.
  if (!failure || !options::meansNoSpaceLeft(failure->cause.systemError)) {
    return {std::u16string(kRestartMessageText), {}};
  }
  FileMessage message = options::saveFailedMessage(failure->path, failure->cause);
  message.text += u"\r\n";
  message.text += kRestartMessageText;
  return message;
}

StartUpSequence::StartUpSequence(const StartUpPorts& ports, options::DocumentPlace& documentPlace,
                                 StartUpHooks& hooks)
    : m_ports(ports), m_documentPlace(documentPlace), m_hooks(hooks) {
  // The handlers capture this, which is why the destructor stops and removes them.
  m_ports.scheduler.setHandler(TimerId::Form6Timer1, [this] { Timer1(); });
  m_ports.scheduler.setHandler(TimerId::Form6Timer2, [this] { Timer2(); });
  m_ports.scheduler.setHandler(TimerId::Form6Timer3, [this] { Timer3(); });
}

StartUpSequence::~StartUpSequence() {
  for (const TimerId id : {TimerId::Form6Timer1, TimerId::Form6Timer2, TimerId::Form6Timer3}) {
    m_ports.scheduler.setInterval(id, 0);
    m_ports.scheduler.setHandler(id, {});
  }
}

void StartUpSequence::start() {
  m_counter = kCounterStart;
  m_regionExtent = 1;
  setRegion(WindowRegion{});

  runFirstRunStep();
  loadLanguages();
  // Without an empty document the main window starts from an empty grid.
  (void)copyEmptyDocument(m_ports.paths);
  const long long language =
      valueOfText(program_settings::read(m_ports.settings, program_settings::kLanguageKey));
  // The stored number indexes the language files in file-name order; a value outside the list
  // keeps the table as it was.
  if (language >= 0 && language < static_cast<long long>(m_languageFiles.size())) {
    m_languageTable = LoadLanguageTable(m_languageFiles[static_cast<std::size_t>(language)].path);
  }
  // The hand-over is read and cleared before the single-instance check, so a second copy that ends
  // at that check still consumes it.
  m_refusedDocument = DocumentHandOver(m_ports.settings, m_documentPlace);
  addShippedFonts();

  if (!displayIsUnscaled()) {
    m_ports.messageBoxes.UnicodeMessageBox(displayMessageText(), message_style::kIconStop,
                                           kDisplayMessageTitle);
    m_ports.programControl.endProgram(kExitFailure);
    return;
  }
  setProgress(kLoadProgress);
  // A second copy ends with code 0 before its window ever shows.
  if (!m_ports.singleInstanceLock.tryAcquire()) {
    m_ports.programControl.endProgram(kExitSecondCopy);
    return;
  }
  m_ports.scheduler.setInterval(TimerId::Form6Timer2, kEffectInterval);
  setVisible(true);
}

void StartUpSequence::addProgress(int twips) { setProgress(m_state.progress + twips); }

void StartUpSequence::restartNotice() {
  // Skipped while the program is already ending, so the notice never follows another exit.
  if (m_ports.programControl.ending()) return;
  m_ports.messageBoxes.UnicodeMessageBox(restartMessage(m_dataFileFailure), message_style::kOk,
                                         kRestartMessageTitle);
  m_ports.programControl.endProgram(kExitFailure);
}

// The first-run helper program is not run here; the flag is still stored so
// the first run stays recognisable.
void StartUpSequence::runFirstRunStep() {
  if (program_settings::read(m_ports.settings, program_settings::kSetupKey).empty()) {
    program_settings::write(m_ports.settings, program_settings::kSetupKey, kFirstStartMark);
  }
}

void StartUpSequence::loadLanguages() {
  m_languageFiles.clear();
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A missing lang folder, or an error on any entry, ends the scan and keeps the files found so
  // far.
  for (std::filesystem::directory_iterator entry(m_ports.paths.programFolder() / "lang", error),
       end;
       !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error) && hasIniExtension(entry->path())) {
      files.push_back(entry->path());
    }
  }
  // Sorted by file name so the stored language number refers to a fixed order.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  for (auto& file : files) {
    std::u16string name = languageDisplayName(file);
    m_languageFiles.push_back(LanguageFile{std::move(file), std::move(name)});
  }
}

void StartUpSequence::addShippedFonts() {
  // A font that cannot be added leaves its family to the loader's fallback.
  for (const ShippedFont& font : kShippedFonts) {
    (void)m_ports.fontLoader.addFont(m_ports.paths.programFolder() / font.file, font.family);
  }
}

bool StartUpSequence::displayIsUnscaled() const {
  return m_ports.displayProbe.heightInTwips(kProbePixels) == kProbeTwips;
}

void StartUpSequence::Timer1() {
  if (m_documentPlace.currentDocumentPath().empty()) m_documentPlace.useScratchDocument();
  addProgress(kTimer1Progress);
  m_ports.scheduler.setInterval(TimerId::Form6Timer3, kTimer3FirstInterval);
  // Timer1 stops itself, so it runs once.
  m_ports.scheduler.setInterval(TimerId::Form6Timer1, 0);
}

void StartUpSequence::Timer2() {
  // The extent starts at 1 and grows by 10 per tick. After 75 ticks it reaches 751, so the last
  // growing region drawn has extent 741.
  setRegion(WindowRegion{kEffectCentreX, kEffectCentreY, m_regionExtent});
  m_regionExtent += kEffectGrowth;
  if (m_regionExtent >= kEffectEnd) {
    m_ports.scheduler.setInterval(TimerId::Form6Timer2, 0);
    m_ports.scheduler.setInterval(TimerId::Form6Timer1, kTimer1Interval);
    setRegion(WindowRegion{kEffectCentreX, kEffectCentreY, kFinalRegionRadius});
  }
}

void StartUpSequence::Timer3() {
  // Whatever goes wrong in this tick ends in the failure pages.
  try {
    runTimer3();
  } catch (const std::exception&) {
    failStartUp();
  }
}

void StartUpSequence::runTimer3() {
  Scheduler& scheduler = m_ports.scheduler;
  // Timer1 starts Timer3 at 2000 ms, so only the first tick sees that interval and drops it to 10
  // ms.
  if (scheduler.interval(TimerId::Form6Timer3) == kTimer3FirstInterval) {
    scheduler.setInterval(TimerId::Form6Timer3, kTimer3Interval);
  }
  m_counter -= kCounterStep;
  progressStep();

  // Runs once, because after the first tick the counter only falls further.
  if (m_counter == kFirstTickCounter) {
    if (DataFilesStatus created = CreateDefaultDataFiles(m_ports.paths); !created) {
      m_dataFileFailure = created.error();
      failStartUp();
      return;
    }
    // Said here, as a document that cannot be read is said while the main
    // window loads; the scratch document is in use already.
    if (m_refusedDocument) {
      options::showUnopenedDocumentMessage(m_ports.messageBoxes, *m_refusedDocument);
    }
    m_hooks.loadMainWindow();
    // Loading the main window can end the program, and the count then stops here.
    if (m_ports.programControl.ending()) return;
    progressStep();
  }

  // Reached on the fifteenth tick, when 255 has fallen by 17 fifteen times to 0.
  if (m_counter <= 0) {
    setProgress(kProgressFull);
    scheduler.setInterval(TimerId::Form6Timer3, 0);
    m_hooks.showMainWindow();
    setVisible(false);
    m_hooks.showRegisterButton();
  }
}

// A bar past full (the main window's additions can push it there) is set
// back to full on the next step.
void StartUpSequence::progressStep() {
  // Each step adds 2040 twips until the bar is full.
  setProgress(m_state.progress >= kProgressFull ? kProgressFull : m_state.progress + kProgressStep);
}

void StartUpSequence::failStartUp() {
  // Timer3 is stopped first, so no later tick enters the failure path again.
  m_ports.scheduler.setInterval(TimerId::Form6Timer3, 0);
  m_hooks.showFailurePages();
  if (!m_ports.programControl.ending()) m_ports.programControl.endProgram(kExitFailure);
}

void StartUpSequence::setVisible(bool visible) {
  // These setters notify only on a real change, so repeated calls with the same value cause no
  // redraw.
  if (m_state.visible == visible) return;
  m_state.visible = visible;
  m_changed.notify(StartUpWindowChange::Visible);
}

void StartUpSequence::setRegion(const WindowRegion& region) {
  if (m_state.region == region) return;
  m_state.region = region;
  m_changed.notify(StartUpWindowChange::Region);
}

void StartUpSequence::setProgress(int twips) {
  if (m_state.progress == twips) return;
  m_state.progress = twips;
  m_changed.notify(StartUpWindowChange::Progress);
}

}  // namespace kelvane::startup
