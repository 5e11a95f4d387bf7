// The whole program in its real windows, for what the user waits and sees.
//
//   kelvane_real_run run CLASSES      an arrangement on the monotonic clock: the
//                                     wall time from the confirmation's Yes to the
//                                     result, the time the run's own pauses and
//                                     intervals add up to, and their ratio
//   kelvane_real_run shots CLASSES DIR  the same run on a virtual clock, with
//                                     pictures of the screen at fixed times
//   kelvane_real_run paint            repaint times of the grid, filled with a
//                                     54-class run
//   kelvane_real_run pause            how closely the scheduler's waits end
//
// Run it under a virtual display of the screen size to measure (xvfb-run -s
// "-screen 0 1366x768x24") or with QT_QPA_PLATFORM=offscreen. It keeps its
// settings and files under $HOME, so give it a home of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/kelvane_program.h"
#include "common/clock.h"
#include "common/hand_over_settings_keys.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_file_dialog_port.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_printer_port.h"
#include "generation/form0.h"
#include "generation/ui/form0_window.h"
#include "grid/cell_index.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/school1.h"
#include "options/timetable_document.h"
#include "platform/qt_display_probe.h"
#include "platform/qt_font_loader.h"
#include "platform/qt_paths.h"
#include "platform/qt_scheduler_driver.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_single_instance_lock.h"
#include "register/ui/form2.h"
#include "school_generator.h"

using namespace kelvane;
namespace fs = std::filesystem;

namespace {

double seconds(Instant span) { return static_cast<double>(span.count()) / 1e6; }

// What a run would take if computing cost nothing: the run's own timers tick
// exactly at their intervals and its pauses last exactly their length. Ticks
// of other timers (the main window's) run beside the run and add nothing.
//
// It also tells where the wall clock ran ahead of it: the excess between two
// of the scheduler's events goes to what was running since the first one (a
// run timer's tick, a wait, or the time after a wait inside a tick).
class PrescribedClock final : public SchedulerWatcher {
 public:
  explicit PrescribedClock(const SchedulerDriver& wall) : m_wall(wall) {}
  void start() { m_lastWall = m_wall.now(); }

  void intervalStarted(TimerId id, int milliseconds) override {
    if (isRunTimer(id)) due(id) = m_now + std::chrono::milliseconds(milliseconds);
  }
  void tickStarted(TimerId id, int milliseconds) override {
    if (!isRunTimer(id)) return;
    m_now = std::max(m_now, due(id));
    account("tick " + std::to_string(static_cast<int>(id)));
    due(id) = m_now + std::chrono::milliseconds(milliseconds);
  }
  void waitStarted(Instant span) override {
    account("wait " + std::to_string(span.count() / 1000) + " ms");
    m_waitEnds.push_back(m_now + span);
  }
  void waitEnded() override {
    m_now = std::max(m_now, m_waitEnds.back());
    m_waitEnds.pop_back();
    account("after a wait");
  }
  Instant now() const { return m_now; }

  // Ends the last stretch; the run is over.
  void finish() { account({}); }

  void printExcess() {
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [phase, excess] : m_excess) rows.emplace_back(seconds(excess.first), phase);
    std::sort(rows.rbegin(), rows.rend());
    for (const auto& [excess, phase] : rows) {
      std::printf("  %-22s excess %8.3f s over %7d stretches\n", phase.c_str(), excess,
                  m_excess[phase].second);
    }
  }

 private:
  static bool isRunTimer(TimerId id) {
    static constexpr TimerId kRunTimers[] = {
        TimerId::School1Timer8,  TimerId::School1Timer9,  TimerId::School1Timer11,
        TimerId::School1Timer12, TimerId::School1Timer19, TimerId::School1Timer20,
        TimerId::School1Timer22,
    };
    return std::find(std::begin(kRunTimers), std::end(kRunTimers), id) != std::end(kRunTimers);
  }
  Instant& due(TimerId id) { return m_due[static_cast<std::size_t>(id)]; }

  // The stretch since the last event ends here, the prescribed time already
  // moved to the event's.
  void account(std::string next) {
    const Instant wallNow = m_wall.now();
    auto& [excess, stretches] = m_excess[m_phase];
    excess += (wallNow - m_lastWall) - (m_now - m_lastPrescribed);
    ++stretches;
    m_lastWall = wallNow;
    m_lastPrescribed = m_now;
    m_phase = std::move(next);
  }

