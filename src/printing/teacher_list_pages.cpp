#include "printing/teacher_list_pages.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/text_value.h"
#include "printing/fitted_text.h"
#include "printing/page_device.h"
#include "printing/print_snapshot.h"
#include "printing/print_text.h"

namespace kelvane::printing {
namespace {

constexpr int kBoxOffset = 230;  // every x of the totals box is shifted by this
constexpr int kLinesPerPage = 41;
constexpr int kLinePitch = 300;
constexpr int kFirstLineTop = 1700;

// The list's texts shrink to fit their columns down to the size the tables'
// lessons do before they are cut: a long subject or name reads better a
// little smaller than cut.
constexpr double kSmallestPoints = kSmallestCellTextPoints;

constexpr Color kGradeColumnColor = 0xC6FAF4;
constexpr Color kTotalsHeadColor = 0xC6EAE4;

constexpr std::u16string_view kTotalsBoxTitle = u"كوَى ژمارهى پشكهكانى ههر پوَليَك له حهفتهيهك دا";
constexpr std::u16string_view kClassesCaption = u"پـوَلهكان";

struct PlacedText {
  int x = 0;
  int y = 0;
  std::u16string_view text;
};

// Grade names of the totals box: the right column (grades 1..3) and, per
// naming, the middle and left columns; y is the row's top before the drop.
constexpr std::array<PlacedText, 3> kRightGradeNames = {
    {{9820, 14550, u"پوَلى يهكهم"}, {9790, 14800, u"پوَلى دووهم"}, {9820, 15050, u"پوَلى سيَيهم"}}};
constexpr std::array<PlacedText, 6> kNineGradeNames = {{{6430, 14550, u"پوَلى چوارهم"},
                                                        {6480, 14800, u"پوَلى پيَنجهم"},
                                                        {6460, 15050, u"پوَلى شهشهم"},
                                                        {3150, 14550, u"پوَلى حهفتهم"},
                                                        {3120, 14800, u"پوَلى ههشتهم"},
                                                        {3120, 15050, u"پوَلى نــوَيهم"}}};
constexpr std::array<PlacedText, 6> kSecondaryGradeNames = {{{6370, 14550, u"پوَلى 10 ئهدهبى"},
                                                             {6370, 14800, u"پوَلى 11 ئهدهبى"},
                                                             {6370, 15050, u"پوَلى 12 ئهدهبى"},
                                                             {3090, 14550, u"پوَلى 10 علمى"},
                                                             {3090, 14800, u"پوَلى 11 علمى"},
                                                             {3090, 15050, u"پوَلى 12 علمى"}}};

// Section letters over the columns of one group (x before the group's shift).
constexpr std::array<PlacedText, 6> kSectionLetters = {{{1250, 14300, u" و"},
                                                        {1550, 14300, u"هـ"},
                                                        {1850, 14300, u" د"},
                                                        {2150, 14270, u" ج"},
                                                        {2450, 14300, u"ب"},
                                                        {2750, 14340, u" أ"}}};

// The left edges of the name, subject, share, teacher total and classes
// columns, right of the rules at 9430, 8420, 7940 and 7440 and of the frame.
constexpr int kNameColumnLeft = 9440;
constexpr int kSubjectColumnLeft = 8430;
constexpr int kShareColumnLeft = 7950;
constexpr int kTotalColumnLeft = 7450;
constexpr int kClassesColumnLeft = kFrameLeft;

struct Box {
  int x1, y1, x2, y2;
  Color color;
};

// The frame, the rules under the column heads and between the columns.
constexpr std::array<Box, 12> kFrameBoxes = {{
    {100, 1000, 11444, 16276, kBlack},
    {110, 1010, 11434, 16266, kWhite},
    {115, 1015, 11429, 16271, kBlack},
    {120, 1020, 11424, 16256, kWhite},
    {100, 1630, 11444, 1670, kBlack},
    {11070, 1000, 11080, 14000, kBlack},
    {7940, 1000, 7950, 14000, kBlack},
    {8420, 1000, 8430, 14000, kBlack},
    {9430, 1000, 9440, 14000, kBlack},
    {7440, 1000, 7450, 14000, kBlack},
    {100, 14000, 11444, 14020, kGrey},
    {100, 14050, 11444, 14070, kGrey},
}};

enum class Alignment { LeftEdge, RightEdge };

// A column head stands with one edge at x and keeps clear of the rule on its
// other side, at `farEdge`.
struct ColumnHead {
  Alignment alignment;
  int x;
  int y;
  std::u16string_view text;
  int farEdge;
};

constexpr std::array<ColumnHead, 7> kColumnHeads = {{
    {Alignment::LeftEdge, 11200, 1100, u"ز", kFrameRight},
    {Alignment::RightEdge, 10600, 1100, u"نــاو", kNameColumnLeft},
    {Alignment::RightEdge, 9300, 1100, u"بـابهت", kSubjectColumnLeft},
    {Alignment::RightEdge, 8400, 1100, u"پشك", kShareColumnLeft},
    {Alignment::RightEdge, 7900, 950, u"كوَى", kTotalColumnLeft},
    {Alignment::RightEdge, 7900, 1250, u"پشك", kTotalColumnLeft},
    {Alignment::RightEdge, 6900, 1100, u"ههلَبژاردنى پوَلهكان", kClassesColumnLeft},
}};

// The subject without its last two characters, as rows are compared.
std::u16string_view subjectStem(std::u16string_view subject) {
  return subject.size() <= 2 ? std::u16string_view() : subject.substr(0, subject.size() - 2);
}

// Neighbouring rows share a line when teacher, subject stem and share agree,
// each compared on its own.
bool sameLine(const reg::AssignmentRow& a, const reg::AssignmentRow& b) {
  return a.teacher == b.teacher && subjectStem(a.subject) == subjectStem(b.subject) &&
         a.shareText == b.shareText;
}

class TeacherListPrinter {
 public:
  TeacherListPrinter(PageDevice& device, const PrintSnapshot& snapshot, PrintJobKind job)
      : m_device(device),
        m_snapshot(snapshot),
        m_constants(snapshot.constants()),
        m_job(job),
        m_captions(classTotalCaptions(snapshot.rows)),
        m_limit(snapshot.weeklyLessonLimit()) {}

