/*
 * Builds the re-arrangement progress box at fixed places given in twips and converted to pixels,
 * and keeps it in step with RearrangementState. A Box change shows or hides the whole box; a
 * Percent change rewrites the percentage text and stretches the bar. The track, the bar and the
 * percentage label share one rectangle, and each child created later paints over the earlier ones.
 * GradeHeaderInput watches the grid's viewport for presses and releases, and reports a finished
 * click on a grade header to the same state.
 */
#include "mainwindow/ui/rearrangement_box_view.h"

#include <QLabel>
#include <QMouseEvent>

#include "common/twips.h"
#include "mainwindow/rearrangement_state.h"
#include "mainwindow/ui/chrome_label.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/label_colors.h"
#include "mainwindow/ui/pixel_rect.h"
#include "mainwindow/window_geometry.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

constexpr TwipsRect kPicture2{3480, 4560, 5040, 1860};
constexpr TwipsRect kLabel41{4650, 150, 240, 240};
constexpr TwipsRect kLabel28{3390, 1425, 1470, 285};
constexpr TwipsRect kTrack{3420, 1455, 1410, 225};
constexpr grid::Color kBoxColor = 0x8B5A2B;
constexpr grid::Color kFrameColor = 0xFFFF;
constexpr grid::Color kTrackColor = 0xD9F2ED;
constexpr grid::Color kBarColor = 0xFF0000;

int pixels(int twips) { return twipsToPixels(twips); }

}  // namespace

RearrangementBoxView::RearrangementBoxView(RearrangementState& state, ChromeLooks& looks,
                                           QWidget* parent)
    : QWidget(parent), m_state(state) {
  setObjectName(QStringLiteral("Picture2"));
  setGeometry(toPixels(kPicture2));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(kBoxColor));
  setPalette(palette);

  // Makes a background-filled plain label at the given place, in the given back colour with fore
  // colour 0.
  const auto label = [this](const char* name, const TwipsRect& place, grid::Color back) {
    QLabel* result = plainLabel(QString::fromLatin1(name), this);
    result->setAutoFillBackground(true);
    result->setGeometry(toPixels(place));
    setColors(*result, back, 0);
    return result;
  };
  // The cancel's click goes to the chrome's looks, not to the state.
  auto* cancel = new ChromeLabelView(looks, ChromeLabel::Label41, QStringLiteral("X"), this);
  cancel->setObjectName(QStringLiteral("Label41"));
  cancel->setGeometry(toPixels(kLabel41));
  cancel->onClick = [&looks] { looks.Label41Click(); };
  // Label28 is created before the track and bar, so they paint over it. Its rectangle is 30 twips
  // larger than the track's on every side, which leaves a rim of the frame colour.
  label("Label28", kLabel28, kFrameColor);
  label("Label33", kTrack, kTrackColor);
  // The bar starts with the track's full width; showPercent resizes it from the state.
  m_label29 = label("Label29", kTrack, kBarColor);
  m_label27 = plainLabel(QStringLiteral("Label27"), this);
  m_label27->setGeometry(toPixels(kTrack));
  m_label27->setAlignment(Qt::AlignCenter);
  QFont font = m_label27->font();
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
  m_label27->setFont(font);

  m_connection = state.changed().connect([this](RearrangementChange change) {
    if (change == RearrangementChange::Box) setVisible(m_state.Picture2Visible());
    if (change == RearrangementChange::Percent) showPercent();
  });
  // The state's current visibility and percentage are shown once here, before any change arrives.
  setVisible(state.Picture2Visible());
  showPercent();
}

void RearrangementBoxView::showPercent() {
  m_label27->setText(fontTextToQString(m_state.Label27()));
  // Only the width follows the state; the height stays the track's. A width of zero or less hides
  // the bar.
  m_label29->resize(pixels(m_state.Label29Width()), m_label29->height());
  m_label29->setVisible(m_state.Label29Width() > 0);
  // repaint paints at once rather than waiting for the event loop; a hidden box is not painted.
  if (isVisible()) repaint();
}

GradeHeaderInput::GradeHeaderInput(GridView& view, RearrangementState& state)
    : QObject(&view), m_view(view), m_state(state) {
  view.viewport()->installEventFilter(this);
}

// Only presses and releases are looked at, and every event is passed on by returning false, so the
// grid still handles them itself.
bool GradeHeaderInput::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  std::optional<std::pair<int, int>> header;
  if (const auto place = m_view.gradeHeaderAt(mouse->position().toPoint())) {
    header = {place->sectionPanel, place->column.value()};
  }
  if (type == QEvent::MouseButtonPress) {
    m_pressed = header;
  } else {
    // A click counts only when the press and the release fall over the same header. A release over
    // no header or over another header, or one with no press before it, reports nothing, and
    // either way the press is forgotten.
    const bool clicked = header && header == m_pressed;
    m_pressed.reset();
    // The column goes over plus one, with the section panel second: column 0 of panel 2 becomes
    // HeaderMouseUp(1, 2).
    if (clicked) m_state.HeaderMouseUp(header->second + 1, header->first);
  }
  return false;
}

}  // namespace kelvane::mainwindow::ui
