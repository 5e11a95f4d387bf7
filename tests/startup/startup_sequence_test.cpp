/*
 * Drives StartUpSequence on a virtual clock and checks what the start-up window (Form6) and the
 * main-window hooks see, and when. The fixture is the sequence's StartUpHooks: its overrides log
 * each hand-over step with the virtual time. A connection to the sequence's change signal records
 * progress values, region radii with their times, and the window's showing and hiding. Fakes stand
 * in for settings, paths, message boxes, fonts, display, program control and the single-instance
 * lock. Each test sets up fakes, calls start, lets the timers run out and compares the logs.
 */
#include "startup/startup_sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/utf8.h"
#include "common/virtual_clock.h"
#include "fakes/child_process.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_program_control.h"
#include "fakes/fake_settings_store.h"
#include "fakes/fake_startup_ports.h"
#include "fakes/test_folder.h"
#include "options/document_place.h"

namespace kelvane::startup {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Upper bound of virtual time for runUntilIdle. A sequence still busy after it fails the assertion
// instead of running on.
constexpr auto kGenerous = std::chrono::seconds(60);

// What a failed save says after "the file cannot be saved" when no space is left.
constexpr std::u16string_view kNoSpaceReason = u"شويَني بةتالَ لةسةر ديسكةكة نةماوة";

// The restart notice when no space was left for the file.
FileMessage noSpaceRestartNotice(const fs::path& file) {
  // Joins the save-failure text, the no-space reason, CR LF and the restart text, and names the
  // file through pathText, which is the form restartMessage is expected to return.
  return {u"مةلةفةكة خةزن ناكريت " + std::u16string(kNoSpaceReason) + u"\r\n" +
              std::u16string(kRestartMessageText),
          options::pathText(file)};
}

class StartUpSequenceTest : public ::testing::Test, protected StartUpHooks {
 protected:
  // Puts an empty document in the program folder so the scratch copy succeeds, then subscribes to
  // the sequence's changes before any test calls start.
  StartUpSequenceTest() {
    fs::create_directories(m_paths.programFolder() / "Data");
    std::ofstream(m_paths.programFolder() / "Data" / "Str00.DLL", std::ios::binary) << "empty";
    m_progressConnection = m_sequence.changed().connect([this](StartUpWindowChange change) {
      const StartUpWindowState& state = m_sequence.state();
      switch (change) {
        case StartUpWindowChange::Progress:
          m_progress.push_back(state.progress);
          break;
        case StartUpWindowChange::Region:
          m_radii.push_back(state.region.radius);
          m_regionTimes.push_back(nowMs());
          break;
        case StartUpWindowChange::Visible:
          log(state.visible ? "Form6 shown" : "Form6 hidden");
          break;
      }
    });
  }

  // Current virtual time in whole milliseconds, used to stamp every log entry.
  long long nowMs() const {
    return std::chrono::duration_cast<milliseconds>(m_scheduler.now()).count();
  }
  void log(const std::string& event) { m_events.push_back(event + " @" + std::to_string(nowMs())); }

  // What the main window's load and its Timer7 do to the bar.
  void loadMainWindow() override {
    // With m_endOnLoad set, the hook ends the program at once and logs nothing.
    if (m_endOnLoad) {
      m_programControl.endProgram(1);
      return;
    }
    log("load main window, counter " + std::to_string(m_sequence.counter()));
    // Counts the message boxes already shown when the main window loads, so a test can tell that a
    // message came first.
    m_messagesAtLoad = m_messagePort.shown.size();
    // Adds 250 now and arms Timer7 at 1 ms. Its tick adds 250 twice and sets its own interval to 0
    // so it runs once. Together these give the 3040, 5330 and 5580 steps in the hand-over test.
    m_sequence.addProgress(250);
    m_scheduler.setHandler(TimerId::School1Timer7, [this] {
      m_sequence.addProgress(250);
      m_sequence.addProgress(250);
      m_scheduler.setInterval(TimerId::School1Timer7, 0);
    });
    m_scheduler.setInterval(TimerId::School1Timer7, 1);
  }
  void showMainWindow() override {
    log("show main window, counter " + std::to_string(m_sequence.counter()));
  }
  void showRegisterButton() override { log("register button"); }
  void showFailurePages() override {
    log("failure pages");
    // With m_pressForm9 set, the failure pages answer with the restart notice; otherwise they
    // close without it.
    if (m_pressForm9) m_sequence.restartNotice();
  }

