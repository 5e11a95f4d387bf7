#include "mainwindow/ui/school1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <functional>

#include "common/twips.h"
#include "grid/grid_captions.h"
#include "mainwindow/main_window.h"
#include "mainwindow/ui/cell_editor.h"
#include "mainwindow/ui/cell_pick_input.h"
#include "mainwindow/ui/chrome_label.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/hand_placement_panel.h"
#include "mainwindow/ui/header_dates_view.h"
#include "mainwindow/ui/label_colors.h"
#include "mainwindow/ui/option_captions_view.h"
#include "mainwindow/ui/pixel_rect.h"
#include "mainwindow/ui/please_wait_picture.h"
#include "mainwindow/ui/rearrangement_box_view.h"
#include "mainwindow/ui/row_list_input.h"
#include "mainwindow/ui/row_status_list_view.h"
#include "mainwindow/ui/swap_tool_view.h"
#include "options/document_place.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

const QColor kBackColor(0xCD, 0xB8, 0x65);  // &H0065B8CD
const QColor kToolPanelBackColor(182, 126, 126);
// The window's own font and the document caption's.
constexpr std::u16string_view kWindowFontName = u"Tahoma-Movra";
constexpr double kWindowFontPoints = 8.25;

// The title strip's switch for the tool panel, after the exit label.
constexpr TwipsRect kCheck2{1080, 60, 270, 255};
// Between the title strip and the grid: the header over the row list's
// column, the tool panel `Picture10` over the grid. The panel holds its
// commands `Picture7` at the right end and the heading line's frame
// `Picture5` in the rest.
constexpr int kPanelTop = 405;
constexpr int kPanelHeight = 720;
constexpr TwipsRect kHeader{0, kPanelTop, kRowListColumnWidth, kPanelHeight};
constexpr TwipsRect kPicture10{kGridScrollBarLeft, kPanelTop, kWindowWidth - kGridScrollBarLeft,
                               kPanelHeight};
constexpr int kPicture7Width = 3900;
// The register command over the options command, the print command beside them.
constexpr TwipsRect kCommand2{1950, 30, 1800, 315};
constexpr TwipsRect kLabel7{1950, 375, 1800, 315};
constexpr TwipsRect kCommand1{150, 30, 1800, 315};
// The about tab between the tool panel's switch and the document caption.
constexpr TwipsRect kLab1{1410, 45, 1050, 285};
constexpr std::u16string_view kOptionsCommandCaption = u" ههلَبژاردن ";
constexpr std::u16string_view kPrintCommandCaption = u" چاپكردن ";
// The swap tool's button and its caption beside it, along the tool panel's
// lower edge; the heading line has the panel's upper part to itself.
constexpr TwipsRect kLabel10{240, 375, 1800, 315};
constexpr TwipsRect kLabel42{2100, 390, 4200, 285};
// The row list's column: the hand tools, the list, then the status panel
// `Picture3` at the bottom.
constexpr int kRowListTop = 1140;
// Under the grid's viewport, whichever height `Check2` gives it.
constexpr TwipsRect kOptionCaptions{kGridScrollBarLeft, 10485, kWindowWidth - kGridScrollBarLeft,
                                    kWindowHeight - 10485};
// The document caption keeps this much room in its box, away from the about tab.
constexpr int kCaptionMargin = 4;
// The heading line keeps this much room in its frame, and is never drawn smaller.
constexpr int kHeadingMargin = 8;
constexpr double kSmallestHeadingPoints = 6.0;
constexpr int kPleaseWaitWidthTwips = 2400;
constexpr int kPleaseWaitHeightTwips = 600;
constexpr int kSmallestInstructionPixels = 7;

int pixels(int twips) { return twipsToPixels(twips); }

