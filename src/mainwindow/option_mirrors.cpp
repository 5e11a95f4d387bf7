/*
 * Keeps the main window's hidden mirrors of the school options and runs their handlers. Text
 * written through writeComboText runs the list's handler as Change, and only when the text really
 * differs. An item picked through chooseComboItem runs it as Click. The load's fillList and
 * selectWithoutHandler run no handler at all. Each list handler reads the school's shape into
 * SchoolShape, copies the text to the options window's matching list and updates the captions
 * built from it. Every path ends in done(), which tells changed() listeners which control changed,
 * how, and for a day-off box which day.
 */
#include "mainwindow/option_mirrors.h"

#include <algorithm>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/grid_layout.h"
#include "mainwindow/heading_line.h"
#include "mainwindow/school_shape.h"
#include "options/school_options.h"

namespace kelvane::mainwindow {
namespace {

using options::OptionCombo;

// Scheduler intervals, and the number of leading characters cut from a list's text before it
// becomes Label9 or Label17.
constexpr int kTimer3AfterClassGroup = 100;
constexpr int kTimer6AfterSections = 100;
constexpr int kSaveRequestDelay = 1;
constexpr std::size_t kClassGroupPrefixLength = 8;
constexpr std::size_t kTeacherListPrefixLength = 3;
constexpr long long kLargestFontSize = 1000;

// The size check is needed because substr throws when the start is past the end. A text of count
// characters or fewer gives an empty view, so without(u"abc", 8) is empty.
std::u16string_view without(std::u16string_view text, std::size_t count) {
  return text.size() > count ? text.substr(count) : std::u16string_view();
}

// A number read from a mirror's text, held to what the layout can take.
int numberOf(std::u16string_view text) {
  // Clamping before the cast keeps the int narrowing from overflowing: a text worth 5000 gives
  // 1000, and one worth -7 stays -7.
  return static_cast<int>(std::clamp(valueOfText(text), -1000LL, 1000LL));
}

// Gives the options window's list the item with this text; a text that is
// no item of the list is a step that fails and is passed over.
void copyToOptions(options::SchoolOptions& options, OptionCombo combo, std::u16string_view text) {
  // This is an exact, whole-text match, and the first equal item wins. Its position becomes the
  // options list's index; when nothing matches, the options list keeps its old selection.
  const auto items = options::comboItems(combo);
  const auto found = std::find(items.begin(), items.end(), text);
  if (found == items.end()) return;
  options.setComboIndex(combo, static_cast<int>(found - items.begin()));
}

// PeriodsPerDay leaves the switch and takes the final return, as does any value outside the
// enumerators.
MirrorControl controlOf(MirrorCombo which) {
  switch (which) {
    case MirrorCombo::HeadingFontSize:
      return MirrorControl::HeadingFontSize;
    case MirrorCombo::Font:
      return MirrorControl::Font;
    case MirrorCombo::ClassGroup:
      return MirrorControl::ClassGroup;
    case MirrorCombo::SectionsPerGrade:
      return MirrorControl::SectionsPerGrade;
    case MirrorCombo::TeacherList:
      return MirrorControl::TeacherList;
    case MirrorCombo::PeriodsPerDay:
      break;
  }
  return MirrorControl::PeriodsPerDay;
}

}  // namespace

OptionMirrors::OptionMirrors(SchoolShape& shape, options::SchoolOptions& options,
                             grid::GridLayout& layout, grid::RegisterClassBoxes& registerBoxes,
                             Scheduler& scheduler)
    : m_shape(shape),
      m_options(options),
      m_layout(layout),
      m_registerBoxes(registerBoxes),
      m_scheduler(scheduler) {}

// The enum's underlying value indexes m_combos, so the six enumerators must keep the order of the
// six slots.
const ComboMirror& OptionMirrors::combo(MirrorCombo which) const {
  return m_combos[static_cast<std::size_t>(which)];
}

ComboMirror& OptionMirrors::mutableCombo(MirrorCombo which) {
  return m_combos[static_cast<std::size_t>(which)];
}

// The tooltip Label36's last change passed on fills both of the last two caption fields.
RegisterWindowCaptions OptionMirrors::registerCaptions() const {
  return {m_label13, m_label17, m_label36, m_registerToolTip, m_registerToolTip};
}

// Only the class group, sections and periods lists feed SchoolShape. Numbers go through numberOf,
// so "6" sets 6 periods; the other lists change nothing here.
void OptionMirrors::updateShape(MirrorCombo which) {
  const std::u16string& text = combo(which).text;
  switch (which) {
    case MirrorCombo::ClassGroup:
      m_shape.setClassGroup(grid::ClassGroup::fromText(text));
      break;
    case MirrorCombo::SectionsPerGrade:
      m_shape.setSectionsPerGrade(numberOf(text));
      break;
    case MirrorCombo::PeriodsPerDay:
      m_shape.setPeriodsPerDay(numberOf(text));
      break;
    default:
      break;
  }
}

// The shape is updated and a Set event raised, but no handler runs, so the options window's list
// is not touched.
void OptionMirrors::fillList(MirrorCombo which, std::span<const std::u16string_view> items) {
  mutableCombo(which).fill(items);
  updateShape(which);
  done(controlOf(which), MirrorEventKind::Set);
}

// An index that names no item returns false before the shape or any listener is touched.
bool OptionMirrors::selectWithoutHandler(MirrorCombo which, int index) {
  if (!mutableCombo(which).select(index)) return false;
  updateShape(which);
  done(controlOf(which), MirrorEventKind::Set);
  return true;
}

void OptionMirrors::setHeadingDate(std::u16string_view date) {
  if (m_headingDate == date) return;
  m_headingDate = date;
  done(MirrorControl::HeadingDate, MirrorEventKind::Set);
}

void OptionMirrors::loadHeadingFontSize(std::u16string_view size) {
  // Filling empties the text, so the text written next always runs Change.
  mutableCombo(MirrorCombo::HeadingFontSize)
      .fill(options::comboItems(OptionCombo::HeadingFontSize));
  writeComboText(MirrorCombo::HeadingFontSize, size);
}

// Writing the same text again returns at once, so the handler runs once per real change.
void OptionMirrors::writeComboText(MirrorCombo which, std::u16string_view text) {
  ComboMirror& list = mutableCombo(which);
  if (list.text == text) return;
  list.setText(text);
  comboHandler(which, MirrorEventKind::Change);
}

// Negative indices are rejected before select is tried. Click runs even when the item was already
// selected.
bool OptionMirrors::chooseComboItem(MirrorCombo which, int index) {
  ComboMirror& list = mutableCombo(which);
  if (index < 0 || !list.select(index)) return false;
  comboHandler(which, MirrorEventKind::Click);
  return true;
}

void OptionMirrors::comboHandler(MirrorCombo which, MirrorEventKind kind) {
  switch (which) {
    case MirrorCombo::HeadingFontSize:
      return Combo1(kind);
    case MirrorCombo::Font:
      return Combo2(kind);
    case MirrorCombo::ClassGroup:
      return Combo3(kind);
    case MirrorCombo::SectionsPerGrade:
      return Combo4(kind);
    case MirrorCombo::TeacherList:
      return Combo5(kind);
    case MirrorCombo::PeriodsPerDay:
      return Combo6(kind);
  }
}

void OptionMirrors::Combo1(MirrorEventKind kind) {
  const std::u16string& text = combo(MirrorCombo::HeadingFontSize).text;
  // A size the label cannot take is passed over.
  if (const long long size = valueOfText(text); size >= 1 && size <= kLargestFontSize) {
    m_l1FontSize = static_cast<int>(size);
  }
  // The heading is rebuilt even when the size was passed over. Lab1 gets the caption for a Click,
  // and the font-letter caption for a Change.
  BuildHeadingLine();
  m_lab1 = text +
           std::u16string(kind == MirrorEventKind::Click ? kFontSizeCaption : kFontSizeFontCaption);
  copyToOptions(m_options, OptionCombo::HeadingFontSize, text);
  done(MirrorControl::HeadingFontSize, kind);
}

void OptionMirrors::Combo2(MirrorEventKind kind) {
  // This empties the heading line, which raises a HeadingLine Change only if L1 was not empty
  // already.
  writeL1(u"");
  done(MirrorControl::Font, kind);
}

void OptionMirrors::Combo3(MirrorEventKind kind) {
  updateShape(MirrorCombo::ClassGroup);
  copyToOptions(m_options, OptionCombo::ClassGroup, combo(MirrorCombo::ClassGroup).text);
  // Label9 below reads the options list's text, so the copy must come first. A text that is no
  // item leaves Label9 built from the options list's previous choice.
  m_scheduler.setInterval(TimerId::School1Timer3, kTimer3AfterClassGroup);
  // writeLabel9 also recomputes Label31 before its own event.
  writeLabel9(without(m_options.comboText(OptionCombo::ClassGroup), kClassGroupPrefixLength));
  done(MirrorControl::ClassGroup, kind);
}

void OptionMirrors::Combo4(MirrorEventKind kind) {
  // LayOutSectionPanels reads m_shape.sectionsPerGrade(), so the shape must be updated before the
  // layout runs.
  updateShape(MirrorCombo::SectionsPerGrade);
  copyToOptions(m_options, OptionCombo::SectionsPerGrade,
                combo(MirrorCombo::SectionsPerGrade).text);
  m_scheduler.setInterval(TimerId::School1Timer6, kTimer6AfterSections);
  // Sets SectionCount too.
  m_layout.LayOutSectionPanels(m_shape.sectionsPerGrade(), m_registerBoxes);
  // Whatever days are off, every change writes the section flags once.
  writeSectionFlags();
  done(MirrorControl::SectionsPerGrade, kind);
}

void OptionMirrors::Combo5(MirrorEventKind kind) {
  const std::u16string& text = combo(MirrorCombo::TeacherList).text;
  copyToOptions(m_options, OptionCombo::TeacherListNumber, text);
  // Label17 is cut from the mirror's own text, not from the options list's, so it follows even a
  // text that matched no item.
  m_label17 = without(text, kTeacherListPrefixLength);
  done(MirrorControl::TeacherList, kind);
}

void OptionMirrors::Combo6(MirrorEventKind kind) {
  updateShape(MirrorCombo::PeriodsPerDay);
  const std::u16string& text = combo(MirrorCombo::PeriodsPerDay).text;
  copyToOptions(m_options, OptionCombo::PeriodsPerDay, text);
  // With text "6", Label13 becomes "6" followed by the periods caption.
  m_label13 = text + std::u16string(kPeriodsCaption);
  done(MirrorControl::PeriodsPerDay, kind);
}

void OptionMirrors::writeSectionFlags() {
  // The flags copy P(0)..P(7) as the layout just left them, so the call must follow
  // LayOutSectionPanels.
  for (int k = 0; k < kSectionFlagCount; ++k) {
    m_b[static_cast<std::size_t>(k)] = m_layout.sectionPanel(k).shown;
  }
}

void OptionMirrors::writeHeadingField(options::HeadingField field, std::u16string_view text) {
  std::u16string& current = m_headingFields[static_cast<std::size_t>(field)];
  if (current == text) return;
  current = text;
  // current already holds the new name, so the rebuilt heading shows it. Only the school name
  // reaches Label49.
  if (field == options::HeadingField::SchoolName) {
    BuildHeadingLine();
    m_label49 = text;
  }
  m_options.setHeadingField(field, text);
  constexpr MirrorControl kControls[] = {MirrorControl::SchoolName, MirrorControl::Address,
                                         MirrorControl::Telephone};
  // The field's value 0, 1 or 2 picks SchoolName, Address or Telephone as the control reported.
  done(kControls[static_cast<std::size_t>(field)], MirrorEventKind::Change);
}

void OptionMirrors::writeChk(int day, int value) {
  int& chk = m_chk[static_cast<std::size_t>(day)];
  if (chk == value) return;
  chk = value;
  // Any nonzero value, a greyed box included, marks the day off in the shape. The options window
  // is given the raw value, and Timer24 is armed after one tick.
  m_shape.setDayOff(day, value != 0);
  m_options.setHolidayDay(day, value);
  m_scheduler.setInterval(TimerId::School1Timer24, kSaveRequestDelay);
  done(MirrorControl::DayOff, MirrorEventKind::Change, day);
}

void OptionMirrors::writeLabel36(std::u16string_view caption) {
  if (m_label36 == caption) return;
  m_label36 = caption;
  // The holiday count is parsed from the caption. The register's tooltip is refreshed only here,
  // from whatever setLabel36ToolTip stored last.
  m_shape.setHolidayCount(numberOf(caption));
  m_registerToolTip = m_label36ToolTip;
  done(MirrorControl::HolidayCount, MirrorEventKind::Change);
}

void OptionMirrors::setLabel36ToolTip(std::u16string_view toolTip) {
  if (m_label36ToolTip == toolTip) return;
  m_label36ToolTip = toolTip;
  done(MirrorControl::HolidayCount, MirrorEventKind::Set);
}

void OptionMirrors::setLabel37ToolTip(std::u16string_view toolTip) {
  if (m_label37ToolTip == toolTip) return;
  m_label37ToolTip = toolTip;
  done(MirrorControl::HolidayCount, MirrorEventKind::Set);
}

void OptionMirrors::writeHeadingLine(std::u16string_view line) { writeL1(line); }

void OptionMirrors::setHeadingLineFontSize(int points) {
  if (points < 1 || points == m_l1FontSize) return;
  // Sizes below 1 or equal to the current size are ignored; a larger one is capped, so 5000 is
  // stored as 1000.
  m_l1FontSize = std::min(points, static_cast<int>(kLargestFontSize));
  done(MirrorControl::HeadingLine, MirrorEventKind::Set);
}

void OptionMirrors::writeLabel9(std::u16string_view text) {
  if (m_label9 == text) return;
  m_label9 = text;
  writeTableCount();
  done(MirrorControl::GradeList, MirrorEventKind::Change);
}

void OptionMirrors::writeTableCount() {
  // The count depends on Label9 and on the options window's class-group and sections indices, not
  // on the mirrors' texts.
  m_label31 = grid::TableCount(m_label9, m_options.comboIndex(OptionCombo::ClassGroup),
                               m_options.comboIndex(OptionCombo::SectionsPerGrade));
}

void OptionMirrors::TableCount() {
  // Unlike writeTableCount, which writeLabel9 uses silently, this raises its own TableCount Set
  // event.
  writeTableCount();
  done(MirrorControl::TableCount, MirrorEventKind::Set);
}

void OptionMirrors::writeL1(std::u16string_view text) {
  if (m_l1 == text) return;
  m_l1 = text;
  // Centring is the window's: it knows the line's drawn width (centredLeft).
  done(MirrorControl::HeadingLine, MirrorEventKind::Change);
}

void OptionMirrors::BuildHeadingLine() {
  // The line joins the three heading fields and the heading date with kHeadingSeparator. It goes
  // through writeL1, so an unchanged line raises nothing.
  writeL1(headingLine(m_headingFields, m_headingDate, kHeadingSeparator));
}

void OptionMirrors::Check2_Click(bool ticked) {
  // Picture7's flag is set directly, so a tick raises only this Click event, even when visibility
  // did not change.
  m_check2 = ticked;
  m_toolPanel = toolPanelLayoutFor(ticked);
  m_picture7Visible = ticked;
  done(MirrorControl::ToolPanelSwitch, MirrorEventKind::Click);
}

void OptionMirrors::showPicture7() {
  // Already visible: no event. hidePicture7 mirrors this guard.
  if (m_picture7Visible) return;
  m_picture7Visible = true;
  done(MirrorControl::ToolPanelSwitch, MirrorEventKind::Set);
}

void OptionMirrors::hidePicture7() {
  if (!m_picture7Visible) return;
  m_picture7Visible = false;
  done(MirrorControl::ToolPanelSwitch, MirrorEventKind::Set);
}

void OptionMirrors::done(MirrorControl control, MirrorEventKind kind, int index) {
  m_changed.notify({control, kind, index});
}

}  // namespace kelvane::mainwindow
