// Arranges a timetable document without windows, on the virtual clock:
//
//   arrange_document --in DOC --out DOC [--seed N] [--quality 0..5]
//                    [--same-day 0|1] [--limit VIRTUAL-SECONDS]
//
// The confirmation is answered Yes; a limit message is printed and the
// program ends with status 2. The run goes on until it shows its result (or
// the virtual-time limit passes), the progress window is closed as a user
// would close it, and the document is written to --out. One line tells the
// lessons declared, placed and left, the clashing cells of the result, the
// virtual seconds of the run and the milliseconds of computing it.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/text_files.h"
#include "common/text_value.h"
#include "common/utf8.h"
#include "grid_scan.h"
#include "headless_arranger.h"
#include "options/document_reader.h"

namespace {

using namespace kelvane;

struct Arguments {
  std::filesystem::path in;
  std::filesystem::path out;
  std::uint64_t seed = 1;
  int quality = 5;
  bool sameDay = true;
  double limit = 24 * 3600;
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: arrange_document --in DOC --out DOC [--seed N] [--quality 0..5] "
               "[--same-day 0|1] [--limit SECONDS]\n");
  std::exit(1);
}

Arguments parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--in") {
      arguments.in = value;
    } else if (name == "--out") {
      arguments.out = value;
    } else if (name == "--seed") {
      arguments.seed = std::stoull(value);
    } else if (name == "--quality") {
      arguments.quality = std::stoi(value);
    } else if (name == "--same-day") {
      arguments.sameDay = value != "0";
    } else if (name == "--limit") {
      arguments.limit = std::stod(value);
    } else {
      usage();
    }
  }
  if (argc % 2 == 0 || arguments.in.empty() || arguments.out.empty() || arguments.quality < 0 ||
      arguments.quality > 5) {
    usage();
  }
  return arguments;
}

// A folder of its own for the register and snapshot files of the run.
std::filesystem::path makeWorkFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "arrange-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("arrange_document: work folder");
    std::exit(1);
  }
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments arguments = parse(argc, argv);
  Result<options::TimetableDocument> document = options::readDocumentFile(arguments.in);
  if (!document) {
    std::fprintf(stderr, "arrange_document: %s\n", document.error().message.c_str());
    return 1;
  }
  const std::filesystem::path folder = makeWorkFolder();
  int status = 0;
  {
    tools::HeadlessArranger arranger(folder, arguments.seed);
    arranger.load(document.value());
    arranger.settings.selectArrangeQuality(arguments.quality);
    arranger.settings.setAllowSameDayRepeat(arguments.sameDay);

    const auto computeStart = std::chrono::steady_clock::now();
    const Instant virtualStart = arranger.driver.now();
    const bool started = arranger.engine().StartArrangement() == generation::StartOutcome::Started;
    for (std::size_t k = 0; k < arranger.messages.shown.size(); ++k) {
      const MessageBoxRequest& box = arranger.messages.shown[k];
      if (box.kind == MessageBoxKind::Unicode || !started) {
        std::printf("%s\n", toUtf8(box.text).c_str());
      }
    }
    if (!started) {
      status = 2;
    } else {
      arranger.runUntilResult(arguments.limit);
      const Instant virtualEnd = arranger.driver.now();
      const auto computeEnd = std::chrono::steady_clock::now();
      arranger.closeProgressWindow();

      const tools::GridScan scan =
          tools::scanGrid(arranger.grid, arranger.teacherRegister, arranger.host.shapeShown);
      const long long declared = valueOfText(arranger.teacherRegister.declaredTotalText());
      Result<std::string> bytes = options::serialize(arranger.capture());
      if (!bytes || !writeFileAtomically(arguments.out, bytes.value())) {
        std::fprintf(stderr, "arrange_document: cannot write %s\n", arguments.out.c_str());
        status = 1;
      }
      std::printf("declared %lld placed %d left %lld clashes %d virtual %.1f s compute %lld ms\n",
                  declared, scan.placedTotal, declared - scan.placedTotal, scan.clashingCells,
                  static_cast<double>((virtualEnd - virtualStart).count()) / 1e6,
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             computeEnd - computeStart)
                                             .count()));
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
