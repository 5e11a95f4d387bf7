/*
 * Shows the printing::Err1 model in a frameless, fixed-size Qt window, and sends user actions back
 * to it as calls on the model. After building its widgets once, the window redraws only the parts
 * named by each change signal. Those actions are scrolling, choosing a font size, minimising and
 * closing. Changes the model sends back are applied under signal blockers, so they are not passed
 * on to the model again. The window stays hidden until the model reports a Shown change.
 */
#include "printing/ui/err1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWindow>

#include "common/text_value.h"
#include "common/twips.h"
#include "grid/grid_captions.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"
#include "printing/err1.h"

namespace kelvane::printing::ui {
namespace {

constexpr std::u16string_view kCaption = u"ههلّهكان";
constexpr std::u16string_view kFooterFontName = u"Tahoma-Movra";
constexpr double kFooterFontPoints = 8.25;
constexpr double kTitleFontPoints = 20.25;
constexpr double kSchoolLineFontPoints = 14.25;
constexpr double kSmallestTitlePoints = 8;

// Places in twips, as the window is laid out.
struct Place {
  // Every value is in twips; toPixels converts each field separately when the widgets are placed.
  int left, top, width, height;
};
constexpr Place kWindow{0, 0, 13200, 5760};
constexpr Place kLa{240, 480, 11535, 675};
constexpr Place kLabel1{720, 0, 11655, 420};
constexpr Place kPicture1{240, 1560, 12495, 3375};
constexpr int kListLeft = 30;
constexpr int kListWidth = 12405;
constexpr Place kVScroll1{12720, 1560, 255, 3375};
constexpr Place kPicture2{11880, 480, 1095, 960};
constexpr Place kFontSizeCaption{60, 30, 975, 300};
constexpr Place kC1{60, 390, 975, 480};
constexpr int kFooterTop = 5340;
constexpr int kFooterHeight = 285;
constexpr std::array<int, 4> kFooterLeft = {10590, 6810, 3645, 225};
constexpr std::array<int, 4> kFooterWidth = {2415, 3555, 2895, 3135};
constexpr Place kLabel3{12480, 45, 285, 270};
constexpr Place kLabel2{12840, 45, 285, 270};

const QColor kPanelColor = toQColor(0xB4CFD1);
const QColor kListTextColor = toQColor(0xE3);
const QColor kTitleTextColor = toQColor(0x80);
const QColor kCornerHoverColor = toQColor(10481903);  // &H9FF0EF
const QColor kCornerColor = toQColor(10805478);       // &HA4E0E6

// Converting width and height on their own, rather than the right and bottom edges, can make
// rounding differ by a pixel from an edge-based conversion.
QRect toPixels(const Place& place) {
  return QRect(twipsToPixels(place.left), twipsToPixels(place.top), twipsToPixels(place.width),
               twipsToPixels(place.height));
}

// Without autofill, the Window colour set here would not be painted behind the widget.
void setColors(QWidget& widget, const QColor& back, const QColor& text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, text);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

QLabel* makeLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text, so model texts containing markup characters are shown as they are.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// build() runs first so every widget exists before the change handler can fire. The three show
// calls after the connection draw whatever the model already holds, since connecting does not
// replay earlier changes.
Err1::Err1(printing::Err1& model, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), m_model(model) {
  build();
  m_modelConnection = model.changed().connect([this](Err1Change change) {
    switch (change) {
      // Loaded and Texts redraw text, font size and scroll position together, as a reload may
      // change all three.
      case Err1Change::Loaded:
      case Err1Change::Texts:
        showTexts();
        showFontSize();
        showScroll();
        break;
      case Err1Change::FontSize:
        showFontSize();
        break;
      case Err1Change::Scroll:
        showScroll();
        break;
      case Err1Change::Shown:
        showShown();
        break;
    }
  });
  showTexts();
  showFontSize();
  showScroll();
}

Err1::~Err1() = default;

void Err1::build() {
  setObjectName(QStringLiteral("Err1"));
  setWindowTitle(titleToQString(kCaption));
  // Right to left, so labels and layout follow the script of the texts.
  setLayoutDirection(Qt::RightToLeft);
  setFixedSize(toPixels(kWindow).size());
  setColors(*this, Qt::black, Qt::white);
  setMouseTracking(true);

  m_la = makeLabel("La", this);
  m_la->setGeometry(toPixels(kLa));
  m_la->setAlignment(Qt::AlignCenter);
  m_la->setFrameShape(QFrame::Box);
  setColors(*m_la, Qt::white, kTitleTextColor);

  m_label1 = makeLabel("Label1", this);
  m_label1->setGeometry(toPixels(kLabel1));
  m_label1->setAlignment(Qt::AlignCenter);
  // Label1 is the drag handle of the frameless window; eventFilter starts a system move on its
  // left press.
  m_label1->setCursor(Qt::SizeAllCursor);
  m_label1->installEventFilter(this);
  QPalette schoolPalette = m_label1->palette();
  schoolPalette.setColor(QPalette::WindowText, Qt::white);
  m_label1->setPalette(schoolPalette);

  m_picture1 = new QWidget(this);
  m_picture1->setObjectName(QStringLiteral("Picture1"));
  m_picture1->setGeometry(toPixels(kPicture1));
  setColors(*m_picture1, kPanelColor, kListTextColor);
  // The list label is a child of Picture1, so when showScroll moves it up the panel clips it, and
  // that move is the scrolling.
  m_l = makeLabel("L", m_picture1);
  m_l->setAlignment(Qt::AlignRight | Qt::AlignTop);
  m_l->setFrameShape(QFrame::Box);
  m_l->setWordWrap(true);
  setColors(*m_l, kPanelColor, kListTextColor);

  m_vscroll1 = new QScrollBar(Qt::Vertical, this);
  m_vscroll1->setObjectName(QStringLiteral("VScroll1"));
  m_vscroll1->setGeometry(toPixels(kVScroll1));
  // The scroll bar is kept left to right so the window's right-to-left direction does not act on
  // it.
  m_vscroll1->setLayoutDirection(Qt::LeftToRight);
  m_vscroll1->setRange(0, printing::Err1::kScrollMax);
  m_vscroll1->setSingleStep(printing::Err1::kScrollSmallChange);
  m_vscroll1->setPageStep(printing::Err1::kScrollLargeChange);
  // A user scroll goes to the model. The model's Scroll change comes back to showScroll, which
  // sets the value under a blocker so it does not loop.
  connect(m_vscroll1, &QScrollBar::valueChanged, this,
          [this](int value) { m_model.setScrollValue(value); });

  auto* picture2 = new QWidget(this);
  picture2->setObjectName(QStringLiteral("Picture2"));
  picture2->setGeometry(toPixels(kPicture2));
  setColors(*picture2, kPanelColor, Qt::black);
  auto* fontSizeCaption = makeLabel("FontSizeCaption", picture2);
  fontSizeCaption->setText(QStringLiteral("Font Size"));
  fontSizeCaption->setGeometry(toPixels(kFontSizeCaption));
  fontSizeCaption->setAlignment(Qt::AlignCenter);
  m_c1 = new QComboBox(picture2);
  m_c1->setObjectName(QStringLiteral("C1"));
  m_c1->setGeometry(toPixels(kC1));
  // Items follow kFontSizes in order, so an item index is also an index into kFontSizes, for
  // chooseFontSize and for showFontSize alike.
  for (const int size : printing::Err1::kFontSizes) {
    m_c1->addItem(toQString(decimalText(size)));
  }
  // activated fires only for a user's choice, not for setCurrentIndex in showFontSize.
  connect(m_c1, &QComboBox::activated, this, [this](int item) { m_model.chooseFontSize(item); });

  const QFont footerFont = fontWithFallbacks(toQString(kFooterFontName), kFooterFontPoints);
  // The four footer labels are named La1 to La4, from the right of the window to the left.
  for (std::size_t i = 0; i < m_footers.size(); ++i) {
    const QString name = QStringLiteral("La%1").arg(i + 1);
    auto* footer = makeLabel(name.toLatin1().constData(), this);
    footer->setGeometry(toPixels({kFooterLeft[i], kFooterTop, kFooterWidth[i], kFooterHeight}));
    footer->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    footer->setFont(footerFont);
    QPalette palette = footer->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    footer->setPalette(palette);
    m_footers[i] = footer;
  }

  m_label3 = makeLabel("Label3", this);
  m_label3->setText(QStringLiteral("__"));
  m_label3->setGeometry(toPixels(kLabel3));
  m_label2 = makeLabel("Label2", this);
  m_label2->setText(QStringLiteral("X"));
  m_label2->setGeometry(toPixels(kLabel2));
  for (QLabel* corner : {m_label3, m_label2}) {
    corner->setAlignment(Qt::AlignCenter);
    corner->setFrameShape(QFrame::Box);
    corner->setMouseTracking(true);
    corner->setCursor(Qt::PointingHandCursor);
    corner->installEventFilter(this);
  }
  // Paints both corner labels in the normal colour, with none hovered.
  paintCornerLabels(nullptr);
}

void Err1::showTexts() {
  // The title keeps its size where it fits and is drawn smaller where the
  // standing-in font is wider than the letter-shape font.
  const QString title = fontTextToQString(m_model.La());
  QFont titleFont = fontWithFallbacks(toQString(grid::kHeadingFontName), kTitleFontPoints);
  titleFont.setBold(true);
  // The room is the label's inner width less 4 pixels. Steps of 0.5 from 20.25 can reach 8.25 and
  // then 7.75, where the loop stops even if the title is still too wide.
  const int room = m_la->width() - 2 * m_la->frameWidth() - 4;
  while (titleFont.pointSizeF() > kSmallestTitlePoints &&
         QFontMetrics(titleFont).horizontalAdvance(title) > room) {
    titleFont.setPointSizeF(titleFont.pointSizeF() - 0.5);
  }
  m_la->setFont(titleFont);
  m_la->setText(title);
  QString entries = fontTextToQString(m_model.L());
  // Line ends become single newlines and one trailing newline is dropped, so the wrapped list has
  // no empty last line.
  entries.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (entries.endsWith(QLatin1Char('\n'))) entries.chop(1);
  m_l->setText(entries);
  QFont schoolFont = fontWithFallbacks(toQString(m_model.schoolLineFont()), kSchoolLineFontPoints);
  schoolFont.setBold(true);
  setFittedText(*m_label1, schoolFont, fontTextToQString(m_model.Label1()));
  for (int i = 0; i < static_cast<int>(m_footers.size()); ++i) {
    m_footers[static_cast<std::size_t>(i)]->setText(fontTextToQString(m_model.footer(i)));
  }
}

void Err1::showFontSize() {
  QFont listFont = fontWithFallbacks(toQString(grid::kHeadingFontName), m_model.listFontSize());
  listFont.setBold(true);
  m_l->setFont(listFont);
  const auto& sizes = printing::Err1::kFontSizes;
  // A size missing from kFontSizes gives index -1, which leaves the combo box with no item chosen.
  const auto found = std::find(sizes.begin(), sizes.end(), m_model.listFontSize());
  const QSignalBlocker blocker(m_c1);
  m_c1->setCurrentIndex(found == sizes.end() ? -1 : static_cast<int>(found - sizes.begin()));
}

void Err1::showScroll() {
  {
    // The blocker covers only setValue, so the model's own value is not sent back through
    // valueChanged.
    const QSignalBlocker blocker(m_vscroll1);
    m_vscroll1->setValue(m_model.scrollValue());
  }
  // The list's top comes from the model, so scrolling is only a move of the label inside Picture1;
  // its height is fixed by kListHeight.
  m_l->setGeometry(twipsToPixels(kListLeft), twipsToPixels(m_model.listTop()),
                   twipsToPixels(kListWidth), twipsToPixels(printing::Err1::kListHeight));
}

// The checks go in order: hidden, then minimised, then shown normally. The window is centred on
// its owner only when it comes back from hidden or minimised, and it is raised and activated on
// every normal Shown.
void Err1::showShown() {
  if (!m_model.shown()) {
    hide();
    return;
  }
  if (m_model.minimised()) {
    showMinimized();
    return;
  }
  if (!isVisible() || isMinimized()) {
    if (QWidget* owner = parentWidget()) {
      // The owner's centre minus the window's own centre is the top-left that centres it on the
      // owner.
      move(owner->geometry().center() - rect().center());
    }
    showNormal();
  }
  raise();
  activateWindow();
}

void Err1::paintCornerLabels(QLabel* hovered) {
  for (QLabel* corner : {m_label3, m_label2}) {
    setColors(*corner, corner == hovered ? kCornerHoverColor : kCornerColor, Qt::black);
  }
}

void Err1::mouseMoveEvent(QMouseEvent* event) {
  // Moving over the window outside the corners clears the hover colour; moves over a corner reach
  // eventFilter instead.
  paintCornerLabels(nullptr);
  QWidget::mouseMoveEvent(event);
}

bool Err1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_label1 && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (QWindow* window = windowHandle()) window->startSystemMove();
    // Returning true consumes the press, so the label does nothing else with it.
    return true;
  }
  auto* corner = qobject_cast<QLabel*>(watched);
  // qobject_cast gives null for anything that is not a label, and null matches neither corner, so
  // such events pass through.
  if (corner != m_label2 && corner != m_label3) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) paintCornerLabels(corner);
  // The corner looks pressed from press to release; the action waits for the release.
  if (event->type() == QEvent::MouseButtonPress) corner->setFrameShadow(QFrame::Sunken);
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    corner->setFrameShadow(QFrame::Plain);
    // A release outside the corner does nothing, so dragging off before letting go cancels the
    // click.
    if (!corner->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      return true;
    }
    // "__" (Label3) minimises through the model and "X" (Label2) closes through it; the model's
    // Shown change then hides or minimises the window.
    if (corner == m_label3) {
      m_model.minimise();
    } else {
      m_model.close();
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Err1::closeEvent(QCloseEvent* event) {
  // The window manager's close unloads the window as the "X" does.
  event->accept();
  // The model is told only while it still counts the window as shown, so a close it has already
  // handled is not repeated.
  if (m_model.shown()) m_model.close();
}

}  // namespace kelvane::printing::ui