QFont fontNamed(std::u16string_view family, double points) {
  return fontWithFallbacks(toQString(family), points);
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
  buildToolPanel();
  m_gridArea = new QWidget(this);
  m_gridArea->setObjectName(QStringLiteral("GridArea"));
  m_gridView = new GridView(parts.grid, mainWindow.layout(), mainWindow.scroll(), m_gridArea);
  m_gridView->showTextColors(mainWindow.recount().classWeekBlink());
  m_gridView->setDayLabels(mainWindow.dayLabels(), mainWindow.shape());
  m_cellEditor = new CellEditor(*m_gridView, parts.grid, parts.teacherRegister, parts.messageBoxes);
  new CellPickInput(*m_gridView, *m_cellEditor, mainWindow.cellPicking());
  buildRecountPanel();
  m_optionCaptions =
      new OptionCaptionsView(mainWindow.mirrors(), mainWindow.recount().status(), this);
  m_optionCaptions->setGeometry(toPixels(kOptionCaptions));
  buildAboutMenu();
  buildSwapTool();
  m_p12->raise();
  m_pp->raise();
  m_picture9->raise();
  watchMouseAreas();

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
  m_mirrorsConnection = mainWindow.mirrors().changed().connect([this](const MirrorEvent& event) {
    if (event.control == MirrorControl::ToolPanelSwitch) showToolPanel();
    showHeadingLine();
  });
  m_placeConnection = parts.place.changed().connect(
      [this](options::DocumentPlaceChange) { showDocumentCaption(); });
  m_instructionConnection = mainWindow.instructionBox().changed().connect(
      [this](InstructionBoxChange) { showInstructionBox(); });
  m_rowListToolTipConnection =
      mainWindow.rowListPicking().changed().connect([this](RowListPickingChange change) {
        if (change != RowListPickingChange::ToolTip) return;
        m_rowList->setToolTip(fontTextToQString(m_parts.mainWindow.rowListPicking().ToolTipText()));
      });
  m_chromeConnection = mainWindow.chrome().changed().connect([this](ChromeChange change) {
    if (change == ChromeChange::Picture9) showAboutMenu();
  });
  mainWindow.chrome().setWindowActions(this);
  showAboutMenu();
  showToolPanel();
  showStatus();
  showHeadingLine();
  showWindowState();
  showGeometry();
  showDocumentCaption();
  showInstructionBox();
}

School1::~School1() { m_parts.mainWindow.chrome().setWindowActions(nullptr); }

void School1::showRegisterCommand() { m_command2->show(); }

void School1::openWebPage() { QDesktopServices::openUrl(QUrl(toQString(kWebPageAddress))); }

void School1::buildFrame() {
  setObjectName(QStringLiteral("School1"));
  setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(toQString(kWindowCaption));
  setFont(fontNamed(kWindowFontName, kWindowFontPoints));
  const MainWindowGeometry geometry;
  setFixedSize(pixels(geometry.window.width), pixels(geometry.window.height));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackColor);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);

  auto* caption = new ClickLabel(this);
  caption->setObjectName(QStringLiteral("Label2"));
  caption->setFont(fontNamed(kWindowFontName, kWindowFontPoints));
  caption->setTextFormat(Qt::PlainText);
  caption->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  caption->onPress = [this] {
    if (QWindow* window = windowHandle()) window->startSystemMove();
  };
  m_label2 = caption;

  ChromeLooks& looks = m_parts.mainWindow.chrome();
  auto* minimise = new ChromeLabelView(looks, ChromeLabel::Label19, QStringLiteral("0"), this);
  minimise->setObjectName(QStringLiteral("Label19"));
  minimise->onClick = [this] { showMinimized(); };
  m_label19 = minimise;

  auto* exit = new ChromeLabelView(looks, ChromeLabel::Label14, QStringLiteral("X"), this);
  exit->setObjectName(QStringLiteral("Label14"));
  exit->onClick = [this] { m_parts.mainWindow.exitCommand().Label14Click(); };
  m_label14 = exit;

  auto* about =
      new ChromeLabelView(looks, ChromeLabel::Lab_1, fontTextToQString(kLab1Caption), this);
  about->setObjectName(QStringLiteral("Lab_1"));
  about->setGeometry(toPixels(kLab1));
  about->setToolTip(fontTextToQString(kLab1ToolTip));
  about->onClick = [this] { m_parts.mainWindow.chrome().Lab_1Click(); };

  m_check2 = new QCheckBox(this);
  m_check2->setObjectName(QStringLiteral("Check2"));
  m_check2->setGeometry(toPixels(kCheck2));
  connect(m_check2, &QCheckBox::clicked, this,
          [this](bool ticked) { m_parts.mainWindow.mirrors().Check2_Click(ticked); });

  m_headerDates = new HeaderDatesView(m_parts.mainWindow.dates(), toQString(kWindowCaption), this);
  m_headerDates->setGeometry(toPixels(kHeader));
}

