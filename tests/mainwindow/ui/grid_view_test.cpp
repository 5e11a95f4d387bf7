/*
 * Tests GridView alone, against a TimetableGrid model and a PlannedLayout with its scroll model.
 * It covers lesson colours and text by grabbing the viewport, repaints limited to a changed cell,
 * right-to-left placement, which cells a plan shows, and the two-way link between the view's
 * scroll bar and the scroll model. Each test builds its own grid, layout and view at a fixed size
 * and waits for the window to be exposed before reading geometry or pixels.
 */
#include "mainwindow/ui/grid_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QScrollBar>
#include <QtTest>

#include "grid/grid_layout.h"
#include "grid/grid_scroll.h"
#include "grid/timetable_grid.h"
#include "planned_layout.h"

using namespace kelvane;
using namespace kelvane::grid;
using kelvane::mainwindow::ui::testing::PlannedLayout;

namespace {

// Remembers what each paint of the viewport was asked to cover.
class RecordingGridView : public mainwindow::ui::GridView {
 public:
  using GridView::GridView;
  // Union of the regions of every paint since the test last cleared it.
  QRegion painted;
  int paints = 0;

 protected:
  // Records before delegating, so the view still draws as usual.
  void paintEvent(QPaintEvent* event) override {
    painted += event->region();
    ++paints;
    GridView::paintEvent(event);
  }
};

// Color holds red in its low byte, then green, then blue, so 0x0000FF becomes QColor(255, 0, 0).
QColor colorOf(Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// A point inside the shown text box, clear of its text at the right end.
QPoint textBoxPoint(const QRect& cell) { return {cell.left() + 2, cell.top() + 2}; }

}  // namespace

class GridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void aLessonWrittenToTheModelShowsInItsColours() {
    TimetableGrid grid;
    PlannedLayout planned(1, 6);
    mainwindow::ui::GridView view(grid, planned.layout, planned.scroll);
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Day 3, period 2, section 4, grade column 4. ensureCellVisible scrolls until both the cell
    // and its teacher label lie inside the viewport.
    const CellIndex cell(3, 2, 4, GradeColumn(4));
    view.ensureCellVisible(cell);
    const QRect rect = view.cellRect(cell);
    const QRect label = view.teacherLabelRect(cell);
    QVERIFY(view.viewport()->rect().contains(rect));
    QVERIFY(view.viewport()->rect().contains(label));

    QImage before = view.viewport()->grab().toImage();
    // Before any write, the box shows FreeColor and the label shows TeacherLabelColor.
    QCOMPARE(before.pixelColor(textBoxPoint(rect)), colorOf(FreeColor));
    QCOMPARE(before.pixelColor(label.center()), colorOf(TeacherLabelColor));

    // Only the model is written; the next grab must show the change without any call on the view.
    grid.setLessonText(cell, u"كوردى");
    grid.setTextBoxColor(cell, LessonColor);
    grid.setTeacherCaption(cell, u"ئازاد");
    grid.setLabelColor(cell, ClashColor);
    QImage after = view.viewport()->grab().toImage();
    QCOMPARE(after.pixelColor(textBoxPoint(rect)), colorOf(LessonColor));
    // Reads one pixel inside the label's left edge at mid-height.
    QCOMPARE(after.pixelColor(label.left() + 1, label.center().y()), colorOf(ClashColor));

    // The lesson's text is drawn inside the shown part of the box.
    bool inked = false;
    // Any pixel in the cell that is neither the box colour nor 0x808080 grey counts as ink from
    // the lesson's text.
    for (int y = rect.top(); y <= rect.bottom() && !inked; ++y)
      for (int x = rect.left(); x <= rect.right() && !inked; ++x)
        inked = after.pixelColor(x, y) != colorOf(LessonColor) &&
                after.pixelColor(x, y) != colorOf(0x808080);
    QVERIFY(inked);
  }

