#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/observer.h"
#include "grid/colors.h"

// `Form0`, the progress window of an arrangement run, as a model: the
// captions the passes write and what the window's change handlers make of
// them (the bar, the two vertical gauges, the layout of the status text).
// Sizes and places are twips, as the window is drawn.
namespace kelvane::generation {

// The design of the window and its moving parts.
inline constexpr int kForm0Width = 6645;
inline constexpr int kForm0Height = 4605;
inline constexpr grid::Color kForm0BackColor = 0x62727D;
inline constexpr int kBarFrameWidth = 4500;
inline constexpr int kGaugeImageHeight = 660;
inline constexpr grid::Color kAnimationBackColor = 0xB39C99;   // RGB(153, 156, 179)
inline constexpr grid::Color kCountdownPanelColor = 0x7584E7;  // RGB(231, 132, 117)

// Where the status text `L7` and its frame `Label13` stand, and whether the
// animation panel `Picture3` with its frame `Label15` shows.
struct StatusLayout {
  int top = 1530;
  int height = 810;
  double fontPoints = 12;
  bool animationShown = true;
  int frameTop = 1500;
  int frameHeight = 870;
  friend bool operator==(const StatusLayout&, const StatusLayout&) = default;
};

enum class Form0Change {
  Loaded,    // a fresh window: everything may differ
  Shown,     // shown or unloaded
  Captions,  // any caption
  Controls,  // visibility, bar, gauges, layout
};

// The row shown in L2..L5.
enum class RowLabel { Teacher, Subject, Share, ClassText };

// The whole elapsed time of a run as hours, minutes and seconds: from and
// to are seconds since midnight; a run across midnight adds a day. Rounded
// to the nearest second, halves to even; hours beyond a day are dropped.
std::u16string elapsedTimeText(double fromSeconds, double toSeconds);

// Owned once by the engine. Created fresh for every run (Form_Load) and
// unloaded at the run's end; the window shows it while it is shown and
// hears of every real change through changed().
class Form0 {
 public:
  Form0() = default;
  Form0(const Form0&) = delete;
  Form0& operator=(const Form0&) = delete;

  bool loaded() const { return m_loaded; }
  bool shown() const { return m_shown; }
  // A fresh window with the design's captions, then the load handling.
  void Form_Load();
  void show();
  void unload();

  const std::u16string& Label3() const { return m_label3; }
  void setLabel3(std::u16string_view caption);
  const std::u16string& rowLabel(RowLabel label) const {
    return m_rowLabels[static_cast<std::size_t>(label)];
  }
  void setRowLabel(RowLabel label, std::u16string_view caption);
  void clearRowLabels();

  // `L7`, the status text, and its frame `Label13`.
  const std::u16string& L7() const { return m_l7; }
  void setL7(std::u16string_view caption);
  bool L7Visible() const { return m_l7Visible; }
  void setL7Visible(bool visible);
  bool Label13Visible() const { return m_label13Visible; }
  void setLabel13Visible(bool visible);
  const StatusLayout& statusLayout() const { return m_layout; }
  grid::Color Picture3BackColor() const { return m_picture3BackColor; }

  // `L8`: every "ؤ" becomes "وَ".
  const std::u16string& L8() const { return m_l8; }
  void setL8(std::u16string_view caption);

  // `L1` and the bar `Picture1`: above 100 the caption becomes "100%" and
  // the bar stands at 100 %; the bar grows 280 twips every 6 %.
  const std::u16string& L1() const { return m_l1; }
  void setL1(std::u16string_view caption);
  bool barVisible() const { return m_barVisible; }
  int barWidth() const { return m_barWidth; }
  void setBar(bool visible, int width);

  // `L6`, the countdown. Its change picks the layout: the animation when the
  // preparation no longer runs and the caption is "00", else the text.
  const std::u16string& L6() const { return m_l6; }
  void setL6(std::u16string_view caption, bool preparationRunning);
  bool L6Visible() const { return m_l6Visible; }
  void setL6Visible(bool visible);

  // The left gauge `Picture2` with `Label2` (order searches) and the right
  // one `Picture4` with `Label1` (fill passes): the image's top follows the
  // caption's percentage.
  bool orderGaugeVisible() const { return m_orderGaugeVisible; }
  void setOrderGaugeVisible(bool visible);
  const std::u16string& Label2() const { return m_label2; }
  void setLabel2(std::u16string_view caption);
  int Image1Top() const { return m_image1Top; }
  bool fillGaugeVisible() const { return m_fillGaugeVisible; }
  void setFillGaugeVisible(bool visible);
  const std::u16string& Label1() const { return m_label1; }
  void setLabel1(std::u16string_view caption);
  int Image2Top() const { return m_image2Top; }

  // `Kat1` and `Label4`, the elapsed time.
  bool elapsedVisible() const { return m_elapsedVisible; }
  void setElapsedVisible(bool visible);
  const std::u16string& Label4() const { return m_label4; }
  void setLabel4(std::u16string_view caption);

  // `Time1`: the run's start, seconds since midnight in single precision.
  float Time1() const { return m_time1; }
  void setTime1(float seconds) { m_time1 = seconds; }

  const Signal<Form0Change>& changed() const { return m_changed; }

 private:
  bool setCaption(std::u16string& field, std::u16string_view caption);
  void setFlag(bool& field, bool value);

  bool m_loaded = false;
  bool m_shown = false;
  std::u16string m_label3;
  std::array<std::u16string, 4> m_rowLabels;
  std::u16string m_l7;
  bool m_l7Visible = false;
  bool m_label13Visible = false;
  StatusLayout m_layout;
  grid::Color m_picture3BackColor = kAnimationBackColor;
  std::u16string m_l8;
  std::u16string m_l1;
  bool m_barVisible = true;
  int m_barWidth = 0;
  std::u16string m_l6;
  bool m_l6Visible = true;
  bool m_orderGaugeVisible = true;
  std::u16string m_label2;
  int m_image1Top = 0;
  bool m_fillGaugeVisible = true;
  std::u16string m_label1;
  int m_image2Top = 0;
  bool m_elapsedVisible = false;
  std::u16string m_label4 = u"00:00:00";
  float m_time1 = 0;
  Signal<Form0Change> m_changed;
};

}  // namespace kelvane::generation
