/*
 * Builds the main window as a frameless Qt window whose title bar is made of labels: a drag bar
 * with the document caption, a minimise label and an exit label. Below them sit a caption strip, a
 * heading line and an area holding the grid view. The constructor builds the frame, places the
 * grid, subscribes to the set-up's state and the document place, then draws all three once.
 * Resizes and window-state changes are reported back to the set-up in twips, except while the
 * set-up's own geometry is being applied or the window is hidden. A close goes through the exit
 * command, which decides whether it happens.
 */
#include "app/school1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <functional>

#include "common/font_text.h"
#include "common/twips.h"
#include "grid/ui/grid_view.h"
#include "options/document_place.h"
#include "platform/qt_text.h"
#include "startup/exit_command.h"
#include "startup/main_window_setup.h"

namespace kelvane {
namespace {

// Heights in twips of the strips stacked from the top: title strip, caption line, heading line.
// The grid area starts below their sum, 1050 twips.
constexpr int kTitleStripTwips = 375;
constexpr int kCaptionTwips = 300;
constexpr int kHeadingTwips = 375;
const QColor kBackColor(0xCD, 0xB8, 0x65);  // &H0065B8CD

int pixels(int twips) { return twipsToPixels(twips); }

QRect toPixels(const startup::TwipsRect& rect) {
  return QRect(pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height));
}

// A label that acts as a button or a handle, as the window's own title bar does.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onPress;
  std::function<void()> onClick;

 protected:
  // The press still goes on to QLabel after onPress runs.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onPress) onPress();
    QLabel::mousePressEvent(event);
  }
  // onClick runs only when the left button is released inside the label, so pressing and then
  // dragging off it cancels the click.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
      onClick();
  }
};

}  // namespace

School1::School1(const School1Model& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_model(model) {
  buildFrame();
  // The grid view is parented to the area that buildFrame creates, so buildFrame must run first;
  // the view fills that whole area.
  m_gridView = new grid::ui::GridView(model.grid, m_gridArea);
  m_gridView->setGeometry(m_gridArea->rect());
  // A Geometry change moves the window and the title labels; every other change redraws the
  // enabled state, the heading and the visibility.
  m_stateConnection = model.setup.state().changed.connect([this](startup::School1Change change) {
    if (change == startup::School1Change::Geometry) {
      showGeometry();
    } else {
      showState();
    }
  });
  m_placeConnection = model.place.changed().connect(
      [this](options::DocumentPlaceChange) { showDocumentCaption(); });
  // The connections fire only on later changes, so the current state, geometry and caption are
  // drawn once here.
  showState();
  showGeometry();
  showDocumentCaption();
}

School1::~School1() = default;

void School1::buildFrame() {
  setObjectName(QStringLiteral("School1"));
  setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(toQString(startup::kWindowCaption));
  // A default geometry fixes the window's size. showGeometry later takes only the position and the
  // label places from the state, never the size.
  const startup::School1Geometry geometry;
  setFixedSize(pixels(geometry.window.width), pixels(geometry.window.height));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackColor);
  setPalette(palette);
  setAutoFillBackground(true);

  auto* caption = new ClickLabel(this);
  caption->setObjectName(QStringLiteral("Label2"));
  caption->setGeometry(toPixels(geometry.label2));
  caption->setTextFormat(Qt::PlainText);
  caption->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  // The frameless window has no title bar, so pressing the caption starts the platform's own
  // window move. windowHandle() is null until a native window exists, and then nothing happens.
  caption->onPress = [this] {
    if (QWindow* window = windowHandle()) window->startSystemMove();
  };
  m_label2 = caption;

  auto* minimise = new ClickLabel(QStringLiteral("0"), this);
  minimise->setObjectName(QStringLiteral("Label19"));
  minimise->setGeometry(toPixels(geometry.label19));
  minimise->setAlignment(Qt::AlignCenter);
  minimise->onClick = [this] { showMinimized(); };
  m_label19 = minimise;

  auto* exit = new ClickLabel(QStringLiteral("X"), this);
  exit->setObjectName(QStringLiteral("Label14"));
  exit->setGeometry(toPixels(geometry.label14));
  exit->setAlignment(Qt::AlignCenter);
  // The exit label runs the exit command's click handler; the command, not the window, decides
  // what follows.
  exit->onClick = [this] { m_model.exitCommand.Label14Click(); };
  m_label14 = exit;

  // Takes its text from the window title, so it must follow setWindowTitle.
  m_label4 = new QLabel(windowTitle(), this);
  m_label4->setObjectName(QStringLiteral("Label4"));
  m_label4->setGeometry(0, pixels(kTitleStripTwips), width(), pixels(kCaptionTwips));
  m_label4->setAlignment(Qt::AlignCenter);

  const int headingTop = kTitleStripTwips + kCaptionTwips;
  m_l1 = new QLabel(this);
  m_l1->setObjectName(QStringLiteral("L1"));
  m_l1->setTextFormat(Qt::PlainText);
  m_l1->setGeometry(0, pixels(headingTop), width(), pixels(kHeadingTwips));
  m_l1->setAlignment(Qt::AlignCenter);

  // The grid's top in pixels, from the 1050 twips of the three strips above it.
  const int gridTop = pixels(headingTop + kHeadingTwips);
  m_gridArea = new QWidget(this);
  m_gridArea->setObjectName(QStringLiteral("GridArea"));
  // The grid area fills what is left of the fixed height.
  m_gridArea->setGeometry(0, gridTop, width(), height() - gridTop);
}

