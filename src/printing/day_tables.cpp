#include "printing/day_tables.h"

#include <array>
#include <string>
#include <vector>

#include "grid/grid_captions.h"
#include "printing/fitted_text.h"
#include "printing/page_device.h"
#include "printing/print_captions.h"
#include "printing/print_snapshot.h"
#include "printing/print_text.h"

namespace kelvane::printing {
namespace {

constexpr int kRowPitch = 260;
constexpr int kLastRowOfPage = 57;  // rows 0..57: 58 to a page
constexpr int kColumnPitch = 1365;
constexpr int kHoursToNameBlanks = 68;

constexpr Color kHeadingBandColor = 0x368F79;
constexpr Color kContinuationBandColor = 0xABD1BE;

constexpr std::u16string_view kClassColumnHead = u"پـوَل و هوَبـهكان";
// Left edges of the head texts: the class column, then lessons 1..7.
constexpr std::array<int, 1 + grid::kPeriodCount> kHeadTextLefts = {10100, 8890, 7540, 6170,
                                                                    4810,  3440, 2080, 710};

// One printed row: a picked class-section on one day.
struct ClassRow {
  std::u16string title;              // the grade name the title starts with
  std::u16string_view sectionTitle;  // its last two characters are the letter
  std::array<grid::CellIndex, grid::kPeriodCount> cells;
};

class DayTablesPrinter {
 public:
  DayTablesPrinter(PageDevice& device, const PrintSnapshot& snapshot)
      : m_device(device), m_snapshot(snapshot), m_constants(snapshot.constants()) {}

  void run() {
    m_device.setFontSize(m_constants.PrintBaseFontSize);
    m_device.setBold(m_snapshot.mainWindow.heading.bold);
    m_device.setOpaqueText(false);
    for (int day = m_snapshot.firstPrintedDay(); day < grid::kDayCount; ++day) {
      printDayHeading(day);
      for (const ClassRow& row : rowsOf(day)) printClassRow(row);
      ++m_row;  // the next day's heading band stands in an empty row
    }
  }

 private:
  // The picked class-sections of a day: all grade rows of the first shown
  // section, then of the next.
  std::vector<ClassRow> rowsOf(int day) const {
    const bool secondary = m_snapshot.naming() == grid::GradeNaming::Secondary;
    std::vector<ClassRow> rows;
    for (int s = 0; s < grid::kSectionCount; ++s) {
      if (!m_snapshot.shape().sectionShown[static_cast<std::size_t>(s)]) continue;
      for (int g = 0; g < grid::kColumnCount; ++g) {
        const grid::GradeColumn column(g);
        if (!m_snapshot.picked(grid::ClassSlot(column, s))) continue;
        ClassRow row;
        std::u16string_view name = grid::printableGradeName(column, m_snapshot.naming());
        // The secondary names lose their last character; the title adds "ى".
        if (secondary && !name.empty()) name.remove_suffix(1);
        row.title = name;
        row.sectionTitle = sectionTitle(s);
        for (int p = 0; p < grid::kPeriodCount; ++p) {
          row.cells[static_cast<std::size_t>(p)] = grid::CellIndex(day, p, s, column);
        }
        rows.push_back(std::move(row));
      }
    }
    return rows;
  }

  void printDayHeading(int day) {
    const int S = kRowPitch * m_row;
    m_device.box(180, 330 + S, 11370, 570 + S, kTeal);
    m_device.box(200, 350 + S, 11350, 550 + S, kHeadingBandColor);
    // The hours of the weekday the day is headed with; Friday has none.
    std::u16string heading;
    if (const auto row = options::schoolHoursRowOfDayPanel(m_snapshot.shape().daysOff, day)) {
      const options::SchoolHoursRow& hours = m_snapshot.schoolHours[static_cast<std::size_t>(*row)];
      heading = hours[5] + u":" + hours[4] + u" " + hours[3] + u" - " + hours[2] + u":" + hours[1] +
                u" " + hours[0];
    }
    heading += std::u16string(kHoursToNameBlanks, u' ') + m_snapshot.dayCaption(day);
    const int half = m_device.textWidth(heading) / 2;
    const int y = 280 + S + m_constants.TableTitleDrop;
    // White text over a black shadow.
    m_device.setTextColor(kBlack);
    m_device.text(6010 - half, y + 5, heading);
    m_device.setTextColor(kWhite);
    m_device.text(5990 - half, y, heading);
    m_device.text(5995 - half, y, heading);
    m_device.setTextColor(kBlack);
    printHeadRow(S);
    ++m_row;
  }