  void run() {
    pageHead(true);
    const std::vector<reg::AssignmentRow>& rows = m_snapshot.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const bool last = i + 1 == rows.size();
      printRow(rows[i], last ? nullptr : &rows[i + 1]);
      if (m_line >= kLinesPerPage && !last) {
        m_line = 0;
        m_device.newPage();
        pageHead(false);
      }
    }
  }

 private:
  double baseSize() const { return m_constants.PrintBaseFontSize; }
  double titleSize() const {
    return m_constants.PrintBaseFontSize + m_constants.PrintTitleFontStep;
  }
  double rowSize() const { return m_constants.PrintBaseFontSize + 1; }
  int lineTop() const { return kFirstLineTop + kLinePitch * m_line + m_constants.TeacherRowDrop; }

  void pageHead(bool firstPage) {
    const HeadingLine& heading = m_snapshot.mainWindow.heading;
    m_device.setTextColor(kBlack);
    m_device.setFontSize(heading.fontSize);
    m_device.setBold(heading.bold);
    m_device.setFontName(m_snapshot.mainWindow.fontName);
    // Centred on the sheet, inside the frame's width.
    const int centre = kPageWidth / 2;
    fittedTextCentred(m_device, centre, 200, heading.caption,
                      roomAround(centre, kFrameLeft, kFrameRight), heading.fontSize,
                      kSmallestPoints);
    m_device.setOpaqueText(false);
    for (const Box& b : kFrameBoxes) m_device.box(b.x1, b.y1, b.x2, b.y2, b.color);
    totalsBox(firstPage);
    footer();
    columnHeads();
  }

