#include "printing/class_tables.h"

#include <array>
#include <string>
#include <vector>

#include "grid/grid_captions.h"
#include "printing/fitted_text.h"
#include "printing/page_device.h"
#include "printing/print_captions.h"
#include "printing/print_snapshot.h"

namespace kelvane::printing {
namespace {

constexpr int kTablesPerPage = 8;
constexpr int kRowsPerTable = 8;  // title band, head row, six day rows
constexpr int kRowPitch = 240;
constexpr int kTableSpacing = 55;  // added to the offset after every table
constexpr int kFirstOffset = -750;
constexpr int kCellPitch = 1395;
constexpr int kCellWidth = 1380;
constexpr int kCellHeight = 225;
constexpr int kLastLessonColumn = grid::kPeriodCount - 1;  // the column of lesson 1
constexpr int kFramePieceHeight = 2080;
constexpr std::size_t kDayNameLead = 6;  // the day captions' leading word

constexpr Color kTitleBandColor = 0xDEF0E0;
constexpr Color kDayHeadColor = 0xFFC0C0;

constexpr std::u16string_view kDaysHead = u"رِوَژهكــان";
// Left edges of the head texts: the day column, then lessons 1..7.
constexpr std::array<int, 1 + grid::kPeriodCount> kHeadTextLefts = {10310, 9085, 7620, 6255,
                                                                    4890,  3500, 2040, 600};

struct ClassTable {
  grid::GradeColumn column;
  int section = 0;
};

// Where the cell of a lesson stands in table slot k of a page: its marker box
// runs from 10080 - x to 11400 - x, its text is centred on 10770 - x. The
// slots of the lower half of the page keep the upper half's last offset.
struct CellAnchor {
  int x = 0;
  int y = 0;
};

CellAnchor cellAnchor(int slot, int day, int period) {
  const int half = slot / 4;
  const int table = slot % 4;
  const int offset = kFirstOffset + kTableSpacing * (table + 3 * half);
  const int row = kRowsPerTable * table + 2 + day;
  return {kCellPitch * (period + 1) + 80, 1030 + kRowPitch * row + 7740 * half + offset};
}

class ClassTablesPrinter {
 public:
  ClassTablesPrinter(PageDevice& device, const PrintSnapshot& snapshot)
      : m_device(device), m_snapshot(snapshot), m_constants(snapshot.constants()) {}

  void run() {
    const std::vector<ClassTable> tables = pickedTables();
    std::size_t next = 0;
    pageStart();
    for (;;) {
      for (int slot = 0; slot < kTablesPerPage; ++slot) {
        m_device.setOpaqueText(false);
        if (next == tables.size()) continue;
        const std::size_t remaining = tables.size() - ++next;
        // Among the last eight tables each closes the frame just below
        // itself and erases the rest of the page, so the frame ends under
        // the last one.
        const bool closesFrame = remaining < kTablesPerPage;
        const int pieceTop = slot == 1 ? 2270 : 1975 * slot + 300;
        if (closesFrame) {
          m_device.box(100, pieceTop, 11444, pieceTop + kFramePieceHeight, kDarkRed);
          m_device.box(120, pieceTop - 10, 11424, pieceTop + 2060, kWhite);
        }
        printTable(slot, tables[next - 1]);
        if (closesFrame) {
          m_device.box(0, pieceTop + kFramePieceHeight, kPageWidth, kPageHeight, kWhite);
        }
      }
      if (next == tables.size()) return;
      m_device.newPage();
      m_device.setOpaqueText(true);
      pageStart();
    }
  }

 private:
  // The picked class-sections of the shown sections, grade row by grade row.
  std::vector<ClassTable> pickedTables() const {
    std::vector<ClassTable> tables;
    for (int g = 0; g < grid::kColumnCount; ++g) {
      for (int s = 0; s < grid::kSectionCount; ++s) {
        if (!m_snapshot.shape().sectionShown[static_cast<std::size_t>(s)]) continue;
        if (!m_snapshot.picked(grid::ClassSlot(grid::GradeColumn(g), s))) continue;
        tables.push_back({grid::GradeColumn(g), s});
      }
    }
    return tables;
  }

  void pageStart() {
    m_device.box(100, 250, 11444, 16176, kDarkRed);
    m_device.box(110, 260, 11434, 16166, kWhite);
    m_device.box(115, 265, 11429, 16171, kDarkRed);
    m_device.box(120, 270, 11424, 16156, kWhite);
  }

  // The top of row r (0: the title band, 1: the head row, 2..7: the days)
  // of the table in a slot of the page.
  static int rowTop(int slot, int r) {
    return kFirstOffset + kTableSpacing * slot + kRowPitch * (kRowsPerTable * slot + r) + 1100;
  }

