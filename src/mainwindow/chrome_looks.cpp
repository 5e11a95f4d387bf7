/*
 * Keeps one ChromeLook per ChromeLabel and changes it as the windows forward mouse events. Moves
 * set hover colours, and presses sink frames or set pressed looks, sometimes also starting a
 * command or hiding the about menu and swap popup. Releases undo the press, and moves over the
 * surrounding areas put groups of labels back. Each change runs inside update, which compares the
 * looks and Picture9's visibility before and after and notifies only the kinds that differ. The
 * about menu's entries reach the window through ChromeWindowActions, which may be absent.
 */
#include "mainwindow/chrome_looks.h"

#include <utility>

#include "mainwindow/instruction_box.h"
#include "mainwindow/swap_tool_hooks.h"

namespace kelvane::mainwindow {
namespace {

using L = ChromeLabel;

// The labels the surrounding areas put back at rest.
constexpr std::initializer_list<L> kTitleAndCommands = {
    L::Label14, L::Label19, L::Command2, L::Command1, L::Label3, L::Label7, L::Label10, L::Label16};

// Unlisted labels rest with the ChromeLook defaults, black on white. The listed ones keep a
// coloured back at rest, and Label24 and Label25 also keep white text.
ChromeLook restingLook(L label) {
  switch (label) {
    case L::Label41:
      return {.back = kChromeOrange};
    case L::Label11:
      return {.back = kChromeLightOrange};
    case L::Lab_1:
      return {.back = kChromeYellowGreen};
    case L::Label24:
    case L::Label25:
      return {.fore = kChromeWhite, .back = kChromeDarkOlive};
    default:
      return {};
  }
}

}  // namespace

// Only these six labels draw a four-line frame. The others show their state through colours and
// the pressed flag.
bool isFramed(ChromeLabel label) {
  switch (label) {
    case L::Command1:
    case L::Command2:
    case L::Label3:
    case L::Label45:
    case L::Label7:
    case L::Label10:
      return true;
    default:
      return false;
  }
}

// Sunken swaps the shades, dark at top and left and light at right and bottom. Label10 raised
// draws light grey top and left, dark grey right and a black bottom. Sunken, it draws dark grey
// top and left and light grey right and bottom.
FrameColors frameColors(ChromeLabel label, bool sunken) {
  // The swap command's light lines are grey and its bottom line black.
  const bool swap = label == L::Label10;
  const grid::Color light = swap ? kChromeLightGrey : kChromeWhite;
  if (sunken) return {kChromeDarkGrey, kChromeDarkGrey, light, light};
  return {light, light, kChromeDarkGrey, swap ? kChromeBlack : kChromeDarkGrey};
}

// Slots 0 to Count-1 are filled, so each enumerator before Count has a resting look.
ChromeLooks::ChromeLooks(ChromeTargets targets) : m_targets(std::move(targets)) {
  for (int k = 0; k < kChromeLabelCount; ++k) {
    m_looks[static_cast<std::size_t>(k)] = restingLook(static_cast<L>(k));
  }
}

// Because whole copies are compared, a change that sets a value and puts it back notifies nothing.
// Each kind is notified at most once per call.
void ChromeLooks::update(const std::function<void()>& change) {
  const auto looks = m_looks;
  const bool picture9 = m_picture9Visible;
  change();
  if (looks != m_looks) m_changed.notify(ChromeChange::Looks);
  if (picture9 != m_picture9Visible) m_changed.notify(ChromeChange::Picture9);
}

void ChromeLooks::setFore(std::initializer_list<ChromeLabel> labels, grid::Color color) {
  for (const L label : labels) at(label).fore = color;
}

void ChromeLooks::setBack(ChromeLabel label, grid::Color color) { at(label).back = color; }

// Only clears the flag. Callers run it inside update so that the change is announced.
void ChromeLooks::hidePicture9() { m_picture9Visible = false; }

// Works on the instruction box's own state, so no ChromeChange is raised for it.
void ChromeLooks::hidePP() {
  if (m_targets.instructionBox.shown()) m_targets.instructionBox.setShown(false);
}

void ChromeLooks::hideAboutMenu() {
  update([&] { hidePicture9(); });
}

void ChromeLooks::rest(ChromeLabel label) {
  update([&] { at(label) = restingLook(label); });
}

// Sunken and captionMoved are left untouched; only the pressed flag and text colour change.
void ChromeLooks::releaseCaption(ChromeLabel label) {
  update([&] {
    ChromeLook& look = at(label);
    look.pressed = false;
    look.fore = kChromeWhite;
  });
}

// Hover only recolours the label under the pointer, except for the Label24/Label25 pair. There the
// hovered entry lights up, its partner goes dark and Lab_1 returns to its resting back.
void ChromeLooks::mouseMove(ChromeLabel label) {
  update([&] {
    switch (label) {
      case L::Command1:
      case L::Command2:
      case L::Label3:
      case L::Label7:
        setFore({label}, kChromeDarkRed);
        break;
      case L::Label10:
      case L::Label16:
        setFore({label}, kChromeOrange);
        break;
      case L::Label45:
      case L::Label14:
      case L::Label19:
        setFore({label}, kChromeLightOrange);
        break;
      case L::Label11:
        setFore({label}, kChromeWhite);
        break;
      case L::Label41:
        setBack(label, kChromeOrange);
        break;
      case L::Lab_1:
        setBack(label, kLab1HoverColor);
        break;
      case L::Label24:
      case L::Label25: {
        const L other = label == L::Label24 ? L::Label25 : L::Label24;
        setBack(L::Lab_1, kChromeYellowGreen);
        setBack(label, kChromeGreyBrown);
        setBack(other, kChromeDarkOlive);
        break;
      }
      // Count names no label and changes nothing.
      case L::Count:
        break;
    }
  });
}

void ChromeLooks::mouseDown(ChromeLabel label) {
  update([&] {
    ChromeLook& look = at(label);
    switch (label) {
      // Command1 asks for a save, then sinks like Command2 and Label7 and closes the about menu
      // and the swap popup.
      case L::Command1:
        m_targets.commands.saveRequest();
        [[fallthrough]];
      case L::Command2:
      case L::Label7:
        hidePicture9();
        look.sunken = true;
        look.captionMoved = true;
        m_targets.swapTool.hidePopup();
        break;
      // The swap command closes the about menu but leaves the swap popup alone.
      case L::Label10:
        look.sunken = true;
        look.captionMoved = true;
        hidePicture9();
        break;
      case L::Label3:
      case L::Label45:
        look.sunken = true;
        break;
      case L::Label16:
        look.pressed = true;
        hidePicture9();
        break;
      case L::Label14:
        look.pressed = true;
        look.fore = kChromeLightOrange;
        break;
      case L::Label11:
        hidePicture9();
        look.pressed = true;
        break;
      // Label19, Label41, Lab_1, Label24 and Label25 take no pressed look.
      default:
        break;
    }
  });
}

void ChromeLooks::mouseUp(ChromeLabel label) {
  update([&] {
    ChromeLook& look = at(label);
    switch (label) {
      case L::Command1:
      case L::Command2:
      case L::Label7:
      case L::Label10:
      case L::Label3:
      case L::Label45:
        // Releases clear only what the press set, and colours stay until a move or a leave. The
        // exception is Label14, which keeps light orange.
        look.sunken = false;
        look.captionMoved = false;
        break;
      case L::Label16:
        look.pressed = false;
        break;
      case L::Label14:
        look.pressed = false;
        look.fore = kChromeLightOrange;
        break;
      case L::Label11:
        // Its click belongs to the swap tool, which closes the panel.
        look.pressed = false;
        break;
      default:
        break;
    }
  });
}

// Copies only fore and back from the resting look.
void ChromeLooks::mouseLeave(ChromeLabel label) {
  update([&] {
    const ChromeLook resting = restingLook(label);
    ChromeLook& look = at(label);
    look.fore = resting.fore;
    look.back = resting.back;
  });
}

void ChromeLooks::areaMouseMove(ChromeArea area) {
  update([&] {
    switch (area) {
      case ChromeArea::Window:
      case ChromeArea::Image3:
        // Over the window itself, the title and command captions turn black, and so does Lab_1's
        // text.
        setFore(kTitleAndCommands, kChromeBlack);
        setFore({L::Lab_1}, kChromeBlack);
        break;
      case ChromeArea::List1:
      case ChromeArea::LL:
      case ChromeArea::L:
        setFore(kTitleAndCommands, kChromeWhite);
        // Of these three areas, only the row list also hides the instruction box.
        if (area == ChromeArea::List1) hidePP();
        break;
      case ChromeArea::T:
        setFore(kTitleAndCommands, kChromeWhite);
        hidePP();
        break;
      case ChromeArea::Picture7:
        // Label16 is left out here, while Label45 turns white.
        setFore(
            {L::Label14, L::Label19, L::Command2, L::Command1, L::Label3, L::Label7, L::Label10},
            kChromeWhite);
        hidePP();
        setBack(L::Lab_1, kChromeYellowGreen);
        setFore({L::Label45}, kChromeWhite);
        break;
      case ChromeArea::Picture10:
      case ChromeArea::Label15:
        setFore({L::Label14, L::Label19}, kChromeWhite);
        // Here Command1 and Command2 take pink rather than white, and the rest of the commands are
        // left alone.
        setFore({L::Command2, L::Command1}, kChromePink);
        break;
      case ChromeArea::Picture6:
      case ChromeArea::Label2:
      case ChromeArea::PI:
      case ChromeArea::Lab:
        setBack(L::Lab_1, kChromeYellowGreen);
        break;
      case ChromeArea::Picture4:
        setBack(L::Lab_1, kChromeYellowGreen);
        setFore({L::Label11}, kChromeBlack);
        hidePP();
        break;
      case ChromeArea::Picture2:
        setBack(L::Label41, kChromeLightOrange);
        break;
      case ChromeArea::Picture9:
        setBack(L::Label24, kChromeDarkOlive);
        setBack(L::Label25, kChromeDarkOlive);
        break;
      case ChromeArea::PP:
        // A move over the instruction box itself hides it too.
        hidePP();
        break;
    }
  });
}

void ChromeLooks::Edit1Event() { hidePP(); }

// Both entries go back to dark olive so neither keeps an earlier hover. Toggling lets a second
// click close the menu.
void ChromeLooks::Lab_1Click() {
  update([&] {
    setBack(L::Label24, kChromeDarkOlive);
    setBack(L::Label25, kChromeDarkOlive);
    m_picture9Visible = !m_picture9Visible;
  });
}

void ChromeLooks::Label24Click() {
  m_targets.swapTool.hidePopup();
  // With no window actions set, only the popup and the menu are hidden.
  if (m_actions != nullptr) m_actions->openWebPage();
  update([&] { hidePicture9(); });
}

void ChromeLooks::Label25Click() {
  m_targets.swapTool.hidePopup();
  if (m_actions != nullptr) m_actions->showAboutBox();
  update([&] { hidePicture9(); });
}

// No look changes, so update is not needed.
void ChromeLooks::Label41Click() { m_targets.commands.cancelRearrangement(); }

void ChromeLooks::PIClick() {
  update([&] { hidePicture9(); });
}

void ChromeLooks::Picture4MouseDown() {
  update([&] { hidePicture9(); });
}

}  // namespace kelvane::mainwindow