  void runUntilIdle() { ASSERT_TRUE(m_clock.runUntilIdle(kGenerous)); }

  // True while any of Form6's three timers is still running. Every finished path is expected to
  // leave all three stopped.
  bool anyForm6TimerRunning() const {
    return m_scheduler.isRunning(TimerId::Form6Timer1) ||
           m_scheduler.isRunning(TimerId::Form6Timer2) ||
           m_scheduler.isRunning(TimerId::Form6Timer3);
  }

  testing::TestFolder m_folder;
  testing::FakePaths m_paths{m_folder.path()};
  VirtualClock m_clock;
  Scheduler m_scheduler{m_clock};
  testing::FakeSettingsStore m_settings;
  testing::FakeMessagePort m_messagePort;
  MessageBoxes m_messageBoxes{m_messagePort};
  testing::FakeProgramControl m_programControl{&m_scheduler};
  testing::FakeFontLoader m_fonts;
  testing::FakeDisplayProbe m_display;
  testing::FakeSingleInstanceLock m_lock;
  // Starts on the scratch document, which a hand-over replaces only with an existing file.
  options::DocumentPlace m_place{m_paths.scratchDocumentPath()};
  bool m_pressForm9 = false;
  // The main window's load ends the program.
  bool m_endOnLoad = false;

  std::vector<std::string> m_events;
  std::size_t m_messagesAtLoad = 0;
  std::vector<int> m_progress;
  std::vector<int> m_radii;
  std::vector<long long> m_regionTimes;

