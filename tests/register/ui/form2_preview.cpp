// Shows the register window with a few rows and the summary off, for a look
// under a virtual display. Ends by itself after the given seconds.
#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <string>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "fakes/fake_connectivity_probe.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_settings_store.h"
#include "grid/timetable_grid.h"
#include "platform/qt_scheduler_driver.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/register_window_model.h"
#include "register/teacher_register.h"
#include "register/ui/form2.h"

using namespace kelvane;

// The scheduler runs on Qt timers here, not a virtual clock, so the window really works while it
// is shown. The first argument gives the seconds (5 when absent), and a second argument of
// "summary" turns the summary on.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setLayoutDirection(Qt::RightToLeft);
  const int seconds = argc > 1 ? std::stoi(argv[1]) : 5;
  const bool summary = argc > 2 && std::string(argv[2]) == "summary";

  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / "kelvane_form2_preview";
  // The folder is removed first, so each run starts with no files left over from an earlier run.
  std::filesystem::remove_all(root);
  testing::FakePaths paths(root);
  std::filesystem::create_directories(paths.userDataFolder() / "Data");
  std::filesystem::create_directories(paths.programFolder() / "Data");
  // The index page from the build is copied into the program's Data folder before Form_Load reads
  // the folders.
  std::filesystem::copy_file(KELVANE_INDEX_PAGE, paths.programFolder() / "Data" / "index.htm");

  QtSchedulerDriver driver;
  Scheduler scheduler(driver);
  testing::FakeMessagePort port;
  MessageBoxes boxes(port);
  testing::FakeSettingsStore settings;
  testing::FakeConnectivityProbe probe;
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm form(teacherRegister);
  reg::RegisterSorter sorter(teacherRegister, form, scheduler, grid);
  reg::MainWindowHooks hooks;
  // Supplies the class-group and sections captions the model reads through the hooks.
  hooks.classGroupText = [] { return std::u16string(u"9=پوَلى 12,11,10,9,8,7علمى,ئهدبى"); };
  hooks.sectionsText = [] { return std::u16string(u"4-هـوَبه"); };
  reg::RegisterWindowModel model(
      {teacherRegister, form, sorter, grid, scheduler, boxes, paths, settings, probe},
      std::move(hooks), [] { return 36; });
  model.Form_Load();
  reg::ui::Form2 window(model);
  window.openRegister();

  // Set before the entries, so that each AddAssignment has a declared total to add under.
  teacherRegister.setDeclaredTotalText(u"120");
  struct Entry {
    std::u16string name, subject, share;
    int slot;
  };
  const Entry entries[] = {
      {u"ئاراس", u"كوردى", u"5", 1},    {u"ئاراس", u"كوردى", u"5", 2},
      {u"سارا", u"بيركارى", u"6", 1},   {u"سارا", u"بيركارى", u"6", 10},
      {u"دارا", u"ئينگليزى", u"4", 50}, {u"شيلان", u"فيزيا", u"12", 51},
      {u"شيلان", u"فيزيا", u"12", 49},  {u"هيوا", u"ميَژوو", u"3", 37},
  };
  // Each entry is typed with the caret at its end and one class box ticked, then added. Names
  // repeat with different slots, so some teachers have more than one row.
  for (const Entry& e : entries) {
    model.entry().setName({e.name, static_cast<int>(e.name.size()), 0, 0});
    model.entry().setSubject({e.subject, static_cast<int>(e.subject.size()), 0, 0});
    model.entry().setShare(e.share);
    model.entry().classBoxClicked(e.slot);
    model.entry().AddAssignment();
  }
  // Ticks class box 3 in the entry only, after the last add, so no row holds it.
  model.entry().classBoxClicked(3);
  if (summary) model.summary().setSwitch(true);
  window.move(20, 20);

  // Quits the event loop once the given seconds have passed, so app.exec() returns without the
  // window being closed.
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
