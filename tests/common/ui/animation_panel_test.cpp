/*
 * Tests AnimationPanel under Qt. The panel fills its background with the colour it was given,
 * draws the current frame through drawFrame and advances frames on a timer. The timer runs only
 * while the panel is actually on the screen. Hiding the panel, its parent or the window, or
 * minimising the window, stops it, and bringing any of them back restarts it from frame 0.
 */
#include "common/ui/animation_panel.h"

#include <QPainter>
#include <QtTest>

#include <functional>

using namespace kelvane;

namespace {

// A panel that draws a bar as wide as its frame number.
class CountingPanel final : public AnimationPanel {
 public:
  explicit CountingPanel(QWidget* parent) : AnimationPanel(QColor(10, 20, 30), parent) {}

 protected:
  void drawFrame(QPainter& painter, int frame) override {
    // The bar is frame + 1 pixels wide, so frame 0 already whitens pixel (0, 0) and each later
    // frame looks different in a grab.
    painter.fillRect(QRect(0, 0, frame + 1, 4), Qt::white);
  }
};

// A window with the panel inside a frame of its own, so that the panel can
// be hidden with its frame or on its own.
struct Shown {
  // The frame sits at (10, 10) in the window, and the 60 by 20 panel fills most of it.
  Shown() {
    window.resize(120, 60);
    frame = new QWidget(&window);
    frame->setGeometry(10, 10, 80, 30);
    panel = new CountingPanel(frame);
    panel->setGeometry(0, 0, 60, 20);
    window.show();
  }
  QWidget window;
  QWidget* frame = nullptr;
  CountingPanel* panel = nullptr;
};

}  // namespace

class AnimationPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsItsFramesOnItsBackground() {
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QCOMPARE(shown.panel->frame(), 0);
    const QImage first = shown.panel->grab().toImage();
    // At frame 0 the bar is only one pixel wide and four pixels high, so (30, 15) shows the
    // background colour.
    QCOMPARE(first.pixelColor(30, 15), QColor(10, 20, 30));
    QCOMPARE(first.pixelColor(0, 0), QColor(Qt::white));
    // QTRY_VERIFY polls while the event loop runs, which lets the timer advance the frames.
    QTRY_VERIFY(shown.panel->frame() >= 2);
    QVERIFY(shown.panel->grab().toImage() != first);
  }

  // Whatever takes the panel off the screen stops its timer; coming back
  // starts it again from the first frame.
  void runsOnlyWhileOnTheScreen_data() {
    QTest::addColumn<std::function<void(Shown&)>>("takeAway");
    QTest::addColumn<std::function<void(Shown&)>>("bringBack");
    QTest::newRow("panel hidden") << std::function<void(Shown&)>([](Shown& s) { s.panel->hide(); })
                                  << std::function<void(Shown&)>([](Shown& s) { s.panel->show(); });
    QTest::newRow("its frame hidden")
        << std::function<void(Shown&)>([](Shown& s) { s.frame->hide(); })
        << std::function<void(Shown&)>([](Shown& s) { s.frame->show(); });
    QTest::newRow("window hidden")
        << std::function<void(Shown&)>([](Shown& s) { s.window.hide(); })
        << std::function<void(Shown&)>([](Shown& s) { s.window.show(); });
    QTest::newRow("window minimised")
        << std::function<void(Shown&)>([](Shown& s) { s.window.showMinimized(); })
        << std::function<void(Shown&)>([](Shown& s) { s.window.showNormal(); });
  }

  void runsOnlyWhileOnTheScreen() {
    QFETCH(std::function<void(Shown&)>, takeAway);
    QFETCH(std::function<void(Shown&)>, bringBack);
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QVERIFY(shown.panel->running());
    QTRY_VERIFY(shown.panel->frame() >= 1);

    takeAway(shown);
    QVERIFY(!shown.panel->running());
    const int frame = shown.panel->frame();
    // Waiting three frame periods would have advanced the frame if the timer were still running.
    QTest::qWait(3 * AnimationPanel::kFrameMilliseconds);
    QCOMPARE(shown.panel->frame(), frame);

    bringBack(shown);
    QVERIFY(shown.panel->running());
    // Coming back resets the count to the first frame.
    QCOMPARE(shown.panel->frame(), 0);
  }

  void aPanelShownInAMinimisedWindowWaitsForIt() {
    Shown shown;
    shown.panel->hide();
    shown.window.showMinimized();
    // Showing the panel while its window is minimised must not start the timer. Only restoring the
    // window does.
    shown.panel->show();
    QVERIFY(!shown.panel->running());
    shown.window.showNormal();
    QVERIFY(shown.panel->running());
  }
};

QTEST_MAIN(AnimationPanelTest)
#include "animation_panel_test.moc"
