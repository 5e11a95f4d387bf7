/*
 * Builds two Qt widgets that draw the swap tool's state and pass their clicks back to it.
 * SwapPanelView places every box itself, working leftwards from its right edge in twips: the
 * picks' names and periods, then a strip of lesson and teacher boxes over a backing label, then
 * the new and back buttons and a close label. SwapPopupView holds three buttons and takes its
 * place, tooltip and visibility from the tool. Each view listens to the tool's changed signal and
 * redraws only the part a change names. Each also draws once at the end of its constructor, so it
 * starts in step with the tool.
 */
#include "mainwindow/ui/swap_tool_view.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/twips.h"
#include "mainwindow/swap_tool.h"
#include "mainwindow/ui/chrome_label.h"
#include "mainwindow/ui/label_colors.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

constexpr int kStripColumnWidth = 900;
constexpr int kRowHeight = 330;
constexpr int kNameWidth = 1500;
constexpr int kPeriodWidth = 330;
constexpr int kButtonWidth = 1100;
constexpr int kCloseWidth = 300;

// All sizes below are kept in twips and turned into pixels only when a box is placed.
int pixels(int twips) { return twipsToPixels(twips); }

// Every text box in both views comes from here: named so it can be found by name, filled, centred
// and framed with a box.
QLabel* boxLabel(const char* name, QWidget* parent) {
  QLabel* label = plainLabel(QString::fromLatin1(name), parent);
  label->setAutoFillBackground(true);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Box);
  return label;
}

// The caption goes through fontTextToQString, like every other text these views show.
QPushButton* button(std::u16string_view caption, const char* name, QWidget* parent) {
  auto* result = new QPushButton(fontTextToQString(caption), parent);
  result->setObjectName(QString::fromLatin1(name));
  return result;
}

}  // namespace

SwapPanelView::SwapPanelView(SwapTool& tool, ChromeLooks& looks, QWidget* parent)
    : QWidget(parent), m_tool(tool) {
  setObjectName(QStringLiteral("Picture4"));
  setAutoFillBackground(true);
  // Geometry is set by hand below, so the right-to-left order comes from the arithmetic on
  // `right`; this setting affects how text is laid out in the children.
  setLayoutDirection(Qt::RightToLeft);
  const int top = pixels(30);
  const int rowHeight = pixels(kRowHeight);
  // No wider than the tool panel it opens over, so that the class names at its
  // right end stay whole.
  const int panelWidth = std::min(pixels(kSwapPanelOpenWidth), parent->width());
  resize(panelWidth, parent->height());

  // From the right: the picks' names and periods, the strip, the commands.
  int right = panelWidth - pixels(60);
  m_label6 = boxLabel("Label6", this);
  setColors(*m_label6, kSwapClassNameColor, 0);
  // The top row holds Label6 and, to its left, the second pick's period and name. The bottom row
  // holds the first pick's name under Label6 and its period beside it.
  m_label6->setGeometry(right - pixels(kNameWidth), top, pixels(kNameWidth), rowHeight);
  m_li0[0] = boxLabel("LI0_0", this);
  m_li0[0]->setGeometry(right - pixels(kNameWidth), top + rowHeight, pixels(kNameWidth), rowHeight);
  right -= pixels(kNameWidth);
  m_li0[3] = boxLabel("LI0_3", this);
  setColors(*m_li0[3], grid::MatchColor, 0);
  m_li0[3]->setGeometry(right - pixels(kPeriodWidth), top + rowHeight, pixels(kPeriodWidth),
                        rowHeight);
  m_li0[2] = boxLabel("LI0_2", this);
  m_li0[2]->setGeometry(right - pixels(kPeriodWidth + kNameWidth), top, pixels(kNameWidth),
                        rowHeight);
  m_li0[1] = boxLabel("LI0_1", this);
  m_li0[1]->setGeometry(right - pixels(kPeriodWidth), top, pixels(kPeriodWidth), rowHeight);
  // The next column starts after the period and second-name columns and a 60-twip gap.
  right -= pixels(kPeriodWidth + kNameWidth) + pixels(60);

  // One strip column per period.
  const int stripWidth = pixels(kStripColumnWidth * grid::kPeriodCount);
  m_label39 = boxLabel("Label39", this);
  // Label39 is 2 pixels larger than the two strip rows on each side, so it shows as a border
  // around them. Created first, it lies beneath the later T2/T3 siblings.
  m_label39->setGeometry(right - stripWidth - 4, top - 2, stripWidth + 4, 2 * rowHeight + 4);
  for (int k = 0; k < grid::kPeriodCount; ++k) {
    // Period 1 at the right.
    const int left = right - pixels(kStripColumnWidth * (k + 1));
    QLabel* lesson = boxLabel("T2", this);
    lesson->setGeometry(left, top, pixels(kStripColumnWidth), rowHeight);
    QLabel* teacher = boxLabel("T3", this);
    teacher->setGeometry(left, top + rowHeight, pixels(kStripColumnWidth), rowHeight);
    // A long subject or name takes two lines rather than a size too small to read.
    for (QLabel* box : {lesson, teacher}) box->setWordWrap(true);
    // m_t2 and m_t3 hold seven entries each, so grid::kPeriodCount may not exceed seven.
    m_t2[static_cast<std::size_t>(k)] = lesson;
    m_t3[static_cast<std::size_t>(k)] = teacher;
  }
  right -= stripWidth + pixels(120);

  auto* command3 = button(kSwapNewCaption, "Command3", this);
  command3->setGeometry(right - pixels(kButtonWidth), top, pixels(kButtonWidth), rowHeight);
  // The panel's new button passes true; the popup's passes false.
  connect(command3, &QPushButton::clicked, this, [this] { m_tool.NewSwapChoice(true); });
  // Kept as a member because showPicks enables and disables it.
  m_command7 = button(kSwapBackCaption, "Command7", this);
  m_command7->setGeometry(right - pixels(kButtonWidth), top + rowHeight, pixels(kButtonWidth),
                          rowHeight);
  connect(m_command7, &QPushButton::clicked, this, [this] { m_tool.SwapBack(); });
  right -= pixels(kButtonWidth) + pixels(60);
  // Unlike the buttons, the close label reports clicks through its onClick callback rather than a
  // Qt signal.
  auto* label11 = new ChromeLabelView(looks, ChromeLabel::Label11, QStringLiteral(" X"), this);
  label11->setObjectName(QStringLiteral("Label11"));
  label11->setToolTip(fontTextToQString(kSwapCloseToolTip));
  label11->setGeometry(right - pixels(kCloseWidth), top, pixels(kCloseWidth), rowHeight);
  label11->onClick = [this] { m_tool.Label11MouseUp(); };

  // Strip and StripColor changes redraw only the strip; every other change kind redraws the picks
  // and visibility. The connection lives in m_connection.
  m_connection = tool.changed().connect([this](SwapToolChange change) {
    if (change == SwapToolChange::Strip || change == SwapToolChange::StripColor) {
      showStrip();
    } else {
      showPicks();
    }
  });
  showPicks();
  showStrip();
}