void School1::buildToolPanel() {
  m_picture10 = new QWidget(this);
  m_picture10->setObjectName(QStringLiteral("Picture10"));
  m_picture10->setGeometry(toPixels(kPicture10));
  QPalette palette = m_picture10->palette();
  palette.setColor(QPalette::Window, kToolPanelBackColor);
  m_picture10->setPalette(palette);
  m_picture10->setAutoFillBackground(true);
  const QRect panel = m_picture10->rect();
  const int commandsWidth = pixels(kPicture7Width);

  m_picture7 = new QWidget(m_picture10);
  m_picture7->setObjectName(QStringLiteral("Picture7"));
  m_picture7->setGeometry(panel.width() - commandsWidth, 0, commandsWidth, panel.height());
  ChromeLooks& looks = m_parts.mainWindow.chrome();
  auto* registerCommand = new ChromeLabelView(looks, ChromeLabel::Command2,
                                              fontTextToQString(kCommand2Caption), m_picture7);
  registerCommand->setObjectName(QStringLiteral("Command2"));
  registerCommand->setGeometry(toPixels(kCommand2));
  registerCommand->onClick = [this] { m_parts.commands.openRegister(); };
  registerCommand->hide();
  m_command2 = registerCommand;

  auto* optionsCommand = new ChromeLabelView(looks, ChromeLabel::Label7,
                                             fontTextToQString(kOptionsCommandCaption), m_picture7);
  optionsCommand->setObjectName(QStringLiteral("Label7"));
  optionsCommand->setGeometry(toPixels(kLabel7));
  optionsCommand->onClick = [this] { m_parts.commands.openOptions(); };
  m_label7 = optionsCommand;

  auto* printCommand = new ChromeLabelView(looks, ChromeLabel::Command1,
                                           fontTextToQString(kPrintCommandCaption), m_picture7);
  printCommand->setObjectName(QStringLiteral("Command1"));
  printCommand->setGeometry(toPixels(kCommand1));
  printCommand->onClick = [this] { m_parts.commands.openPrint(); };
  m_command1 = printCommand;

  m_picture5 = new QWidget(m_picture10);
  m_picture5->setObjectName(QStringLiteral("Picture5"));
  m_picture5->setGeometry(0, 0, panel.width() - commandsWidth, pixels(kLabel10.top));
  m_l1 = plainLabel(QStringLiteral("L1"), m_picture5);
  m_l1->setAlignment(Qt::AlignCenter);
}

