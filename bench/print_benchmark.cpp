// All pages of a 54-class school written into a PDF through the Qt printer
// device, titled with the school's name as the print jobs title it, for each
// print job: the teacher list, the job's tables and the
// error pages; the same with a school name of up to 4 MiB (a document's
// first line may be that long), and the fitting of such a text on its own.
// Run a release build with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <array>
#include <optional>
#include <string>

#include "grid/grid_captions.h"
#include "options/heading_text.h"
#include "platform/qt_page_device.h"
#include "platform/qt_printer_port.h"
#include "platform/qt_text.h"
#include "printing/fitted_text.h"
#include "printing/page_device.h"
#include "printing/print_sections.h"
#include "printing/sample_school.h"

namespace {

using namespace kelvane;

// A school name of `length` characters as a document stores it, one byte a
// character: Kurdish words, their marks and blanks.
std::u16string schoolNameOfLength(std::size_t length) {
  constexpr std::u16string_view kWords = u"قوتابخانهى رِوَشنبيرى ئالَا نوىَ ";
  std::u16string name;
  name.reserve(length);
  while (name.size() < length) name += kWords.substr(0, length - name.size());
  return name;
}

// The heading line of a school with that name.
std::u16string headingWithSchoolName(std::size_t length) {
  const std::array<std::u16string, 3> fields = {schoolNameOfLength(length), u"ههولير", u"0750"};
  return options::headingLine(fields, options::headingDateText(2024, 9, 1),
                              options::kHeadingSeparator);
}

void printSchool(benchmark::State& state, const printing::PrintSnapshot& school,
                 printing::PrintJobKind job) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("school.pdf"));
  QtPrinterPort port([file](std::u16string_view) { return std::optional(toPath(file)); });
  port.setCurrentPrinter(static_cast<int>(port.printerNames().size()) - 1);
  for (auto _ : state) {
    std::unique_ptr<printing::PageDevice> device = port.openDocument(school.schoolName);
    printing::PrintSections(*device, school, job, {true, true});
    if (!device->endDocument()) state.SkipWithError("the PDF could not be written");
  }
}

void printJob(benchmark::State& state, printing::PrintJobKind job) {
  printSchool(state, testing::fiftyFourClassSchool(), job);
}

void BM_DayTablesJobToPdf(benchmark::State& state) {
  printJob(state, printing::PrintJobKind::DayTables);
}
void BM_ClassTablesJobToPdf(benchmark::State& state) {
  printJob(state, printing::PrintJobKind::ClassTables);
}

BENCHMARK(BM_DayTablesJobToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassTablesJobToPdf)->Unit(benchmark::kMillisecond);

// The day tables job of the 54-class school whose name has state.range(0)
// characters: its heading line stands at the head of every teacher page.
void BM_DayTablesJobWithLongSchoolName(benchmark::State& state) {
  printing::PrintSnapshot school = testing::fiftyFourClassSchool();
  school.schoolName = schoolNameOfLength(static_cast<std::size_t>(state.range(0)));
  school.mainWindow.heading.caption = headingWithSchoolName(school.schoolName.size());
  printSchool(state, school, printing::PrintJobKind::DayTables);
}

BENCHMARK(BM_DayTablesJobWithLongSchoolName)
    ->Arg(1 << 10)
    ->Arg(1 << 14)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);

// A text of state.range(0) characters fitted into the width of the page's
// frame at 14 points, measured with the fonts the pages are printed in: it is
// cut at the smallest size.
void BM_FitLongText(benchmark::State& state) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  QTemporaryDir folder;
  printer->setOutputFileName(folder.filePath(QStringLiteral("measure.pdf")));
  QtPageDevice device(std::move(printer));
  device.setFontName(grid::kHeadingFontName);
  const std::u16string text = schoolNameOfLength(static_cast<std::size_t>(state.range(0)));
  const int room =
      printing::roomAround(printing::kPageWidth / 2, printing::kFrameLeft, printing::kFrameRight);
  for (auto _ : state) {
    device.setFontSize(14);
    benchmark::DoNotOptimize(printing::fitText(device, text, room, 14));
  }
}

BENCHMARK(BM_FitLongText)
    ->Arg(1 << 10)
    ->Arg(1 << 12)
    ->Arg(1 << 14)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
