/*
 * Tests the launcher's desktop entry from three sides. launcherShortcut derives every field from
 * the launcher's path and the desktop folder. desktopEntryText renders those fields as Desktop
 * Entry text, with the quoting and escaping that format requires. writeDesktopShortcut writes the
 * text to the entry file and makes it executable; then, if the process port can find gio, it runs
 * gio to set a metadata mark. The fake process port decides which programs are found and records
 * each start.
 */
#include "launcher/desktop_shortcut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_files.h"
#include "common/utf8.h"
#include "fakes/fake_process_port.h"
#include "fakes/test_folder.h"
#include "launcher/launcher.h"
#include "launcher/launcher_fixture.h"

namespace kelvane::launcher {
namespace {

namespace fs = std::filesystem;

TEST(LauncherShortcutTest, StartsTheLauncherInItsFolderWithItsIconAndName) {
  // The entry file is the desktop folder plus the name and .desktop, the icon is the target plus
  // .svg, and the working folder is the target's parent.
  const DesktopShortcut shortcut =
      launcherShortcut("/opt/kelvane/bin/Tervalona", "/home/rebwar/Desktop");

  EXPECT_EQ(shortcut, (DesktopShortcut{.file = "/home/rebwar/Desktop/Tervalona.desktop",
                                       .name = u"Tervalona",
                                       .target = "/opt/kelvane/bin/Tervalona",
                                       .hotkey = "Ctrl+Alt+T",
                                       .icon = "/opt/kelvane/bin/Tervalona.svg",
                                       .description = u"Tervalona",
                                       .workingFolder = "/opt/kelvane/bin"}));
  // Keys come in a fixed order, with Type first and Terminal=false last.
  EXPECT_EQ(desktopEntryText(shortcut),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Tervalona\n"
            "Comment=Tervalona\n"
            "Exec=/opt/kelvane/bin/Tervalona\n"
            "X-KDE-Shortcuts=Ctrl+Alt+T\n"
            "Icon=/opt/kelvane/bin/Tervalona.svg\n"
            "Path=/opt/kelvane/bin\n"
            "Terminal=false\n");
}

struct EscapeCase {
  const char* name;
  std::string target;
  std::string execLine;
};

class DesktopEntryEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(DesktopEntryEscapeTest, QuotesTheCommandAsDesktopEntriesRequire) {
  const EscapeCase& c = GetParam();
  const DesktopShortcut shortcut = launcherShortcut(c.target, "/home/rebwar/Desktop");

  const std::string text = desktopEntryText(shortcut);

  // The surrounding line breaks make the whole Exec value match, not just part of it.
  EXPECT_NE(text.find("\nExec=" + c.execLine + "\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEntryEscapeTest,
    ::testing::Values(
        EscapeCase{"Plain", "/opt/k/Tervalona", "/opt/k/Tervalona"},
        EscapeCase{"Kurdish", "/opt/کێلڤان/Tervalona", "/opt/کێلڤان/Tervalona"},
        EscapeCase{"Blank", "/opt/my school/Tervalona", "\"/opt/my school/Tervalona\""},
        EscapeCase{"Apostrophe", "/opt/it's/Tervalona", "\"/opt/it's/Tervalona\""},
        EscapeCase{"Dollar", "/opt/a$b/Tervalona", "\"/opt/a\\\\$b/Tervalona\""},
        EscapeCase{"QuoteAndBacktick", "/opt/a\"b`c/Tervalona",
                   "\"/opt/a\\\\\"b\\\\`c/Tervalona\""},
        EscapeCase{"Backslash", "/opt/a\\b/Tervalona", "\"/opt/a\\\\\\\\b/Tervalona\""},
        EscapeCase{"Percent", "/opt/100%/Tervalona", "/opt/100%%/Tervalona"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

TEST(DesktopEntryTextTest, KeepsALeadingBlankAndLineBreaksOfNames) {
  DesktopShortcut shortcut = launcherShortcut("/opt/k/Tervalona", "/home/rebwar/Desktop");
  // A leading blank must come out as \s and a line break as \n, as desktop entry string values
  // require.
  shortcut.name = u" خشته";
  shortcut.description = u"a\nb";

  const std::string text = desktopEntryText(shortcut);

  EXPECT_NE(text.find("\nName=\\s" + toUtf8(u"خشته") + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nComment=a\\nb\n"), std::string::npos) << text;
}

class WriteDesktopShortcutTest : public ::testing::Test {
 protected:
  testing::TestFolder folder;
  testing::FakeProcessPort processes;
  // Declared after folder, so the test folder exists when its path is taken.
  DesktopShortcut shortcut =
      launcherShortcut(folder.path() / "bin" / "Tervalona", folder.path() / "Desktop");
};

TEST_F(WriteDesktopShortcutTest, WritesAnExecutableEntryAndMarksItTrusted) {
  writeFile(shortcut.file, "an older entry that is replaced whole");
  // An older entry with mode 0644. The write must replace its content whole and add the execute
  // bits.
  fs::permissions(shortcut.file, fs::perms(0644));
  // Registers gio with the fake, so writeDesktopShortcut finds and starts it.
  processes.programs["gio"] = "/usr/bin/gio";

  ASSERT_TRUE(writeDesktopShortcut(shortcut, processes));

  const Result<std::string> written = readFileBytes(shortcut.file);
  ASSERT_TRUE(written);
  EXPECT_EQ(written.value(), desktopEntryText(shortcut));
  const fs::perms mode = fs::status(shortcut.file).permissions();
  EXPECT_NE(mode & fs::perms::owner_exec, fs::perms::none);
  EXPECT_NE(mode & fs::perms::others_exec, fs::perms::none);
  ASSERT_EQ(processes.starts.size(), 1u);
  EXPECT_EQ(processes.starts[0].program, fs::path("/usr/bin/gio"));
  EXPECT_EQ(processes.starts[0].arguments,
            (std::vector<std::u16string>{u"set", fromUtf8(shortcut.file.string()),
                                         u"metadata::trusted", u"true"}));
  // Its complaint where the file system cannot keep the mark stays off the terminal.
  EXPECT_TRUE(processes.starts[0].quiet);
}

TEST_F(WriteDesktopShortcutTest, WithoutGioTheEntryIsStillWritten) {
  // Only the desktop folder is made, and the fake knows no gio.
  ASSERT_TRUE(fs::create_directories(shortcut.file.parent_path()));

  ASSERT_TRUE(writeDesktopShortcut(shortcut, processes));

  EXPECT_TRUE(fs::is_regular_file(shortcut.file));
  EXPECT_TRUE(processes.starts.empty());
}

TEST_F(WriteDesktopShortcutTest, AFailedWriteIsReportedAndMarksNothing) {
  // A folder in the entry file's place makes the write fail. gio can be found, so its absence from
  // the starts shows the mark is skipped after a failed write.
  fs::create_directories(shortcut.file);
  processes.programs["gio"] = "/usr/bin/gio";

  EXPECT_FALSE(writeDesktopShortcut(shortcut, processes));

  EXPECT_TRUE(fs::is_directory(shortcut.file));
  EXPECT_TRUE(processes.starts.empty());
}

}  // namespace
}  // namespace kelvane::launcher