  void printHeadRow(int S) {
    for (int c = 0; c <= grid::kPeriodCount; ++c) {
      const int U = kColumnPitch * c;
      m_device.box(180 + U, 575 + S, 11370, 825 + S, kTeal);
      m_device.box(200 + U, 570 + S, U + 1780, 805 + S, kLightYellow);
    }
    const int y = 540 + S + m_constants.TableTextDrop;
    const auto head = [&](int q, std::u16string_view text) {
      const int left = kHeadTextLefts[static_cast<std::size_t>(q)];
      fittedTextLeft(m_device, left, y, text, cellRight(q) - left - kCellPadding,
                     m_constants.PrintBaseFontSize);
    };
    head(0, kClassColumnHead);
    for (int q = 1; q <= grid::kPeriodCount; ++q) {
      head(q, kLessonHeads[static_cast<std::size_t>(q) - 1]);
    }
  }

  void printClassRow(const ClassRow& row) {
    if (m_row > kLastRowOfPage) {
      m_device.newPage();
      m_row = 0;
      m_device.box(180, 330, 11370, 570, kTeal);
      m_device.box(200, 350, 11350, 550, kContinuationBandColor);
      printHeadRow(0);
      m_row = 1;
    }
    const int S = kRowPitch * m_row;
    for (int c = 0; c <= grid::kPeriodCount; ++c) {
      const int U = kColumnPitch * c;
      m_device.box(180 + U, 575 + S, 11370, 825 + S, kTeal);
      m_device.box(200 + U, 570 + S, U + 1780, 805 + S,
                   c == grid::kPeriodCount ? kPaleBlue : kWhite);
    }
    const int y = S + 550 + m_constants.TableTextDrop;
    const double size = m_constants.PrintBaseFontSize;
    fittedTextRightAligned(
        m_device, 11220, y,
        row.title + u"ى [" + std::u16string(lastCharacters(row.sectionTitle, 2)) + u"]" + u"ـ",
        11220 - cellLeft(0) - kCellPadding, size);
    for (int q = 1; q <= grid::kPeriodCount; ++q) {
      const PrintCell& cell = m_snapshot.cell(row.cells[static_cast<std::size_t>(q) - 1]);
      const CellLesson lesson{cell.lessonText, u"/", cell.teacherCaption};
      const CellBox lightRedBox{lightRedLeft(q), 580 + S, lightRedRight(q), 800 + S};
      if (cell.clash) {
        lightRedCell(q, S);
        // Its x lies up to 115 twips off the marker's middle: a lesson too
        // wide for the room about it moves in and has the marker's room.
        fittedCellTextCentred(m_device, 10570 - 1400 * q, y, lesson, lightRedBox, size,
                              Across::NearCentre);
        continue;
      }
      const bool lightRed = cell.teacherCaption.empty() && !cell.lessonText.empty();
      if (lightRed) lightRedCell(q, S);
      if (cell.lessonText.empty() && cell.teacherCaption.empty()) continue;  // only "/"
      fittedCellTextCentred(
          m_device, 10440 - kColumnPitch * q, y, lesson,
          lightRed ? lightRedBox : CellBox{cellLeft(q), 570 + S, cellRight(q), 805 + S}, size);
    }
    ++m_row;
  }

  // The edges of lesson q's cells (q = 0: the class column). A lesson's cell
  // shows up to the next column's teal edge, 20 twips left of that box.
  static int cellLeft(int q) { return 200 + kColumnPitch * (grid::kPeriodCount - q); }
  static int cellRight(int q) {
    return q == 0 ? cellLeft(0) + 1580 : cellLeft(q) + kColumnPitch - 20;
  }
  static int lightRedLeft(int q) { return 9780 - kColumnPitch * q; }
  static int lightRedRight(int q) { return 11060 - kColumnPitch * q; }

  void lightRedCell(int q, int S) {
    m_device.box(lightRedLeft(q), 580 + S, lightRedRight(q), 800 + S, kLightRed);
  }

  PageDevice& m_device;
  const PrintSnapshot& m_snapshot;
  const PrintLayoutConstants& m_constants;
  int m_row = 0;  // rows on the current page
};

}  // namespace

void DayTables(PageDevice& device, const PrintSnapshot& snapshot) {
  DayTablesPrinter(device, snapshot).run();
}

}  // namespace kelvane::printing
