#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "common/observer.h"
#include "grid/colors.h"
#include "mainwindow/fwd.h"

namespace kelvane::mainwindow {

// The main window's labels that answer the mouse: the framed commands, the
// title bar's controls, the about tab `Lab_1` and its menu `Picture9`'s two
// entries, the swap panel's close label and the re-arrangement's cancel label.
enum class ChromeLabel {
  Command1,  // print
  Command2,  // the register window
  Label3,    // clear all
  Label45,   // fix lessons
  Label7,    // the options window
  Label10,   // the swap tool
  Label16,   // insert
  Label14,   // "X", exit
  Label19,   // "0", minimise
  Label11,   // the swap panel's close label
  Label41,   // the re-arrangement's cancel label
  Lab_1,     // the about tab
  Label24,   // the web page entry of Picture9
  Label25,   // the about box entry of Picture9
  Count
};
inline constexpr int kChromeLabelCount = static_cast<int>(ChromeLabel::Count);

// The areas around the labels whose mouse-move puts labels back at rest.
enum class ChromeArea {
  Window,  // the main window itself
  // The picture covering the window's background; the window draws none, so
  // a move over the background comes as `Window`, which answers the same.
  Image3,
  List1,      // the row list
  Picture7,   // the tool panel's commands
  Picture10,  // the tool panel
  // A panel the window does not draw; a move over it answers as one over the
  // caption bar `Label2`.
  Picture6,
  Label2,    // the caption bar
  Picture4,  // the swap panel
  Picture2,  // the re-arrangement's progress box
  Picture9,  // the about menu
  PP,        // the instruction box
  Label15,   // the picked cell's status
  LL,        // the row list's area
  // A cell's teacher label; the grid view reports a move over it as one over
  // the cell (`T`), which answers the same and also hides the instruction box.
  L,
  T,    // the grid's cells
  PI,   // the day panels
  Lab,  // the day headers
};

// Colours of the chrome (0x00BBGGRR).
inline constexpr grid::Color kChromeDarkRed = 0x000080;
inline constexpr grid::Color kChromeOrange = 0x0080FF;
inline constexpr grid::Color kChromeLightOrange = 0x80C0FF;
inline constexpr grid::Color kChromePink = 0xFFC0FF;
inline constexpr grid::Color kChromeYellowGreen = 0x12EDC1;
inline constexpr grid::Color kChromeDarkOlive = 0x116C63;
inline constexpr grid::Color kChromeGreyBrown = 0x62727D;
inline constexpr grid::Color kChromeDarkGrey = 0x404040;
inline constexpr grid::Color kChromeLightGrey = 0xC0C0C0;
inline constexpr grid::Color kChromeWhite = 0xFFFFFF;
inline constexpr grid::Color kChromeBlack = 0x000000;
// `Lab_1` under the mouse.
inline constexpr grid::Color kLab1HoverColor = 0x7EFEE8;

inline constexpr std::u16string_view kLab1Caption = u"دهربارهى";
inline constexpr std::u16string_view kLab1ToolTip =
    u"سهردانكرنى سايت له كاتى پيويست يا نويكرنهوهى بهرنامه";
inline constexpr std::u16string_view kLabel25Caption = u"دهربارهى بهرنامه";
inline constexpr std::u16string_view kCommand2Caption = u"ناوىماموستايان ";

// The program's web page, which `Label24` shows and opens.
inline constexpr std::u16string_view kWebPageAddress = u"https://kelvane.example.org/";

// Where a pressed command's caption moves, in twips: `Command1`, `Command2`
// and `Label7` by this much down and to the right, `Label10` to this place.
inline constexpr int kPressedCaptionShift = 10;
inline constexpr int kLabel10PressedCaptionLeft = 240;
inline constexpr int kLabel10PressedCaptionTop = 300;

// The four lines that frame a command label.
struct FrameColors {
  grid::Color top = 0;
  grid::Color left = 0;
  grid::Color right = 0;
  grid::Color bottom = 0;
  bool operator==(const FrameColors&) const = default;
};

struct ChromeLook {
  grid::Color fore = kChromeBlack;
  grid::Color back = kChromeWhite;
  bool pressed = false;  // the pressed look of Label16, Label14 and Label11
  bool sunken = false;   // the frame of a framed command
  bool captionMoved = false;
  bool operator==(const ChromeLook&) const = default;
};

// Whether four lines frame the label.
bool isFramed(ChromeLabel label);
// The frame's colours, raised or sunken.
FrameColors frameColors(ChromeLabel label, bool sunken);

enum class ChromeChange { Looks, Picture9 };

// The commands the chrome's presses and releases start; the main window's
// core implements them.
class ChromeCommands {
 public:
  virtual ~ChromeCommands() = default;
  virtual void cancelRearrangement() = 0;  // Label41's click
  // `SaveRequest`: the document is written soon.
  virtual void saveRequest() = 0;
};

// What the chrome's mouse handlers do outside the looks. Every reference must
// outlive the model.
struct ChromeTargets {
  InstructionBox& instructionBox;  // PP
  SwapToolHooks& swapTool;         // its popup Picture11
  ChromeCommands& commands;
};

// What only the windows can do for the about menu's entries; `School1`
// implements it.
class ChromeWindowActions {
 public:
  virtual ~ChromeWindowActions() = default;
  virtual void showAboutBox() = 0;  // Form5, modal
  virtual void openWebPage() = 0;
};

// The hover colours and pressed looks of the main window's chrome and the
// about menu `Picture9`. Windows forward their mouse events here and draw
// look(); the commands themselves stay with their owners, which the windows
// call on a click: a press and a release over the same label.
class ChromeLooks {
 public:
  explicit ChromeLooks(ChromeTargets targets);

