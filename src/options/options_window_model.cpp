#include "options/options_window_model.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/timetable_grid.h"
#include "options/document_place.h"
#include "options/document_reader.h"
#include "options/heading_text.h"
#include "options/main_window_link.h"
#include "options/options_settings.h"

namespace kelvane::options {
namespace {

constexpr int kTimer1Delay = 10;
constexpr int kLayoutFromWindowDelay = 50;  // Timer2 after a list or table choice
constexpr int kLayoutAfterDaysOffDelay = 100;
constexpr int kLayoutFromMirrorsAfterResult = 200;  // Timer3
constexpr int kLayoutFromMirrorsAfterCancel = 50;
constexpr int kDayPanelsAfterClose = 2000;  // Timer6
constexpr int kDayPanelsAfterOpen = 50;
constexpr int kSortRegisterDelay = 1;
constexpr std::size_t kTeacherListPrefixLength = 3;
constexpr int kMostDaysOff = 6;
constexpr int kLastDayHeader = 6;

constexpr HeadingField kHeadingFields[] = {HeadingField::SchoolName, HeadingField::Address,
                                           HeadingField::Telephone};
constexpr OptionCombo kCombos[] = {OptionCombo::HeadingFontSize, OptionCombo::ClassGroup,
                                   OptionCombo::PeriodsPerDay, OptionCombo::SectionsPerGrade,
                                   OptionCombo::TeacherListNumber};

std::optional<int> indexOfText(OptionCombo combo, std::u16string_view text) {
  const auto items = comboItems(combo);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Selects the item with this text, without the list's Click handling; a text
// that names no item of the list leaves it as it was.
void chooseByText(SchoolOptions& options, OptionCombo combo, std::u16string_view text) {
  if (const std::optional<int> index = indexOfText(combo, text))
    options.setComboIndex(combo, *index);
}

}  // namespace

OptionsWindowModel::OptionsWindowModel(const OptionsWindowPorts& ports,
                                       const OptionsWindowDocument& document, MainWindowLink& link,
                                       DocumentFileCommands::FileWriter writer)
    : m_ports(ports),
      m_document(document),
      m_link(link),
      m_hours(document.options, link),
      m_files(ports.fileDialogs, ports.messageBoxes, document.place,
              {document.grid, document.teacherRegister, document.options}, std::move(writer)) {
  m_ports.scheduler.setHandler(TimerId::Form7Timer1, [this] { Timer1(); });
}

OptionsWindowModel::~OptionsWindowModel() {
  m_ports.scheduler.setInterval(TimerId::Form7Timer1, 0);
  m_ports.scheduler.setHandler(TimerId::Form7Timer1, {});
}

void OptionsWindowModel::Form_Load() {
  // The date is cleared, and its change handling writes today's.
  TT7_Change();
  const SchoolHours stored = readSchoolHoursSettings(m_ports.settings);
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    for (int cell = 0; cell < kSchoolHoursFieldCount; ++cell) {
      m_hours.setCaption(row, cell,
                         stored[static_cast<std::size_t>(row)][static_cast<std::size_t>(cell)]);
    }
  }
  TT7_Change();

  Combo2_Click(1);
  Combo3_Click(3);
  Combo4_Click(1);
  Combo5_Click(0);
  for (HeadingField field : kHeadingFields) TT_Change(field, kHeadingPlaceholder);

