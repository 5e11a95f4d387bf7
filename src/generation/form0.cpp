/*
 * Models the arrangement progress window and formats the run's elapsed time. Each setter stores a
 * caption or flag only when it differs, then notifies `changed()` with Captions or Controls, so
 * unchanged writes stay silent. Some caption setters also derive geometry: `L1` sets the bar
 * width, `Label2` and `Label1` set the gauge image tops, and `L6` picks the status layout and
 * panel colour. `Form_Load` resets everything to the design values and then applies the load
 * handling. `show` and `unload` only toggle the shown state.
 */
#include "generation/form0.h"

#include <cstdio>

#include "common/text_value.h"
#include "grid/class_day_codes.h"

namespace kelvane::generation {
namespace {

constexpr double kSecondsPerDay = 86400;
// Integer steps: the bar grows only at every full 6 %.
constexpr int kBarStepPercent = 6;
constexpr int kBarStepTwips = 280;
constexpr int kBarOffsetTwips = 15;
// 100 % times 6.6 equals the 660-twip gauge image height, so a full gauge puts the image top at 0.
constexpr double kGaugeTwipsPerPercent = 6.6;

// The text layout of the preparation: a large status text where the
// animation panel (top 750) and its frame (top 720) stand.
constexpr StatusLayout kTextLayout{750, 1590, 16, false, 720, 1590 + 60};

}  // namespace

std::u16string elapsedTimeText(double fromSeconds, double toSeconds) {
  double seconds = toSeconds - fromSeconds;
  // A run across midnight adds one day. For example, from 86000 to 400 gives -85600 + 86400 = 800
  // seconds, shown as 00:13:20.
  if (seconds < 0) seconds += kSecondsPerDay;
  const long long whole = roundHalfEven(seconds);
  char text[16];
  // Hours wrap at 24, so a run longer than a day shows only the hours past whole days.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60,
                whole % 60);
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

bool Form0::setCaption(std::u16string& field, std::u16string_view caption) {
  // Returning false lets the caption setters skip their derived geometry and notification when the
  // text did not change.
  if (field == caption) return false;
  field = caption;
  m_changed.notify(Form0Change::Captions);
  return true;
}

void Form0::setFlag(bool& field, bool value) {
  if (field == value) return;
  field = value;
  m_changed.notify(Form0Change::Controls);
}

void Form0::Form_Load() {
  m_loaded = true;
  m_shown = false;
  m_label3.clear();
  for (std::u16string& label : m_rowLabels) label.clear();
  m_l7.clear();
  m_l7Visible = false;
  m_label13Visible = false;
  m_layout = StatusLayout{};
  m_l8.clear();
  m_l1.clear();
  m_barVisible = true;
  m_barWidth = 0;
  m_l6.clear();
  m_l6Visible = true;
  m_label2.clear();
  m_image1Top = 0;
  m_label1.clear();
  m_image2Top = 0;
  m_elapsedVisible = false;
  m_label4 = u"00:00:00";
  m_time1 = 0;
  // The load handling.
  m_orderGaugeVisible = false;
  m_fillGaugeVisible = false;
  m_picture3BackColor = kAnimationBackColor;
  // A single Loaded notification stands for all the resets above, since each field was written
  // directly.
  m_changed.notify(Form0Change::Loaded);
}

void Form0::show() {
  // Showing is ignored before `Form_Load` and when already shown, so the signal fires only on a
  // real change.
  if (m_shown || !m_loaded) return;
  m_shown = true;
  m_changed.notify(Form0Change::Shown);
}

void Form0::unload() {
  if (!m_loaded) return;
  m_loaded = false;
  m_shown = false;
  // Unloading reuses the Shown change, and listeners read `loaded()`/`shown()` to tell the two
  // apart.
  m_changed.notify(Form0Change::Shown);
}

void Form0::setLabel3(std::u16string_view caption) { setCaption(m_label3, caption); }

void Form0::setRowLabel(RowLabel label, std::u16string_view caption) {
  setCaption(m_rowLabels[static_cast<std::size_t>(label)], caption);
}

void Form0::clearRowLabels() {
  for (const RowLabel label :
       {RowLabel::Teacher, RowLabel::Subject, RowLabel::Share, RowLabel::ClassText}) {
    setRowLabel(label, u"");
  }
}

void Form0::setL7(std::u16string_view caption) { setCaption(m_l7, caption); }
void Form0::setL7Visible(bool visible) { setFlag(m_l7Visible, visible); }
void Form0::setLabel13Visible(bool visible) { setFlag(m_label13Visible, visible); }

void Form0::setL8(std::u16string_view caption) {
  // The conversion runs before the comparison, so the stored and compared text is the converted
  // one.
  setCaption(m_l8, grid::spellClassWordForFonts(caption));
}

void Form0::setL1(std::u16string_view caption) {
  if (!setCaption(m_l1, caption)) return;
  const long long value = valueOfText(caption);
  if (value > 100) {
    // The caption's own change sizes the bar for 100.
    setL1(u"100%");
    return;
  }
  // Integer division rounds down to whole 6 % steps. For example, 50 gives 50/6 = 8, so 8*280 + 15
  // = 2255; 100 gives 16*280 + 15 = 4495, just inside the 4500-twip frame.
  m_barWidth = static_cast<int>(value / kBarStepPercent * kBarStepTwips + kBarOffsetTwips);
  m_changed.notify(Form0Change::Controls);
}

void Form0::setBar(bool visible, int width) {
  // Visibility and width change together and notify once.
  if (m_barVisible == visible && m_barWidth == width) return;
  m_barVisible = visible;
  m_barWidth = width;
  m_changed.notify(Form0Change::Controls);
}

void Form0::setL6(std::u16string_view caption, bool preparationRunning) {
  if (!setCaption(m_l6, caption)) return;
  // The panel colour changes on every new countdown caption, whichever layout follows.
  m_picture3BackColor = kCountdownPanelColor;
  if (!preparationRunning && caption == u"00") {
    // The frame keeps where the text layout put it.
    m_layout.top = 1530;
    m_layout.height = 810;
    m_layout.fontPoints = 12;
    m_layout.animationShown = true;
  } else {
    // The text layout places the status text at top 750 with height 1590 and 16 points, and its
    // frame at 720 with height 1650.
    m_layout = kTextLayout;
  }
  m_changed.notify(Form0Change::Controls);
}

void Form0::setL6Visible(bool visible) { setFlag(m_l6Visible, visible); }

void Form0::setOrderGaugeVisible(bool visible) { setFlag(m_orderGaugeVisible, visible); }

void Form0::setLabel2(std::u16string_view caption) {
  if (!setCaption(m_label2, caption)) return;
  const long long top =
      kGaugeImageHeight -
      roundHalfEven(static_cast<double>(valueOfText(caption)) * kGaugeTwipsPerPercent);
  m_image1Top = top < 0 ? 0 : static_cast<int>(top);
  m_changed.notify(Form0Change::Controls);
}

void Form0::setFillGaugeVisible(bool visible) { setFlag(m_fillGaugeVisible, visible); }

void Form0::setLabel1(std::u16string_view caption) {
  if (!setCaption(m_label1, caption)) return;
  // The formula is the same as the order gauge's. For example, 25 % gives 660 - 165 = 495.
  m_image2Top =
      static_cast<int>(kGaugeImageHeight - roundHalfEven(static_cast<double>(valueOfText(caption)) *
                                                         kGaugeTwipsPerPercent));
  m_changed.notify(Form0Change::Controls);
}

void Form0::setElapsedVisible(bool visible) { setFlag(m_elapsedVisible, visible); }
void Form0::setLabel4(std::u16string_view caption) { setCaption(m_label4, caption); }

}  // namespace kelvane::generation
