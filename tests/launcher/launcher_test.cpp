/*
 * Tests the Launcher through LauncherFixture's virtual clock, fake settings and fake process port.
 * A start shows the launcher's window at once. Around the one-second mark the launcher stores the
 * command line and its own folder as settings, writes a desktop shortcut on a first run, and
 * starts the main program named by the pointer file's first line with the command line plus
 * /admin. It ends with exit code 0 two and a half seconds after that start. The pointer-file table
 * checks which targets are started, always by canonical path, and that a refused pointer changes
 * nothing else. Further tests bound how much of the pointer file is read, check the end time near
 * midnight and check joinCommandLine.
 */
#include "launcher/launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1256.h"
#include "common/text_files.h"
#include "common/utf8.h"
#include "fakes/bytes_read.h"
#include "launcher/launcher_fixture.h"
#include "launcher/launcher_pointer_file.h"

namespace kelvane::launcher {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A missing or unreadable file gives empty text, which differs from any real entry.
std::string readText(const fs::path& path) {
  const Result<std::string> bytes = readFileBytes(path);
  return bytes ? bytes.value() : std::string();
}

class LauncherTest : public ::testing::Test {
 protected:
  LauncherFixture f;
};

TEST_F(LauncherTest, WorksOnceOneSecondAfterTheLoadAndEndsAfterTheWait) {
  Launcher launcher({f.scheduler, f.settings, f.processes, f.control}, f.context(u"/srv/a.KUQ"));
  launcher.start();
  // The window is visible with its caption right after start(), before any timer has run.
  EXPECT_TRUE(launcher.state().visible);
  EXPECT_EQ(launcher.state().caption, u"Tervalona");

  f.clock.advance(999ms);
  // One millisecond before the one-second mark, neither the hand-over setting nor a start has
  // happened.
  EXPECT_FALSE(f.setting("Movra Path"));
  EXPECT_TRUE(f.processes.starts.empty());

  Instant startedAt{};
  f.processes.onStart = [&](const auto&) { startedAt = f.clock.now(); };
  f.clock.runUntilIdle(60s);

  EXPECT_EQ(startedAt, Instant(1s));
  ASSERT_EQ(f.processes.starts.size(), 1u);
  EXPECT_EQ(f.control.endCount, 1);
  EXPECT_EQ(f.control.lastExitCode, 0);
  // The start at one second plus the two-and-a-half-second wait.
  EXPECT_EQ(f.control.endedAt, Instant(3500ms));
  // The end stopped the scheduler's timers, as RecordingProgramControl does in endProgram.
  EXPECT_FALSE(f.scheduler.isRunning(TimerId::Start1Timer1));
}

TEST_F(LauncherTest, StoresTheCommandLineAndFolderBeforeStartingTheMainProgram) {
  std::optional<std::u16string> handedOverAtStart;
  // Reads the setting at the moment of the start, which shows it was stored before.
  f.processes.onStart = [&](const auto&) { handedOverAtStart = f.setting("Movra Path"); };

  f.run(u"/srv/school.KUQ");

  EXPECT_EQ(handedOverAtStart, u"/srv/school.KUQ");
  EXPECT_EQ(f.setting("Movra PathName"), fromUtf8(f.launcherFolder.string()));
}

TEST_F(LauncherTest, MakesTheShortcutOnTheFirstRunOnlyUntilTheFirstRunMarkGoes) {
  f.run();
  // The first-run mark holds the launcher's folder with only the ASCII letters a to z raised to
  // capitals.
  std::u16string folderInCapitals = fromUtf8(f.launcherFolder.string());
  for (char16_t& c : folderInCapitals) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  EXPECT_EQ(f.setting("Movra"), folderInCapitals);
  EXPECT_EQ(readText(f.shortcutFile),
            desktopEntryText(launcherShortcut(f.launcherFolder / "Tervalona", f.home / "Desktop")));

  // The mark is now set, so a second run does not recreate a deleted shortcut.
  fs::remove(f.shortcutFile);
  f.run();
  EXPECT_FALSE(fs::exists(f.shortcutFile));

  // Removing the mark, or below leaving it empty, makes the next run a first run again.
  f.settings.remove("Movra", "Settings", "Movra");
  f.run();
  EXPECT_TRUE(fs::exists(f.shortcutFile));

  fs::remove(f.shortcutFile);
  f.settings.write("Movra", "Settings", "Movra", u"");
  f.run();
  EXPECT_TRUE(fs::exists(f.shortcutFile));

  // Each of the four runs started the main program once, whether or not it made a shortcut.
  EXPECT_EQ(f.processes.starts.size(), 4u);
}

TEST_F(LauncherTest, WithoutADesktopFolderMakesNoShortcutAndStillStarts) {
  fs::remove_all(f.home / "Desktop");

  f.run();

  EXPECT_FALSE(fs::exists(f.shortcutFile));
  // The first-run mark is still written without a shortcut.
  EXPECT_TRUE(f.setting("Movra"));
  EXPECT_EQ(f.processes.starts.size(), 1u);
}

TEST_F(LauncherTest, AShortcutThatCannotBeWrittenIsSkippedSilently) {
  // A folder in the shortcut's place cannot be replaced by a file, not even by root.
  fs::create_directories(f.shortcutFile);

  f.run();

  EXPECT_TRUE(fs::is_directory(f.shortcutFile));
  EXPECT_EQ(f.processes.starts.size(), 1u);
  EXPECT_EQ(f.control.endCount, 1);
}

TEST_F(LauncherTest, AMainProgramThatFailsToStartStillEndsAfterTheWait) {
  // The fake's start fails, and the end still comes at the start time plus the wait.
  f.processes.startSucceeds = false;

  f.run();

  EXPECT_EQ(f.processes.starts.size(), 1u);
  EXPECT_EQ(f.control.endedAt, Instant(3500ms));
}

struct ArgumentsCase {
  const char* name;
  std::u16string commandLine;
  std::u16string argument;
};

class LauncherArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {
 protected:
  LauncherFixture f;
};

// The setting gets the command line unchanged. The single argument is the line with /admin
// appended directly, with no blank, even after a closing quote.
TEST_P(LauncherArgumentsTest, HandsOverTheCommandLineAsGivenAndAppendsTheSuffix) {
  const ArgumentsCase& c = GetParam();

  f.run(c.commandLine);

  EXPECT_EQ(f.setting("Movra Path"), c.commandLine);
  ASSERT_EQ(f.processes.starts.size(), 1u);
  EXPECT_EQ(f.processes.starts[0].program, f.mainProgram);
  EXPECT_EQ(f.processes.starts[0].arguments, std::vector<std::u16string>{c.argument});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"NoCommandLine", u"", u"/admin"},
        ArgumentsCase{"Path", u"/srv/school.KUQ", u"/srv/school.KUQ/admin"},
        ArgumentsCase{"QuotedPath", u"\"/srv/my school.KUQ\"", u"\"/srv/my school.KUQ\"/admin"},
        ArgumentsCase{"KurdishPath", u"/home/ڕێبوار/خشته 1.KUQ", u"/home/ڕێبوار/خشته 1.KUQ/admin"}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& info) { return info.param.name; });

