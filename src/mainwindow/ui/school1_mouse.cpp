// The main window's about menu and box, and the mouse over its areas, which
// the chrome's looks and the grid's header highlight follow.
#include "mainwindow/ui/school1.h"

#include <QLabel>
#include <QMouseEvent>

#include "common/twips.h"
#include "mainwindow/main_window.h"
#include "mainwindow/ui/chrome_label.h"
#include "mainwindow/ui/form5.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/hand_placement_panel.h"
#include "mainwindow/ui/pixel_rect.h"
#include "mainwindow/ui/rearrangement_box_view.h"
#include "mainwindow/ui/row_status_list_view.h"
#include "mainwindow/ui/swap_tool_view.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

// The about tab's menu, under the tab and over the tool panel.
constexpr TwipsRect kPicture9{1410, 345, 2700, 630};
constexpr int kMenuEntryHeight = 300;

}  // namespace

void School1::buildAboutMenu() {
  ChromeLooks& looks = m_parts.mainWindow.chrome();
  m_picture9 = new QWidget(this);
  m_picture9->setObjectName(QStringLiteral("Picture9"));
  m_picture9->setGeometry(toPixels(kPicture9));
  m_picture9->setAutoFillBackground(true);
  QPalette palette = m_picture9->palette();
  palette.setColor(QPalette::Window, toQColor(kChromeDarkOlive));
  m_picture9->setPalette(palette);
  const int entry = twipsToPixels(kMenuEntryHeight);
  const int margin = (m_picture9->height() - 2 * entry) / 3;
  auto* aboutEntry = new ChromeLabelView(looks, ChromeLabel::Label25,
                                         fontTextToQString(kLabel25Caption), m_picture9);
  aboutEntry->setObjectName(QStringLiteral("Label25"));
  aboutEntry->setGeometry(margin, margin, m_picture9->width() - 2 * margin, entry);
  aboutEntry->onClick = [this] { m_parts.mainWindow.chrome().Label25Click(); };
  auto* webEntry =
      new ChromeLabelView(looks, ChromeLabel::Label24, toQString(kWebPageAddress), m_picture9);
  webEntry->setObjectName(QStringLiteral("Label24"));
  webEntry->setGeometry(margin, 2 * margin + entry, m_picture9->width() - 2 * margin, entry);
  webEntry->onClick = [this] { m_parts.mainWindow.chrome().Label24Click(); };
}

void School1::showAboutMenu() {
  m_picture9->setVisible(m_parts.mainWindow.chrome().Picture9Visible());
}

void School1::showAboutBox() {
  AboutBox& box = m_parts.mainWindow.aboutBox();
  box.Form_Load(m_parts.mainWindow.window().geometry().window);
  Form5 form5(box, this);
  form5.exec();
}

// The areas whose mouse-moves put the chrome at rest: School1 takes the moves
// over its own background, these widgets theirs.
void School1::watchMouseAreas() {
  setMouseTracking(true);
  m_areas = {{m_label2, ChromeArea::Label2},
             {m_picture10, ChromeArea::Picture10},
             {m_picture7, ChromeArea::Picture7},
             {m_rowList->viewport(), ChromeArea::List1},
             {m_pp, ChromeArea::PP},
             {m_picture9, ChromeArea::Picture9},
             {m_swapPanel, ChromeArea::Picture4},
             {m_picture2, ChromeArea::Picture2}};
  if (auto* status = m_handTools->findChild<QLabel*>(QStringLiteral("Label15")))
    m_areas.push_back({status, ChromeArea::Label15});
  for (const auto& [widget, area] : m_areas) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
  m_gridView->viewport()->setMouseTracking(true);
  m_gridView->viewport()->installEventFilter(this);
}

bool School1::eventFilter(QObject* watched, QEvent* event) {
  ChromeLooks& chrome = m_parts.mainWindow.chrome();
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress)
    return QWidget::eventFilter(watched, event);
  const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
  if (watched == m_gridView->viewport()) {
    if (type == QEvent::MouseMove) {
      gridMouseMove(point);
    } else {
      // The swap popup opens where the pointer pressed a cell.
      const QPoint inWindow = m_gridView->viewport()->mapTo(this, point);
      m_parts.mainWindow.swapPanel().setPointer(
          inWindow.x() * kTwipsPerPixel, inWindow.y() * kTwipsPerPixel, width() * kTwipsPerPixel,
          height() * kTwipsPerPixel);
      gridMousePress(point);
    }
  } else if (type == QEvent::MouseMove) {
    // An area answers the moves over its own surface only. A move over a
    // control on it is that control's own, though Qt hands it on to the
    // area when the control leaves it unanswered.
    for (const auto& [widget, area] : m_areas) {
      if (widget == watched && widget->childAt(point) == nullptr) chrome.areaMouseMove(area);
    }
  } else if (watched == m_pp) {
    chrome.Edit1Event();
  } else if (watched == m_swapPanel) {
    chrome.Picture4MouseDown();
  }
  return QWidget::eventFilter(watched, event);
}

void School1::gridMouseMove(QPoint point) {
  MainWindow& mainWindow = m_parts.mainWindow;
  switch (m_gridView->spotAt(point)) {
    case GridView::Spot::Cell:
      mainWindow.chrome().areaMouseMove(ChromeArea::T);
      break;
    case GridView::Spot::GradeHeader: {
      const auto header = m_gridView->gradeHeaderAt(point);
      mainWindow.layout().highlightGradeHeader(header->sectionPanel, header->column);
      break;
    }
    case GridView::Spot::DayHeader:
      mainWindow.chrome().areaMouseMove(ChromeArea::Lab);
      break;
    case GridView::Spot::DayPanel:
      mainWindow.chrome().areaMouseMove(ChromeArea::PI);
      break;
    case GridView::Spot::None:
      break;
  }
}

void School1::gridMousePress(QPoint point) {
  switch (m_gridView->spotAt(point)) {
    case GridView::Spot::GradeHeader:
      m_parts.mainWindow.swapTool().hidePopup();
      break;
    case GridView::Spot::DayPanel:
      m_parts.mainWindow.chrome().PIClick();
      break;
    default:
      break;
  }
}

void School1::mouseMoveEvent(QMouseEvent* event) {
  // Only the window's own background; moves over its children come here too.
  if (childAt(event->position().toPoint()) == nullptr)
    m_parts.mainWindow.chrome().areaMouseMove(ChromeArea::Window);
  QWidget::mouseMoveEvent(event);
}

}  // namespace kelvane::mainwindow::ui
