/*
 * Drives ui::GridView as a shown widget over a TimetableGrid. The tests grab the viewport's pixels
 * and compare them with the model's colours before and after writes to the model. They record the
 * regions that paints cover to show that a change repaints only its cell, and they check the
 * right-to-left placement of columns, days and sections. DefaultGridLayout is also checked on its
 * own: every cell box must stay inside the layout and overlap no other box.
 */
#include "grid/ui/grid_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QScrollBar>
#include <QtTest>

#include "grid/timetable_grid.h"

using namespace kelvane;
using namespace kelvane::grid;

namespace {

// Remembers what each paint of the viewport was asked to cover.
class RecordingGridView : public ui::GridView {
 public:
  using GridView::GridView;
  QRegion painted;
  int paints = 0;

 protected:
  // Records the region before passing the event on, so the view still paints normally.
  void paintEvent(QPaintEvent* event) override {
    painted += event->region();
    ++paints;
    GridView::paintEvent(event);
  }
};

// Color keeps red in its low byte, then green, then blue, so 0x0000FF becomes QColor(255, 0, 0).
QColor colorOf(Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// A point inside the text box, above the teacher label and clear of the text.
QPoint textBoxPoint(const QRect& cell) { return {cell.left() + 2, cell.top() + 2}; }
// Two pixels above the cell's bottom, inside the teacher label.
QPoint labelPoint(const QRect& cell) { return {cell.left() + 2, cell.bottom() - 2}; }

}  // namespace

class GridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void aLessonWrittenToTheModelShowsInItsColours() {
    TimetableGrid grid;
    ui::GridView view(grid);
    view.resize(900, 600);
    view.show();
    // Pixels grabbed before the window is exposed would not show the view's painting.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const CellIndex cell(3, 2, 4, GradeColumn(4));
    // Scrolls the cell into view so the pixel checks below read the cell itself.
    view.ensureCellVisible(cell);
    const QRect rect = view.cellRect(cell);
    QVERIFY(view.viewport()->rect().contains(rect));

    QImage before = view.viewport()->grab().toImage();
    QCOMPARE(before.pixelColor(textBoxPoint(rect)), colorOf(FreeColor));
    QCOMPARE(before.pixelColor(labelPoint(rect)), colorOf(TeacherLabelColor));

    // No handler is set, so the box colour is written directly alongside the text and caption.
    grid.setLessonText(cell, u"كوردى");
    grid.setTextBoxColor(cell, LessonColor);
    grid.setTeacherCaption(cell, u"ئازاد");
    grid.setLabelColor(cell, ClashColor);
    QImage after = view.viewport()->grab().toImage();
    QCOMPARE(after.pixelColor(textBoxPoint(rect)), colorOf(LessonColor));
    QCOMPARE(after.pixelColor(labelPoint(rect)), colorOf(ClashColor));

    // The lesson's text is drawn inside the text box, at its right end.
    const QRect rightHalf(rect.center().x(), rect.top(), rect.right() - rect.center().x(),
                          rect.height() / 2);
    // Looks for any pixel that is neither the lesson colour nor 0x808080. Such a pixel is taken as
    // the lesson's ink.
    bool inked = false;
    for (int y = rightHalf.top(); y <= rightHalf.bottom() && !inked; ++y)
      for (int x = rightHalf.left(); x <= rightHalf.right() && !inked; ++x)
        inked = after.pixelColor(x, y) != colorOf(LessonColor) &&
                after.pixelColor(x, y) != colorOf(0x808080);
    QVERIFY(inked);
  }

  void onlyTheChangedCellRepaints() {
    TimetableGrid grid;
    RecordingGridView view(grid);
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const CellIndex cell(0, 0, 0, GradeColumn(0));
    const QRect rect = view.cellRect(cell);
    QVERIFY(view.viewport()->rect().intersects(rect));
    // Waits out the first full paint and then forgets it, so only the repaint caused by the change
    // is measured.
    QTRY_VERIFY(view.paints > 0);
    view.painted = QRegion();
    view.paints = 0;

    grid.setLessonText(cell, u"وهرزش");
    QTRY_VERIFY(view.paints > 0);
    QVERIFY(!view.painted.isEmpty());
    const QRect bounds = view.painted.boundingRect();
    // Allows two pixels round the cell. Repainting the whole viewport or a neighbouring cell
    // fails.
    QVERIFY2(rect.adjusted(-2, -2, 2, 2).contains(bounds),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())));
  }

  void theGridReadsRightToLeft() {
    TimetableGrid grid;
    ui::GridView view(grid);
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.layoutDirection(), Qt::RightToLeft);
    // The first grade column stands right of the second, the period headers
    // at the right end, and the content hangs from the right edge.
    const QRect first = view.cellRect(CellIndex(0, 0, 0, GradeColumn(0)));
    const QRect second = view.cellRect(CellIndex(0, 0, 0, GradeColumn(1)));
    QVERIFY(first.left() > second.left());
    QVERIFY(view.viewport()->width() - first.right() < 100);
    // Days run top to bottom, and so do the sections of a day.
    QVERIFY(view.cellRect(CellIndex(1, 0, 0, GradeColumn(0))).top() >
            view.cellRect(CellIndex(0, 6, 5, GradeColumn(0))).bottom());
    QVERIFY(view.cellRect(CellIndex(0, 0, 1, GradeColumn(0))).top() >
            view.cellRect(CellIndex(0, 6, 0, GradeColumn(0))).bottom());
  }

  void everyCellHasItsOwnBox() {
    // The layout is checked without any widget. Every box must lie inside layout.width() by
    // layout.height() and miss all earlier boxes, which the region gathers.
    const ui::DefaultGridLayout layout;
    QRegion all;
    for (int i = 0; i < kCellCount; ++i) {
      const ui::TwipsRect& box = layout.cell(CellIndex(i)).textBox;
      const QRect rect(box.left, box.top, box.width, box.height);
      QVERIFY(rect.left() >= 0 && rect.right() < layout.width());
      QVERIFY(rect.top() >= 0 && rect.bottom() < layout.height());
      QVERIFY(!all.intersects(rect));
      all += rect;
    }
  }
};

// QTEST_MAIN supplies main() with an application object. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