// What the pointer file is; {program} stands for the executable main
// program, {folder} for the launcher's folder.
enum class PointerKind {
  None,        // no pointer file
  File,        // a regular file holding content
  Fifo,        // a FIFO nobody writes into
  DeviceLink,  // a link to /dev/zero, which never ends
};

struct PointerCase {
  const char* name;
  PointerKind kind;
  // The bytes written to the pointer file, after {program} and {folder} are expanded.
  std::string content;
  bool starts;                        // the main program, and nothing else
  std::string started = "{program}";  // the main program it starts
};

// A folder named in code page 1256, "آگا": C2 90 C7, of which C2 90 alone would be UTF-8 for the
// C1 control U+0090.
const std::string kOlderCodePageFolder = cp1256::encode(u"آگا").value();

class LauncherPointerFileTest : public ::testing::TestWithParam<PointerCase> {
 protected:
  LauncherFixture f;
};

// Replaces every occurrence of mark, searching again from the start after each replacement.
std::string expand(std::string text, const std::string& mark, const std::string& value) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

// Files the launcher must not start in the main program's place, and links to
// them and to the main program.
void writeStrangers(const LauncherFixture& f) {
  const fs::path& folder = f.launcherFolder;
  // Mode 0755 makes each of these pass an execute-permission check, so the launcher must refuse
  // them for other reasons.
  const auto executable = [](const fs::path& path, const std::string& bytes) {
    writeFile(path, bytes);
    fs::permissions(path, fs::perms(0755));
  };
  writeFile(folder / "notes.txt", "text\n");
  // Readable text without any execute bit.
  fs::permissions(folder / "notes.txt", fs::perms(0644));
  // A script with the main program's file name.
  executable(folder / "script" / "Kelvane", "#!/bin/sh\n");
  // The same bytes as the main program under another name, so content alone cannot tell the two
  // apart.
  executable(folder / "Kelvane-other", elfProgramBytes());
  std::string library = elfProgramBytes();
  library[16] = 1;  // a relocatable object, no program
  executable(folder / "object" / "Kelvane", library);
  // Programs called Kelvane in folders whose names hold a control character.
  executable(folder / "escape\x1b" / "Kelvane", elfProgramBytes());
  executable(folder / "next-line\xc2\x85" / "Kelvane", elfProgramBytes());
  executable(folder / "\xc2\x90" / "Kelvane", elfProgramBytes());
  executable(folder / (kOlderCodePageFolder + "\x1b") / "Kelvane", elfProgramBytes());
  executable(folder / (kOlderCodePageFolder + "\x7f") / "Kelvane", elfProgramBytes());
  // Real programs in folders named in other ways.
  executable(folder / kOlderCodePageFolder / "Kelvane", elfProgramBytes());
  executable(folder / "ئاگا" / "Kelvane", elfProgramBytes());
  // Links in their own folders, each named like the main program: one to the system shell, one to
  // the other program and one to the main program itself, the only one that may start.
  for (const auto& [link, target] :
       {std::pair{"shell", fs::path("/bin/sh")}, std::pair{"other", folder / "Kelvane-other"},
        std::pair{"link", f.mainProgram}}) {
    fs::create_directories(folder / link);
    fs::create_symlink(target, folder / link / "Kelvane");
  }
}