  // The main window gives its actions once it stands and takes them back
  // (nullptr) when it goes; without a window no about menu shows, so there is
  // nothing for its entries to do.
  void setWindowActions(ChromeWindowActions* actions) { m_actions = actions; }

  const ChromeLook& look(ChromeLabel label) const {
    return m_looks[static_cast<std::size_t>(label)];
  }
  FrameColors frame(ChromeLabel label) const { return frameColors(label, look(label).sunken); }
  bool Picture9Visible() const { return m_picture9Visible; }

  void mouseMove(ChromeLabel label);
  void mouseDown(ChromeLabel label);
  void mouseUp(ChromeLabel label);
  // The pointer is no longer over the label: it moved off, or a window came
  // over the main window (a question, the register window). Its hover colour
  // gives way to its resting one; a press keeps its look until its release.
  void mouseLeave(ChromeLabel label);
  void areaMouseMove(ChromeArea area);
  // An event of `Edit1`, the instruction box's text.
  void Edit1Event();

  // The about menu `Picture9` closes with the swap popup in the commands that
  // close that popup.
  void hideAboutMenu();
  // A command's caption back at rest after its command, released and in
  // white: the insert button `Label16`, the clear-all `Label3`.
  void releaseCaption(ChromeLabel label);
  // The label in its resting colours, not pressed: the swap panel's close
  // label whenever the panel opens or closes, wherever the pointer was.
  void rest(ChromeLabel label);

  void Lab_1Click();
  void Label24Click();
  void Label25Click();
  void Label41Click();
  void PIClick();
  void Picture4MouseDown();

  const Signal<ChromeChange>& changed() const { return m_changed; }

 private:
  ChromeLook& at(ChromeLabel label) { return m_looks[static_cast<std::size_t>(label)]; }
  void setFore(std::initializer_list<ChromeLabel> labels, grid::Color color);
  void setBack(ChromeLabel label, grid::Color color);
  void hidePicture9();
  void hidePP();
  // Runs `change` and tells the windows when the looks differ afterwards.
  void update(const std::function<void()>& change);

  ChromeTargets m_targets;
  ChromeWindowActions* m_actions = nullptr;
  std::array<ChromeLook, kChromeLabelCount> m_looks{};
  bool m_picture9Visible = false;
  Signal<ChromeChange> m_changed;
};

}  // namespace kelvane::mainwindow