  const SchedulerDriver& m_wall;
  Instant m_lastWall{0};
  Instant m_lastPrescribed{0};
  std::string m_phase = "before the first tick";
  std::map<std::string, std::pair<Instant, int>> m_excess;
  Instant m_now{0};
  std::array<Instant, kTimerCount> m_due{};
  std::vector<Instant> m_waitEnds;
};

// Time spent in painting and in updating each window (painting its parts
// and handing the picture to the display), by what was painted.
class TimedApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (!m_timing || (type != QEvent::Paint && type != QEvent::UpdateRequest)) {
      return QApplication::notify(receiver, event);
    }
    QElapsedTimer timer;
    timer.start();
    const bool result = QApplication::notify(receiver, event);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QString name = QString::fromLatin1(receiver->metaObject()->className());
    if (!receiver->objectName().isEmpty()) name += QStringLiteral(" ") + receiver->objectName();
    if (receiver->objectName() == QStringLiteral("qt_scrollarea_viewport") && receiver->parent()) {
      name += QStringLiteral(" of ") + receiver->parent()->objectName();
    }
    Painted& painted =
        m_times[(type == QEvent::Paint ? "paint  " : "update ") + name.toStdString()];
    painted.milliseconds += ms;
    ++painted.count;
    if (type == QEvent::Paint && receiver->isWidgetType()) {
      const QSize size = static_cast<QWidget*>(receiver)->size();
      const QRect rect = static_cast<QPaintEvent*>(event)->rect();
      painted.share += size.isEmpty() ? 0.0
                                      : static_cast<double>(rect.width()) * rect.height() /
                                            (static_cast<double>(size.width()) * size.height());
    }
    return result;
  }

  void startTiming() { m_timing = true; }
  void printTimes() {
    m_timing = false;
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [name, painted] : m_times) rows.emplace_back(painted.milliseconds, name);
    std::sort(rows.rbegin(), rows.rend());
    for (const auto& [total, name] : rows) {
      if (total < 50) continue;
      const Painted& painted = m_times[name];
      std::printf("  %-60s %8.3f s over %7d", name.c_str(), total / 1e3, painted.count);
      if (painted.share > 0)
        std::printf("  mean share painted %.2f", painted.share / painted.count);
      std::printf("\n");
    }
  }

 private:
  struct Painted {
    double milliseconds = 0;
    int count = 0;
    double share = 0;  // of the widget's area, summed over the paints
  };
  bool m_timing = false;
  std::map<std::string, Painted> m_times;
};

TimedApplication* timedApplication() { return static_cast<TimedApplication*>(qApp); }

tools::SchoolPlan planFor(int classes) { return {9, classes / 9, 7, 1, false}; }

// The program as main() builds it, but with a fixed date (so a fixed random
// seed), boxes answered by script, and the given scheduler driver.
struct Program {
  Program(SchedulerDriver& driver, int classes) : driver(driver) {
    const fs::path document = paths.userDataFolder() / "bench-school.KUQ";
    fs::create_directories(document.parent_path());
    std::ofstream(document, std::ios::binary)
        << options::serialize(tools::generateSchool(planFor(classes))).value();
    settings.write(hand_over_settings::kApplication, hand_over_settings::kSection,
                   hand_over_settings::kDocumentPathKey, u"\"" + document.u16string() + u"\"");
    program = std::make_unique<KelvaneProgram>(ProgramPorts{driver, settings, paths, messages,
                                                            dateClock, fonts, display, instanceLock,
                                                            fileDialogs, printers});
    program->start();
  }

  bool mainWindowReady() const {
    return program->mainWindow() && program->mainWindow()->isEnabled() && program->progressWindow();
  }

  // Clicks the register window's arrange button; `during` runs inside the
  // progress window's modal loop once it shows. Returns when the run is over.
  void arrange(const std::function<void()>& beforeClick, std::function<void()> during) {
    reg::ui::Form2* form2 = program->registerWindow();
    if (!form2->openRegister()) {
      std::fprintf(stderr, "the register window did not open\n");
      std::exit(1);
    }
    messages.answers = {message_result::kYes};
    std::function<void()> watch = [this, during, &watch] {
      if (!program->progressWindow()->isVisible()) {
        QTimer::singleShot(1, program->progressWindow(), watch);
        return;
      }
      during();
    };
    QTimer::singleShot(0, program->mainWindow(), watch);
    beforeClick();
    form2->arrangeButton()->click();
  }

