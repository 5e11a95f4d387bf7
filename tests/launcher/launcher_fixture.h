#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "common/program_control.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_process_port.h"
#include "fakes/fake_settings_store.h"
#include "fakes/test_folder.h"
#include "launcher/launcher.h"

namespace kelvane::launcher {

// Records when the program was ended, and stops every timer as the real one does.
class RecordingProgramControl final : public ProgramControl {
 public:
  explicit RecordingProgramControl(Scheduler& scheduler) : m_scheduler(scheduler) {}
  void endProgram(int exitCode) override {
    ++endCount;
    lastExitCode = exitCode;
    endedAt = m_scheduler.now();
    m_scheduler.stopAll();
  }
  bool ending() const override { return endCount > 0; }

  int endCount = 0;
  int lastExitCode = -1;
  std::optional<Instant> endedAt;

 private:
  Scheduler& m_scheduler;
};

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The start of a 64-bit little-endian ELF header of a position-independent
// program: what the launcher looks at in the program it starts.
inline std::string elfProgramBytes() {
  std::string bytes(64, '\0');
  bytes.replace(0, 7,
                "\x7F"
                "ELF\x02\x01\x01");
  bytes[16] = 3;   // a shared object, as a position-independent program is
  bytes[18] = 62;  // x86-64
  return bytes;
}

// An installed launcher beside an executable main program that its pointer
// file names, and a home folder with a desktop. Each run() is one start of
// the launcher, as a separate process, on the same settings and files.
struct LauncherFixture {
  LauncherFixture() {
    writeFile(mainProgram, elfProgramBytes());
    std::filesystem::permissions(mainProgram, std::filesystem::perms(0755));
    writeFile(pointerFile, mainProgram.string() + "\n");
    std::filesystem::create_directories(home / "Desktop");
  }

  LauncherContext context(std::u16string commandLine = {}) const {
    return {.executable = launcherFolder / "Tervalona",
            .commandLine = std::move(commandLine),
            .homeFolder = home,
            .configFolder = home / ".config"};
  }

  // Loads the launcher and lets it run until it has ended.
  void run(std::u16string commandLine = {}) {
    Launcher launcher({scheduler, settings, processes, control}, context(std::move(commandLine)));
    launcher.start();
    clock.runUntilIdle(std::chrono::seconds(60));
  }

  std::optional<std::u16string> setting(std::string_view key) const {
    return settings.read("Movra", "Settings", key);
  }

  testing::TestFolder folder;
  std::filesystem::path launcherFolder = folder.path() / "opt" / "kelvane";
  std::filesystem::path mainProgram = launcherFolder / "Kelvane";
  std::filesystem::path pointerFile = launcherFolder / "Tervalona.path";
  std::filesystem::path home = folder.path() / "home";
  std::filesystem::path shortcutFile = home / "Desktop" / "Tervalona.desktop";

  VirtualClock clock;
  Scheduler scheduler{clock};
  testing::FakeSettingsStore settings;
  testing::FakeProcessPort processes;
  RecordingProgramControl control{scheduler};
};

}  // namespace kelvane::launcher