TEST_P(LauncherPointerFileTest, StartsOnlyTheBuiltProgram) {
  const PointerCase& c = GetParam();
  writeStrangers(f);
  // The fixture's pointer file is removed so that each case decides what lies in its place.
  fs::remove(f.pointerFile);
  const auto expanded = [&](const std::string& text) {
    return expand(expand(text, "{program}", f.mainProgram.string()), "{folder}",
                  f.launcherFolder.string());
  };
  switch (c.kind) {
    case PointerKind::None:
      break;
    case PointerKind::File:
      writeFile(f.pointerFile, expanded(c.content));
      break;
    case PointerKind::Fifo:
      // The creation is asserted so that a failed setup cannot pass as a refused pointer.
      ASSERT_EQ(::mkfifo(f.pointerFile.c_str(), 0644), 0);
      break;
    case PointerKind::DeviceLink:
      fs::create_symlink("/dev/zero", f.pointerFile);
      break;
  }

  f.run(u"/srv/school.KUQ");

  if (c.starts) {
    ASSERT_EQ(f.processes.starts.size(), 1u);
    // The very file that was checked, with no link left on the way.
    EXPECT_EQ(f.processes.starts[0].program, fs::canonical(expanded(c.started)));
  } else {
    // The streamed program is evaluated only on failure, when a start exists.
    EXPECT_TRUE(f.processes.starts.empty()) << f.processes.starts[0].program;
  }
  // Nothing else changes: the hand-over is stored and the launcher ends after the wait.
  EXPECT_EQ(f.setting("Movra Path"), u"/srv/school.KUQ");
  EXPECT_EQ(f.control.endedAt, Instant(3500ms));
}

using namespace std::string_literals;
using K = PointerKind;

// Only the first line counts. A trailing CR is dropped, but a trailing blank is not. Relative
// paths, folders, files that are not executable programs of the built kind, other names reached
// directly or through links, NULs, and control characters such as ESC or DEL all start nothing. A
// folder named in code page 1256 or in Kurdish is accepted. The last row follows the path with
// 8192 slashes, which would still resolve to the program, but the line then runs past what is
// read.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherPointerFileTest,
    ::testing::Values(
        PointerCase{"Executable", K::File, "{program}\n", true},
        PointerCase{"WithoutLineEnd", K::File, "{program}", true},
        PointerCase{"WindowsLineEnd", K::File, "{program}\r\nrest\r\n", true},
        PointerCase{"LinkToTheProgram", K::File, "{folder}/link/Kelvane\n", true},
        PointerCase{"OnlyTheFirstLineCounts", K::File, "\n{program}\n", false},
        PointerCase{"Missing", K::None, "", false}, PointerCase{"Empty", K::File, "", false},
        PointerCase{"RelativePath", K::File, "opt/kelvane/Kelvane\n", false},
        PointerCase{"Folder", K::File, "{folder}\n", false},
        PointerCase{"NotExecutable", K::File, "{folder}/notes.txt\n", false},
        PointerCase{"MissingProgram", K::File, "{program}-gone\n", false},
        PointerCase{"TrailingBlank", K::File, "{program} \n", false},
        PointerCase{"Script", K::File, "{folder}/script/Kelvane\n", false},
        PointerCase{"OtherProgram", K::File, "{folder}/Kelvane-other\n", false},
        PointerCase{"SystemShell", K::File, "/bin/sh\n", false},
        PointerCase{"NoProgramType", K::File, "{folder}/object/Kelvane\n", false},
        PointerCase{"NulBeforeTheName", K::File, "{folder}/Kelvane-other\0/Kelvane\n"s, false},
        PointerCase{"SystemShellBeforeANul", K::File, "/bin/sh\0/Kelvane\n"s, false},
        PointerCase{"ControlCharacter", K::File, "{folder}/escape\x1b/Kelvane\n", false},
        PointerCase{"NextLineCharacter", K::File, "{folder}/next-line\xc2\x85/Kelvane\n", false},
        PointerCase{"C1ControlInAUtf8Line", K::File, "{folder}/\xc2\x90/Kelvane\n", false},
        PointerCase{"OlderCodePageFolder", K::File,
                    "{folder}/" + kOlderCodePageFolder + "/Kelvane\n", true,
                    "{folder}/" + kOlderCodePageFolder + "/Kelvane"},
        PointerCase{"ControlCharacterInAnOlderCodePageLine", K::File,
                    "{folder}/" + kOlderCodePageFolder + "\x1b/Kelvane\n", false},
        PointerCase{"DeleteInAnOlderCodePageLine", K::File,
                    "{folder}/" + kOlderCodePageFolder + "\x7f/Kelvane\n", false},
        PointerCase{"KurdishFolder", K::File, "{folder}/ئاگا/Kelvane\n", true,
                    "{folder}/ئاگا/Kelvane"},
        PointerCase{"LinkToTheSystemShell", K::File, "{folder}/shell/Kelvane\n", false},
        PointerCase{"LinkToAnotherProgram", K::File, "{folder}/other/Kelvane\n", false},
        PointerCase{"Fifo", K::Fifo, "", false},
        PointerCase{"LinkToANeverEndingDevice", K::DeviceLink, "", false},
        PointerCase{"FirstLineBeyondTheReadLimit", K::File, "{program}" + std::string(8192, '/'),
                    false}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return info.param.name; });

