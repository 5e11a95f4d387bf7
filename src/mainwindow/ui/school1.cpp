#include "mainwindow/ui/school1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <functional>

#include "common/font_text.h"
#include "common/twips.h"
#include "mainwindow/main_window.h"
#include "mainwindow/ui/cell_editor.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/row_status_list_view.h"
#include "options/document_place.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

constexpr int kTitleStripTwips = 375;
constexpr int kCaptionTwips = 300;
constexpr int kHeadingTwips = 375;
// The register and options commands, in the title strip after the exit label.
constexpr TwipsRect kCommand2{1050, 30, 1800, 315};
constexpr TwipsRect kLabel7{2910, 30, 1500, 315};
constexpr std::u16string_view kOptionsCommandCaption = u" ههلَبژاردن ";
const QColor kBackColor(0xCD, 0xB8, 0x65);  // &H0065B8CD
// The row list's column beside the grid, and the totals strip under it.
constexpr int kRowListWidthTwips = 4200;
constexpr int kTotalsStripTwips = 615;
constexpr int kPleaseWaitWidthTwips = 2400;
constexpr int kPleaseWaitHeightTwips = 600;

QColor toQColor(grid::Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

void setColors(QLabel& label, grid::Color back, grid::Color fore) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, toQColor(back));
  palette.setColor(QPalette::WindowText, toQColor(fore));
  label.setPalette(palette);
}

int pixels(int twips) { return twipsToPixels(twips); }

QRect toPixels(const TwipsRect& rect) {
  return QRect(pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height));
}

// A label that acts as a button or a handle, as the window's own title bar does.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onPress;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onPress) onPress();
    QLabel::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
      onClick();
  }
};

}  // namespace

