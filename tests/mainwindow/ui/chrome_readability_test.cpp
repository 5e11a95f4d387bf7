#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "main_window_program.h"
#include "mainwindow/about_box.h"
#include "mainwindow/caption_contrast.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/ui/chrome_label.h"
#include "mainwindow/ui/form5.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

using namespace kelvane;
using namespace kelvane::mainwindow;
using namespace kelvane::mainwindow::ui;
using namespace std::chrono_literals;
using kelvane::mainwindow::ui::testing::Program;

namespace {

// Inside the frame lines and borders of the label's edges, as near as
// smoothed glyph edges come to it.
bool holdsColour(const QImage& image, const QColor& colour) {
  constexpr int kNear = 48;
  for (int y = 2; y < image.height() - 2; ++y) {
    for (int x = 2; x < image.width() - 2; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) <= kNear &&
          std::abs(c.green() - colour.green()) <= kNear &&
          std::abs(c.blue() - colour.blue()) <= kNear)
        return true;
    }
  }
  return false;
}

}  // namespace

class ChromeReadabilityTest : public QObject {
  Q_OBJECT

 private slots:
  // The about box's address takes its hover colour under the mouse, and the
  // picture around it gives it back its own.
  void theAboutBoxAddressShowsItsHoverColour() {
    QTemporaryDir dir;
    Program program(toPath(dir.path()));
    AboutBox& box = program.mainWindow.aboutBox();
    box.Form_Load(program.mainWindow.window().geometry().window);
    Form5 form5(box, nullptr);
    form5.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form5));
    // Risen and grown to its full size.
    program.clock.advance(300ms);
    auto* address = form5.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(address);
    QTest::mouseMove(address, address->rect().center());
    QCOMPARE(box.Label1ForeColor(), kForm5AddressHoverColor);
    QCOMPARE(address->palette().color(QPalette::WindowText), toQColor(kForm5AddressHoverColor));
    auto* picture = form5.findChild<QLabel*>(QStringLiteral("Image1"));
    QTest::mouseMove(picture, QPoint(5, 5));
    QCOMPARE(box.Label1ForeColor(), kForm5AddressColor);
  }

  void theToolPanelHasItsOwnColour() {
    QTemporaryDir dir;
    Program program(toPath(dir.path()));
    QVERIFY(program.load());
    program.clock.advance(3001ms);
    auto* panel = program.window.findChild<QWidget*>(QStringLiteral("Picture10"));
    QVERIFY(panel);
    QCOMPARE(panel->grab().toImage().pixelColor(panel->width() / 2, panel->height() - 2),
             QColor(182, 126, 126));
  }

  // The swap panel's close label reads under the mouse, white over an
  // outline on its own light orange; the click that closes the panel puts it
  // back at rest, and so it is when the panel opens again.
  void theSwapPanelsCloseLabelReadsAndOpensAtRest() {
    QTemporaryDir dir;
    Program program(toPath(dir.path()));
    QVERIFY(program.loadShown());
    const ChromeLooks& looks = program.mainWindow.chrome();
    auto* opener = program.window.findChild<ChromeLabelView*>(QStringLiteral("Label10"));
    auto* close = program.window.findChild<ChromeLabelView*>(QStringLiteral("Label11"));
    QVERIFY(opener && close);
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(close->isVisible());

    QTest::mouseMove(close, close->rect().center());
    QCOMPARE(looks.look(ChromeLabel::Label11).fore, kChromeWhite);
    QImage image = close->grab().toImage();
    const grid::Color behind = fromQColor(image.pixelColor(2, 2));
    QCOMPARE(behind, kChromeLightOrange);
    const std::optional<grid::Color> outline = captionOutline(kChromeWhite, behind);
    QVERIFY(outline && contrastRatio(kChromeWhite, *outline) >= kReadableContrast);
    QVERIFY(holdsColour(image, toQColor(*outline)));

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!close->isVisible());
    QCOMPARE(looks.look(ChromeLabel::Label11), (ChromeLook{.back = kChromeLightOrange}));
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(close->isVisible());
    QCOMPARE(looks.look(ChromeLabel::Label11), (ChromeLook{.back = kChromeLightOrange}));
    image = close->grab().toImage();
    QVERIFY(holdsColour(image, Qt::black));
    QVERIFY(!holdsColour(image, Qt::white));
  }

  // Each caption in every colour the mouse gives it reads against what lies
  // behind it: on its own at 3:1, or over an outline that does.
  void everyCaptionReadsInEachOfItsColours() {
    QTemporaryDir dir;
    Program program(toPath(dir.path()));
    QVERIFY(program.loadShown());
    ChromeLooks& looks = program.mainWindow.chrome();

    std::vector<std::function<void()>> moves;
    for (int k = 0; k < kChromeLabelCount; ++k) {
      moves.push_back([&looks, k] { looks.mouseMove(static_cast<ChromeLabel>(k)); });
    }
    for (int a = 0; a <= static_cast<int>(ChromeArea::Lab); ++a) {
      moves.push_back([&looks, a] { looks.areaMouseMove(static_cast<ChromeArea>(a)); });
    }
    int checked = 0;
    for (const auto& move : moves) {
      move();
      for (ChromeLabelView* view : program.window.findChildren<ChromeLabelView*>()) {
        if (!view->isVisible()) continue;
        const grid::Color fore = looks.look(view->label()).fore;
        const QImage image = view->grab().toImage();
        const grid::Color behind = fromQColor(image.pixelColor(2, 2));
        if (contrastRatio(fore, behind) >= kReadableContrast) continue;
        const std::optional<grid::Color> outline = captionOutline(fore, behind);
        QVERIFY2(outline && contrastRatio(fore, *outline) >= kReadableContrast,
                 qPrintable(view->objectName()));
        QVERIFY2(holdsColour(image, toQColor(*outline)), qPrintable(view->objectName()));
        ++checked;
      }
    }
    // The light hover colours on the window's back needed outlines.
    QVERIFY(checked > 0);
  }
};

QTEST_MAIN(ChromeReadabilityTest)
#include "chrome_readability_test.moc"