// A huge pointer file is never read whole: its first line is all that counts.
TEST(LauncherPointerFileSizeTest, ReadsAFewKibibytesOfAHugeFile) {
  LauncherFixture f;
  writeFile(f.pointerFile, f.mainProgram.string() + "\n");
  // Grows the file to 256 MiB; the part past the first line reads as zero bytes.
  fs::resize_file(f.pointerFile, 256 * 1024 * 1024);
  constexpr std::uint64_t kReadAtMost = 16 * 1024;

  // An empty result fails the ASSERT below rather than letting the check pass silently.
  const std::optional<std::uint64_t> before = testing::bytesReadSoFar();
  const std::optional<fs::path> program = readLauncherPointerFile(f.pointerFile);
  const std::optional<std::uint64_t> after = testing::bytesReadSoFar();

  EXPECT_EQ(program, fs::canonical(f.mainProgram));
  ASSERT_TRUE(before && after);
  // Less than 16 KiB is read out of 256 MiB, while the first line is still resolved.
  EXPECT_LT(*after - *before, kReadAtMost);
}

// The parameter is how far the virtual clock is advanced before the launcher starts.
class LauncherEndTest : public ::testing::TestWithParam<Instant> {};

TEST_P(LauncherEndTest, EndsTwoAndAHalfSecondsAfterStartingTheMainProgram) {
  LauncherFixture f;
  f.clock.advance(GetParam());
  std::optional<Instant> startedAt;
  f.processes.onStart = [&](const auto&) { startedAt = f.clock.now(); };

  f.run();

  ASSERT_TRUE(startedAt);
  EXPECT_EQ(f.control.endCount, 1);
  // The wait is measured from the start itself, whatever the clock read when the launcher began.
  EXPECT_EQ(f.control.endedAt, *startedAt + 2500ms);
}

// The wait runs on the monotonic clock, so a start just before midnight ends
// on time like any other.
INSTANTIATE_TEST_SUITE_P(Starts, LauncherEndTest,
                         ::testing::Values(Instant(0), Instant(24h - 2s), Instant(24h - 1ms)));

// Arguments are joined with one blank each and are neither quoted nor escaped, so one argument
// holding a blank reads like two.
TEST(JoinCommandLineTest, JoinsTheArgumentsWithSingleBlanks) {
  const struct {
    std::vector<std::u16string> arguments;
    std::u16string line;
  } cases[] = {
      {{}, u""},
      {{u"/srv/my school.KUQ"}, u"/srv/my school.KUQ"},
      {{u"/srv/a.KUQ", u"/srv/b.KUQ"}, u"/srv/a.KUQ /srv/b.KUQ"},
      {{u"\"/srv/a.KUQ\""}, u"\"/srv/a.KUQ\""},
  };
  // Printed as UTF-8 because a UTF-16 string cannot be streamed into the message.
  for (const auto& c : cases) EXPECT_EQ(joinCommandLine(c.arguments), c.line) << toUtf8(c.line);
}

}  // namespace
}  // namespace kelvane::launcher