School1::School1(const MainWindowViewParts& parts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_parts(parts) {
  MainWindow& mainWindow = parts.mainWindow;
  buildFrame();
  buildRecountPanel();
  m_gridView = new GridView(parts.grid, mainWindow.layout(), mainWindow.scroll(), m_gridArea);
  m_gridView->setGeometry(m_gridArea->rect());
  m_gridView->setDayLabels(mainWindow.dayLabels());
  m_cellEditor = new CellEditor(*m_gridView, parts.grid, parts.teacherRegister, parts.messageBoxes);
  m_p12->raise();

  m_statusConnection = mainWindow.recount().status().changed().connect([this](StatusChange change) {
    showStatus();
    // The box is drawn at once: the writes that show it may keep the
    // event loop busy for a while.
    if (change == StatusChange::PleaseWait && m_p12->isVisible()) m_p12->repaint();
  });
  m_windowConnection = mainWindow.window().changed().connect([this](WindowChange change) {
    if (change == WindowChange::Geometry) {
      showGeometry();
    } else {
      showWindowState();
    }
  });
  m_mirrorsConnection =
      mainWindow.mirrors().changed().connect([this](const MirrorEvent&) { showHeadingLine(); });
  m_placeConnection = parts.place.changed().connect(
      [this](options::DocumentPlaceChange) { showDocumentCaption(); });
  showStatus();
  showHeadingLine();
  showWindowState();
  showGeometry();
  showDocumentCaption();
}

School1::~School1() = default;

void School1::showRegisterCommand() {
  if (m_parts.openRegister) m_command2->show();
}

void School1::buildFrame() {
  setObjectName(QStringLiteral("School1"));
  setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(toQString(kWindowCaption));
  const MainWindowGeometry geometry;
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
  exit->onClick = [this] { m_parts.mainWindow.exitCommand().Label14Click(); };
  m_label14 = exit;

  auto* registerCommand = new ClickLabel(QStringLiteral(u"ناوىماموستايان "), this);
  registerCommand->setObjectName(QStringLiteral("Command2"));
  registerCommand->setGeometry(toPixels(kCommand2));
  registerCommand->setAlignment(Qt::AlignCenter);
  registerCommand->setFrameShape(QFrame::Panel);
  registerCommand->setFrameShadow(QFrame::Raised);
  registerCommand->onClick = [this] {
    if (m_parts.openRegister) m_parts.openRegister();
  };
  registerCommand->hide();
  m_command2 = registerCommand;

  auto* optionsCommand = new ClickLabel(toQString(FontTextToUnicode(kOptionsCommandCaption)), this);
  optionsCommand->setObjectName(QStringLiteral("Label7"));
  optionsCommand->setGeometry(toPixels(kLabel7));
  optionsCommand->setAlignment(Qt::AlignCenter);
  optionsCommand->setFrameShape(QFrame::Panel);
  optionsCommand->setFrameShadow(QFrame::Raised);
  optionsCommand->onClick = [this] {
    if (m_parts.openOptions) m_parts.openOptions();
  };
  optionsCommand->setVisible(static_cast<bool>(m_parts.openOptions));
  m_label7 = optionsCommand;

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

  const int gridTop = pixels(headingTop + kHeadingTwips);
  m_gridArea = new QWidget(this);
  m_gridArea->setObjectName(QStringLiteral("GridArea"));
  m_gridArea->setGeometry(0, gridTop, width(), height() - gridTop);
}

void School1::buildRecountPanel() {
  const QRect area = m_gridArea->geometry();
  const int listWidth = pixels(kRowListWidthTwips);
  const int stripHeight = pixels(kTotalsStripTwips);
  m_gridArea->setGeometry(area.adjusted(listWidth, 0, 0, 0));

  m_rowList = new RowStatusListView(m_parts.mainWindow.recount(), this);
  m_rowList->setGeometry(area.left(), area.top(), listWidth, area.height() - stripHeight);

  const auto makeLabel = [this](const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  const int stripTop = area.bottom() + 1 - stripHeight;
  const int half = stripHeight / 2;
  m_label32 = makeLabel("Label32");
  m_label32->setGeometry(area.left(), stripTop, listWidth, half);
  m_label21 = makeLabel("Label21");
  m_label21->setGeometry(area.left(), stripTop + half, listWidth / 2, stripHeight - half);
  m_label48 = makeLabel("Label48");
  m_label48->setGeometry(area.left() + listWidth / 2, stripTop + half, listWidth - listWidth / 2,
                         stripHeight - half);

  m_p12 = makeLabel("P12");
  m_p12->setText(QStringLiteral("..."));
  m_p12->setFrameShape(QFrame::Box);
  const QRect gridRect = m_gridArea->geometry();
  m_p12->setGeometry(gridRect.center().x() - pixels(kPleaseWaitWidthTwips) / 2,
                     gridRect.center().y() - pixels(kPleaseWaitHeightTwips) / 2,
                     pixels(kPleaseWaitWidthTwips), pixels(kPleaseWaitHeightTwips));
  m_p12->hide();
}

void School1::showStatus() {
  const StatusTotals& status = m_parts.mainWindow.recount().status();
  m_label32->setText(toQString(FontTextToUnicode(status.Label32())));
  setColors(*m_label32, status.Label32BackColor(), status.Label32ForeColor());
  m_label21->setText(toQString(status.Label21()));
  m_label48->setText(toQString(status.Label48()));
  m_p12->setVisible(status.P12Visible());
  m_rowList->setBackColor(status.rowListColor());
}

void School1::showWindowState() {
  const WindowState& state = m_parts.mainWindow.window();
  setEnabled(state.usable());
  if (state.usable()) {
    unsetCursor();
  } else {
    setCursor(Qt::BusyCursor);
  }
  if (state.shown() && !isVisible()) show();
}

void School1::showHeadingLine() {
  const OptionMirrors& mirrors = m_parts.mainWindow.mirrors();
  m_l1->setText(toQString(FontTextToUnicode(mirrors.L1())));
  QFont font = m_l1->font();
  font.setFamilies({toQString(mirrors.combo(MirrorCombo::Font).text),
                    QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
  font.setPointSize(mirrors.L1FontSize());
  m_l1->setFont(font);
}

void School1::showGeometry() {
  const MainWindowGeometry& geometry = m_parts.mainWindow.window().geometry();
  m_applyingGeometry = true;
  move(pixels(geometry.window.left), pixels(geometry.window.top));
  m_label2->setGeometry(toPixels(geometry.label2));
  m_label19->setGeometry(toPixels(geometry.label19));
  m_label14->setGeometry(toPixels(geometry.label14));
  m_applyingGeometry = false;
}

void School1::showDocumentCaption() { m_label2->setText(toQString(m_parts.place.caption())); }

void School1::reportPlace() {
  // Before the window is on screen its position is not yet the one the set-up gave.
  if (m_applyingGeometry || !isVisible()) return;
  m_parts.mainWindow.setup().Form_Resize(pos().x() * kTwipsPerPixel, pos().y() * kTwipsPerPixel,
                                         isMinimized());
}

void School1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  reportPlace();
}

void School1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) reportPlace();
}

void School1::closeEvent(QCloseEvent* event) {
  if (m_parts.mainWindow.exitCommand().windowClosed() == ExitOutcome::Ended) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace kelvane::mainwindow::ui
