#pragma once

#include <filesystem>
#include <fstream>

#include "app/kelvane_program.h"
#include "common/clock.h"
#include "common/virtual_clock.h"
#include "fakes/fake_file_dialog_port.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_printer_port.h"
#include "fakes/fake_settings_store.h"
#include "fakes/fake_startup_ports.h"
#include "options/timetable_document.h"

namespace kelvane::testing {

// Everything a whole program run needs from outside, on virtual time, with
// the data files the build generated (KELVANE_BUILT_DATA) in its program
// folder. The root folder is cleared first.
struct ProgramFixture {
  explicit ProgramFixture(const std::filesystem::path& root) : paths(root) {
    namespace fs = std::filesystem;
    fs::remove_all(root);
    fs::create_directories(paths.programFolder() / "Data");
    for (const char* file : {"Tabedit.swf", "Str00.DLL"}) {
      fs::copy_file(fs::path(KELVANE_BUILT_DATA) / file, paths.programFolder() / "Data" / file);
    }
  }

  ProgramPorts ports() {
    return {clock, settings, paths,        messages,    dateClock,
            fonts, display,  instanceLock, fileDialogs, printers};
  }

  // Writes the document and names it to the program as the launcher does.
  void handOver(const options::TimetableDocument& document, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << options::serialize(document).value();
    settings.write("Movra", "Settings", "Movra Path", u"\"" + path.u16string() + u"\"");
  }

  VirtualClock clock;
  FakeSettingsStore settings;
  FakePaths paths;
  FakeMessagePort messages;
  FixedClock dateClock{LocalDateTime{2026, 12, 13, 9, 30, 0, 0}};
  FakeFontLoader fonts;
  FakeDisplayProbe display;
  FakeSingleInstanceLock instanceLock;
  FakeFileDialogPort fileDialogs;
  FakePrinterPort printers;
};

}  // namespace kelvane::testing
