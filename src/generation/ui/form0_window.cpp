/*
 * Shows the arrangement model as a fixed-size, frameless, right-to-left modal dialog. build
 * creates each label and panel once at places given in twips. showModel copies the whole model
 * onto them, and it runs again on each change the model signals; a Shown change to not shown ends
 * the modal loop instead. The close button, Esc and Ctrl+K all go to the engine rather than
 * closing the window, so only the model's change can close it. A left press on the window or on
 * Label3 lets the window system move it.
 */
#include "generation/ui/form0_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <optional>

#include "common/twips.h"
#include "generation/arrangement_engine.h"
#include "generation/arrangement_texts.h"
#include "generation/ui/arranging_animation.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane::generation::ui {
namespace {

// The key press that closes the window without the blocking rule: Ctrl+K.
constexpr int kCtrlKCode = 11;

constexpr grid::Color kWhite = 0xFFFFFF;
constexpr grid::Color kHeadingBack = 0x252B30;
constexpr grid::Color kRowText = 0x404000;
constexpr grid::Color kFrameColor = 0xA7E4FC;
constexpr grid::Color kStatusBack = 0x424F46;
constexpr grid::Color kElapsedText = 0x00FF00;
constexpr grid::Color kElapsedBack = 0x004000;
constexpr grid::Color kCloseButtonBack = 0x999EB3;
// Our own drawing of the bar and the gauges: a dark trough and a green fill.
constexpr grid::Color kTroughColor = 0x303030;
constexpr grid::Color kFillColor = 0x00C000;

// Places and sizes in twips, turned into pixels by twipsRect.
constexpr int kRowLeft = 3405;
constexpr int kRowWidth = 1545;
constexpr int kRowHeight = 285;
constexpr int kHeadingLeft = 4965;
constexpr int kHeadingWidth = 1385;
constexpr int kFrameLeft = 3375;
constexpr int kFrameWidth = 3000;
constexpr int kFrameHeight = 345;
// The top of each row label; its frame panel starts 30 twips higher.
constexpr int kRowTops[4] = {765, 1290, 1785, 2280};
constexpr int kL7Left = 360;
constexpr int kL7Width = 2775;
constexpr int kLabel13Left = 330;
constexpr int kLabel13Width = 2835;
constexpr int kBarHeight = 270;
constexpr int kBarLeft = -15;
constexpr int kGaugeBoxWidth = 195;
constexpr int kGaugeBoxHeight = 690;
constexpr int kGaugeImageWidth = 210;
constexpr int kGaugeTop = 3240;
constexpr int kOrderGaugeLeft = 5340;
constexpr int kFillGaugeLeft = 6120;
constexpr int kGaugeLabelWidth = 570;
constexpr int kGaugeLabelHeight = 240;
// The animation panel's own colour shows this wide around the animation, as
// the frames stand around the window's labels.
constexpr int kAnimationEdge = 30;

const char* const kFontTahoma = "Tahoma";
const char* const kFontMovra = "Tahoma-Movra";
constexpr double kL1Points = 9.75;

QRect twipsRect(int left, int top, int width, int height) {
  // Each value is converted separately, so width and height round independently of left and top.
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

QString colorStyle(grid::Color fore, std::optional<grid::Color> back) {
  QString style = QStringLiteral("color: %1;").arg(toQColor(fore).name());
  // With no back colour the label is transparent, so whatever lies behind it shows through.
  style += back ? QStringLiteral("background: %1;").arg(toQColor(*back).name())
                : QStringLiteral("background: transparent;");
  return style;
}

QLabel* addLabel(QWidget* parent, const char* name, QRect place, grid::Color fore,
                 std::optional<grid::Color> back, const QFont& font) {
  // The parent owns the new label and deletes it along with itself.
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setStyleSheet(colorStyle(fore, back));
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  // Plain text, so captions are never read as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* addPanel(QWidget* parent, const char* name, QRect place, grid::Color color) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(place);
  // Needed for the palette's Window colour to paint the panel.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, toQColor(color));
  panel->setPalette(palette);
  return panel;
}

QFont boldFont(const char* family, double points) {
  QFont font = fontWithFallbacks(QString::fromLatin1(family), points);
  font.setBold(true);
  return font;
}

// Captions show the real Kurdish letters and keep their CR LF line breaks as the passes
// write them.
QString caption(std::u16string_view text) {
  QString shown = fontTextToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

void setPanelColor(QWidget& panel, grid::Color color) {
  QPalette palette = panel.palette();
  palette.setColor(QPalette::Window, toQColor(color));
  panel.setPalette(palette);
}

}  // namespace

Form0Window::Form0Window(ArrangementEngine& engine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_engine(engine),
      m_model(engine.form0()) {
  setObjectName(QStringLiteral("Form0"));
  setWindowTitle(titleToQString(kWindowCaption));
  setLayoutDirection(Qt::RightToLeft);
  setModal(true);
  setFixedSize(twipsToPixels(kForm0Width), twipsToPixels(kForm0Height));
  setAutoFillBackground(true);
  setPanelColor(*this, kForm0BackColor);
  build();
  // Any other change redraws the whole window from the model; a Shown change to not shown skips
  // the redraw and ends exec with Accepted when the window is visible.
  m_connection = m_model.changed().connect([this](Form0Change change) {
    if (change == Form0Change::Shown && !m_model.shown()) {
      if (isVisible()) done(QDialog::Accepted);
      return;
    }
    showModel();
  });
  // Drawn once now, so the window matches the model before the first change arrives.
  showModel();
}

Form0Window::~Form0Window() = default;

void Form0Window::build() {
  const QFont movra = fontWithFallbacks(QString::fromLatin1(kFontMovra), 8.25);
  m_label3 = addLabel(this, "Label3", twipsRect(2550, 120, 3465, 285), kWhite, std::nullopt, movra);
  // The filter lets a left press on this title label drag the window.
  m_label3->installEventFilter(this);

  const std::u16string_view headings[4] = {kTeacherHeading, kSubjectHeading, kShareHeading,
                                           kClassHeading};
  const char* const headingNames[4] = {"Label9", "Label10", "Label11", "Label12"};
  const char* const frameNames[4] = {"Label5", "Label6", "Label7", "Label8"};
  const char* const rowNames[4] = {"L2", "L3", "L4", "L5"};
  for (int k = 0; k < 4; ++k) {
    // Each frame panel is made before its row label, so the label is stacked above its frame.
    addPanel(this, frameNames[k],
             twipsRect(kFrameLeft, kRowTops[k] - 30, kFrameWidth, kFrameHeight), kFrameColor);
    m_rowLabels[k] =
        addLabel(this, rowNames[k], twipsRect(kRowLeft, kRowTops[k], kRowWidth, kRowHeight),
                 kRowText, kWhite, movra);
    QLabel* heading = addLabel(this, headingNames[k],
                               twipsRect(kHeadingLeft, kRowTops[k], kHeadingWidth, kRowHeight),
                               kWhite, kHeadingBack, boldFont(kFontMovra, 8.25));
    heading->setText(caption(headings[k]));
  }

  m_label15 = addLabel(this, "Label15", twipsRect(750, 720, 2025, 675), kWhite, kFrameColor, movra);
  // Cached so that showModel restyles Picture3 only when the model's colour really changes.
  m_picture3BackColor = m_model.Picture3BackColor();
  m_picture3 = addLabel(this, "Picture3", twipsRect(780, 750, 1965, 615), kWhite,
                        m_picture3BackColor, movra);
  // The animation plays inside the panel, whose own colour shows as its edge.
  m_animation = new ArrangingAnimation(m_picture3);
  const int edge = twipsToPixels(kAnimationEdge);
  // Picture3 already has its geometry, so the inset rectangle can be taken from it here.
  m_animation->setGeometry(m_picture3->rect().adjusted(edge, edge, -edge, -edge));
  // L7 and Label13 get their geometry only in showModel, from the status layout.
  m_label13 = addLabel(this, "Label13", {}, kWhite, kFrameColor, movra);
  m_l7 = addLabel(this, "L7", {}, kWhite, kStatusBack, boldFont("!00 Qe-Lin K", 12));
  m_l7->setWordWrap(true);

  addPanel(this, "Label14", twipsRect(330, 2400, 2835, 540), kFrameColor);
  m_l8 = addLabel(this, "L8", twipsRect(360, 2430, 2775, 480), kRowText, kWhite, movra);
  m_l8->setWordWrap(true);

  QWidget* picture5 =
      addPanel(this, "Picture5", twipsRect(420, 3570, kBarFrameWidth, 300), kTroughColor);
  // The bar's fill gets its geometry only in showModel, from the model's bar width.
  m_picture1 = addPanel(picture5, "Picture1", {}, kFillColor);
  m_l1 = addLabel(this, "L1", twipsRect(2685, 3240, 570, 240), kWhite, std::nullopt,
                  boldFont(kFontTahoma, kL1Points));
  m_l6 = addLabel(this, "L6", twipsRect(5400, 3240, 855, 660), kWhite, std::nullopt,
                  boldFont("Traditional Arabic", 27.75));

  m_orderGauge = addGauge(kOrderGaugeLeft, {"Picture2", "Image1", "Label2"});
  m_fillGauge = addGauge(kFillGaugeLeft, {"Picture4", "Image2", "Label1"});

  m_kat1 = addLabel(this, "Kat1", twipsRect(5220, 3300, 1095, 255), kWhite, std::nullopt, movra);
  m_kat1->setText(caption(kTimeCaption));
  m_label4 = addLabel(this, "Label4", twipsRect(5220, 3555, 1095, 255), kElapsedText, kElapsedBack,
                      boldFont("System", 9.75));

  // The panels stand above every caption and frame they overlap.
  for (QWidget* panel :
       {static_cast<QWidget*>(m_picture3), picture5, m_orderGauge.box, m_fillGauge.box}) {
    panel->raise();
  }

  m_command1 = new QPushButton(caption(kCloseButtonCaption), this);
  m_command1->setObjectName(QStringLiteral("Command1"));
  m_command1->setGeometry(twipsRect(240, 4020, 1155, 345));
  m_command1->setFont(fontWithFallbacks(QString::fromLatin1(kFontTahoma), 8.25));
  m_command1->setStyleSheet(QStringLiteral("QPushButton { color: black; background: %1; }")
                                .arg(toQColor(kCloseButtonBack).name()));
  // Not an auto-default button, so it does not become the default button when it has focus.
  m_command1->setAutoDefault(false);
  // The filter sees Ctrl+K on the button before the button handles the key.
  m_command1->installEventFilter(this);
  // A click asks the engine to cancel; the window stays open until the model reports it is no
  // longer shown.
  connect(m_command1, &QPushButton::clicked, this, [this] { m_engine.CancelArrangement(); });
}

void Form0Window::showModel() {
  m_label3->setText(caption(m_model.Label3()));
  const RowLabel rows[4] = {RowLabel::Teacher, RowLabel::Subject, RowLabel::Share,
                            RowLabel::ClassText};
  for (int k = 0; k < 4; ++k) m_rowLabels[k]->setText(caption(m_model.rowLabel(rows[k])));

  const StatusLayout& layout = m_model.statusLayout();
  // A style sheet or a font set anew restyles and lays out the label even
  // when it stays the same: only real changes are passed on.
  if (m_model.Picture3BackColor() != m_picture3BackColor) {
    m_picture3BackColor = m_model.Picture3BackColor();
    m_picture3->setStyleSheet(colorStyle(kWhite, m_picture3BackColor));
  }
  m_picture3->setVisible(layout.animationShown);
  m_label15->setVisible(layout.animationShown);
  // The status label's place, height and font size follow the model's status layout on every
  // redraw.
  m_l7->setGeometry(twipsRect(kL7Left, layout.top, kL7Width, layout.height));
  QFont statusFont = m_l7->font();
  statusFont.setPointSizeF(layout.fontPoints);
  setFittedText(*m_l7, statusFont, caption(m_model.L7()));
  m_l7->setVisible(m_model.L7Visible());
  m_label13->setGeometry(
      twipsRect(kLabel13Left, layout.frameTop, kLabel13Width, layout.frameHeight));
  m_label13->setVisible(m_model.Label13Visible());

  m_l8->setText(caption(m_model.L8()));
  setFittedText(*m_l1, boldFont(kFontTahoma, kL1Points), caption(m_model.L1()));
  // The bar's fill starts 15 twips left of its trough's edge and takes its width from the model.
  m_picture1->setGeometry(twipsRect(kBarLeft, 0, m_model.barWidth(), kBarHeight));
  m_picture1->setVisible(m_model.barVisible());
  m_l6->setText(caption(m_model.L6()));
  m_l6->setVisible(m_model.L6Visible());

  // The order gauge pairs with Label2 and Image1, and the fill gauge with Label1 and Image2.
  showGauge(m_orderGauge, m_model.orderGaugeVisible(), m_model.Image1Top(), m_model.Label2());
  showGauge(m_fillGauge, m_model.fillGaugeVisible(), m_model.Image2Top(), m_model.Label1());

  // Kat1 and Label4 show and hide together, following the model's elapsed flag.
  m_kat1->setVisible(m_model.elapsedVisible());
  m_label4->setText(caption(m_model.Label4()));
  m_label4->setVisible(m_model.elapsedVisible());
}

Form0Window::Gauge Form0Window::addGauge(int left, const GaugeNames& names) {
  Gauge gauge;
  // The box is the trough; the image inside it is the fill, whose top showGauge sets on each
  // redraw.
  gauge.box = addPanel(this, names.box, twipsRect(left, kGaugeTop, kGaugeBoxWidth, kGaugeBoxHeight),
                       kTroughColor);
  gauge.image = addPanel(gauge.box, names.image, {}, kFillColor);
  // Its percentage stands beside the box, level with the box's top, clear
  // of the bar's frame below.
  gauge.label =
      addLabel(this, names.label,
               twipsRect(left - kGaugeLabelWidth, kGaugeTop, kGaugeLabelWidth, kGaugeLabelHeight),
               kWhite, std::nullopt, fontWithFallbacks(QString::fromLatin1(kFontMovra), 8.25));
  return gauge;
}

void Form0Window::showGauge(const Gauge& gauge, bool visible, int imageTop,
                            std::u16string_view percent) {
  // Only the fill's top moves; the box and its percentage label share one visibility.
  gauge.image->setGeometry(twipsRect(0, imageTop, kGaugeImageWidth, kGaugeImageHeight));
  gauge.box->setVisible(visible);
  gauge.label->setText(caption(percent));
  gauge.label->setVisible(visible);
}

QLabel* Form0Window::label(const char* name) const {
  // Found by object name among all descendants; a name with no matching label gives a null
  // pointer.
  return findChild<QLabel*>(QString::fromLatin1(name));
}

void Form0Window::runModal() {
  // Returns at once when the model is not shown, so a run that has already closed opens no window.
  if (!m_model.shown()) return;
  showModel();
  if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
    // Centred on its owner only when the owner is visible.
    move(owner->frameGeometry().center() - rect().center());
  }
  // Focus goes to the close button so that key presses reach its filter, where Ctrl+K is caught.
  m_command1->setFocus();
  // Blocks here until done is called, which the model change handler does.
  exec();
}

// Esc presses the close button.
void Form0Window::reject() { m_engine.CancelArrangement(); }

// The window has no close box; only the run closes it.
void Form0Window::closeEvent(QCloseEvent* event) { event->ignore(); }

void Form0Window::mousePressEvent(QMouseEvent* event) {
  // A left press on the window's own background starts a system move; the base handler still runs.
  if (event->button() == Qt::LeftButton) startDrag();
  QDialog::mousePressEvent(event);
}

bool Form0Window::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_command1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Either test is enough: the key's text is the single character 11, or the key is K with
    // Control held.
    const bool ctrlK = (text.size() == 1 && text.front().unicode() == kCtrlKCode) ||
                       (key->key() == Qt::Key_K && key->modifiers().testFlag(Qt::ControlModifier));
    if (ctrlK) {
      m_engine.Command1KeyPress(kCtrlKCode);
      // The key is consumed, so the button never sees Ctrl+K.
      return true;
    }
  }
  if (watched == m_label3 && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    startDrag();
    // The press is consumed, so Label3 itself does not receive it.
    return true;
  }
  // Every other event, including other keys on the button, goes on to the base filter.
  return QDialog::eventFilter(watched, event);
}

void Form0Window::startDrag() {
  // Nothing happens while the window has no native handle; otherwise the window system moves the
  // frameless window with the pointer.
  if (QWindow* handle = windowHandle()) handle->startSystemMove();
}

}  // namespace kelvane::generation::ui