void School1::buildRecountPanel() {
  MainWindow& mainWindow = m_parts.mainWindow;
  const MainWindowGeometry& geometry = mainWindow.window().geometry();
  const int listWidth = pixels(kRowListColumnWidth);
  // The hand tools stand over the row list, which runs down to the status panel.
  m_handTools = new HandPlacementPanel(mainWindow, this);
  const int toolsHeight = HandPlacementPanel::preferredHeight();
  m_handTools->setGeometry(0, pixels(kRowListTop), listWidth, toolsHeight);
  m_rowList = new RowStatusListView(mainWindow.recount(), this);
  m_rowList->setGeometry(0, pixels(kRowListTop) + toolsHeight, listWidth,
                         pixels(geometry.picture3.top) - pixels(kRowListTop) - toolsHeight);
  new RowListInput(*m_rowList, mainWindow.rowListPicking(), mainWindow.handPlacement());

  const auto makeLabel = [](const char* name, QWidget* parent) {
    QLabel* label = plainLabel(QString::fromLatin1(name), parent);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  m_picture3 = new QWidget(this);
  m_picture3->setObjectName(QStringLiteral("Picture3"));
  m_picture3->setGeometry(toPixels(geometry.picture3));
  const int stripWidth = m_picture3->width();
  const int half = m_picture3->height() / 2;
  m_label32 = makeLabel("Label32", m_picture3);
  m_label32->setGeometry(0, 0, stripWidth, half);
  m_label21 = makeLabel("Label21", m_picture3);
  m_label21->setGeometry(0, half, stripWidth / 2, m_picture3->height() - half);
  m_label48 = makeLabel("Label48", m_picture3);
  m_label48->setGeometry(stripWidth / 2, half, stripWidth - stripWidth / 2,
                         m_picture3->height() - half);

  m_p12 = makeLabel("P12", this);
  const QSize pleaseWait(pixels(kPleaseWaitWidthTwips), pixels(kPleaseWaitHeightTwips));
  m_p12->setPixmap(pleaseWaitPicture(pleaseWait));
  m_p12->resize(pleaseWait);
  m_p12->hide();

  m_pp = makeLabel("PP", this);
  m_pp->setFrameShape(QFrame::Box);
  m_pp->setAlignment(Qt::AlignCenter);
  QPalette palette = m_pp->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  m_pp->setPalette(palette);
  m_pp->hide();
}

void School1::buildSwapTool() {
  MainWindow& mainWindow = m_parts.mainWindow;
  auto* opener = new ChromeLabelView(mainWindow.chrome(), ChromeLabel::Label10,
                                     fontTextToQString(kSwapPanelCaption), m_picture10);
  opener->setObjectName(QStringLiteral("Label10"));
  opener->setGeometry(toPixels(kLabel10));
  opener->onClick = [this] { m_parts.mainWindow.swapPanel().OpenSwapPanel(); };
  m_label10 = opener;
  QLabel* hint = plainLabel(QStringLiteral("Label42"), m_picture10);
  hint->setText(fontTextToQString(kSwapPanelHint));
  hint->setGeometry(toPixels(kLabel42));
  hint->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);

  m_swapPanel = new SwapPanelView(mainWindow.swapPanel(), mainWindow.chrome(), m_picture10);
  m_swapPanel->move(0, 0);
  m_swapPanel->raise();
  m_swapPopup = new SwapPopupView(mainWindow.swapPanel(), this);
  m_picture2 = new RearrangementBoxView(mainWindow.rearrangement(), mainWindow.chrome(), this);
  new GradeHeaderInput(*m_gridView, mainWindow.rearrangement());
  m_rearrangementConnection =
      mainWindow.rearrangement().changed().connect([this](RearrangementChange change) {
        if (change == RearrangementChange::Enabled) showRearrangementLock();
      });
  showRearrangementLock();
}

void School1::showRearrangementLock() {
  const bool enabled = m_parts.mainWindow.rearrangement().panelsEnabled();
  m_gridView->setEnabled(enabled);
  m_rowList->setEnabled(enabled);
  m_picture2->raise();
}

void School1::showInstructionBox() {
  const InstructionBox& box = m_parts.mainWindow.instructionBox();
  m_pp->setGeometry(toPixels(box.place()));
  // The lines are centred in the box; it keeps its size and its text gets
  // smaller until every line fits.
  QStringList lines = fontTextToQString(box.text()).split(QStringLiteral("\r\n"));
  for (QString& line : lines) line = line.trimmed();
  QFont font = this->font();
  const int room = m_pp->width() - 2 * m_pp->frameWidth() - 2;
  for (int pixels = QFontInfo(font).pixelSize(); pixels > kSmallestInstructionPixels; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
      return metrics.horizontalAdvance(line) <= room;
    });
    if (fits && metrics.lineSpacing() * lines.size() <= m_pp->height()) break;
  }
  m_pp->setFont(font);
  m_pp->setText(lines.join(QLatin1Char('\n')));
  m_pp->setVisible(box.shown());
}

void School1::showStatus() {
  const StatusTotals& status = m_parts.mainWindow.recount().status();
  m_label32->setText(fontTextToQString(status.Label32()));
  setColors(*m_label32, status.Label32BackColor(), status.Label32ForeColor());
  m_label21->setText(fontTextToQString(status.Label21()));
  m_label48->setText(fontTextToQString(status.Label48()));
  m_p12->setVisible(status.P12Visible());
  m_rowList->setBackColor(status.rowListColor());
}