void School1::showState() {
  const startup::School1State& state = m_model.setup.state();
  // While the set-up does not call the window usable, the whole window takes no input and shows a
  // busy pointer.
  setEnabled(state.usable);
  if (state.usable) {
    unsetCursor();
  } else {
    setCursor(Qt::BusyCursor);
  }
  // The stored text spells Kurdish letters the way the shipped fonts draw them; converting it
  // shows the real letters in any font.
  m_l1->setText(toQString(FontTextToUnicode(state.L1)));
  QFont font = m_l1->font();
  // The family chosen in the set-up comes first; the two named families follow as fallbacks.
  font.setFamilies({toQString(state.Combo2.text), QStringLiteral("Noto Sans Arabic UI"),
                    QStringLiteral("DejaVu Sans")});
  font.setPointSize(state.L1FontSize);
  m_l1->setFont(font);
  // This only ever shows the window, the first time the state says shown; it never hides it.
  if (state.shown && !isVisible()) show();
}

void School1::showGeometry() {
  const startup::School1Geometry& geometry = m_model.setup.state().geometry;
  // Set while moving, so that events caused by the set-up's own geometry are not reported back to
  // it as the user's doing.
  m_applyingGeometry = true;
  move(pixels(geometry.window.left), pixels(geometry.window.top));
  m_label2->setGeometry(toPixels(geometry.label2));
  m_label19->setGeometry(toPixels(geometry.label19));
  m_label14->setGeometry(toPixels(geometry.label14));
  m_applyingGeometry = false;
}

void School1::showDocumentCaption() { m_label2->setText(toQString(m_model.place.caption())); }

void School1::reportPlace() {
  // Before the window is on screen its position is not yet the one the set-up gave.
  if (m_applyingGeometry || !isVisible()) return;
  // Multiplies pixels by kTwipsPerPixel to get twips; only the position and the minimised flag are
  // reported.
  m_model.setup.Form_Resize(pos().x() * kTwipsPerPixel, pos().y() * kTwipsPerPixel, isMinimized());
}

void School1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  reportPlace();
}

void School1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Minimising or restoring reaches the set-up through this path as well as through a resize.
  if (event->type() == QEvent::WindowStateChange) reportPlace();
}

void School1::closeEvent(QCloseEvent* event) {
  // Only an Ended outcome lets the close go ahead; any other outcome keeps the window open.
  if (m_model.exitCommand.windowClosed() == startup::ExitOutcome::Ended) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace kelvane