// Shows or hides the whole panel as panelOpen says. It then refits each pick text into its box
// with the panel's font and recolours the second name. Command7's enabled state is taken from the
// tool each time.
void SwapPanelView::showPicks() {
  setVisible(m_tool.panelOpen());
  setFittedText(*m_label6, font(), fontTextToQString(m_tool.Label6()));
  const SwapPickCaptions& picks = m_tool.pickCaptions();
  setFittedText(*m_li0[0], font(), fontTextToQString(picks.firstName));
  setFittedText(*m_li0[1], font(), fontTextToQString(picks.secondPeriod));
  setFittedText(*m_li0[2], font(), fontTextToQString(picks.secondName));
  setFittedText(*m_li0[3], font(), fontTextToQString(picks.firstPeriod));
  setColors(*m_li0[2], m_tool.secondNameColor(), 0);
  m_command7->setEnabled(m_tool.Command7Enabled());
}

// Label39's colour and border follow the tool. Each period's lesson and teacher text is refitted
// and recoloured from the tool's strip entry k.
void SwapPanelView::showStrip() {
  setColors(*m_label39, m_tool.Label39Color(), 0);
  m_label39->setFrameShape(m_tool.Label39Bordered() ? QFrame::Box : QFrame::NoFrame);
  for (int k = 0; k < grid::kPeriodCount; ++k) {
    const SwapStripPeriod& period = m_tool.strip()[static_cast<std::size_t>(k)];
    QLabel& t2 = *m_t2[static_cast<std::size_t>(k)];
    setFittedText(t2, font(), fontTextToQString(period.lesson));
    setColors(t2, period.lessonColor, 0);
    QLabel& t3 = *m_t3[static_cast<std::size_t>(k)];
    setFittedText(t3, font(), fontTextToQString(period.teacher));
    // Only the clash colour gets 0xFFFFFF as the second colour; every other teacher colour gets 0.
    setColors(t3, period.teacherColor, period.teacherColor == grid::ClashColor ? 0xFFFFFF : 0);
  }
}

SwapPopupView::SwapPopupView(SwapTool& tool, QWidget* parent) : QWidget(parent), m_tool(tool) {
  setObjectName(QStringLiteral("Picture11"));
  setAutoFillBackground(true);
  setLayoutDirection(Qt::RightToLeft);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(kSwapCloseColor));
  setPalette(palette);
  // Buttons sit 2 pixels in from each edge, with 2 pixels between them. With a popup 308 pixels
  // wide, third = 100: Command5 starts at 206, Command4 at 104 and Command6 at 2.
  const int height = pixels(kSwapPopupHeight) - 4;
  const int third = (pixels(kSwapPopupWidth) - 8) / 3;
  m_command5 = button(kSwapYesCaption, "Command5", this);
  m_command5->setGeometry(pixels(kSwapPopupWidth) - 2 - third, 2, third, height);
  connect(m_command5, &QPushButton::clicked, this, [this] { m_tool.SwapPickedLessons(); });
  auto* command4 = button(kSwapNewCaption, "Command4", this);
  command4->setGeometry(pixels(kSwapPopupWidth) - 4 - 2 * third, 2, third, height);
  connect(command4, &QPushButton::clicked, this, [this] { m_tool.NewSwapChoice(false); });
  auto* command6 = button(u"X", "Command6", this);
  command6->setGeometry(2, 2, third, height);
  connect(command6, &QPushButton::clicked, this, [this] { m_tool.Command6Click(); });
  // Only Popup and Panel changes move or show the popup.
  m_connection = tool.changed().connect([this](SwapToolChange change) {
    if (change == SwapToolChange::Popup || change == SwapToolChange::Panel) showPopup();
  });
  showPopup();
}

// Place, tooltip and visibility are all read from the tool, so calling this again after any change
// brings the popup back in step.
void SwapPopupView::showPopup() {
  const TwipsRect& place = m_tool.Picture11Place();
  setGeometry(pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height));
  m_command5->setToolTip(fontTextToQString(m_tool.Command5ToolTip()));
  setVisible(m_tool.Picture11Visible());
  // Raised when shown so it stays above its siblings.
  if (isVisible()) raise();
}

}  // namespace kelvane::mainwindow::ui
