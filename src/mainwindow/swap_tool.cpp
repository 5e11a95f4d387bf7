/*
 * Runs the lesson swap tool over the timetable grid. Opening the panel resets the picks. Each cell
 * click then comes through cellPicked, which records the first or second pick by the pick state
 * and places the popup at the pointer. The swap command exchanges the two cells' lesson texts only
 * when both name the same class-section. The strip mirrors the first pick's class-day from the
 * grid, with teachers from the register, and the main tick blinks it and follows teacher colours.
 * Every visible change goes out through m_changed, and several commands also arm the save timer.
 */
#include "mainwindow/swap_tool.h"

#include <algorithm>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/cell_class_keys.h"
#include "grid/class_day_codes.h"
#include "grid/timetable_grid.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/class_day_lookup.h"
#include "mainwindow/instruction_box.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/rearrangement_state.h"
#include "mainwindow/school_shape.h"
#include "register/lesson_lookup.h"

namespace kelvane::mainwindow {
namespace {

constexpr std::u16string_view kInstructions =
    u" كليك لهسهر وانهيهك بكه \r\n  پاشان لهسهر وانهيهكى  \r\n     تر بۆ گۆرِينهوهى وانه ";
constexpr TwipsRect kInstructionPlace{700, 1100, 1800, 700};
constexpr std::u16string_view kMismatchLead = u" ببووره توَ دوو پوَلى جياوازت ههلَبژاردووه.... ";
constexpr std::u16string_view kMismatchJoin = u" .. بوَ .. ";
constexpr std::u16string_view kMismatchTitle = u"هه لَه";
constexpr std::u16string_view kNewChoiceQuestion = u"  ئايه ههلَبژاردنيَكي نويَ ترت دهويَت ?   ";
constexpr std::u16string_view kPeriodLead = u" : وانهى ";
constexpr std::u16string_view kToolTipJoin = u"      <=>      ";
// The popup's top stands this far under the pointer less its own height.
constexpr int kPopupDrop = 630;
constexpr int kSaveRequestDelay = 1;

}  // namespace

void SwapTool::saveRequest() {
  // Arms School1Timer24 with the short delay, so the save work runs later on the scheduler rather
  // than inside the command.
  m_targets.scheduler.setInterval(TimerId::School1Timer24, kSaveRequestDelay);
}

void SwapTool::setPopupShown(bool shown) {
  // Notifies only on a real change.
  if (m_popupShown == shown) return;
  m_popupShown = shown;
  m_changed.notify(SwapToolChange::Popup);
}

void SwapTool::showInstructions(bool shown) {
  InstructionBox& box = m_targets.instructionBox;
  box.setPlace(kInstructionPlace);
  // When shown is false only the place is set; the box is not hidden here.
  if (!shown) return;
  box.setText(kInstructions);
  box.setShown(true);
}

void SwapTool::clearStrip() {
  m_strip.fill(SwapStripPeriod{});
  m_changed.notify(SwapToolChange::Strip);
}

void SwapTool::clearCandidates() {
  grid::TimetableGrid& grid = m_targets.grid;
  // Returns each cell still in the candidate colour to the lesson colour if it holds text, or to
  // the free colour if it is empty. Other colours are left as they are.
  for (int k = 0; k < grid::kCellCount; ++k) {
    const grid::CellIndex cell(k);
    if (grid.cell(cell).textBoxColor != grid::CandidateColor) continue;
    grid.setTextBoxColor(cell, grid.lessonText(cell).empty() ? grid::FreeColor : grid::LessonColor);
  }
}

void SwapTool::OpenSwapPanel() {
  disableBackButton();
  // Both names start as kNoPick and both periods empty, which is the state that cellPicked's and
  // blinkStrip's concatenation checks compare against.
  m_picks = {std::u16string(kNoPick), u"", std::u16string(kNoPick), u""};
  m_panelWidth = kSwapPanelOpenWidth;
  // State 0 means no pick yet; recordPick turns it into 1.
  m_pickState = 0;
  // Its close label opens at rest, whatever the pointer last did to it.
  m_targets.chrome.rest(ChromeLabel::Label11);
  m_changed.notify(SwapToolChange::Panel);
  m_changed.notify(SwapToolChange::Picks);
  showInstructions(true);
  clearStrip();
}

void SwapTool::closePanel() {
  // Names are cleared to empty rather than kNoPick; the next OpenSwapPanel refills them.
  m_picks.firstName.clear();
  m_picks.secondName.clear();
  m_firstCell.reset();
  m_secondCell.reset();
  m_pickState = 0;
  // Width 0 makes panelOpen false, since it needs more than 200. This stops recording in
  // cellPicked, blinkStrip and followTeacherColors.
  m_panelWidth = 0;
  m_targets.chrome.rest(ChromeLabel::Label11);
  setPopupShown(false);
  m_label39Color = kSwapStripColor;
  m_changed.notify(SwapToolChange::Panel);
  m_changed.notify(SwapToolChange::Picks);
  m_changed.notify(SwapToolChange::StripColor);
}

void SwapTool::Command6Click() {
  // The save is requested first, then the panel closes, then leftover candidate colours are
  // cleared from the grid.
  saveRequest();
  closePanel();
  clearCandidates();
}

void SwapTool::Label11MouseUp() {
  clearCandidates();
  // Closing from the panel's own label leaves the strip's colour as it is.
  const grid::Color strip = m_label39Color;
  closePanel();
  m_label39Color = strip;
  m_changed.notify(SwapToolChange::StripColor);
}

bool SwapTool::rearrangementShown() const { return m_targets.rearrangement.Picture2Visible(); }

void SwapTool::disableBackButton() {
  if (!m_command7Enabled) return;
  m_command7Enabled = false;
  m_changed.notify(SwapToolChange::BackButton);
}

void SwapTool::hidePopup() { setPopupShown(false); }

void SwapTool::setPointer(int x, int y, int windowWidth, int windowHeight) {
  m_pointerX = x;
  m_pointerY = y;
  m_windowWidth = windowWidth;
  m_windowHeight = windowHeight;
}

void SwapTool::cellPicked(const CellPick& pick) {
  disableBackButton();
  if (m_pickState > 2) m_pickState = 1;
  // While the panel is closed, a pick only resets the strip's colour.
  if (!panelOpen()) {
    resetStripColor();
    return;
  }
  recordPick(pick);
  resetStripColor();

  // Worked: with the pointer at y 3000, the top is 3000 - 420 + 630 = 3210. If 3210 + 420 reaches
  // the window height, the popup is raised to sit on the bottom edge.
  TwipsRect place{m_pointerX, m_pointerY - kSwapPopupHeight + kPopupDrop, kSwapPopupWidth,
                  kSwapPopupHeight};
  if (place.top + place.height >= m_windowHeight) place.top = m_windowHeight - place.height;
  // Whole inside the window, so that its buttons can be pressed: at the
  // pointer, or as far right as the window lets it stand.
  place.left = std::max(0, std::min(place.left, m_windowWidth - place.width));
  if (place != m_popupPlace) {
    m_popupPlace = place;
    m_changed.notify(SwapToolChange::Popup);
  }
  // Stops until both picks exist, because a name still kNoPick with an empty period concatenates
  // to exactly kNoPick.
  if (m_picks.firstName + m_picks.firstPeriod == kNoPick ||
      m_picks.secondName + m_picks.secondPeriod == kNoPick) {
    return;
  }
  // The popup shows only for two different cells of the same class-section. The same cell picked
  // twice hides it; two different class-sections leave it as it was.
  if (m_firstCell != m_secondCell) {
    if (m_picks.firstName == m_picks.secondName) setPopupShown(true);
  } else {
    setPopupShown(false);
  }
  // Reads "first name : period <=> second name : period" for the swap button.
  m_command5ToolTip = m_picks.firstName + std::u16string(kPeriodLead) + m_picks.firstPeriod +
                      std::u16string(kToolTipJoin) + m_picks.secondName +
                      std::u16string(kPeriodLead) + m_picks.secondPeriod;
  m_changed.notify(SwapToolChange::Popup);
}

void SwapTool::recordPick(const CellPick& pick) {
  if (m_pickState == 0) m_pickState = 1;
  const std::u16string name(grid::classDayItemName(pick.classDayItem));
  if (m_pickState == 1) {
    m_picks.firstName = name;
    m_picks.firstPeriod = decimalText(pick.period);
    m_firstCell = pick.cell;
    // Keeps each period's cell of the picked class-day item. An absent cell stays empty and the
    // strip skips it.
    for (int k = 0; k < grid::kPeriodCount; ++k) {
      m_firstPickClassDay[static_cast<std::size_t>(k)] =
          grid::classDayItemCell(pick.classDayItem, k);
    }
  } else if (m_pickState == 2) {
    m_picks.secondName = name;
    m_picks.secondPeriod = decimalText(pick.period);
    m_secondCell = pick.cell;
  }
  // Only after a first pick does this run: the strip is filled with the picked cell marked, and
  // Label6 gets the class word. Moving to state 2 makes every later click overwrite the second
  // pick until a swap or reset.
  if (m_pickState == 1) {
    fillStripFromGrid(true, pick.cell);
    m_pickState = 2;
    m_label6 = grid::spellClassWordForFonts(name);
  }
  m_changed.notify(SwapToolChange::Picks);
}

void SwapTool::fillStripFromGrid(bool markSelected, grid::CellIndex selected) {
  const grid::TimetableGrid& grid = m_targets.grid;
  // The grid's own teacher captions wait for the next recount; a swap has
  // just moved the lessons under them.
  reg::LessonLookup lookup(m_targets.teacherRegister);
  const grid::GradeNaming naming = m_targets.shape.classGroup().naming();
  for (int k = 0; k < grid::kPeriodCount; ++k) {
    const auto cell = m_firstPickClassDay[static_cast<std::size_t>(k)];
    if (!cell) continue;
    const grid::GridCell& source = grid.cell(*cell);
    SwapStripPeriod& period = m_strip[static_cast<std::size_t>(k)];
    period.lesson = grid.lessonText(*cell);
    // A negative teacher means the register found no match, and it shows as an empty teacher text.
    const int teacher = lookup.find(m_targets.keys.key(*cell, naming), period.lesson).teacher;
    period.teacher = teacher < 0 ? u"" : lookup.teacherName(teacher);
    if (markSelected) {
      // While marking, teacher labels in the normal or selected colour are copied and any other
      // colour shows as the clash colour. After a swap the colour is copied as it is.
      period.lessonColor = *cell == selected ? grid::SelectedColor : kWindowBackColor;
      const bool plain =
          source.labelColor == grid::TeacherLabelColor || source.labelColor == grid::SelectedColor;
      period.teacherColor = plain ? source.labelColor : grid::ClashColor;
    } else {
      period.teacherColor = source.labelColor;
    }
  }
  m_changed.notify(SwapToolChange::Strip);
}

grid::Color SwapTool::secondNameColor() const {
  // Both names must be real picks before a difference counts; a missing pick keeps the background
  // colour.
  const bool differ = m_picks.firstName != kNoPick && m_picks.secondName != kNoPick &&
                      m_picks.firstName != m_picks.secondName;
  return differ ? grid::ClashColor : kWindowBackColor;
}

void SwapTool::exchangePickedCells() {
  grid::TimetableGrid& grid = m_targets.grid;
  // Both texts are read before either is written, so neither is lost. Only the lesson texts are
  // exchanged here.
  const std::u16string first = grid.lessonText(*m_firstCell);
  const std::u16string second = grid.lessonText(*m_secondCell);
  grid.setLessonText(*m_firstCell, second);
  grid.setLessonText(*m_secondCell, first);
}

void SwapTool::SwapPickedLessons() {
  saveRequest();
  setPopupShown(false);
  m_targets.chrome.hideAboutMenu();
  // Without two picks and two cells, the command only requests the save, hides the popup and
  // closes the about menu.
  if (m_picks.firstName == kNoPick || m_picks.secondName == kNoPick || !m_firstCell ||
      !m_secondCell) {
    return;
  }
  // Two different class-sections are refused with a message box, and nothing is exchanged.
  if (m_picks.secondName != m_picks.firstName) {
    const std::u16string text =
        std::u16string(kMismatchLead) + grid::spellClassWordInUnicode(m_picks.firstName) +
        std::u16string(kMismatchJoin) + grid::spellClassWordInUnicode(m_picks.secondName);
    m_targets.messageBoxes.UnicodeMessageBox(text, MessageStyleBase, kMismatchTitle);
    return;
  }
  exchangePickedCells();
  // Refills the strip without marking; the CellIndex(0) argument is ignored when markSelected is
  // false.
  fillStripFromGrid(false, grid::CellIndex(0));
  // State 1 lets the next click replace the first pick. The back button is enabled so that
  // SwapBack can undo this exchange.
  m_pickState = 1;
  m_command7Enabled = true;
  m_changed.notify(SwapToolChange::BackButton);
  m_changed.notify(SwapToolChange::Picks);
  clearCandidates();
}

void SwapTool::SwapBack() {
  saveRequest();
  // Exchanging the same two cells again restores their lessons. This works only while the back
  // button is enabled, which the next pick or reset turns off through disableBackButton.
  if (!m_command7Enabled || !m_firstCell || !m_secondCell) return;
  exchangePickedCells();
  fillStripFromGrid(false, grid::CellIndex(0));
}

void SwapTool::resetPicks() {
  disableBackButton();
  m_picks = {std::u16string(kNoPick), u"", std::u16string(kNoPick), u""};
  m_label6.clear();
  m_pickState = 0;
  m_changed.notify(SwapToolChange::Picks);
  clearStrip();
}

void SwapTool::NewSwapChoice(bool ask) {
  saveRequest();
  if (!ask) setPopupShown(false);
  // With ask, the question is posed only when a first pick exists, and a No answer keeps
  // everything. Without ask, the reset happens straight away.
  if (ask) {
    if (m_picks.firstName != kNoPick &&
        m_targets.messageBoxes.UnicodeMessageBox(kNewChoiceQuestion,
                                                 MessageStyleBase + message_style::kYesNo,
                                                 kWindowCaption) == message_result::kNo) {
      return;
    }
    disableBackButton();
  }
  resetPicks();
  m_firstCell.reset();
  m_secondCell.reset();
  // Passing false only moves the instruction box; it does not hide it.
  showInstructions(false);
  clearCandidates();
  setPopupShown(false);
}

void SwapTool::resetStripColor() {
  if (m_label39Color == kSwapStripColor) return;
  m_label39Color = kSwapStripColor;
  m_changed.notify(SwapToolChange::StripColor);
}

void SwapTool::blinkStrip() {
  if (!panelOpen()) return;
  // No blink while both picks read alike. This includes before any pick, when both are kNoPick.
  // After a first pick the second still reads kNoPick, so the strip blinks.
  if (m_picks.secondName + m_picks.secondPeriod == m_picks.firstName + m_picks.firstPeriod) return;
  // Each call toggles between the strip colour and the blink colour, dropping the border while in
  // the blink colour.
  const bool toCyan = m_label39Color == kSwapStripColor;
  m_label39Color = toCyan ? kSwapStripBlinkColor : kSwapStripColor;
  m_label39Bordered = !toCyan;
  m_changed.notify(SwapToolChange::StripColor);
}

void SwapTool::followTeacherColors() {
  // Copies the grid's label colours into the strip's teacher colours, and notifies once only if
  // any changed.
  if (!panelOpen() || m_picks.firstName == kNoPick) return;
  const grid::TimetableGrid& grid = m_targets.grid;
  bool changed = false;
  for (int k = 0; k < grid::kPeriodCount; ++k) {
    const auto cell = m_firstPickClassDay[static_cast<std::size_t>(k)];
    if (!cell) continue;
    const grid::Color color = grid.cell(*cell).labelColor;
    SwapStripPeriod& period = m_strip[static_cast<std::size_t>(k)];
    if (period.teacherColor != color) {
      period.teacherColor = color;
      changed = true;
    }
  }
  if (changed) m_changed.notify(SwapToolChange::Strip);
}

}  // namespace kelvane::mainwindow
