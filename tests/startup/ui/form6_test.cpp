#include <QtTest>

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_program_control.h"
#include "fakes/fake_settings_store.h"
#include "fakes/fake_startup_ports.h"
#include "options/document_place.h"
#include "platform/qt_text.h"
#include "startup/startup_sequence.h"
#include "startup/ui/failure_pages.h"
#include "startup/ui/form6.h"

using namespace kelvane;
using namespace kelvane::startup::ui;
using std::chrono::milliseconds;

namespace {

// The window's tests have no main window to load or show.
class NoMainWindow final : public startup::StartUpHooks {
 public:
  void loadMainWindow() override {}
  void showMainWindow() override {}
  void showRegisterButton() override {}
  void showFailurePages() override {}
};

class RestartCounter final : public startup::RestartNotice {
 public:
  void restartNotice() override { ++restarts; }
  int restarts = 0;
};

// A start-up sequence on virtual time with fake ports, and its window.
struct Fixture {
  Fixture() : paths(toPath(folder.path())) {}

  QTemporaryDir folder;
  testing::FakePaths paths;
  VirtualClock clock;
  Scheduler scheduler{clock};
  testing::FakeSettingsStore settings;
  testing::FakeMessagePort messagePort;
  MessageBoxes messageBoxes{messagePort};
  testing::FakeProgramControl programControl{&scheduler};
  testing::FakeFontLoader fonts;
  testing::FakeDisplayProbe display;
  testing::FakeSingleInstanceLock lock;
  options::DocumentPlace place{paths.scratchDocumentPath()};
  NoMainWindow noMainWindow;
  startup::StartUpSequence sequence{startup::StartUpPorts{scheduler, settings, paths, messageBoxes,
                                                          programControl, fonts, display, lock},
                                    place, noMainWindow};
  Form6 form6{sequence};
};

const QColor kFill(0xC0, 0x00, 0xC0);

// How many pixels of the bar's middle row carry the fill colour.
int filledPixels(Form6& form6) {
  const QImage image = form6.grab().toImage();
  const int row = (5355 + 225 / 2) / 15;
  int count = 0;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixelColor(x, row) == kFill) ++count;
  }
  return count;
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform draws no windows and says so for every mask; the
// widget's mask is what these tests read.
void dropMaskWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QLatin1String("does not support setting window masks"))) return;
  previousHandler(type, context, text);
}

}  // namespace

class Form6Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { previousHandler = qInstallMessageHandler(dropMaskWarnings); }
  void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

  void isAFramelessRightToLeftSplashOfTheDesignSize() {
    Fixture f;
    const Qt::WindowFlags flags = f.form6.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::SplashScreen);
    QCOMPARE(f.form6.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(f.form6.size(), QSize(614, 403));
  }

  void showsAndHidesAsTheSequenceSays() {
    Fixture f;
    QVERIFY(!f.form6.isVisible());
    f.sequence.start();
    QVERIFY(f.form6.isVisible());
    QVERIFY(f.clock.runUntilIdle(std::chrono::seconds(60)));
    QVERIFY(!f.form6.isVisible());
  }

  void maskGrowsWithTheRadius() {
    Fixture f;
    f.sequence.start();
    // Before the first tick only a point shows.
    QCOMPARE(f.form6.mask().boundingRect(), QRect(210, 80, 1, 1));

    f.clock.advance(milliseconds(1));
    QCOMPARE(f.form6.mask().boundingRect(), QRect(599, 399, 2, 2));

    f.clock.advance(milliseconds(9));  // tick 10: radius 91
    QCOMPARE(f.form6.mask().boundingRect(), QRect(509, 309, 182, 182));
    QVERIFY(f.form6.mask().contains(QPoint(600, 400)));
    QVERIFY(!f.form6.mask().contains(QPoint(0, 0)));

    f.clock.advance(milliseconds(65));  // tick 75: the whole window
    QCOMPARE(f.sequence.state().region.radius, 741);
    QVERIFY(f.form6.mask().contains(QPoint(0, 0)));
    QVERIFY(f.form6.mask().contains(QPoint(613, 0)));
    QVERIFY(f.form6.mask().contains(QPoint(0, 402)));
  }

  void barWidthFollowsTheProgress() {
    Fixture f;
    f.sequence.start();
    QCOMPARE(filledPixels(f.form6), 300 / 15);

    f.clock.advance(milliseconds(575));  // Timer1
    QCOMPARE(f.sequence.state().progress, 750);
    QCOMPARE(filledPixels(f.form6), 750 / 15);

    f.sequence.addProgress(250);
    QCOMPARE(filledPixels(f.form6), 1000 / 15);

    // Past the box, the box clips the bar.
    f.sequence.addProgress(9000);
    QCOMPARE(filledPixels(f.form6), 8535 / 15);
  }

  // The data-file page names each file as it stands and tells its use with the real
  // Kurdish letters.
  void form8TellsTheFilesUsesWithTheRealLetters() {
    RestartCounter restart;
    Form8 form8(restart);
    auto* table = form8.findChild<QTableWidget*>(QStringLiteral("DataFileTable"));
    QVERIFY(table != nullptr);
    QCOMPARE(table->item(4, 0)->text(), QStringLiteral("ListData-5"));
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("5- ليستى پێنجهم"));
  }

  // Form9 may be closed or its hot spot pressed: the restart runs once either way.
  void form9RunsTheRestartOnceHoweverItCloses() {
    for (const bool pressHotSpot : {false, true}) {
      RestartCounter restart;
      Form9 form9(restart);
      form9.show();
      if (pressHotSpot) {
        auto* label1 = form9.findChild<QPushButton*>(QStringLiteral("Label1"));
        QVERIFY(label1 != nullptr);
        QTest::mouseClick(label1, Qt::LeftButton);
      } else {
        form9.close();
      }
      form9.close();
      QCOMPARE(restart.restarts, 1);
      QVERIFY(!form9.isVisible());
    }
  }
};

QTEST_MAIN(Form6Test)
#include "form6_test.moc"