  const DocumentTargets targets{m_document.grid, m_document.teacherRegister,
                                m_document.registerForm, m_document.options, m_ports.scheduler};
  const DocumentApplier apply = [this](const TimetableDocument& document) {
    applyDocument(document);
  };
  DocumentPlace& place = m_document.place;
  const bool scratchFirst = place.isScratchDocument();
  const std::filesystem::path first = place.documentFile();
  Status read = ReadTimetableDocument(place.currentDocumentPath(), targets, place, apply);
  if (!read) {
    // The reader has made the scratch document the one in use, so the
    // unreadable file is never written.
    showUnreadDocumentMessage(m_ports.messageBoxes, first, read.error());
    // The program goes on with the scratch document as when no document was
    // handed over: its earlier work is read, never written over with an empty
    // table. Should it fail as well, the user has already been told.
    if (!scratchFirst) {
      read = ReadTimetableDocument(place.currentDocumentPath(), targets, place, apply);
    }
  }
  if (!read) {
    // The main window keeps its own mirrors.
    Ch1_Click(0);
    m_document.saver.enableAutoSave();
    return;
  }
  copyToMirrors(false);
  selectTableOption(0);
  m_document.saver.enableAutoSave();
}

void OptionsWindowModel::Label7_MouseUp() {
  if (m_link.rearrangementShown()) return;
  m_label11 = m_link.mirrorText(OptionCombo::HeadingFontSize);
  for (HeadingField field : kHeadingFields) {
    writeHeadingField(field, m_link.headingFieldMirror(field));
  }
  // Taken as the main window shows them; the heading font size and the
  // sections keep the window's own choices.
  SchoolOptions& options = m_document.options;
  chooseByText(options, OptionCombo::ClassGroup, m_link.mirrorText(OptionCombo::ClassGroup));
  chooseByText(options, OptionCombo::TeacherListNumber,
               m_link.mirrorText(OptionCombo::TeacherListNumber));
  chooseByText(options, OptionCombo::PeriodsPerDay, m_link.mirrorText(OptionCombo::PeriodsPerDay));
  m_ports.scheduler.setInterval(TimerId::Form7Timer1, kTimer1Delay);
  m_link.closeSwapPanel();
  m_openedByCommand = true;
  Show();
}

void OptionsWindowModel::Show() { setShown(true); }

void OptionsWindowModel::setShown(bool shown) {
  if (m_shown == shown) return;
  m_shown = shown;
  m_link.setOptionsWindowShown(shown);
  m_changed.notify(OptionsWindowChange::Shown);
  if (!shown && m_openedByCommand) {
    // The options command names the school once the window has closed.
    m_openedByCommand = false;
    m_ports.messageBoxes.setApplicationTitle(
        applicationTitleFor(m_document.options.headingField(HeadingField::SchoolName)));
  }
}

void OptionsWindowModel::Command1_Click() {
  if (!m_files.ChooseDocumentFile(m_document.options.headingField(HeadingField::SchoolName))) {
    return;
  }
  DocumentPlace& place = m_document.place;
  std::error_code ignored;
  std::filesystem::remove(place.scratchDocument(), ignored);
  place.setCaption(namedDocumentCaption(place.currentDocumentPath()));

  storeSchoolHoursSettings(m_ports.settings, m_document.options.values().schoolHours);
  storeChoices();
  copyToMirrors(false);

  Scheduler& scheduler = m_ports.scheduler;
  setShown(false);
  scheduler.setInterval(TimerId::School1Timer3, kLayoutFromMirrorsAfterResult);
  m_link.clearRowFields();
  m_link.placeDayPanelsOnNextRecount();

  Ch1_Click(0);
  m_link.TableCount();
  scheduler.setInterval(TimerId::School1Timer6, kDayPanelsAfterClose);

  m_link.clearRowStatusList();
  rewriteCellZero();

  m_document.saver.enableAutoSave();
  copyListsToMirrors();
  m_document.saver.SaveRequest();
}

void OptionsWindowModel::Label6_Click() {
  // The heading font size goes back to the one of the opening.
  if (const std::optional<int> index = indexOfText(OptionCombo::HeadingFontSize, m_label11)) {
    Combo1_Click(*index);
  }
  Scheduler& scheduler = m_ports.scheduler;
  scheduler.setInterval(TimerId::School1Timer3, kLayoutFromMirrorsAfterCancel);
  setShown(false);
  m_link.TableCount();
  scheduler.setInterval(TimerId::School1Timer6, kDayPanelsAfterClose);
  m_link.clearRowStatusList();
  rewriteCellZero();
}

void OptionsWindowModel::Label66_Click() {
  std::optional<OpenedDocument> opened = m_files.chooseDocumentToOpen();
  if (!opened) return;
  // The mirrors and the document caption follow when the options are applied.
  applyDocument(opened->document);
  m_ports.scheduler.setInterval(TimerId::School1Timer6, kDayPanelsAfterOpen);
  m_document.place.setCurrentDocumentPath(opened->path);
}

void OptionsWindowModel::Label68_Click() {
  const std::optional<std::filesystem::path> target = m_files.saveUnderAnotherName();
  if (!target) return;
  DocumentPlace& place = m_document.place;
  place.setCurrentDocumentPath(*target);
  place.setCaption(namedDocumentCaption(*target));
  storeChoices();
  copyToMirrors(true);
}

void OptionsWindowModel::Combo1_Click(int index) {
  chooseItem(OptionCombo::HeadingFontSize, index);
}
void OptionsWindowModel::Combo2_Click(int index) { chooseItem(OptionCombo::ClassGroup, index); }
void OptionsWindowModel::Combo3_Click(int index) { chooseItem(OptionCombo::PeriodsPerDay, index); }
void OptionsWindowModel::Combo4_Click(int index) {
  chooseItem(OptionCombo::SectionsPerGrade, index);
}
void OptionsWindowModel::Combo5_Click(int index) {
  chooseItem(OptionCombo::TeacherListNumber, index);
}

void OptionsWindowModel::chooseItem(OptionCombo combo, int index) {
  if (index < 0 || !isComboIndex(combo, index)) return;
  m_document.options.setComboIndex(combo, index);
  comboHandling(combo);
}

void OptionsWindowModel::comboHandling(OptionCombo combo) {
  const SchoolOptions& options = m_document.options;
  switch (combo) {
    case OptionCombo::HeadingFontSize:
      m_link.writeHeadingLine(u"");
      m_link.setHeadingLineFontSize(static_cast<int>(valueOfText(options.comboText(combo))));
      rebuildHeading();
      break;
    case OptionCombo::ClassGroup:
    case OptionCombo::SectionsPerGrade:
      // The grid is laid out again from the window's own choices.
      m_ports.scheduler.setInterval(TimerId::School1Timer2, kLayoutFromWindowDelay);
      break;
    case OptionCombo::PeriodsPerDay:
      // Reaches the main window when the options are applied or loaded.
      break;
    case OptionCombo::TeacherListNumber: {
      const std::u16string_view text = options.comboText(combo);
      m_label52 = text.size() > kTeacherListPrefixLength ? text.substr(kTeacherListPrefixLength)
                                                         : std::u16string_view();
      m_changed.notify(OptionsWindowChange::Texts);
      break;
    }
  }
}

void OptionsWindowModel::TT_Change(HeadingField field, std::u16string_view text) {
  m_document.options.setHeadingField(field, text);
  headingFieldChanged(field);
}

void OptionsWindowModel::headingFieldEdited(HeadingField field, std::u16string_view text) {
  writeHeadingField(field, text);
}

void OptionsWindowModel::writeHeadingField(HeadingField field, std::u16string_view text) {
  if (m_document.options.headingField(field) == text) return;
  TT_Change(field, text);
}

void OptionsWindowModel::headingFieldChanged(HeadingField field) {
  rebuildHeading();
  m_link.writeHeadingFieldMirror(field, m_document.options.headingField(field));
}

void OptionsWindowModel::TT7_Change() {
  const LocalDateTime today = m_ports.clock.now();
  m_tt7 = headingDateText(today.year, today.month, today.day);
  m_link.setHeadingDate(m_tt7);
  rebuildHeading();
}

void OptionsWindowModel::rebuildHeading() {
  const SchoolOptionValues& values = m_document.options.values();
  m_label5 = headingLine(values.headingFields, m_tt7, kPreviewSeparator);
  m_link.writeHeadingLine(headingLine(values.headingFields, m_tt7, kHeadingSeparator));
  m_changed.notify(OptionsWindowChange::Texts);
}

bool OptionsWindowModel::TT_MouseUp(HeadingControl control) {
  const bool selectAll = m_lastClickedField != control;
  m_lastClickedField = control;
  return selectAll;
}

void OptionsWindowModel::Timer1() {
  m_changed.notify(OptionsWindowChange::SelectAllFields);
  m_ports.scheduler.setInterval(TimerId::Form7Timer1, 0);
}

void OptionsWindowModel::setDayOff(int day, bool off) { setBox(day, off ? 1 : 0); }

void OptionsWindowModel::dayOffBoxClicked(int day) {
  setDayOff(day, m_document.options.holidayDay(day) == 0);
}

// A box whose value really changes runs its Click handling, as a click would.
void OptionsWindowModel::setBox(int day, int value) {
  if (m_document.options.holidayDay(day) == value) return;
  m_document.options.setHolidayDay(day, value);
  Ch1_Click(day);
}

void OptionsWindowModel::Ch1_Click(int index) {
  const SchoolOptions& options = m_document.options;
  int count = 0;
  std::u16string toolTip;
  for (int day = 0; day < kWeekDayCount; ++day) {
    // A greyed box (2, from a document) is one day off like a ticked one, so
    // that HolidayCount always counts days.
    if (options.holidayDay(day) == 0) continue;
    ++count;
    toolTip += u" (" + std::u16string(kDayOffBoxCaptions[static_cast<std::size_t>(day)]) + u") ";
  }
  m_label36ToolTip = toolTip;
  m_link.setHolidayCountToolTip(toolTip);
  if (count == 0) {
    // Friday goes back on, and its own handling runs first.
    setBox(0, 1);
    count = 1;
  }
  m_link.writeHolidayCount(decimalText(count));
  // A seventh day off is taken back; that handling leaves six.
  if (count > kMostDaysOff) setBox(index, 0);
  m_link.setLabel37ToolTip(m_label36ToolTip);

  // The working days fill the day headers from the last one upwards.
  int slot = kLastDayHeader;
  for (int day = kWeekDayCount - 1; day >= 0; --day) {
    if (options.holidayDay(day) != 0 || slot < 1) continue;
    m_link.setDayHeaderCaption(slot, kDayHeaderNames[static_cast<std::size_t>(day)]);
    --slot;
  }
  m_link.writeChk(index, options.holidayDay(index));
  m_ports.scheduler.setInterval(TimerId::School1Timer2, kLayoutAfterDaysOffDelay);
}

void OptionsWindowModel::O_Click(int index) {
  if (index < 0 || index >= kTableOptionCount) return;
  m_tableOption = index;
  for (HeadingField field : kHeadingFields) {
    writeHeadingField(field, m_link.headingFieldMirror(field));
  }
  const SchoolOptions& options = m_document.options;
  m_link.setHeadingLineFontSize(
      static_cast<int>(valueOfText(options.comboText(OptionCombo::HeadingFontSize))));
  Scheduler& scheduler = m_ports.scheduler;
  scheduler.setInterval(TimerId::School1Timer2, kLayoutFromWindowDelay);
  m_link.TableCount();
  scheduler.setInterval(TimerId::School1Timer6, kDayPanelsAfterClose);
}

void OptionsWindowModel::selectTableOption(int index) {
  if (m_tableOption != index) O_Click(index);
}

void OptionsWindowModel::applyDocument(const TimetableDocument& document) {
  m_link.clearRowStatusList();
  const DocumentTargets targets{m_document.grid, m_document.teacherRegister,
                                m_document.registerForm, m_document.options, m_ports.scheduler};
  LoadGridAndRegister(document, targets);
  selectTableOption(0);

  // Every value first, then each control's handling; the days off last and
  // once, on the complete set.
  m_document.options.apply(document.options);
  for (OptionCombo combo : kCombos) comboHandling(combo);
  for (HeadingField field : kHeadingFields) headingFieldChanged(field);
  m_hours.captionsChanged();
  Ch1_Click(0);
  // Each box's mirror follows its box, as each box's own handling would have
  // written it.
  for (int day = 0; day < kWeekDayCount; ++day) {
    m_link.writeChk(day, m_document.options.holidayDay(day));
  }
  m_ports.scheduler.setInterval(TimerId::Form2Timer7, kSortRegisterDelay);
}

// What the main window shows of the options: its lists and heading fields,
// in the window's order; saving under another name also runs the day-off
// handling among them.
void OptionsWindowModel::copyToMirrors(bool withDayOffHandling) {
  const SchoolOptions& options = m_document.options;
  m_link.writeMirror(OptionCombo::TeacherListNumber,
                     options.comboText(OptionCombo::TeacherListNumber));
  for (HeadingField field : kHeadingFields) {
    m_link.writeHeadingFieldMirror(field, options.headingField(field));
  }
  m_link.writeMirror(OptionCombo::HeadingFontSize, options.comboText(OptionCombo::HeadingFontSize));
  m_link.writeMirror(OptionCombo::ClassGroup, options.comboText(OptionCombo::ClassGroup));
  if (withDayOffHandling) Ch1_Click(0);
  m_link.writeMirror(OptionCombo::SectionsPerGrade,
                     options.comboText(OptionCombo::SectionsPerGrade));
  m_link.writeMirror(OptionCombo::PeriodsPerDay, options.comboText(OptionCombo::PeriodsPerDay));
}

void OptionsWindowModel::copyListsToMirrors() {
  for (OptionCombo combo : kCombos) {
    m_link.writeMirror(combo, m_document.options.comboText(combo));
  }
}

void OptionsWindowModel::storeChoices() {
  storeDocumentChoices(m_ports.settings,
                       {m_link.mirrorText(OptionCombo::HeadingFontSize),
                        m_link.mirrorText(OptionCombo::TeacherListNumber), m_link.rowListIndex()});
}

// Cell 0 written through a blank and back, so that the cell-change handling
// asks for a recount.
void OptionsWindowModel::rewriteCellZero() {
  grid::TimetableGrid& grid = m_document.grid;
  const grid::CellIndex first(0);
  const std::u16string text = grid.lessonText(first);
  grid.setLessonText(first, u" ");
  grid.setLessonText(first, text);
}

}  // namespace kelvane::options
