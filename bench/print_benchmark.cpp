// All pages of a 54-class school written into a PDF through the Qt printer
// device, for each print job: the teacher list, the job's tables and the
// error pages. Run a release build with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <optional>

#include "platform/qt_printer_port.h"
#include "platform/qt_text.h"
#include "printing/page_device.h"
#include "printing/print_sections.h"
#include "printing/sample_school.h"

namespace {

using namespace kelvane;

void printJob(benchmark::State& state, printing::PrintJobKind job) {
  const printing::PrintSnapshot school = testing::fiftyFourClassSchool();
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("school.pdf"));
  QtPrinterPort port([file](std::u16string_view) { return std::optional(toPath(file)); });
  port.setCurrentPrinter(static_cast<int>(port.printerNames().size()) - 1);
  for (auto _ : state) {
    std::unique_ptr<printing::PageDevice> device = port.openDocument(u"school");
    printing::PrintSections(*device, school, job, {true, true});
    if (!device->endDocument()) state.SkipWithError("the PDF could not be written");
  }
}

void BM_DayTablesJobToPdf(benchmark::State& state) {
  printJob(state, printing::PrintJobKind::DayTables);
}
void BM_ClassTablesJobToPdf(benchmark::State& state) {
  printJob(state, printing::PrintJobKind::ClassTables);
}

BENCHMARK(BM_DayTablesJobToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassTablesJobToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
