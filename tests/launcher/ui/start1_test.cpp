#include <QtTest>

#include <QImage>

#include <cstdlib>
#include <utility>

#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_process_port.h"
#include "fakes/fake_program_control.h"
#include "fakes/fake_settings_store.h"
#include "launcher/launcher.h"
#include "launcher/ui/start1.h"

using namespace kelvane;
using kelvane::launcher::ui::Start1;

namespace {

// A loaded launcher on virtual time with fake ports; its timer never runs here.
struct Fixture {
  Fixture() { launcher.start(); }

  VirtualClock clock;
  Scheduler scheduler{clock};
  testing::FakeSettingsStore settings;
  testing::FakeProcessPort processes;
  testing::FakeProgramControl control{&scheduler};
  launcher::Launcher launcher{{scheduler, settings, processes, control},
                              {.executable = "/opt/kelvane/Tervalona",
                               .commandLine = {},
                               .homeFolder = "/nonexistent",
                               .configFolder = "/nonexistent/.config"}};
};

bool isBlack(QColor colour) { return colour.value() < 40; }

// The first and last columns of the pixels the predicate picks in a band of
// rows; -1 when none.
template <typename Pick>
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom, Pick pick) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = top; y < bottom; ++y) {
      if (!pick(image.pixelColor(x, y))) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

// How many separate runs of coloured (not dark) pixels a row crosses.
int colouredRuns(const QImage& image, int y) {
  int runs = 0;
  bool inRun = false;
  for (int x = 0; x < image.width(); ++x) {
    const QColor colour = image.pixelColor(x, y);
    const bool coloured = colour.saturation() > 100 && colour.value() > 100;
    if (coloured && !inRun) ++runs;
    inRun = coloured;
  }
  return runs;
}

}  // namespace

class Start1Test : public QObject {
  Q_OBJECT

 private slots:
  void isAFixedBorderlessSplashCaptionedWithTheExecutableName() {
    Fixture f;
    Start1 window(f.launcher);

    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), u"Tervalona"_qs);
    // 9210 x 6045 twips at 15 twips a pixel.
    QCOMPARE(window.size(), QSize(614, 403));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.windowType(), Qt::SplashScreen);
  }

  // The splash picture is 9240 x 7335 twips, a little wider and much taller
  // than the window, and hangs from the window's top left corner: what shows
  // is a week of coloured lesson blocks (seven days across) in the top 260
  // pixels and the name "Tervalona" in white under them, centred across the
  // window; the picture's lower part is cut off.
  void showsTheSplashPictureFromItsTopLeftCorner() {
    Fixture f;
    Start1 window(f.launcher);
    QCOMPARE(Start1::splashPicture().size(), QSize(616, 489));

    const QImage drawn = window.grab().toImage();
    QCOMPARE(drawn.size(), QSize(614, 403));
    // Seven blocks across each of the week's rows; the free periods are
    // dark, so a row through the blocks' middles crosses at most seven.
    int fullRows = 0;
    for (int y = 40; y < 260; ++y) {
      const int runs = colouredRuns(drawn, y);
      QVERIFY2(runs <= 7, qPrintable(QStringLiteral("row %1: %2 runs").arg(y).arg(runs)));
      fullRows += runs >= 5;
    }
    QVERIFY(fullRows > 100);
    // The name: white text between 280 and 350, centred across the window.
    const auto white = [](QColor colour) {
      return colour.red() > 200 && colour.green() > 200 && colour.blue() > 200;
    };
    const auto [left, right] = inkColumns(drawn, 280, 350, white);
    QVERIFY(left > 100 && right < 514);
    QVERIFY(std::abs((left + right) / 2 - 614 / 2) <= 4);
    QVERIFY(inkColumns(drawn, 300, 330, white).first >= 0);
    QCOMPARE(inkColumns(drawn, 0, 280, white).first, -1);
    QCOMPARE(inkColumns(drawn, 350, 403, white).first, -1);
    // Nothing of the picture lies beyond: the bottom rows fade to black.
    QVERIFY(isBlack(drawn.pixelColor(0, 402)) && isBlack(drawn.pixelColor(613, 402)));
  }
};

QTEST_MAIN(Start1Test)
#include "start1_test.moc"
