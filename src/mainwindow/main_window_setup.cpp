#include "mainwindow/main_window_setup.h"

#include <algorithm>
#include <string>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/paths.h"
#include "common/program_control.h"
#include "common/scheduler.h"
#include "common/settings_store.h"
#include "common/text_value.h"
#include "grid/grid_captions.h"
#include "options/document_place.h"
#include "options/document_reader.h"
#include "options/document_saver.h"
#include "options/school_options.h"
#include "register/register_files.h"
#include "register/register_form.h"

namespace kelvane::mainwindow {
namespace {

using options::OptionCombo;

constexpr int kProgressStep = 250;
constexpr int kTimer7Delay = 1;
constexpr int kTimer1Tick = 500;
constexpr int kTimer17Delay = 3000;
constexpr int kTimer6Delay = 100;
constexpr int kRaisedAboveMiddle = 400;
constexpr int kMinimumHeadingFontSize = 1;
constexpr std::u16string_view kDefaultFontSize = u"14";
constexpr std::u16string_view kHeadingSeparator = u"       ";  // seven blanks

constexpr std::u16string_view kPeriodsPerDayItems[] = {u"3", u"4", u"5", u"6", u"7", u"8"};

std::u16string toText(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string twoCharacters(std::u16string text) {
  if (text.size() == 1) text.insert(text.begin(), u'0');
  return text;
}

std::u16string setting(const SettingsStore& settings, std::string_view key,
                       std::u16string_view fallback = {}) {
  return GetSetting(settings, kSettingsApplication, kSettingsSection, key, fallback);
}

}  // namespace

School1Geometry School1Resize(School1Geometry geometry, bool minimised) {
  if (minimised) return geometry;
  TwipsRect& window = geometry.window;
  geometry.picture3.left = 0;
  geometry.picture3.top = window.height - geometry.picture3.height;
  window.left = std::max(window.left, 0);
  window.top = std::max(window.top, 0);
  geometry.label2.width = window.width - 2565;
  geometry.label23.left = geometry.label19.left + geometry.label19.width + 30;
  geometry.label14.left = geometry.label23.left + geometry.label23.width + 30;
  return geometry;
}

TwipsRect centredWindow(const TwipsRect& window, int screenWidth, int screenHeight) {
  TwipsRect placed = window;
  placed.left = (screenWidth - window.width) / 2;
  placed.top = std::max((screenHeight - window.height) / 2 - kRaisedAboveMiddle, 0);
  return placed;
}

std::u16string headingDateText(int year, int month, int day) {
  return toText(day) + u"\\ " + toText(month) + u"\\ " + toText(year) + u" م";
}

std::u16string headingLine(std::span<const std::u16string, 3> fields, std::u16string_view date,
                           std::u16string_view separator) {
  std::u16string line;
  const auto add = [&line](std::u16string_view caption, std::u16string_view value) {
    line.append(caption).append(u": ").append(value);
  };
  add(kSchoolNameCaption, fields[0]);
  line.append(separator);
  add(kAddressCaption, fields[1]);
  line.append(separator);
  add(kTelephoneCaption, fields[2]);
  line.append(separator);
  add(kDateCaption, date);
  return line;
}

std::u16string applicationTitleFor(std::u16string_view schoolName) {
  if (schoolName == options::kHeadingPlaceholder) return std::u16string(kProductTitle);
  return std::u16string(kSchoolNameCaption) + u" " + std::u16string(schoolName);
}

int tableNumberSetting(const SettingsStore& settings) {
  return static_cast<int>(std::clamp(valueOfText(setting(settings, "Option-1")), 0LL, 4LL));
}

int teacherListNumberSetting(const SettingsStore& settings) {
  return reg::registerFileNumberSetting(settings);
}

MainWindowSetup::MainWindowSetup(const MainWindowPorts& ports, const MainWindowDocument& document)
    : m_ports(ports), m_document(document) {
  Scheduler& scheduler = m_ports.scheduler;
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

void MainWindowSetup::addProgress(int amount) const {
  if (m_addStartUpProgress) m_addStartUpProgress(amount);
}

bool MainWindowSetup::Form_Load(int screenWidth, int screenHeight,
                                ProgressCallback addStartUpProgress) {
  m_addStartUpProgress = std::move(addStartUpProgress);
  School1State& s = m_state;
  SettingsStore& settings = m_ports.settings;
  m_ports.messageBoxes.setApplicationTitle(std::u16string(kProductTitle));

  s.PendingRecount = u"No";
  s.ColumnSearchDirection.fill(-1);
  s.MessageStyleBase = kelvane::MessageStyleBase;
  addProgress(kProgressStep);
  s.Label27 = u"00 %";

  const std::u16string font = setting(settings, "Font");
  std::u16string fontSize = setting(settings, "FontSize");
  if (fontSize.empty()) fontSize = kDefaultFontSize;
  s.printLayout = PrintLayoutConstants{};

  const std::u16string_view fontList[] = {grid::kHeadingFontName};
  s.Combo2.fill(fontList);
  const long long fontIndex = valueOfText(font);
  if (fontIndex >= -1 && fontIndex < static_cast<long long>(s.Combo2.items.size())) {
    s.Combo2.select(static_cast<int>(fontIndex));
  }

  auto table = grid::LoadPermutationTable(m_ports.paths.programFolder() / "Data" / "Tabedit.swf");
  if (!table) {
    const grid::PermutationTableFailureBox& box = grid::kPermutationTableFailureBox;
    m_ports.messageBoxes.UnicodeMessageBox(box.text, box.style, box.title);
    m_ports.programControl.endProgram(1);
    return false;
  }
  s.List2 = std::move(table).value();

  s.Combo6.fill(kPeriodsPerDayItems);
  s.RecountFlag = u"YES";
  s.TickCount = 0;

  s.geometry.window = centredWindow(s.geometry.window, screenWidth, screenHeight);

  s.Combo3.fill(options::comboItems(OptionCombo::ClassGroup));
  s.SelectedCell = -1;
  s.Combo4.fill(options::comboItems(OptionCombo::SectionsPerGrade));
  s.Combo5.fill(options::comboItems(OptionCombo::TeacherListNumber));

  updateDocumentCaption();
  // The heading first touches the options window, whose load reads the document.
  loadOptionsWindow();
  buildHeadingLine();

  s.Combo1.fill(options::comboItems(OptionCombo::HeadingFontSize));
  s.Combo1.setText(fontSize);
  // The setting wins over the size the document holds.
  const auto sizes = options::comboItems(OptionCombo::HeadingFontSize);
  if (const auto found = std::find(sizes.begin(), sizes.end(), fontSize); found != sizes.end()) {
    m_document.options.setComboIndex(OptionCombo::HeadingFontSize,
                                     static_cast<int>(found - sizes.begin()));
  }

  const LocalDateTime today = m_ports.clock.now();
  s.La = {twoCharacters(toText(today.day)),
          twoCharacters(toText(today.month)),
          toText(today.year),
          u"",
          u"",
          u""};

  if (const long long size = valueOfText(s.Combo1.text); size >= kMinimumHeadingFontSize) {
    s.L1FontSize = static_cast<int>(std::min<long long>(size, 1000));
  }

  s.LoadState = u"Start";
  s.geometry.picture3.left = 0;
  s.geometry.picture3.top = s.geometry.window.height - s.geometry.picture3.height;
  settings.write(kSettingsApplication, kSettingsSection, "Path",
                 options::pathText(m_ports.paths.programFolder() / "Kelvane"));
  m_ports.scheduler.setInterval(TimerId::School1Timer7, kTimer7Delay);
  s.LastPatternTeacher = u"@@@@";

  s.L2 = grid::BuildClassDayCodes();

  s.shown = true;
  s.notify(School1Change::Variables);
  s.notify(School1Change::Heading);
  s.notify(School1Change::Geometry);
  s.notify(School1Change::Shown);
  return true;
}

// The options window's load, up to the point where its controls are mirrored
// into the main window: defaults, the school hours from the settings, then the
// document.
void MainWindowSetup::loadOptionsWindow() {
  School1State& s = m_state;
  const LocalDateTime today = m_ports.clock.now();
  s.headingDate = headingDateText(today.year, today.month, today.day);

  options::SchoolOptionValues values;
  const options::SchoolHoursRow defaults = options::defaultSchoolHoursRow();
  for (int row = 0; row < options::kSchoolHoursRowCount; ++row) {
    for (int field = 0; field < options::kSchoolHoursFieldCount; ++field) {
      const std::string key = "Clk" + std::to_string(field) + "-" + std::to_string(row);
      std::u16string caption = setting(m_ports.settings, key);
      if (caption.empty()) caption = defaults[static_cast<std::size_t>(field)];
      values.schoolHours[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)] =
          std::move(caption);
    }
  }
  options::SchoolOptions& optionsModel = m_document.options;
  optionsModel.apply(values);

  const options::DocumentTargets targets{m_document.grid, m_document.teacherRegister,
                                         m_document.registerForm, optionsModel, m_ports.scheduler};
  const Status read = options::ReadTimetableDocument(m_document.place.currentDocumentPath(),
                                                     targets, m_document.place);
  if (!read) {
    options::showDamagedDocumentMessage(m_ports.messageBoxes);
    // The caption follows the path, so that it names the file now written to.
    updateDocumentCaption();
  }

  if (m_writeMirrors) m_writeMirrors();

  m_document.saver.enableAutoSave();
}

void MainWindowSetup::updateDocumentCaption() {
  options::DocumentPlace& place = m_document.place;
  if (place.isScratchDocument()) {
    place.setCaption(kScratchDocumentCaption);
  } else {
    place.setCaption(u" " + options::pathText(place.currentDocumentPath()));
  }
}

void MainWindowSetup::buildHeadingLine() {
  m_state.L1 = headingLine(m_state.headingFields, m_state.headingDate, kHeadingSeparator);
}

void MainWindowSetup::Timer7() {
  School1State& s = m_state;
  Scheduler& scheduler = m_ports.scheduler;
  addProgress(kProgressStep);
  s.LoadState = u"No";
  s.RecountCountdown = 1;

  const int tableNumber = tableNumberSetting(m_ports.settings);
  const int teacherList = teacherListNumberSetting(m_ports.settings);

  scheduler.setInterval(TimerId::School1Timer1, kTimer1Tick);
  s.snapshotFileNumber = tableNumber;
  m_document.registerForm.setRegisterFileNumber(teacherList);
  s.tableOption = tableNumber;
  addProgress(kProgressStep);

  m_ports.messageBoxes.setApplicationTitle(
      applicationTitleFor(m_document.options.headingField(options::HeadingField::SchoolName)));

  scheduler.setInterval(TimerId::School1Timer17, kTimer17Delay);
  scheduler.setInterval(TimerId::School1Timer7, 0);
  s.notify(School1Change::Variables);
}

void MainWindowSetup::Timer17() {
  m_ports.scheduler.setInterval(TimerId::School1Timer6, kTimer6Delay);
  m_ports.scheduler.setInterval(TimerId::School1Timer17, 0);
  if (!m_state.usable) {
    m_state.usable = true;
    m_state.notify(School1Change::Usable);
  }
}

void MainWindowSetup::Timer18() {
  if (m_state.SavedListIndex) {
    m_state.listIndex = *m_state.SavedListIndex;
    m_state.notify(School1Change::Variables);
  }
  m_ports.scheduler.setInterval(TimerId::School1Timer18, 0);
}

void MainWindowSetup::Timer27() { m_ports.scheduler.setInterval(TimerId::School1Timer27, 0); }

void MainWindowSetup::Form_Resize(int left, int top, bool minimised) {
  School1Geometry geometry = m_state.geometry;
  geometry.window.left = left;
  geometry.window.top = top;
  geometry = School1Resize(geometry, minimised);
  if (geometry == m_state.geometry) return;
  m_state.geometry = geometry;
  m_state.notify(School1Change::Geometry);
}

}  // namespace kelvane::mainwindow