  void onlyTheChangedCellRepaints() {
    TimetableGrid grid;
    PlannedLayout planned(1, 6);
    RecordingGridView view(grid, planned.layout, planned.scroll);
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const CellIndex cell(0, 0, 0, GradeColumn(0));
    const QRect rect = view.cellRect(cell) | view.teacherLabelRect(cell);
    QVERIFY(view.viewport()->rect().intersects(rect));
    // Waits for the first paint, so the counters are cleared only after startup drawing.
    QTRY_VERIFY(view.paints > 0);
    view.painted = QRegion();
    view.paints = 0;

    grid.setLessonText(cell, u"وهرزش");
    QTRY_VERIFY(view.paints > 0);
    const QRect bounds = view.painted.boundingRect();
    // The union of repainted regions must fit inside the cell and its teacher label, widened by 2
    // pixels on every side. On failure, the message prints the painted bounds.
    QVERIFY2(rect.adjusted(-2, -2, 2, 2).contains(bounds),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())));
  }

  void theGridReadsRightToLeft() {
    TimetableGrid grid;
    PlannedLayout planned(1, 6);
    mainwindow::ui::GridView view(grid, planned.layout, planned.scroll);
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.layoutDirection(), Qt::RightToLeft);
    // Periods run from the right; a band's grade columns are rows one below
    // the other; the first section stands right of the second, the third
    // below them; the content hangs from the right edge.
    const auto at = [&](int day, int period, int section, int column) {
      return view.cellRect(CellIndex(day, period, section, GradeColumn(column)));
    };
    // Period 0 lies wholly right of period 1, and grade columns stack downward within a band.
    QVERIFY(at(0, 0, 0, 0).left() > at(0, 1, 0, 0).right());
    QVERIFY(at(0, 0, 0, 1).top() > at(0, 0, 0, 0).bottom());
    QVERIFY(at(0, 0, 0, 3).top() > at(0, 0, 0, 2).bottom());
    // Section 0 stands right of section 1, and section 2 starts below column 8 of section 0.
    QVERIFY(at(0, 0, 0, 0).left() > at(0, 0, 1, 0).right());
    QVERIFY(at(0, 0, 2, 0).top() > at(0, 0, 0, 8).bottom());
    // The first cell's right edge is within 60 pixels of the viewport's right edge.
    QVERIFY(view.viewport()->width() - at(0, 0, 0, 0).right() < 60);
    // A cell shows only the part under its period's header.
    QCOMPARE(at(0, 0, 0, 0).width(), 780 / 15);
  }

  void onlyThePlannedSectionsAndBandsShow() {
    TimetableGrid grid;
    PlannedLayout planned(8, 3);
    mainwindow::ui::GridView view(grid, planned.layout, planned.scroll);
    view.resize(900, 620);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Goes through every cell index. With class group 8 and three sections, a cell has a non-empty
    // rect exactly when its section is below 3 and its column is 3 or more.
    for (int i = 0; i < kCellCount; ++i) {
      const CellIndex cell(i);
      const bool planned = cell.section() < 3 && cell.column().value() >= 3;
      QCOMPARE(view.cellRect(cell).isEmpty(), !planned);
    }
    // Every point of the viewport names a shown cell or none.
    for (int y = 0; y < view.viewport()->height(); y += 7) {
      for (int x = 0; x < view.viewport()->width(); x += 7) {
        const std::optional<CellIndex> cell = view.cellAt({x, y});
        if (cell) QVERIFY(planned.layout.cellShown(*cell));
      }
    }
    const CellIndex shown(0, 3, 2, GradeColumn(4));
    // cellAt on a shown cell's centre gives that cell back.
    QCOMPARE(view.cellAt(view.cellRect(shown).center()), std::optional<CellIndex>(shown));
    // The third section stands centred under the first two.
    const QRect first = view.cellRect(CellIndex(0, 0, 0, GradeColumn(3)));
    const QRect third = view.cellRect(CellIndex(0, 0, 2, GradeColumn(3)));
    // (3075 - 6195) / 15 = -208, so the third section's left edge stands 208 pixels left of the
    // first section's.
    QCOMPARE(third.left() - first.left(), (3075 - 6195) / 15);
  }

  void theScrollBarIsTheModels() {
    TimetableGrid grid;
    PlannedLayout planned(1, 6);
    mainwindow::ui::GridView view(grid, planned.layout, planned.scroll);
    view.resize(900, 620);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar* bar = view.verticalScrollBar();
    // The bar takes its range and page step from the model. PageUp later subtracts the 246 page
    // step: 501 - 246 = 255.
    QCOMPARE(bar->maximum(), 1971);
    QCOMPARE(bar->pageStep(), 246);
    const CellIndex cell(1, 0, 0, GradeColumn(0));
    const int topAtZero = view.cellRect(cell).top();

    // The model moves the view.
    planned.scroll.setValue(300);
    QCOMPARE(bar->value(), 300);
    // 300 / 7 is integer division, giving 42. Then (15960 + 370 + 554.4666 - 13200 + 42) / 15 =
    // 3726.4666 / 15, which floors to 248.
    const int moved =
        static_cast<int>(std::floor((15960.0 + 370 + 554.4666 - 44 * 300 + 300 / 7) / 15));
    QCOMPARE(view.cellRect(cell).top(), moved);
    QVERIFY(view.cellRect(cell).top() < topAtZero);

    // The view's scroll bar and keys move the model.
    bar->setValue(500);
    QCOMPARE(planned.layout.VScroll1().value, 500);
    // At 500: -44 * 500 + 500 / 7 = -22000 + 71 = -21929.
    QCOMPARE(planned.layout.dayPanelTop(0), static_cast<float>(-44 * 500 + 500 / 7));
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(planned.layout.VScroll1().value, 501);
    QTest::keyClick(&view, Qt::Key_PageUp);
    QCOMPARE(planned.layout.VScroll1().value, 255);

    // Dragging the thumb places the days at once and asks for them once more.
    bar->setSliderDown(true);
    bar->setSliderPosition(800);
    QCOMPARE(planned.layout.VScroll1().value, 800);
    QCOMPARE(planned.scheduler.interval(TimerId::School1Timer6), 1);
    bar->setSliderDown(false);

    // A cell near the far end of the grid; ensureCellVisible must scroll until it fits in the
    // viewport.
    view.ensureCellVisible(CellIndex(5, 6, 5, GradeColumn(8)));
    QVERIFY(view.viewport()->rect().contains(view.cellRect(CellIndex(5, 6, 5, GradeColumn(8)))));
  }
};

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
