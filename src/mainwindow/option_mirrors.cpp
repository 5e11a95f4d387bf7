#include "mainwindow/option_mirrors.h"

#include <algorithm>
#include <string>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/grid_layout.h"
#include "options/school_options.h"

namespace kelvane::mainwindow {
namespace {

using options::OptionCombo;

constexpr int kTimer3AfterClassGroup = 100;
constexpr int kTimer6AfterSections = 100;
constexpr int kSaveRequestDelay = 1;
constexpr std::size_t kClassGroupPrefixLength = 8;
constexpr std::size_t kTeacherListPrefixLength = 3;
constexpr int kSectionFlagCount = 8;

std::u16string_view without(std::u16string_view text, std::size_t count) {
  return text.size() > count ? text.substr(count) : std::u16string_view();
}

std::u16string decimal(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Gives the options window's list the item with this text; a text that is
// no item of the list is a step that fails and is passed over.
void copyToOptions(options::SchoolOptions& options, OptionCombo combo, std::u16string_view text) {
  const auto items = options::comboItems(combo);
  const auto found = std::find(items.begin(), items.end(), text);
  if (found == items.end()) return;
  options.setComboIndex(combo, static_cast<int>(found - items.begin()));
}

}  // namespace

ToolPanelLayout toolPanelLayoutFor(bool ticked) {
  if (ticked) return {true, 1140, 9345, 1140, 9345};
  return {false, 405, 10080, 450, 10030};
}

int centredLeft(int containerWidth, int lineWidth) { return containerWidth / 2 - lineWidth / 2; }

OptionMirrors::OptionMirrors(School1State& state, SchoolShape& shape,
                             options::SchoolOptions& options, grid::GridLayout& layout,
                             grid::RegisterClassBoxes& registerBoxes, Scheduler& scheduler)
    : m_state(state),
      m_shape(shape),
      m_options(options),
      m_layout(layout),
      m_registerBoxes(registerBoxes),
      m_scheduler(scheduler),
      m_toolPanel(toolPanelLayoutFor(state.Check2)) {}

ComboMirror& OptionMirrors::combo(MirrorCombo which) {
  switch (which) {
    case MirrorCombo::Combo1:
      return m_state.Combo1;
    case MirrorCombo::Combo2:
      return m_state.Combo2;
    case MirrorCombo::Combo3:
      return m_state.Combo3;
    case MirrorCombo::Combo4:
      return m_state.Combo4;
    case MirrorCombo::Combo5:
      return m_state.Combo5;
    case MirrorCombo::Combo6:
      break;
  }
  return m_state.Combo6;
}

void OptionMirrors::copyFromOptionsWindow() {
  using options::OptionCombo;
  writeComboText(MirrorCombo::Combo5, m_options.comboText(OptionCombo::TeacherListNumber));
  writeHeadingField(0, m_options.headingField(options::HeadingField::SchoolName));
  writeHeadingField(1, m_options.headingField(options::HeadingField::Address));
  writeHeadingField(2, m_options.headingField(options::HeadingField::Telephone));
  writeComboText(MirrorCombo::Combo1, m_options.comboText(OptionCombo::HeadingFontSize));
  writeComboText(MirrorCombo::Combo3, m_options.comboText(OptionCombo::ClassGroup));
  writeComboText(MirrorCombo::Combo4, m_options.comboText(OptionCombo::SectionsPerGrade));
  writeComboText(MirrorCombo::Combo6, m_options.comboText(OptionCombo::PeriodsPerDay));
}

void OptionMirrors::writeComboText(MirrorCombo which, std::u16string_view text) {
  ComboMirror& list = combo(which);
  if (list.text == text) return;
  list.setText(text);
  comboHandler(which, MirrorEventKind::Change);
}

bool OptionMirrors::chooseComboItem(MirrorCombo which, int index) {
  ComboMirror& list = combo(which);
  if (index < 0 || !list.select(index)) return false;
  comboHandler(which, MirrorEventKind::Click);
  return true;
}

void OptionMirrors::comboHandler(MirrorCombo which, MirrorEventKind kind) {
  switch (which) {
    case MirrorCombo::Combo1:
      return Combo1(kind);
    case MirrorCombo::Combo2:
      return Combo2(kind);
    case MirrorCombo::Combo3:
      return Combo3(kind);
    case MirrorCombo::Combo4:
      return Combo4(kind);
    case MirrorCombo::Combo5:
      return Combo5(kind);
    case MirrorCombo::Combo6:
      return Combo6(kind);
  }
}

void OptionMirrors::Combo1(MirrorEventKind kind) {
  const std::u16string& text = m_state.Combo1.text;
  // A size the label cannot take is passed over.
  if (const long long size = valueOfText(text); size >= 1 && size <= 1000) {
    m_state.L1FontSize = static_cast<int>(size);
  }
  BuildHeadingLine();
  m_state.Lab1 = text + std::u16string(kind == MirrorEventKind::Click ? kFontSizeCaption
                                                                      : kFontSizeFontCaption);
  copyToOptions(m_options, OptionCombo::HeadingFontSize, text);
  done(MirrorControl::Combo1, kind, School1Change::Heading);
}

void OptionMirrors::Combo2(MirrorEventKind kind) {
  writeL1(u"");
  done(MirrorControl::Combo2, kind, School1Change::Heading);
}

void OptionMirrors::Combo3(MirrorEventKind kind) {
  m_shape.setClassGroup(grid::ClassGroup::fromText(m_state.Combo3.text));
  copyToOptions(m_options, OptionCombo::ClassGroup, m_state.Combo3.text);
  m_scheduler.setInterval(TimerId::School1Timer3, kTimer3AfterClassGroup);
  writeLabel9(without(m_options.comboText(OptionCombo::ClassGroup), kClassGroupPrefixLength));
  done(MirrorControl::Combo3, kind, School1Change::Variables);
}

void OptionMirrors::Combo4(MirrorEventKind kind) {
  copyToOptions(m_options, OptionCombo::SectionsPerGrade, m_state.Combo4.text);
  const int sections =
      static_cast<int>(std::clamp(valueOfText(m_state.Combo4.text), -1000LL, 1000LL));
  m_shape.setSectionsPerGrade(sections);
  m_layout.SectionCount = sections;
  m_scheduler.setInterval(TimerId::School1Timer6, kTimer6AfterSections);
  m_layout.LayOutSectionPanels(sections, m_registerBoxes);
  // Whatever days are off, every change writes the section flags once.
  writeSectionFlags();
  done(MirrorControl::Combo4, kind, School1Change::Variables);
}

void OptionMirrors::Combo5(MirrorEventKind kind) {
  copyToOptions(m_options, OptionCombo::TeacherListNumber, m_state.Combo5.text);
  const std::u16string_view name = without(m_state.Combo5.text, kTeacherListPrefixLength);
  m_registerCaptions.Label17 = name;
  m_state.Label17 = name;
  done(MirrorControl::Combo5, kind, School1Change::Variables);
}

void OptionMirrors::Combo6(MirrorEventKind kind) {
  m_shape.setPeriodsPerDay(
      static_cast<int>(std::clamp(valueOfText(m_state.Combo6.text), -1000LL, 1000LL)));
  copyToOptions(m_options, OptionCombo::PeriodsPerDay, m_state.Combo6.text);
  const std::u16string caption = m_state.Combo6.text + std::u16string(kPeriodsCaption);
  m_registerCaptions.Label13 = caption;
  m_state.Label13 = caption;
  done(MirrorControl::Combo6, kind, School1Change::Variables);
}

void OptionMirrors::writeSectionFlags() {
  for (int k = 0; k < kSectionFlagCount; ++k) {
    m_state.B[static_cast<std::size_t>(k)] = m_layout.sectionPanel(k).shown ? u"True" : u"False";
  }
}

void OptionMirrors::writeHeadingField(int field, std::u16string_view text) {
  std::u16string& current = m_state.headingFields[static_cast<std::size_t>(field)];
  if (current == text) return;
  current = text;
  if (field == 0) BuildHeadingLine();
  m_options.setHeadingField(static_cast<options::HeadingField>(field), text);
  constexpr MirrorControl kControls[] = {MirrorControl::TT1, MirrorControl::TT2,
                                         MirrorControl::TT3};
  done(kControls[field], MirrorEventKind::Change, School1Change::Heading);
}

void OptionMirrors::writeChk(int day, std::u16string_view text) {
  std::u16string& current = m_state.Chk[static_cast<std::size_t>(day)];
  if (current == text) return;
  current = text;
  m_shape.setDayOff(day, valueOfText(text) != 0);
  if (const long long value = valueOfText(text); value >= 0 && value <= 2) {
    m_options.setHolidayDay(day, static_cast<int>(value));
  }
  m_scheduler.setInterval(TimerId::School1Timer24, kSaveRequestDelay);
  done(MirrorControl::Chk, MirrorEventKind::Change, School1Change::Variables, day);
}

void OptionMirrors::writeLabel36(std::u16string_view caption) {
  if (m_state.Label36 == caption) return;
  m_state.Label36 = caption;
  m_shape.setHolidayCount(static_cast<int>(std::clamp(valueOfText(caption), -1000LL, 1000LL)));
  m_registerCaptions.Label117 = caption;
  m_registerCaptions.Label117ToolTip = m_state.Label36ToolTip;
  m_registerCaptions.Label73ToolTip = m_state.Label36ToolTip;
  done(MirrorControl::Label36, MirrorEventKind::Change, School1Change::Variables);
}

void OptionMirrors::setLabel36ToolTip(std::u16string_view toolTip) {
  if (m_state.Label36ToolTip == toolTip) return;
  m_state.Label36ToolTip = toolTip;
  m_state.notify(School1Change::Variables);
}

void OptionMirrors::writeLabel9(std::u16string_view text) {
  if (m_state.Label9 == text) return;
  m_state.Label9 = text;
  m_state.Label31 = grid::TableCount(m_state.Label9, m_options.comboIndex(OptionCombo::ClassGroup),
                                     m_options.comboIndex(OptionCombo::SectionsPerGrade));
  done(MirrorControl::Label9, MirrorEventKind::Change, School1Change::Variables);
}

void OptionMirrors::showLessonsLeft(long long rest, std::span<const int> remaining) {
  writeLabel48(u"", remaining);
  writeLabel48(decimal(rest), remaining);
}

void OptionMirrors::writeLabel48(std::u16string_view text, std::span<const int> remaining) {
  if (m_state.Label48 == text) return;
  m_state.Label48 = text;
  const bool rowsDone =
      std::none_of(remaining.begin(), remaining.end(), [](int left) { return left > 0; });
  m_state.rowListColor = text == u"0" && rowsDone ? kRowListDoneColor : kRowListColor;
  done(MirrorControl::Label48, MirrorEventKind::Change, School1Change::Variables);
}

void OptionMirrors::writeL1(std::u16string_view text) {
  if (m_state.L1 == text) return;
  m_state.L1 = text;
  // Centring is the window's: it knows the line's drawn width (centredLeft).
  done(MirrorControl::L1, MirrorEventKind::Change, School1Change::Heading);
}

void OptionMirrors::BuildHeadingLine() {
  writeL1(headingLine(m_state.headingFields, m_state.headingDate, kHeadingSeparator));
}

void OptionMirrors::Check2_Click(bool ticked) {
  m_state.Check2 = ticked;
  m_toolPanel = toolPanelLayoutFor(ticked);
  done(MirrorControl::Check2, MirrorEventKind::Click, School1Change::Variables);
}

void OptionMirrors::done(MirrorControl control, MirrorEventKind kind, School1Change change,
                         int index) {
  m_handled.notify({control, kind, index});
  m_state.notify(change);
}

}  // namespace kelvane::mainwindow
