/*
 * Tests findDesktopFolder, which takes the desktop folder from a user-dirs.dirs file in the given
 * config folder and otherwise falls back to Desktop in the home folder; userConfigFolder is tested
 * too. Each case builds a home with some folders, an absolute target outside it and, where given,
 * the list file, then compares the result. The table shows several rules. Only an uncommented
 * XDG_DESKTOP_DIR line counts, and the last one wins. Values must start with $HOME or be absolute,
 * and escapes are undone. A missing listed folder falls back to Desktop, and naming home itself
 * turns the desktop off.
 */
#include "launcher/desktop_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fakes/test_folder.h"
#include "launcher/launcher_fixture.h"

namespace kelvane::launcher {
namespace {

namespace fs = std::filesystem;

struct DesktopCase {
  const char* name;
  // user-dirs.dirs; {root} stands for the test's folder. None: no such file.
  std::optional<std::string> list;
  std::vector<std::string> foldersInHome;
  std::optional<std::string> expected;  // below the home folder ("" = home itself)
};

class DesktopFolderTest : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopFolderTest, FindsTheListedFolderElseDesktopElseNone) {
  const DesktopCase& c = GetParam();
  const testing::TestFolder folder;
  const fs::path home = folder.path() / "home";
  const fs::path config = folder.path() / "config";
  fs::create_directories(home);
  for (const std::string& name : c.foldersInHome) fs::create_directories(home / name);
  // Made in every case, outside home, for the absolute listing.
  fs::create_directories(folder.path() / "elsewhere" / "Skrivbord");
  if (c.list) {
    std::string list = *c.list;
    if (const auto at = list.find("{root}"); at != std::string::npos) {
      // Only the first {root} is replaced; 6 is the length of that mark.
      list.replace(at, 6, folder.path().string());
    }
    writeFile(config / "user-dirs.dirs", list);
  }

  const std::optional<fs::path> found = findDesktopFolder(home, config);

  if (!c.expected) {
    // The streamed *found is evaluated only when the check fails, that is when found holds a path.
    EXPECT_FALSE(found) << *found;
  } else if (c.expected->starts_with("/")) {
    EXPECT_EQ(found, folder.path() / c.expected->substr(1));
  } else {
    EXPECT_EQ(found, home / *c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopFolderTest,
    ::testing::Values(
        DesktopCase{"NoListNoDesktop", std::nullopt, {}, std::nullopt},
        DesktopCase{"NoListDesktop", std::nullopt, {"Desktop"}, "Desktop"},
        DesktopCase{"ListedBelowHome",
                    "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                    "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n",
                    {"Bureau", "Desktop"},
                    "Bureau"},
        DesktopCase{"ListedAbsolute",
                    "XDG_DESKTOP_DIR=\"{root}/elsewhere/Skrivbord\"\n",
                    {},
                    "/elsewhere/Skrivbord"},
        DesktopCase{
            "ListedKurdish", "XDG_DESKTOP_DIR=\"$HOME/ڕووی کار\"\n", {"ڕووی کار"}, "ڕووی کار"},
        DesktopCase{"ListedWithEscapes",
                    "  XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\" \\$1\"\n",
                    {"My \"Desk\" $1"},
                    "My \"Desk\" $1"},
        DesktopCase{"LastSettingCounts",
                    "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n",
                    {"Bureau", "Escritorio"},
                    "Escritorio"},
        DesktopCase{
            "ListedButMissing", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", {"Desktop"}, "Desktop"},
        DesktopCase{"CommentedOut",
                    "# XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n",
                    {"Bureau", "Desktop"},
                    "Desktop"},
        DesktopCase{
            "RelativeValueIgnored", "XDG_DESKTOP_DIR=\"Bureau\"\n", {"Bureau"}, std::nullopt},
        DesktopCase{"OtherVariableIgnored",
                    "XDG_DESKTOP_DIRS=\"$HOME/Bureau\"\n",
                    {"Bureau"},
                    std::nullopt},
        DesktopCase{"TurnedOffAsHome", "XDG_DESKTOP_DIR=\"$HOME/\"\n", {"Desktop"}, std::nullopt},
        DesktopCase{
            "TurnedOffAsBareHome", "XDG_DESKTOP_DIR=\"$HOME\"\n", {"Desktop"}, std::nullopt}),
    [](const ::testing::TestParamInfo<DesktopCase>& info) { return info.param.name; });

// An empty or relative setting falls back to .config in home, and an absolute one is used as
// given.
TEST(UserConfigFolderTest, TakesAnAbsoluteSettingElseTheHomeDefault) {
  const fs::path home = "/home/rebwar";
  EXPECT_EQ(userConfigFolder(home, ""), home / ".config");
  EXPECT_EQ(userConfigFolder(home, "relative/config"), home / ".config");
  EXPECT_EQ(userConfigFolder(home, "/srv/config"), fs::path("/srv/config"));
}

}  // namespace
}  // namespace kelvane::launcher