void School1::showToolPanel() {
  const OptionMirrors& mirrors = m_parts.mainWindow.mirrors();
  const ToolPanelLayout& panel = mirrors.toolPanel();
  {
    const QSignalBlocker blocker(m_check2);
    m_check2->setChecked(mirrors.Check2());
  }
  m_picture10->setVisible(panel.toolPanelShown);
  m_picture7->setVisible(mirrors.Picture7Visible());

  // The viewport and its scroll bar beside it; the bar may stand a little
  // lower and end a little higher than the viewport.
  const QRect viewport = toPixels(panel.Picture12());
  const QRect bar = toPixels(panel.VScroll1());
  m_gridArea->setGeometry(bar.left(), viewport.top(), viewport.right() + 1 - bar.left(),
                          viewport.height());
  m_gridView->setGeometry(m_gridArea->rect());
  m_gridView->setScrollBarInsets(bar.top() - viewport.top(), viewport.bottom() - bar.bottom());
  m_p12->move(viewport.center().x() - m_p12->width() / 2,
              viewport.center().y() - m_p12->height() / 2);
}

void School1::showWindowState() {
  const WindowState& state = m_parts.mainWindow.window();
  setEnabled(state.usable());
  m_label2->setEnabled(state.documentCaptionEnabled());
  if (state.usable()) {
    unsetCursor();
  } else {
    setCursor(Qt::BusyCursor);
  }
  if (state.shown() && !isVisible()) show();
}

void School1::showHeadingLine() {
  const OptionMirrors& mirrors = m_parts.mainWindow.mirrors();
  // The line is drawn in the printed heading's size, made smaller on the
  // screen where the frame could not show it whole.
  QFont font = fontNamed(mirrors.combo(MirrorCombo::Font).text, mirrors.L1FontSize());
  // Every mirror's change comes here; the line is laid out again only when
  // it or its font changed.
  if (m_shownHeading && m_shownHeading->line == mirrors.L1() && m_shownHeading->font == font) {
    return;
  }
  m_shownHeading = ShownHeading{mirrors.L1(), font};
  // Only the part of the centred line its frame can show is laid out, so a
  // heading of any length is measured and drawn in the same time.
  const QString text = shownPart(fontTextToQString(mirrors.L1()), QSize(m_picture5->width(), 1),
                                 Qt::AlignHCenter, false);
  m_l1->setText(text);
  while (font.pointSizeF() > kSmallestHeadingPoints) {
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < m_picture5->width() - kHeadingMargin &&
        metrics.height() <= m_picture5->height()) {
      break;
    }
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  m_l1->setFont(font);
  m_l1->adjustSize();
  // Centred in its frame, as the line's change handler places it.
  m_l1->move(m_picture5->width() / 2 - m_l1->width() / 2,
             (m_picture5->height() - m_l1->height()) / 2);
}

void School1::showGeometry() {
  const MainWindowGeometry& geometry = m_parts.mainWindow.window().geometry();
  m_applyingGeometry = true;
  move(pixels(geometry.window.left), pixels(geometry.window.top));
  m_label2->setGeometry(toPixels(geometry.label2));
  showDocumentCaption();
  m_label19->setGeometry(toPixels(geometry.label19));
  m_label14->setGeometry(toPixels(geometry.label14));
  m_picture3->setGeometry(toPixels(geometry.picture3));
  m_applyingGeometry = false;
}

void School1::showDocumentCaption() {
  const options::DocumentCaption& caption = m_parts.place.caption();
  const QString before = fontTextToQString(caption.before);
  const QString after = fontTextToQString(caption.after);
  QString path = toQString(caption.path);
  // A path too long for the caption's box loses its beginning ("…" and the
  // rest), so that its file's name stays whole as far as it fits; the
  // tooltip then shows it whole.
  const QFontMetrics metrics(m_label2->font());
  const int room =
      m_label2->contentsRect().width() - kCaptionMargin - metrics.horizontalAdvance(before + after);
  const bool cut = metrics.horizontalAdvance(path) > room;
  if (cut) path = metrics.elidedText(path, Qt::ElideLeft, std::max(room, 0));
  m_label2->setText(before + (path.isEmpty() ? QString() : isolatedPath(path)) + after);
  m_label2->setToolTip(cut ? isolatedPath(caption.path) : QString());
}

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
