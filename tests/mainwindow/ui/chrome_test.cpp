/*
 * Drives the loaded main window with test mouse input and checks its chrome labels. It covers
 * frames, pressed and hover looks as both the ChromeLooks model and the grabbed pixels show them,
 * the about menu, web page and about box, grade header highlighting, and that a press slid off any
 * command label runs nothing. Before each test, init builds a fresh Program in its own temporary
 * folder, loads it and waits until it is shown. After each test, cleanup destroys the program
 * before the folder it was built on.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "main_window_program.h"
#include "mainwindow/about_box.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/rearrangement_state.h"
#include "mainwindow/swap_tool_hooks.h"
#include "mainwindow/ui/chrome_label.h"
#include "mainwindow/ui/day_picture_view.h"
#include "mainwindow/ui/form5.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/header_dates_view.h"
#include "mainwindow/ui/row_status_list_view.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

using namespace kelvane;
using namespace kelvane::mainwindow;
using namespace kelvane::mainwindow::ui;
using namespace std::chrono_literals;
using kelvane::mainwindow::ui::testing::Program;

namespace {

// Counts what the chrome asks of the swap tool.
class PopupCounter final : public SwapToolHooks {
 public:
  bool panelOpen() const override { return false; }
  std::optional<grid::CellIndex> firstPick() const override { return std::nullopt; }
  void cellPicked(const CellPick&) override {}
  void disableBackButton() override {}
  // Only hide requests are recorded. The other hooks report no open panel, no first pick and no
  // rearrangement, and do nothing, so any change of hidden can only come from hidePopup.
  void hidePopup() override { ++hidden; }
  void closePanel() override {}
  bool rearrangementShown() const override { return false; }
  void blinkStrip() override {}
  void followTeacherColors() override {}
  // Number of hidePopup calls since the counter was plugged in; the header test expects exactly 1
  // after one press and release.
  int hidden = 0;
};

// Every label of the window that carries a command.
constexpr const char* kCommandLabels[] = {"Command1", "Command2", "Label7",  "Label10", "Label3",
                                          "Label45",  "Label16",  "Label14", "Label19", "Lab_1",
                                          "Label24",  "Label25",  "Label11", "Label41"};

}  // namespace

// Receives the web page the program opens.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Every URL handed to the https handler, in the order opened; tests compare its size or its
  // content.
  QList<QUrl> opened;
 public slots:
  // Reached by name through QDesktopServices::setUrlHandler, so it must stay a slot taking a const
  // QUrl reference.
  void open(const QUrl& url) { opened.push_back(url); }
};

class ChromeTest : public QObject {
  Q_OBJECT

 private slots:
  // Program's constructor writes its data file and a document under the folder, so the folder must
  // exist first. loadShown fails the test if loading fails or the window is never exposed.
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<Program>(toPath(m_dir->path()));
    QVERIFY(m_program->loadShown());
  }
  // The program goes first, so it is gone before the temporary folder it was built on is deleted.
  void cleanup() {
    m_program.reset();
    m_dir.reset();
  }

  void aFramedCommandShowsItsSunkenFrameWhilePressed() {
    auto* clearAll = label("Label3");
    // Mid-width top and bottom rows. A raised frame draws white above and dark grey below, and a
    // sunken frame swaps the two.
    const QPoint top(clearAll->width() / 2, 0);
    const QPoint bottom(clearAll->width() / 2, clearAll->height() - 1);
    QCOMPARE(pixel(clearAll, top), QColor(Qt::white));
    QCOMPARE(pixel(clearAll, bottom), toQColor(kChromeDarkGrey));

    QTest::mousePress(clearAll, Qt::LeftButton, {}, clearAll->rect().center());
    QVERIFY(chrome().look(ChromeLabel::Label3).sunken);
    QCOMPARE(pixel(clearAll, top), toQColor(kChromeDarkGrey));
    QCOMPARE(pixel(clearAll, bottom), QColor(Qt::white));

    // Released outside: no click, and the frame is raised again.
    QTest::mouseRelease(clearAll, Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(!chrome().look(ChromeLabel::Label3).sunken);
    QCOMPARE(pixel(clearAll, top), QColor(Qt::white));
    // An empty message list is the test's evidence that the release outside the label ran no
    // command.
    QVERIFY(m_program->messagePort.shown.empty());
  }

  void theExitLabelShowsItsPressedLook() {
    auto* exit = label("Label14");
    // The press point lies outside the label but is still delivered to it, so the pressed look
    // comes on. The release outside leaves endCount at 0.
    QTest::mousePress(exit, Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(chrome().look(ChromeLabel::Label14).pressed);
    QCOMPARE(pixel(exit, QPoint(exit->width() / 2, 0)), toQColor(kChromeDarkGrey));
    QTest::mouseRelease(exit, Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(!chrome().look(ChromeLabel::Label14).pressed);
    QCOMPARE(m_program->control.endCount, 0);
  }

  void hoverColoursComeAndGoWithTheMouse() {
    auto* clearAll = label("Label3");
    QTest::mouseMove(clearAll, clearAll->rect().center());
    QCOMPARE(clearAll->palette().color(QPalette::WindowText), toQColor(kChromeDarkRed));

    // The window's own background puts it back at rest.
    School1& window = m_program->window;
    // (30, 10) is first checked to hit no child widget, so the move lands on the window's own
    // background.
    const QPoint bare(30, 10);
    QVERIFY(window.childAt(bare) == nullptr);
    QTest::mouseMove(&window, bare);
    QCOMPARE(clearAll->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Over the row status list's viewport, the caption rests in white rather than the black seen
    // over the bare window.
    QTest::mouseMove(window.rowStatusList()->viewport(), QPoint(10, 10));
    QCOMPARE(clearAll->palette().color(QPalette::WindowText), QColor(Qt::white));
  }

  // Every command and title bar control the window shows takes its own hover
  // colour under the mouse (print, register and options show only when the
  // program gives them their commands), and leaving it for the window's
  // background puts the text back to black, the fix lessons command's too.
  void eachLabelShowsItsHoverColourOnScreen_data() {
    // Each row pairs a label's object name with its expected hover text colour. Fix lessons, exit
    // and minimise share light orange.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("hover");
    const QColor darkRed(0x80, 0x00, 0x00);
    const QColor orange(0xFF, 0x80, 0x00);
    const QColor lightOrange(0xFF, 0xC0, 0x80);
    QTest::newRow("clear all") << QStringLiteral("Label3") << darkRed;
    QTest::newRow("swap") << QStringLiteral("Label10") << orange;
    QTest::newRow("insert") << QStringLiteral("Label16") << orange;
    QTest::newRow("fix lessons") << QStringLiteral("Label45") << lightOrange;
    QTest::newRow("exit") << QStringLiteral("Label14") << lightOrange;
    QTest::newRow("minimise") << QStringLiteral("Label19") << lightOrange;
  }

  void eachLabelShowsItsHoverColourOnScreen() {
    QFETCH(QString, name);
    QFETCH(QColor, hover);
    // toLatin1 is enough for these ASCII object names. label() aborts the whole run with qFatal if
    // a name is missing.
    auto* shown = label(name.toLatin1().constData());
    // A hidden label cannot be hovered, so a row for a label that shows only after a command would
    // fail here.
    QVERIFY(shown->isVisible());
    QTest::mouseMove(shown, shown->rect().center());
    QCOMPARE(shown->palette().color(QPalette::WindowText), hover);

    School1& window = m_program->window;
    const QPoint bare(30, 10);
    QVERIFY(window.childAt(bare) == nullptr);
    QTest::mouseMove(&window, bare);
    QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(Qt::black));
  }

  void theAboutTabOpensAndClosesItsMenu() {
    auto* tab = label("Lab_1");
    // Picture9 is the about menu: hidden at start, then toggled by each click on the tab.
    auto* menu = m_program->window.findChild<QWidget*>(QStringLiteral("Picture9"));
    QVERIFY(menu && !menu->isVisible());
    QCOMPARE(tab->text(), toQString(kLab1Caption));
    QCOMPARE(tab->toolTip(), toQString(kLab1ToolTip));
    QTest::mouseMove(tab, tab->rect().center());
    // The tab's hover changes its background (QPalette::Window), not its text colour.
    QCOMPARE(tab->palette().color(QPalette::Window), toQColor(kLab1HoverColor));

    QTest::mouseClick(tab, Qt::LeftButton);
    QVERIFY(menu->isVisible());
    QTest::mouseClick(tab, Qt::LeftButton);
    QVERIFY(!menu->isVisible());
  }

  void theMenuOpensTheWebPage() {
    UrlCatcher catcher;
    // Any https URL the program opens reaches catcher instead of a browser. The handler is removed
    // before the comparison, so a failing check leaves no handler behind.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QTest::mouseClick(label("Lab_1"), Qt::LeftButton);
    QTest::mouseClick(label("Label24"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(toQString(kWebPageAddress))});
    // Choosing the entry also closes the about menu.
    QVERIFY(!m_program->window.findChild<QWidget*>(QStringLiteral("Picture9"))->isVisible());
  }

  void theAboutBoxRisesGrowsAndClosesOnItsPicture() {
    const TwipsRect main = m_program->mainWindow.window().geometry().window;
    std::optional<QRect> opened;
    std::optional<QRect> grown;
    // The about box runs modally inside the click on Label25, so this zero-delay timer fires
    // inside that modal loop. It samples the geometry as first shown, advances the virtual clock
    // 300 ms for the box to grow, then clicks Image1 to close it and let the click return.
    QTimer::singleShot(0, [&] {
      auto* form5 = qobject_cast<Form5*>(QApplication::activeModalWidget());
      QVERIFY(form5);
      opened = form5->geometry();
      m_program->clock.advance(300ms);
      grown = form5->geometry();
      QTest::mouseClick(form5->findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
    });
    QTest::mouseClick(label("Lab_1"), Qt::LeftButton);
    QTest::mouseClick(label("Label25"), Qt::LeftButton);

    QVERIFY(opened && grown);
    // Widget geometry is in pixels and the TwipsRect model is in twips, hence the division by 15.
    // The box opens with its top at the main window's bottom edge and its opening height.
    QCOMPARE(opened->top(), (main.top + main.height) / 15);
    QCOMPARE(opened->height(), kForm5OpeningHeight / 15);
    QCOMPARE(grown->size(), QSize(kForm5Width / 15, kForm5Height / 15));
    // After 300 ms, the box has its full size and its top is no lower than main.top plus
    // kForm5RiseStop.
    QVERIFY(grown->top() * 15 <= main.top + kForm5RiseStop);
    QVERIFY(!m_program->mainWindow.aboutBox().shown());
    // No modal widget remains, which shows that the click on Image1 closed the box.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void aGradeHeaderLightsUnderTheMouseAndItsPressHidesTheSwapPopup() {
    PopupCounter swapTool;
    // Plugging swaps in the counter for the real hooks. It is unplugged with nullptr at the end
    // because the program outlives this local counter.
    m_program->mainWindow.swapTool().plug(&swapTool);
    GridView& view = *m_program->window.gridView();
    // Pixel centre of a panel's grade header, as the view places it.
    const auto header = [&](int panel, int column) {
      return view.gradeHeaderRect(panel, grid::GradeColumn(column)).center();
    };
    const QPoint first = header(0, 1);
    QVERIFY(view.viewport()->rect().contains(first));
    QTest::mouseMove(view.viewport(), first);
    const grid::GridLayout& layout = m_program->mainWindow.layout();
    // Both the layout model's backColor and the pixel painted at that point must show the
    // highlight.
    QCOMPARE(layout.gradeHeader(0, grid::GradeColumn(1)).backColor, grid::HeaderHighlightColor);
    QCOMPARE(view.viewport()->grab().toImage().pixelColor(first),
             toQColor(grid::HeaderHighlightColor));

    const QPoint second = header(1, 1);
    QTest::mouseMove(view.viewport(), second);
    // Moving onto panel 1's header restores panel 0's, so only one header is lit at a time.
    QCOMPARE(layout.gradeHeader(0, grid::GradeColumn(1)).backColor, grid::HeaderColor);
    QCOMPARE(layout.gradeHeader(1, grid::GradeColumn(1)).backColor, grid::HeaderHighlightColor);

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, second);
    // One press and release over a header hides the swap popup exactly once.
    QCOMPARE(swapTool.hidden, 1);
    m_program->mainWindow.swapTool().plug(nullptr);
  }

  // A move over a panel is that panel's own: over the commands panel the
  // captions turn white, and the tool panel under it, whose move turns print
  // and register pink, hears nothing of it.
  void aMoveOverAPanelReachesNoPanelUnderIt_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QColor>("commands");
    QTest::newRow("commands panel") << QStringLiteral("Picture7") << QColor(Qt::white);
    QTest::newRow("tool panel") << QStringLiteral("Picture10") << toQColor(kChromePink);
  }

  void aMoveOverAPanelReachesNoPanelUnderIt() {
    QFETCH(QString, area);
    QFETCH(QColor, commands);
    School1& window = m_program->window;
    // Makes the register command's label show, as in the other tests that check print and register
    // captions.
    window.showRegisterCommand();
    auto* under = window.findChild<QWidget*>(area);
    QVERIFY(under && under->isVisible());
    // A point of its own surface, not over a control on it.
    QPoint bare(-1, -1);
    // Scans every second pixel, row by row, for the first point with no child. The outer loop ends
    // once bare.x() is no longer negative.
    for (int y = 0; y < under->height() && bare.x() < 0; y += 2) {
      for (int x = 0; x < under->width(); x += 2) {
        if (under->childAt(x, y) == nullptr) {
          bare = QPoint(x, y);
          break;
        }
      }
    }
    QVERIFY(bare.x() >= 0);
    // Starting from the bare window resets the captions, so the colour read after the next move
    // comes only from that panel's move.
    QTest::mouseMove(&window, QPoint(30, 10));
    QTest::mouseMove(under, bare);
    // Command1 and Command2 must carry the expected colour for the panel: white over Picture7,
    // pink over Picture10.
    for (const char* name : {"Command1", "Command2"}) {
      QCOMPARE(label(name)->palette().color(QPalette::WindowText), commands);
    }
  }

  // Each label of the window runs its command only on a click: a press that
  // slides off and is released elsewhere opens, closes, asks and stops
  // nothing.
  void aPressSlidOffItsLabelRunsNoCommand_data() {
    QTest::addColumn<QString>("name");
    // One data row for each name in kCommandLabels.
    for (const char* name : kCommandLabels) QTest::newRow(name) << QString::fromLatin1(name);
  }

  void aPressSlidOffItsLabelRunsNoCommand() {
    QFETCH(QString, name);
    School1& window = m_program->window;
    QStringList drawn;
    // First checks that kCommandLabels names exactly the ChromeLabelView children the window
    // creates, so every drawn command label is tested. Both lists are sorted before comparing.
    for (const auto* view : window.findChildren<ChromeLabelView*>()) drawn << view->objectName();
    QStringList listed;
    for (const char* listedName : kCommandLabels) listed << QString::fromLatin1(listedName);
    drawn.sort();
    listed.sort();
    QCOMPARE(drawn, listed);

    window.showRegisterCommand();
    MainWindow& mainWindow = m_program->mainWindow;
    // shownChromeLabel may open the swap panel, the about menu or a rearrangement to make the
    // label visible, which changes state. For that reason, before is taken only after this call.
    QLabel* pressed = m_program->shownChromeLabel(name);
    QVERIFY(pressed);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    int modals = 0;
    // Snapshot of every effect a command label could have: windows opened, messages, ends,
    // minimising, swap panel, about menu, timer 13, web pages and modal windows. Bools enter as 0
    // or 1.
    const auto seen = [&] {
      return std::vector<int>{m_program->windows.registerOpened,
                              m_program->windows.optionsOpened,
                              m_program->windows.printOpened,
                              static_cast<int>(m_program->messagePort.shown.size()),
                              m_program->control.endCount,
                              window.isMinimized(),
                              mainWindow.swapPanel().panelOpen(),
                              chrome().Picture9Visible(),
                              m_program->scheduler.isRunning(TimerId::School1Timer13),
                              static_cast<int>(catcher.opened.size()),
                              modals};
    };
    const std::vector<int> before = seen();
    // A modal window opened by the press would block the test in its loop. This timer closes it
    // and counts it, which makes the snapshots differ and the test fail.
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ++modals;
        modal->close();
      }
    });
    QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
    // Slides off the label before releasing, so the release lands outside it.
    QTest::mouseMove(pressed, QPoint(-20, -20));
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(-20, -20));
    // Lets queued work run, including the zero-delay timer, before the snapshot is taken again.
    QCoreApplication::processEvents();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(seen(), before);
  }

  void theDayPictureFollowsTheHijriDay() {
    DayPictureView* picture = m_program->window.headerDates()->Picture8();
    QVERIFY(picture && picture->isVisible());
    // The view's image1Left in pixels equals the dates model's Image1Left in twips divided by 15.
    QCOMPARE(picture->image1Left(), m_program->mainWindow.dates().Image1Left() / 15);
    // 30 * 510 twips divided by 15 gives a strip width of 1020 pixels.
    QCOMPARE(DayPictureView::dayPictureStrip().width(), 30 * 510 / 15);
  }

 private:
  ChromeLooks& chrome() { return m_program->mainWindow.chrome(); }
  // Looks the label up by object name. qFatal stops the whole test binary, not only the current
  // test, when a name is missing.
  QLabel* label(const char* name) {
    auto* found = m_program->window.findChild<QLabel*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no label %s", name);
    return found;
  }
  // grab renders the widget afresh on each call, so the pixel reflects its current look.
  static QColor pixel(QWidget* widget, QPoint point) {
    return widget->grab().toImage().pixelColor(point);
  }

  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<Program> m_program;
};

// Creates the application object and runs each private slot as a test, with init before it and
// cleanup after it.
QTEST_MAIN(ChromeTest)
#include "chrome_test.moc"
