#include <QtTest>

#include <QImage>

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

int nonBlackPixels(const QImage& image, int top, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::black)) ++count;
    }
  }
  return count;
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

  void drawsThePictureFromTheTopLeftCutOffByTheWindow() {
    Fixture f;
    Start1 window(f.launcher);
    const QPixmap picture = Start1::splashPicture();
    // 9240 x 7335 twips: wider and taller than the window.
    QCOMPARE(picture.size(), QSize(616, 489));

    const QImage drawn = window.grab().toImage();
    const QImage expected = picture.toImage().copy(window.rect()).convertToFormat(drawn.format());
    QCOMPARE(drawn, expected);
    // The picture is more than a black field: the week's blocks and the title.
    QVERIFY(nonBlackPixels(drawn, 0, 260) > drawn.width() * 100);
    QVERIFY(nonBlackPixels(drawn, 280, 350) > 1000);
  }
};

QTEST_MAIN(Start1Test)
#include "start1_test.moc"