  const generation::Form0& form0() const { return program->arrangementEngine()->form0(); }
  // The run's end shows its elapsed time.
  bool resultShown() const { return form0().elapsedVisible(); }

  SchedulerDriver& driver;
  QtSettingsStore settings;
  QtPaths paths;
  testing::FakeMessagePort messages;
  FixedClock dateClock{LocalDateTime{2026, 12, 13, 9, 30, 0, 0}};
  QtFontLoader fonts;
  QtDisplayProbe display;
  QtSingleInstanceLock instanceLock{paths};
  testing::FakeFileDialogPort fileDialogs;
  testing::FakePrinterPort printers;
  std::unique_ptr<KelvaneProgram> program;
};

void runEventsFor(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void waitForMainWindow(Program& p, const std::function<void()>& passTime) {
  while (!p.mainWindowReady()) passTime();
}

QString screenSize() {
  const QSize size = QGuiApplication::primaryScreen()->size();
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

int realRun(int classes) {
  QtSchedulerDriver driver;
  Program p(driver, classes);
  waitForMainWindow(p, [] { runEventsFor(50); });
  runEventsFor(1000);

  PrescribedClock prescribed(driver);
  Instant wallAtStart{};
  Instant wallAtResult{};
  Instant prescribedAtResult{};
  ScopedConnection resultWatch;
  p.arrange(
      [&] {
        // The confirmation box is answered inside the click at once.
        p.program->scheduler().setWatcher(&prescribed);
        prescribed.start();
        timedApplication()->startTiming();
        wallAtStart = driver.now();
      },
      [&] {
        resultWatch = p.form0().changed().connect([&](generation::Form0Change) {
          if (wallAtResult != Instant{} || !p.resultShown()) return;
          wallAtResult = driver.now();
          prescribedAtResult = prescribed.now();
          prescribed.finish();
          QTimer::singleShot(1000, p.program->progressWindow(),
                             [&] { p.program->progressWindow()->closeButton()->click(); });
        });
      });
  p.program->scheduler().setWatcher(nullptr);
  if (wallAtResult == Instant{}) {
    std::fprintf(stderr, "the run showed no result\n");
    return 1;
  }
  const double wall = seconds(wallAtResult - wallAtStart);
  const double ideal = seconds(prescribedAtResult);
  std::printf("classes %d  screen %s  wall %.3f s  prescribed %.3f s  ratio %.4f  L7 %s\n", classes,
              qPrintable(screenSize()), wall, ideal, wall / ideal,
              QString::fromStdU16String(p.form0().L7()).simplified().toUtf8().constData());
  prescribed.printExcess();
  timedApplication()->printTimes();
  return 0;
}

// The close button, then the time the run takes to hand the main window back.
void closeOnVirtualClock(Program& p, VirtualClock& clock) {
  p.program->progressWindow()->closeButton()->click();
  clock.advance(std::chrono::seconds(3));
}

void grabScreen(const fs::path& folder, const std::string& name) {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
  picture.save(QString::fromStdString((folder / (name + ".png")).string()));
}

// The same run on a virtual clock, so that every picture is taken at the same
// point of the run whatever the machine's speed.
int shots(int classes, const fs::path& folder) {
  fs::create_directories(folder);
  VirtualClock clock;
  Program p(clock, classes);
  waitForMainWindow(p, [&] {
    clock.advance(std::chrono::milliseconds(100));
    QCoreApplication::processEvents();
  });
  clock.advance(std::chrono::seconds(2));
  grabScreen(folder, "grid");
  Instant clickAt{};
  p.arrange([&] { clickAt = clock.now(); },
            [&] {
              int shot = 0;
              for (const int at : {0, 1, 3, 6, 10, 20, 35, 50, 70, 90, 110, 130, 150, 170, 200}) {
                while (seconds(clock.now() - clickAt) < at && !p.resultShown()) {
                  clock.advance(std::chrono::milliseconds(50));
                }
                if (p.resultShown()) break;
                grabScreen(folder,
                           "progress-" + std::to_string(shot++) + "-" + std::to_string(at) + "s");
              }
              while (!p.resultShown()) clock.advance(std::chrono::milliseconds(50));
              grabScreen(folder, "result");
              closeOnVirtualClock(p, clock);
            });
  clock.advance(std::chrono::seconds(3));
  grabScreen(folder, "grid-arranged");
  QScrollBar* bar = p.program->mainWindow()->gridView()->verticalScrollBar();
  bar->setValue(bar->maximum() / 2);
  clock.advance(std::chrono::milliseconds(500));
  grabScreen(folder, "grid-scrolled");
  bar->setValue(bar->maximum());
  clock.advance(std::chrono::milliseconds(500));
  grabScreen(folder, "grid-scrolled-end");
  return 0;
}

struct Timing {
  double meanMs;
  double medianMs;
  double maxMs;
};

Timing timeRepaints(int count, const std::function<void()>& paint) {
  std::vector<double> times;
  QElapsedTimer timer;
  for (int i = 0; i < count; ++i) {
    timer.start();
    paint();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return {std::accumulate(times.begin(), times.end(), 0.0) / count, times[times.size() / 2],
          times.back()};
}

// The grid filled by a 54-class run on a virtual clock, then repainted whole
// and one class-day at a time.
int paint() {
  VirtualClock clock;
  Program p(clock, 54);
  waitForMainWindow(p, [&] {
    clock.advance(std::chrono::milliseconds(100));
    QCoreApplication::processEvents();
  });
  p.arrange([] {},
            [&] {
              while (!p.resultShown()) clock.advance(std::chrono::milliseconds(50));
              closeOnVirtualClock(p, clock);
            });
  clock.advance(std::chrono::seconds(3));
  QCoreApplication::processEvents();
  mainwindow::ui::GridView* view = p.program->mainWindow()->gridView();
  QWidget* viewport = view->viewport();
  const Timing full = timeRepaints(200, [&] { viewport->repaint(); });
  // Class-day cells of the first shown day row: day 0, section 0, grade 1.
  QRect classDay;
  for (int period = 0; period < grid::kPeriodCount; ++period) {
    const grid::CellIndex cell(period * grid::kCellsPerPeriod);
    classDay |= view->cellRect(cell) | view->teacherLabelRect(cell);
  }
  const Timing day = timeRepaints(2000, [&] { viewport->repaint(classDay); });
  std::printf("screen %s viewport %dx%d\n", qPrintable(screenSize()), viewport->width(),
              viewport->height());
  std::printf("full viewport   mean %.3f ms  median %.3f ms  max %.3f ms\n", full.meanMs,
              full.medianMs, full.maxMs);
  std::printf("one class-day   mean %.3f ms  median %.3f ms  max %.3f ms  (%dx%d)\n", day.meanMs,
              day.medianMs, day.maxMs, classDay.width(), classDay.height());
  return 0;
}

void spin(double milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (static_cast<double>(timer.nsecsElapsed()) / 1e6 < milliseconds) {
  }
}

// A 10 ms pause while 2.5 ms of other work is pending, and a chain of idle
// 1 ms ticks.
int pausePrecision() {
  QtSchedulerDriver driver;
  Scheduler scheduler(driver);
  std::vector<double> late;
  for (int i = 0; i < 300; ++i) {
    QTimer::singleShot(0, [] { spin(2.5); });
    const Instant start = driver.now();
    scheduler.wait(0.01);
    late.push_back(static_cast<double>((driver.now() - start).count()) / 1e3 - 10.0);
  }
  std::sort(late.begin(), late.end());
  std::printf(
      "10 ms pause, 2.5 ms pending: late by mean %.3f ms  median %.3f ms  p95 %.3f ms  "
      "max %.3f ms\n",
      std::accumulate(late.begin(), late.end(), 0.0) / static_cast<double>(late.size()),
      late[late.size() / 2], late[late.size() * 95 / 100], late.back());

  int ticks = 0;
  const int wanted = 1000;
  scheduler.setHandler(TimerId::School1Timer8, [&] {
    if (++ticks == wanted) scheduler.setInterval(TimerId::School1Timer8, 0);
  });
  const Instant start = driver.now();
  scheduler.setInterval(TimerId::School1Timer8, 1);
  while (ticks < wanted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  std::printf("1 ms ticks, idle: %.4f ms a tick over %d ticks\n",
              static_cast<double>((driver.now() - start).count()) / 1e3 / wanted, wanted);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TimedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvane"));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(stderr, "usage: %s run CLASSES | shots CLASSES DIR | paint | pause\n", argv[0]);
    return 2;
  }
  if (args[0] == "run" && args.size() == 2) return realRun(std::stoi(args[1]));
  if (args[0] == "shots" && args.size() == 3) return shots(std::stoi(args[1]), args[2]);
  if (args[0] == "paint") return paint();
  if (args[0] == "pause") return pausePrecision();
  std::fprintf(stderr, "unknown arguments\n");
  return 2;
}