  // Declared after every port, so declaration-order construction hands it built objects. It is
  // declared before the connection, which is therefore destroyed first.
  StartUpSequence m_sequence{StartUpPorts{m_scheduler, m_settings, m_paths, m_messageBoxes,
                                          m_programControl, m_fonts, m_display, m_lock},
                             m_place, *this};
  ScopedConnection m_progressConnection;
};

// Timer3 fires at 575 + 2000 = 2575 ms, and the main window loads with the counter at 255 − 17 =
// 238. Fourteen more 10 ms ticks bring the counter to 0 at 2715 ms, when the main window shows,
// Form6 hides and the register button appears, in that order. The 250 steps in the progress list
// come from loadMainWindow and its Timer7.
TEST_F(StartUpSequenceTest, HandsOverToTheMainWindowInOrderAndOnTime) {
  m_sequence.start();
  EXPECT_TRUE(m_sequence.state().visible);
  EXPECT_EQ(m_sequence.state().progress, 300);

  runUntilIdle();

  EXPECT_THAT(m_events, ElementsAre("Form6 shown @0", "load main window, counter 238 @2575",
                                    "show main window, counter 0 @2715", "Form6 hidden @2715",
                                    "register button @2715"));
  EXPECT_THAT(m_progress, ElementsAre(300, 750, 2790, 3040, 5080, 5330, 5580, 7620, 9660, 8505));
  EXPECT_FALSE(anyForm6TimerRunning());
  EXPECT_FALSE(m_programControl.ending());
  EXPECT_TRUE(m_messagePort.shown.empty());
  EXPECT_TRUE(m_place.isScratchDocument());
}

// The region starts at 210 × 80 with radius 0 and grows once each millisecond. Tick k sets the
// radius to 1 + 10 × (k − 1), giving 1 at 1 ms and 741 at 75 ms, with a final size of 600 × 400.
TEST_F(StartUpSequenceTest, OpeningEffectGrowsTheRegionOverSeventyFiveTicks) {
  m_sequence.start();
  EXPECT_EQ(m_sequence.state().region, (WindowRegion{210, 80, 0}));

  m_clock.advance(milliseconds(575));

  std::vector<int> radii;
  std::vector<long long> times;
  for (int k = 1; k <= 75; ++k) {
    radii.push_back(1 + 10 * (k - 1));
    times.push_back(k);
  }
  EXPECT_THAT(m_radii, ElementsAreArray(radii));
  EXPECT_THAT(m_regionTimes, ElementsAreArray(times));
  EXPECT_EQ(m_sequence.state().region, (WindowRegion{600, 400, 741}));
  EXPECT_FALSE(m_scheduler.isRunning(TimerId::Form6Timer2));
  // Timer1 has run at 575 ms and Timer3 waits 2000 ms.
  EXPECT_EQ(m_sequence.state().progress, 750);
  EXPECT_EQ(m_scheduler.interval(TimerId::Form6Timer3), 2000);
}

// After the first Timer3 tick the interval is 10 ms. Tick k leaves the counter at 255 − 17 × k, so
// the window stays shown until tick 15 takes it to 0, and progress ends at 8505.
TEST_F(StartUpSequenceTest, Timer3CountsDownOverFifteenTicks) {
  m_sequence.start();
  m_clock.advance(milliseconds(2575));
  ASSERT_EQ(m_sequence.counter(), 238);
  EXPECT_EQ(m_scheduler.interval(TimerId::Form6Timer3), 10);

  for (int tick = 2; tick <= 15; ++tick) {
    m_clock.advance(milliseconds(10));
    EXPECT_EQ(m_sequence.counter(), 255 - 17 * tick) << "tick " << tick;
    EXPECT_EQ(m_sequence.state().visible, tick < 15) << "tick " << tick;
  }
  EXPECT_FALSE(m_scheduler.isRunning(TimerId::Form6Timer3));
  EXPECT_EQ(m_sequence.state().progress, 8505);
}

// Silently also when the handed-over document is missing.
TEST_F(StartUpSequenceTest, ASecondCopyEndsSilentlyAfterConsumingTheHandOver) {
  const fs::path document = m_folder.path() / "missing.kel";
  const std::u16string quoted = u'"' + fromUtf8(document.string()) + u'"';
  m_settings.write("Movra", "Settings", "Movra Path", quoted);
  std::optional<std::u16string> settingAtCheck;
  // Reads the setting at the moment the lock is tried. This shows the hand-over is consumed, and
  // the setting cleared, before the single-instance check.
  m_lock.onAttempt = [&] { settingAtCheck = m_settings.read("Movra", "Settings", "Movra Path"); };
  m_lock.heldElsewhere = true;

  m_sequence.start();
  runUntilIdle();

  // The second copy ends with exit code 0, with no message, no Form6 and no hook called.
  EXPECT_EQ(settingAtCheck, std::u16string());
  EXPECT_EQ(m_programControl.exitCode, 0);
  EXPECT_TRUE(m_messagePort.shown.empty());
  EXPECT_TRUE(m_events.empty());
  EXPECT_FALSE(anyForm6TimerRunning());
}

class StartUpHandOverTest : public StartUpSequenceTest,
                            public ::testing::WithParamInterface<const char*> {};

// A handed-over document that is no file to read is told, by its name, before
// the main window loads, and the program goes on with the scratch document.
// The folder is named in code page 1256 (خشته), as folders copied from older
// systems are: each of its bytes shows as a mark.
TEST_P(StartUpHandOverTest, ADocumentThatIsNoFileIsToldByNameBeforeTheMainWindowLoads) {
  const fs::path folder = m_folder.path() / "\xCE\xD4\xCA\xE5";
  fs::create_directories(folder / "folder.KUQ");
  // Makes the named pipe that the fifo case hands over. Each of the three kinds must be refused
  // the same way.
  ASSERT_EQ(::mkfifo((folder / "fifo.KUQ").c_str(), 0644), 0);
  const std::string name = std::string(GetParam()) + ".KUQ";
  const fs::path document = folder / name;
  m_settings.write("Movra", "Settings", "Movra Path",
                   u'"' + fromSystemBytes(document.native()) + u'"');

  m_sequence.start();
  runUntilIdle();

  ASSERT_EQ(m_messagePort.shown.size(), 1u);
  // One message had already been shown when the main window loaded, and it is the only message.
  EXPECT_EQ(m_messagesAtLoad, 1u);
  const MessageBoxRequest& box = m_messagePort.shown.front();
  EXPECT_EQ(box.text, u"ببووره , كردنهوه سهرى نهگرت");
  EXPECT_EQ(box.path,
            fromUtf8(m_folder.path().string()) + u"/\uFFFD\uFFFD\uFFFD\uFFFD/" + fromUtf8(name));
  EXPECT_EQ(box.style, 0u);
  EXPECT_TRUE(m_place.isScratchDocument());
  EXPECT_EQ(m_settings.read("Movra", "Settings", "Movra Path"), std::u16string());
  EXPECT_FALSE(m_programControl.ending());
}

INSTANTIATE_TEST_SUITE_P(Kinds, StartUpHandOverTest, ::testing::Values("missing", "folder", "fifo"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(StartUpSequenceTest, AScaledDisplayEndsWithTheMessageAndStartsNothing) {
  m_display.twipsPerPixel = 12;  // 120 dots per inch

  // Twelve twips per pixel counts as a scaled display. The sequence shows the stop message and
  // ends before trying the lock, showing Form6 or moving the bar.
  m_sequence.start();
  runUntilIdle();

  ASSERT_EQ(m_messagePort.shown.size(), 1u);
  const MessageBoxRequest& box = m_messagePort.shown.front();
  EXPECT_EQ(box.text, displayMessageText());
  EXPECT_TRUE(box.text.starts_with(u"Display "));
  EXPECT_NE(box.text.find(u"\r\n\r\n - Size <= Display"), std::u16string::npos);
  EXPECT_EQ(box.title, u"هـهلَـه");
  EXPECT_EQ(box.style & message_style::kIconMask, message_style::kIconStop);
  EXPECT_TRUE(m_programControl.ending());
  EXPECT_EQ(m_lock.attempts, 0);
  EXPECT_TRUE(m_events.empty());
  EXPECT_EQ(m_sequence.state().progress, 0);
  EXPECT_FALSE(anyForm6TimerRunning());
}

TEST_F(StartUpSequenceTest, AnUnwritableDataFileShowsTheFailurePagesAndEnds) {
  // A regular file where the user data folder should be makes the data files fail. At 2575 ms,
  // where the main window would load, the failure pages show instead.
  std::ofstream(m_paths.userDataFolder()) << "not a folder";
  m_pressForm9 = true;

  m_sequence.start();
  runUntilIdle();

  EXPECT_THAT(m_events, ElementsAre("Form6 shown @0", "failure pages @2575"));
  ASSERT_EQ(m_messagePort.shown.size(), 1u);
  EXPECT_EQ(m_messagePort.shown.front().text, kRestartMessageText);
  EXPECT_EQ(m_messagePort.shown.front().title, u"Restart");
  EXPECT_EQ(m_messagePort.shown.front().style, message_style::kOk);
  // The program ends exactly once, after the restart notice.
  EXPECT_EQ(m_programControl.endCount, 1);
  EXPECT_FALSE(anyForm6TimerRunning());
}

// A full disk under the user's data folder: the same pages, and the restart notice says that no
// space is left, as a failed save does, and names the data file. The disk is a small file system
// that only a child process sees.
TEST_F(StartUpSequenceTest, AFullDiskIsToldInTheRestartNotice) {
  const fs::path full = m_paths.userDataFolder();
  fs::create_directories(full);
  m_pressForm9 = true;
  // Runs the body in a child process with its own mounts. A 64 KiB file system over the user data
  // folder is filled by the 128 KiB filler, so writing the first data file, ListData-1.HTA, finds
  // no space.
  const int status = testing::runWithPrivateMounts(
      [&] { return testing::mountSmallFileSystem(full, 64 * 1024); },
      [&] {
        std::ofstream(full / "filler", std::ios::binary) << std::string(128 * 1024, 'x');
        m_sequence.start();
        runUntilIdle();
        EXPECT_THAT(m_events, ElementsAre("Form6 shown @0", "failure pages @2575"));
        const FileMessage told = noSpaceRestartNotice(full / "Data" / "ListData-1.HTA");
        EXPECT_EQ(m_messagePort.shown.size(), 1u);
        for (const MessageBoxRequest& box : m_messagePort.shown) {
          EXPECT_EQ(box.text, told.text);
          EXPECT_EQ(box.path, told.path);
          EXPECT_EQ(box.title, u"Restart");
          EXPECT_EQ(box.style, message_style::kOk);
        }
        EXPECT_EQ(m_programControl.endCount, 1);
        // Expectations failing inside the child do not reach the parent's results, so they come
        // back through the exit status.
        return HasFailure() ? 1 : 0;
      });
  // A child that could not get its own mounts exits with kNoPrivateMounts, and the test is skipped
  // rather than failed.
  if (WIFEXITED(status) && WEXITSTATUS(status) == testing::kNoPrivateMounts) {
    GTEST_SKIP() << "no mounts of its own";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// No space left, on the disk or in the user's share, is said with the data file's path; any
// other failure leaves the restart text alone.
TEST(RestartMessageTest, SaysWhenNoSpaceIsLeftAndWhere) {
  // Only ENOSPC and EDQUOT turn into the no-space notice with the file's path. Any other error, an
  // error number of 0, or no failure at all gives the plain restart text with an empty path.
  const fs::path file = "/home/ڕێبوار/.local/share/Kelvane/Data/ListData-1.HTA";
  const FileMessage plain{std::u16string(kRestartMessageText), {}};
  const FileMessage noSpace = noSpaceRestartNotice(file);
  const struct {
    std::optional<DataFileFailure> failure;
    FileMessage message;
  } cases[] = {
      {DataFileFailure{file, Error{"full", ENOSPC}}, noSpace},
      {DataFileFailure{file, Error{"over quota", EDQUOT}}, noSpace},
      {DataFileFailure{file, Error{"refused", EACCES}}, plain},
      {DataFileFailure{file, Error{"too large", EFBIG}}, plain},
      {DataFileFailure{file, Error{"not a folder", 0}}, plain},
      {std::nullopt, plain},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(restartMessage(c.failure), c.message)
        << (c.failure ? c.failure->cause.message : "no failure");
  }
}

// Without m_pressForm9 no restart notice is shown, yet the program still ends, with a nonzero exit
// code.
TEST_F(StartUpSequenceTest, ClosedFailurePagesStillEndTheProgram) {
  std::ofstream(m_paths.userDataFolder()) << "not a folder";

  m_sequence.start();
  runUntilIdle();

  EXPECT_THAT(m_events, ElementsAre("Form6 shown @0", "failure pages @2575"));
  EXPECT_TRUE(m_programControl.ending());
  EXPECT_NE(m_programControl.exitCode, 0);
}

TEST_F(StartUpSequenceTest, AMainWindowThatEndsTheProgramStopsTheSequence) {
  m_endOnLoad = true;
  // This sequence is not joined to the fixture's change connection, so only its own state is
  // checked. The counter stops at 238, Form6 stays shown and no Form6 timer keeps running.
  StartUpSequence sequence(StartUpPorts{m_scheduler, m_settings, m_paths, m_messageBoxes,
                                        m_programControl, m_fonts, m_display, m_lock},
                           m_place, static_cast<StartUpHooks&>(*this));
  sequence.start();
  runUntilIdle();

  EXPECT_EQ(sequence.counter(), 238);
  EXPECT_TRUE(sequence.state().visible);
  EXPECT_FALSE(anyForm6TimerRunning());
}

TEST_F(StartUpSequenceTest, FirstRunFlagIsStoredOnce) {
  // The first start stores Setup. A later start leaves a value that is already there untouched.
  m_sequence.start();
  EXPECT_EQ(m_settings.read("Velmorane", "Settings", "Reg"), u"Setup");

  m_settings.write("Velmorane", "Settings", "Reg", u"Installed");
  m_sequence.start();
  EXPECT_EQ(m_settings.read("Velmorane", "Settings", "Reg"), u"Installed");
}

TEST_F(StartUpSequenceTest, AddsTheShippedFontsFromTheProgramFolder) {
  // Only T1 exists, yet all four fonts are requested in a fixed order with their family names. The
  // start still goes on, with Timer2 running.
  fs::create_directories(m_paths.programFolder() / "Fts");
  std::ofstream(m_paths.programFolder() / "Fts" / "T1.TTV") << "font";

  m_sequence.start();

  ASSERT_EQ(m_fonts.requests.size(), 4u);
  const fs::path fonts = m_paths.programFolder() / "Fts";
  const std::vector<std::pair<fs::path, std::u16string>> expected = {
      {fonts / "K1.TTV", u"!00 Qe-Lin K"},
      {fonts / "A1.TTV", u"!00 Qe-Lin A"},
      {fonts / "T1.TTV", u"Tahoma-Movra"},
      {fonts / "C1.TTV", u"Courier-Movra"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(m_fonts.requests[i].file, expected[i].first);
    EXPECT_EQ(m_fonts.requests[i].family, expected[i].second);
  }
  // Missing fonts are passed over.
  EXPECT_TRUE(m_scheduler.isRunning(TimerId::Form6Timer2));
}

// Encodes text as UTF-16 little-endian behind an FF FE byte-order mark, low byte first for each
// unit.
std::string utf16WithMark(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

class LanguageListTest : public StartUpSequenceTest {
 protected:
  void SetUp() override {
    const fs::path lang = m_paths.programFolder() / "lang";
    // d.ini is a folder and c.txt has another extension, so only a.INI and b.ini are listed, and
    // the match on .ini ignores case.
    fs::create_directories(lang / "d.ini");
    // UTF-16 with its byte-order mark, as the language files ship.
    std::ofstream(lang / "b.ini", std::ios::binary) << utf16WithMark(u"Lang = Kurd\r\nNote = yes");
    std::ofstream(lang / "a.INI", std::ios::binary) << "Lang = English\r\nNote = Yes";
    std::ofstream(lang / "c.txt", std::ios::binary) << "Lang = Text\r\n";
  }
};

// The list is sorted by file name, and each entry shows its Lang value. Setting 1 picks the second
// file, so indices count from 0, and its table holds one value for each of the file's two lines.
TEST_F(LanguageListTest, ListsTheIniFilesByNameAndLoadsTheChosenTable) {
  m_settings.write("Velmorane", "Settings", "Language", u"1");

  m_sequence.start();

  const auto& files = m_sequence.languageFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].path.filename(), "a.INI");
  EXPECT_EQ(files[0].displayName, u"English");
  EXPECT_EQ(files[1].path.filename(), "b.ini");
  EXPECT_EQ(files[1].displayName, u"Kurd");
  EXPECT_THAT(m_sequence.languageTable(), ElementsAre(u"??????????????????", u"yes"));
}

// Index 2 is past the two files: no table is loaded, and the start goes on.
TEST_F(LanguageListTest, AnIndexBeyondTheListLoadsNoTable) {
  m_settings.write("Velmorane", "Settings", "Language", u"2");

  m_sequence.start();

  EXPECT_TRUE(m_sequence.languageTable().empty());
  EXPECT_TRUE(m_scheduler.isRunning(TimerId::Form6Timer2));
}

}  // namespace
}  // namespace kelvane::startup