  void printTable(int slot, const ClassTable& table) {
    const int offset = kFirstOffset + kTableSpacing * slot;
    const int firstRow = kRowsPerTable * slot;
    m_device.box(140, offset + 1040 + kRowPitch * firstRow, 11404,
                 offset + 3060 + kRowPitch * firstRow, kTeal);
    m_device.setFontSize(m_constants.PrintBaseFontSize);
    for (int r = 0; r < kRowsPerTable; ++r) {
      const int top = rowTop(slot, r);
      const int textTop = top - 50 + m_constants.TableTextDrop;
      if (r == 0) {
        m_device.box(200, top, 11350, top + 200, kTitleBandColor);
        continue;
      }
      for (int c = 0; c <= grid::kPeriodCount; ++c) {
        Color color = c == grid::kPeriodCount ? kPaleBlue : kWhite;
        if (r == 1) color = c == grid::kPeriodCount ? kDayHeadColor : kLightYellow;
        m_device.box(cellLeft(c), top, cellLeft(c) + kCellWidth, top + kCellHeight, color);
      }
      if (r == 1) {
        m_device.text(kHeadTextLefts[0], textTop, kDaysHead);
        for (int p = 0; p < grid::kPeriodCount; ++p) {
          m_device.text(kHeadTextLefts[static_cast<std::size_t>(p) + 1], textTop,
                        kLessonHeads[static_cast<std::size_t>(p)]);
        }
      } else {
        const std::u16string& caption = m_snapshot.dayCaption(r - 2);
        const std::u16string_view dayName = caption.size() > kDayNameLead
                                                ? std::u16string_view(caption).substr(kDayNameLead)
                                                : std::u16string_view();
        fittedTextRightAligned(m_device, 11000, textTop, dayName,
                               11000 - cellLeft(grid::kPeriodCount) - kCellPadding,
                               m_constants.PrintBaseFontSize);
      }
    }
    printTitle(slot, table);
    printCells(slot, table);
  }

  void printTitle(int slot, const ClassTable& table) {
    m_device.setFontSize(m_constants.PrintBaseFontSize);
    m_device.setBold(m_snapshot.mainWindow.heading.bold);
    const CellAnchor anchor = cellAnchor(slot, 0, 0);
    const std::u16string_view name = grid::printableGradeName(table.column, m_snapshot.naming());
    const int x = 10860 - m_device.textWidth(name) / 2 - anchor.x - 500;
    const int y = anchor.y - 470 + m_constants.TableTitleDrop;
    m_device.text(x, y, name);
    m_device.text(x - 5000, y, sectionTitle(table.section));
  }

  void printCells(int slot, const ClassTable& table) {
    for (int day = 0; day < grid::kDayCount; ++day) {
      const int cellTop = rowTop(slot, 2 + day);
      for (int p = 0; p < grid::kPeriodCount; ++p) {
        const CellAnchor anchor = cellAnchor(slot, day, p);
        const PrintCell& cell =
            m_snapshot.cell(grid::CellIndex(day, p, table.section, table.column));
        // The text stays inside the light red marker when there is one.
        const int left = cellLeft(kLastLessonColumn - p);
        CellBox box{left, cellTop, left + kCellWidth, cellTop + kCellHeight};
        if (cell.clash) {
          box = {10080 - anchor.x, anchor.y + 80, 11400 - anchor.x, anchor.y + 280};
          m_device.box(box.left, box.top, box.right, box.bottom, kLightRed);
        }
        if (cell.teacherCaption.empty() && !cell.lessonText.empty()) {
          box = {10080 - anchor.x, anchor.y + 80, 11390 - anchor.x, anchor.y + 280};
          m_device.box(box.left, box.top, box.right, box.bottom, kLightRed);
        }
        m_device.setTextColor(kBlack);
        if (cell.lessonText.empty()) continue;
        fittedCellTextCentred(m_device, 10770 - anchor.x, anchor.y + 50 + m_constants.TableTextDrop,
                              {cell.lessonText, u" / ", cell.teacherCaption}, box,
                              m_constants.PrintBaseFontSize);
      }
    }
  }

  // The left edge of column c's cells: lessons 7..1, then the day column.
  static int cellLeft(int c) { return 200 + kCellPitch * c; }

  PageDevice& m_device;
  const PrintSnapshot& m_snapshot;
  const PrintLayoutConstants& m_constants;
};

}  // namespace

void ClassTables(PageDevice& device, const PrintSnapshot& snapshot) {
  ClassTablesPrinter(device, snapshot).run();
}

}  // namespace kelvane::printing