  void totalsBox(bool firstPage) {
    constexpr int R = kBoxOffset;
    const int boxDrop = m_constants.TotalsBoxDrop;
    // The class tables job lays its later teacher pages out with other drops.
    const bool laterClassTablesPage = m_job == PrintJobKind::ClassTables && !firstPage;
    const int letterDrop = laterClassTablesPage ? m_constants.TeacherRowDrop : boxDrop;
    const int numberDrop = letterDrop;
    const int numberPitch = m_job == PrintJobKind::ClassTables && firstPage ? 230 : 250;

    for (int b = 0; b < 3; ++b) {
      m_device.box(R + 3000 + 3300 * b, 14350, R + 3900 + 3300 * b, 15360, kGradeColumnColor);
    }
    m_device.box(R + 600, 14350, R + 10500, 14610, kTotalsHeadColor);
    for (int k = -1; k <= 3; ++k) {
      m_device.box(R + 600, 14600 + 250 * k, R + 10500, 14610 + 250 * k, kBlack);
    }
    m_device.setFontSize(titleSize());
    m_device.text(R + 3950, 13980 + boxDrop, kTotalsBoxTitle);
    m_device.box(100, 15750, 11444, 15770, kGrey);
    m_device.box(100, 15800, 11444, 15820, kGrey);

    m_device.setFontSize(baseSize());
    for (const int x : {3150, 6430, 9820}) m_device.text(R + x, 14300 + boxDrop, kClassesCaption);
    gradeNames(boxDrop);
    for (int group = 0; group < 3; ++group) {
      for (int c = 0; c < 9; ++c) {
        const int column = 11 * group + c;
        m_device.box(R + 600 + 300 * column, 14350, R + 610 + 300 * column, 15360, kBlack);
      }
    }
    m_device.box(R + 600 + 300 * 33, 14350, R + 610 + 300 * 33, 15360, kBlack);
    for (int group = 0; group < 3; ++group) {
      for (const PlacedText& letter : kSectionLetters) {
        m_device.text(letter.x + 3310 * group + R, letter.y + letterDrop, letter.text);
      }
    }

    // Slot 72 first: the left group holds grade rows 8, 7, 6 (bottom row
    // first), and within a row the leftmost column holds section slot 7.
    int k = grid::kClassSlotCount;
    for (int group = 0; group < 3; ++group) {
      for (int row = 2; row >= 0; --row) {
        for (int c = 0; c < 8; ++c) {
          const std::u16string& caption = m_captions[static_cast<std::size_t>(k - 1)];
          Color color = caption == kNoClassTotal ? kLightGrey : kBlack;
          if (valueOfText(caption) > m_limit) color = kRed;
          m_device.setTextColor(color);
          m_device.text(660 + 300 * c + 3310 * group + R, 14590 + numberPitch * row + numberDrop,
                        caption);
          --k;
        }
      }
    }
    // No school has a seventh or eighth section: blank their columns.
    m_device.box(R + 570, 14330, R + 1200, 15370, kWhite);
    for (int group = 1; group < 3; ++group) {
      m_device.box(R + 610 + 3300 * group, 14330, R + 1190 + 3300 * group, 15370, kWhite);
    }
  }

  // The grade names of the three rows of each group, in its coloured column,
  // clear of the white boxes drawn over the next group's first columns: one
  // size for a column's names, the largest at which each fits.
  void gradeNames(int boxDrop) {
    const bool secondary = m_snapshot.naming() == grid::GradeNaming::Secondary;
    const std::array<PlacedText, 6>& others = secondary ? kSecondaryGradeNames : kNineGradeNames;
    // The right column (grades 1..3) first; columns are numbered from the left.
    struct Column {
      int index;
      std::array<PlacedText, 3> names;
    };
    const std::array<Column, 3> columns = {{
        {2, kRightGradeNames},
        {1, {others[0], others[1], others[2]}},
        {0, {others[3], others[4], others[5]}},
    }};
    for (const Column& column : columns) {
      const int right = kBoxOffset + 3900 + 3300 * column.index - kCellPadding;
      const auto roomOf = [&](const PlacedText& name) { return right - (kBoxOffset + name.x); };
      double size = baseSize();
      for (const PlacedText& name : column.names) {
        m_device.setFontSize(baseSize());
        size = std::min(
            size, fitText(m_device, name.text, roomOf(name), baseSize(), kSmallestPoints).points);
      }
      m_device.setFontSize(size);
      for (const PlacedText& name : column.names) {
        fittedTextLeft(m_device, kBoxOffset + name.x, name.y + boxDrop, name.text, roomOf(name),
                       size, kSmallestPoints);
      }
    }
    m_device.setFontSize(baseSize());
  }

  void footer() {
    int classCount = 0;
    for (const std::u16string& caption : m_captions) {
      if (caption != kNoClassTotal) ++classCount;
    }
    const int y = 15340 + m_constants.HeadRowDrop;
    m_device.setTextColor(kBlack);
    m_device.setFontSize(titleSize());
    m_device.text(7700, y, u" [ " + m_snapshot.enteredTotal + u" ] " + u" ژمارهى ههموو پشكهكان ");
    m_device.text(1000, y, u" [ " + decimalText(classCount) + u" ] " + u" ژمارهى پـوَلهكان ");
    m_device.text(4300, y,
                  u" [ " + decimalText(m_snapshot.shape().periodsPerDay) + u" ] " +
                      u" ژمارهى وانه له يهك رِوَژدا ");
  }

  void columnHeads() {
    m_device.setFontSize(titleSize());
    for (const ColumnHead& head : kColumnHeads) {
      const int y = head.y + m_constants.HeadRowDrop;
      if (head.alignment == Alignment::LeftEdge) {
        fittedTextLeft(m_device, head.x, y, head.text, head.farEdge - kCellPadding - head.x,
                       titleSize(), kSmallestPoints);
      } else {
        fittedTextRightAligned(m_device, head.x, y, head.text, head.x - head.farEdge - kCellPadding,
                               titleSize(), kSmallestPoints);
      }
    }
  }

  void printRow(const reg::AssignmentRow& row, const reg::AssignmentRow* next) {
    m_device.setFontSize(rowSize());
    m_runText += u".";
    m_runText += lastCharacters(row.classText, 4);
    if (next == nullptr || !sameLine(row, *next)) printLine(row);
    m_numberAtPreviousRow = m_teacherNumber;

    const long long share = row.share();
    if (next != nullptr && next->teacher == row.teacher) {
      m_teacherSum += share;
      return;
    }
    if (m_line != 0) --m_line;
    m_teacherSum += share;
    m_device.setTextColor(m_teacherSum > m_limit ? kRed : kBlack);
    m_device.text(7600, lineTop(), decimalText(m_teacherSum));
    m_device.setTextColor(kBlack);
    m_device.box(100, 2000 + kLinePitch * m_line, 11444, 2010 + kLinePitch * m_line, kGrey);
    m_teacherSum = 0;
    ++m_line;
  }

  // The last row of a run prints the run's line.
  void printLine(const reg::AssignmentRow& row) {
    const int y = lineTop();
    if (row.teacher != m_lastName) {
      fittedTextRightAligned(m_device, 11000, y, row.teacher,
                             11000 - kNameColumnLeft - kCellPadding, rowSize(), kSmallestPoints);
      ++m_teacherNumber;
      m_lastName = row.teacher;
    }
    // A row without a teacher or a subject prints no line; its classes go
    // on into the next line.
    if (row.teacher.empty() || row.subject.empty()) return;
    if (m_teacherNumber != m_numberAtPreviousRow) {
      m_device.text(11150, y, decimalText(m_teacherNumber));
    }
    fittedTextRightAligned(m_device, 9300, y, row.subject, 9300 - kSubjectColumnLeft - kCellPadding,
                           rowSize(), kSmallestPoints);
    m_device.text(8100, y, row.shareText);
    const std::u16string classes = u"ـ" + m_runText;
    const double measuringSize = m_job == PrintJobKind::ClassTables ? 9.0 : rowSize();
    m_device.setFontSize(measuringSize);
    const int width = m_device.textWidth(classes);
    m_device.setFontSize(rowSize());
    // Measured at another size than it is printed at, it may need to shrink
    // to stay left of the rule at 7440.
    const int x = 7400 - (width + width / 170);
    fittedTextLeft(m_device, x, y, classes, kTotalColumnLeft - 10 - kCellPadding - x, rowSize(),
                   kSmallestPoints);
    m_runText.clear();
    ++m_line;
  }

  PageDevice& m_device;
  const PrintSnapshot& m_snapshot;
  const PrintLayoutConstants& m_constants;
  PrintJobKind m_job;
  ClassTotalCaptions m_captions;
  int m_limit;

  int m_line = 0;
  int m_teacherNumber = 0;
  int m_numberAtPreviousRow = -1;
  std::u16string m_lastName;
  std::u16string m_runText;
  long long m_teacherSum = 0;
};

}  // namespace

void TeacherListPages(PageDevice& device, const PrintSnapshot& snapshot, PrintJobKind job) {
  TeacherListPrinter(device, snapshot, job).run();
}

}  // namespace kelvane::printing
