/*
 * Qt Test cases for the School1 main window, each run against a fresh Program of fakes rooted in
 * its own temporary folder. The fakes include a virtual clock, scheduler, message port, settings
 * store and register. Every test builds its state through Program: loading, register rows, grid
 * texts. It then drives the window with synthetic mouse and help events and checks widgets, drawn
 * text runs or grabbed pixels. Timers only fire when a test advances m_program->clock, so
 * recounts, blinks and the set-up delay happen exactly where the test steps the clock. The private
 * helpers rebuild Program with chosen register rows and wait until the window is usable.
 */
#include "mainwindow/ui/school1.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "common/clock.h"
#include "common/font_text.h"
#include "common/message_boxes.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/text_files.h"
#include "common/twips.h"
#include "common/virtual_clock.h"
#include "fakes/fake_file_dialog_port.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_program_control.h"
#include "fakes/fake_settings_store.h"
#include "grid/cell_class_keys.h"
#include "grid/colors.h"
#include "grid/grid_captions.h"
#include "grid/permutation_table.h"
#include "grid/timetable_grid.h"
#include "main_window_program.h"
#include "mainwindow/hand_placement.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/rearrangement_state.h"
#include "mainwindow/ui/cell_editor.h"
#include "mainwindow/ui/day_picture_view.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/header_animation.h"
#include "mainwindow/ui/header_dates_view.h"
#include "mainwindow/ui/please_wait_picture.h"
#include "mainwindow/ui/row_status_list_view.h"
#include "options/document_place.h"
#include "options/document_saver.h"
#include "options/options_window_model.h"
#include "options/school_options.h"
#include "platform/qt_text.h"
#include "platform/visual_order.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/teacher_register.h"

using namespace kelvane;
using namespace kelvane::mainwindow::ui;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using kelvane::mainwindow::ui::testing::Program;
using kelvane::mainwindow::ui::testing::writeText;
using kelvane::testing::DrawnRun;
using kelvane::testing::drawnRunHolding;
using kelvane::testing::drawnRuns;
using kelvane::testing::outOfLeftToRightOrder;
using kelvane::testing::runsOnLineOf;

namespace {

// Turns a font-text string into the Unicode text a label shows, so expected texts can be built
// from the same sources the window draws from.
QString shown(std::u16string_view text) { return toQString(FontTextToUnicode(text)); }

// The colour is packed with red in the lowest byte, green in the next and blue in the third; the
// top byte is ignored.
QColor toQColor(grid::Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// Pixels of the area dark enough to be black text.
int darkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    // QRect's right and bottom are inclusive, so both loops cover every pixel of the area. Each
    // pixel whose HSV value is below 96 adds one, since the bool converts to 0 or 1.
    for (int x = area.left(); x <= area.right(); ++x) dark += image.pixelColor(x, y).value() < 96;
  }
  return dark;
}

// Shorthand for a cell index of day, period, section and grade column, with the column wrapped in
// grid::GradeColumn.
grid::CellIndex cellAt(int day, int period, int section, int column) {
  return grid::CellIndex(day, period, section, grid::GradeColumn(column));
}

}  // namespace

// Each private slot is one test case. QtTest runs init before each case and cleanup after it, so
// no case sees another's program, settings or files.
class School1Test : public QObject {
  Q_OBJECT

 private slots:
  // A new temporary folder per case; Program takes its path as the root of its fake paths.
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<Program>(toPath(m_dir->path()));
  }
  // The program goes first so nothing of it outlives the folder it was built on; the folder then
  // removes itself.
  void cleanup() {
    m_program.reset();
    m_dir.reset();
  }

  // Runs before any load: 16635 / 15 is 1109 and 10890 / 15 is 726, so the window is 1109 by 726
  // pixels.
  void isAFramelessRightToLeftWindow() {
    School1& window = m_program->window;
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window.size(), QSize(16635 / 15, 10890 / 15));
    // The grid view must sit directly in the grid area, since other tests size and move that area
    // with the tool panel switch.
    QVERIFY(window.gridView() && window.gridView()->parentWidget() == window.gridArea());
  }

  // The heading line's frame, the commands and the swap tool share the tool
  // panel without covering one another.
  void theToolPanelsPartsStandApartAndTheHeadingStaysReadable() {
    QVERIFY(m_program->load());
    const School1& window = m_program->window;
    const QStringList names = {QStringLiteral("Picture5"), QStringLiteral("Picture7"),
                               QStringLiteral("Label10"), QStringLiteral("Label42")};
    std::vector<QRect> boxes;
    for (const QString& name : names) {
      // Each named part is looked up anywhere under the window and its box is mapped into window
      // coordinates, so parts with different parents compare in one space.
      const auto* part = window.findChild<QWidget*>(name);
      QVERIFY2(part, qPrintable(name));
      boxes.push_back(QRect(part->mapTo(&window, QPoint(0, 0)), part->size()));
    }
    // Every pair is checked once (j starts after i), and a failing pair is named in the message.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        QVERIFY2(!boxes[i].intersects(boxes[j]),
                 qPrintable(names[static_cast<int>(i)] + " / " + names[static_cast<int>(j)]));
      }
    }
    // A new document's heading stays readable in its frame.
    const auto* heading = window.findChild<QLabel*>(QStringLiteral("L1"));
    QVERIFY(heading);
    // Checks the heading label's point size, not its pixel height.
    QVERIFY(heading->font().pointSizeF() >= 10);
  }

  // Before load the window is hidden. load shows it at once, but disabled and with a busy cursor
  // until the set-up fires on the virtual clock.
  void showsItselfDisabledAndBusyUntilTheSetUpCallsItUsable() {
    School1& window = m_program->window;
    QVERIFY(!window.isVisible());
    QVERIFY(m_program->load());
    QVERIFY(window.isVisible());
    QVERIFY(!window.isEnabled());
    QCOMPARE(window.cursor().shape(), Qt::BusyCursor);
    const auto* caption = window.findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(caption);
    // The path reads left to right inside the right-to-left caption.
    QCOMPARE(
        caption->text(),
        QStringLiteral(" ") + isolatedPath(pathToQString(m_program->place.currentDocumentPath())));

    // One millisecond is not enough for the set-up; only after a further 3000 ms is the window
    // enabled with an arrow cursor. This shows the set-up waits on a scheduled timer, not on the
    // first tick.
    m_program->clock.advance(1ms);
    QVERIFY(!window.isEnabled());
    m_program->clock.advance(3000ms);
    QVERIFY(window.isEnabled());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
  }

  // The document caption's path shows exactly, its ث a ث, and reads left to right inside
  // the right-to-left caption as the caption draws it, also with the mark of a file not yet
  // written after it: its folders at the left, a Kurdish file name in its own order, its
  // ending at the right end, as a file manager shows it. A new document's caption shows as
  // it stands.
  void theDocumentCaptionsPathReadsLeftToRight_data() {
    // Each row gives a document path and the pieces of it, from left to right, that must appear in
    // that order among the caption's drawn runs.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("pieces");  // from left to right
    QTest::newRow("kurdish folder") << u"/srv/ثابت/school.KUQ"_qs
                                    << QStringList{u"srv"_qs, u"ثابت"_qs, u"school"_qs, u"KUQ"_qs};
    QTest::newRow("kurdish name") << u"/home/user/قوتابخانەی ڕۆشنبیری ئاڵا نوێ.KUQ"_qs
                                  << QStringList{u"user"_qs, u"ئاڵا"_qs, u"KUQ"_qs};
    // Nothing but the path's own order keeps a first Kurdish folder at the left.
    QTest::newRow("kurdish first folder") << u"/ثابت/قوتابخانەی ڕۆشنبیری ئاڵا نوێ.KUQ"_qs
                                          << QStringList{u"ثابت"_qs, u"ئاڵا"_qs, u"KUQ"_qs};
  }

  void theDocumentCaptionsPathReadsLeftToRight() {
    QFETCH(QString, path);
    QFETCH(QStringList, pieces);
    QVERIFY(m_program->load());
    auto* caption = m_program->window.findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(caption);
    // The same path is set twice, once bare and once with a trailing suffix, so the suffix must
    // not pull the path's pieces out of order.
    for (const std::u16string after : {u"", u" Error"}) {
      // setCaption takes three parts: a leading text, the path and a trailing text. The label
      // shows them with the path isolated.
      m_program->place.setCaption({u" ", path.toStdU16String(), after});
      QVERIFY2(caption->text().contains(isolatedPath(path)), qPrintable(caption->text()));
      const std::vector<DrawnRun> runs = drawnRuns(*caption);
      // outOfLeftToRightOrder returns an empty string when the pieces are drawn left to right, and
      // otherwise text that describes the break, used as the failure message.
      const QString order = outOfLeftToRightOrder(runs, pieces);
      QVERIFY2(order.isEmpty(), qPrintable(order));
      // The name's ending stands after the name, not before it.
      const QString dot = outOfLeftToRightOrder(runs, {pieces.at(pieces.size() - 2), u"."_qs});
      QVERIFY2(dot.isEmpty(), qPrintable(dot));
    }
    // A new document's caption has no path and no suffix; the label then shows a fixed text with
    // no isolated path.
    m_program->place.setCaption(
        {std::u16string(kelvane::mainwindow::kScratchDocumentCaption), {}, {}});
    QCOMPARE(caption->text(), QStringLiteral(" مهلهفيكى نوى "));
  }

  // A path too long for the caption's box loses its beginning, never its
  // file's name while that fits: the caption, measured in its own font, fits
  // the box, which no later box covers; the tooltip shows the whole path.
  void aLongDocumentPathIsCutAtItsStartToFitTheCaption() {
    QVERIFY(m_program->load());
    School1& window = m_program->window;
    auto* caption = window.findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(caption);
    // Eight copies of a long folder make the path far wider than the caption, so it has to be cut.
    const QString folders = QStringLiteral("/srv/school-documents-of-the-year").repeated(8);
    const QString name = QStringLiteral("قوتابخانەی ڕووناکی بۆ ساڵی خوێندنی نوێ.KUQ");
    // Thirty copies make the file name itself too wide as well, so in that case only the ending is
    // kept.
    const QString longName =
        QStringLiteral("ناوێکی زۆر درێژ").repeated(30) + QStringLiteral(".KUQ");
    struct Case {
      QString path;
      QString end;       // what the caption keeps of the path
      QString lastWord;  // of the name
    };
    // The first case keeps the slash and the whole name. The second keeps only ".KUQ". Each case
    // also names the last word its tooltip must end with.
    for (const Case& c : {Case{folders + u'/' + name, u'/' + name, u"نوێ"_qs},
                          Case{folders + u'/' + longName, u".KUQ"_qs, u"درێژ"_qs}}) {
      m_program->place.setCaption({u" ", c.path.toStdU16String(), u" Error"});
      const QString shown = caption->text();
      // The ellipsis, or three dots in a font without one, where the path begins.
      const QString path = shown.mid(shown.indexOf(QChar(0x2066)) + 1);
      QVERIFY2(path.startsWith(QChar(0x2026)) || path.startsWith(QStringLiteral("...")),
               qPrintable(shown));
      // It ends as the whole path, set apart, ends.
      QVERIFY2(shown.contains(isolatedPath(c.end).mid(1)), qPrintable(shown));
      QVERIFY(shown.endsWith(QStringLiteral(" Error")));
      // Measured in the label's own font, the whole caption text, suffix included, must fit the
      // label's contents width.
      QVERIFY(QFontMetrics(caption->font()).horizontalAdvance(shown) <=
              caption->contentsRect().width());
      // The tooltip carries the uncut path, isolated the same way.
      QCOMPARE(caption->toolTip(), isolatedPath(c.path));
      // The tooltip draws the whole path in its order.
      QToolTip::hideText();
      QTRY_VERIFY(!QToolTip::isVisible());
      QHelpEvent event(QEvent::ToolTip, caption->rect().center(),
                       caption->mapToGlobal(caption->rect().center()));
      // sendEvent delivers the help event synchronously, but the tooltip may appear later, so
      // visibility is polled with QTRY_VERIFY.
      QApplication::sendEvent(caption, &event);
      QTRY_VERIFY(QToolTip::isVisible());
      QWidget* tip = nullptr;
      // QTipLabel is the class of Qt's tooltip window; the loop keeps the last visible one among
      // the top-level widgets.
      for (QWidget* shownTip : QApplication::topLevelWidgets()) {
        if (shownTip->inherits("QTipLabel") && shownTip->isVisible()) tip = shownTip;
      }
      QVERIFY(tip);
      // It wraps the long path; its last line ends with the name's last word and ending.
      const QString order = outOfLeftToRightOrder(runsOnLineOf(drawnRuns(*tip), u"KUQ"_qs),
                                                  {c.lastWord, u"."_qs, u"KUQ"_qs});
      QVERIFY2(order.isEmpty(), qPrintable(order));
    }
    QToolTip::hideText();
    const QRect box = caption->geometry();
    // Only direct children of the window that are visible are checked against the caption's box.
    for (const auto* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == caption || !other->isVisible()) continue;
      QVERIFY2(!other->geometry().intersects(box), qPrintable(other->objectName()));
    }

    // A path that fits stands whole, without a tooltip.
    m_program->place.setCaption({u" ", u"/srv/school.KUQ", {}});
    QCOMPARE(caption->text(), QStringLiteral(" ") + isolatedPath(u"/srv/school.KUQ"_qs));
    QVERIFY(caption->toolTip().isEmpty());
  }

  void aClickedCellTakesTheLessonOfADoubleClickedRow() {
    // The list picks the first row at the start.
    usableWindowWithTwoRows();
    School1& window = m_program->window;
    // The first cell of day 0, period 0, section 0 and column 0.
    const grid::CellIndex cell(0, 0, 0, grid::GradeColumn(0));

    GridView& view = *window.gridView();
    const QRect box = view.cellRect(cell);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box.center());
    // A click on a cell picks it, and the status label then shows a lesson text for it.
    QCOMPARE(m_program->mainWindow.picks().SelectedCell(), std::optional(cell));
    auto* status = window.findChild<QLabel*>(QStringLiteral("Label15"));
    QVERIFY(status && status->text().contains(QStringLiteral(u"وانهى 1")));

    RowStatusListView& list = *window.rowStatusList();
    // Row 0 of the list holds no register line (the column test starts at 1 and still counts every
    // line), so row 2 is the second register row.
    const QRect item = list.visualRect(list.model()->index(2, 0));
    QVERIFY(!item.isEmpty());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item.center());
    // A double-click on a row with a cell picked writes that row's subject into the cell and the
    // cell editor without any message.
    QVERIFY(m_program->messagePort.shown.empty());
    QCOMPARE(m_program->grid.lessonText(cell), std::u16string(u"كوردى"));
    QCOMPARE(window.cellEditor()->lineEdit()->text(), QStringLiteral(u"كوردى"));
    // The teacher caption is not written by the double-click itself; the recount fills it once the
    // virtual clock passes 500 ms.
    QVERIFY(m_program->grid.cell(cell).teacherCaption.empty());

    m_program->clock.advance(500ms);
    QCOMPARE(m_program->grid.cell(cell).teacherCaption, std::u16string(u"هيوا"));
    auto* teacher = window.findChild<QLabel*>(QStringLiteral("La0"));
    QVERIFY(teacher && teacher->text() == QStringLiteral(u"هيوا"));
  }

  // Each field of a row list line stands in its column, as the list draws it, whatever the
  // letters of the subject and the teacher: the subject starts at the right end, the
  // teacher stands left of it, the share and the count left of the teacher. A Latin teacher
  // beside a Kurdish subject stood at the far left with the counts in the middle, and a
  // line all in Latin letters started at the left.
  void rowListLinesKeepTheirFieldsInTheirColumns() {
    struct Line {
      std::u16string teacher;
      std::u16string subject;
    };
    // Teacher and subject mix Kurdish and Latin letters in all four combinations, so the column
    // order cannot depend on the text's direction.
    const std::vector<Line> lines = {
        {u"ئازاد", u"بيركارى"}, {u"Ali", u"كوردى"}, {u"هيوا", u"Math"}, {u"John", u"English"}};
    std::vector<std::pair<std::u16string, std::u16string>> rows;
    for (const Line& line : lines) rows.emplace_back(line.teacher, line.subject);
    usableWindowWithRows(rows);
    RowStatusListView& list = *m_program->window.rowStatusList();
    // All text runs drawn in the list's viewport, taken once and split by line below.
    const std::vector<DrawnRun> runs = drawnRuns(*list.viewport());

    std::vector<qreal> subjectEnds;
    for (int row = 1; row < list.model()->rowCount(); ++row) {
      const QString line = list.model()->index(row, 0).data().toString();
      // A list line is matched to its register row by the shown teacher name.
      const auto taught = std::find_if(lines.begin(), lines.end(), [&line](const Line& given) {
        return line.contains(shown(given.teacher));
      });
      QVERIFY2(taught != lines.end(), qPrintable(line));
      const QRect item = list.visualRect(list.model()->index(row, 0));
      QVERIFY(!item.isEmpty());
      std::vector<DrawnRun> itemRuns;
      for (const DrawnRun& run : runs) {
        // The point uses the item's centre x, so only the run's rounded baseline decides whether
        // it belongs to this line.
        if (item.contains(QPoint(item.center().x(), qRound(run.baseline)))) itemRuns.push_back(run);
      }
      const auto subject = drawnRunHolding(itemRuns, shown(taught->subject));
      const auto teacher = drawnRunHolding(itemRuns, shown(taught->teacher));
      // A run holding "=" stands for the share and count fields.
      const auto counts = drawnRunHolding(itemRuns, QStringLiteral("="));
      QVERIFY2(subject && teacher && counts, qPrintable(line));
      // Right to left: the subject's left edge is at or right of the teacher's right edge, and the
      // counts end at or before the teacher starts.
      QVERIFY2(teacher->right <= subject->left, qPrintable(line));
      QVERIFY2(counts->right <= teacher->left, qPrintable(line));
      subjectEnds.push_back(subject->right);
    }
    // Every register row must have produced exactly one line.
    QCOMPARE(subjectEnds.size(), lines.size());
    const auto [low, high] = std::minmax_element(subjectEnds.begin(), subjectEnds.end());
    // All subjects end within one pixel of one another, so each starts at the same right end.
    QVERIFY(*high - *low <= 1);
  }

  void theHandToolsForwardToTheCore() {
    const std::u16string key =
        grid::cellClassKey(grid::GradeColumn(0), 0, grid::GradeNaming::NineGrade);
    // The old program is dropped before the new one is made, so two windows never exist at once.
    // The new one gets a single register row whose mask has all 72 places '0'.
    m_program.reset();
    m_program = std::make_unique<Program>(
        toPath(m_dir->path()), std::vector<reg::AssignmentRow>{
                                   {u"ئازاد", u"بيركارى", u"3", key, std::u16string(72, u'0')}});
    usableWindow();
    School1& window = m_program->window;

    auto* check1 = window.findChild<QCheckBox*>(QStringLiteral("Check1"));
    QVERIFY(check1);
    // Clicking Check1 sets the row list picking flag in the core, shows PP and gives the row list
    // a tooltip.
    QTest::mouseClick(check1, Qt::LeftButton);
    QVERIFY(m_program->mainWindow.rowListPicking().Check1());
    auto* instructions = window.findChild<QLabel*>(QStringLiteral("PP"));
    QVERIFY(instructions && instructions->isVisible());
    QVERIFY(!window.rowStatusList()->toolTip().isEmpty());

    auto* insert = window.findChild<QLabel*>(QStringLiteral("Label16"));
    QVERIFY(insert);
    // Label16 with no cell picked leaves the grid alone and shows exactly one message,
    // kNoCellPickedMessage.
    QTest::mouseClick(insert, Qt::LeftButton);
    QCOMPARE(m_program->messagePort.shown.size(), std::size_t{1});
    QVERIFY(m_program->messagePort.shown.front().text == mainwindow::kNoCellPickedMessage);

    // A click on a blocked cell's teacher label picks nothing.
    const grid::CellIndex blocked(2, 1, 0, grid::GradeColumn(0));
    // Setting kBlockedText marks the cell as blocked.
    m_program->grid.setLessonText(blocked, grid::kBlockedText);
    GridView& view = *window.gridView();
    // The click on the blocked cell's teacher label is still recorded as the last clicked cell,
    // but it clears or leaves empty the selected cell.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.teacherLabelRect(blocked).center());
    QVERIFY(!m_program->mainWindow.picks().SelectedCell());
    QCOMPARE(m_program->mainWindow.picks().LastClickedCell(), std::optional(blocked));
  }

  void label14RunsTheExitCommand() {
    usableWindow();
    auto* exit = m_program->window.findChild<QLabel*>(QStringLiteral("Label14"));
    QVERIFY(exit);
    QCOMPARE(exit->text(), QStringLiteral("X"));
    // The exit label ends the program once and writes the document once. It also stores ListIndex,
    // which closing the window does not store.
    const int writesBefore = m_program->writes;
    QTest::mouseClick(exit, Qt::LeftButton);
    QCOMPARE(m_program->control.endCount, 1);
    QCOMPARE(m_program->writes, writesBefore + 1);
    QVERIFY(m_program->settings.read("Velmorane", "Settings", "ListIndex").has_value());
  }

  void closingTheWindowWritesTheDocumentAndEnds() {
    usableWindow();
    // A scratch document is written first so the test can check that closing leaves it in place.
    writeText(m_program->paths.scratchDocumentPath(), "scratch\r\n");
    const int writesBefore = m_program->writes;
    // close returns true here because the write succeeds; a failing write keeps the window open
    // (see aWindowThatCannotWriteItsDocumentStaysOpen).
    QVERIFY(m_program->window.close());
    QCOMPARE(m_program->control.endCount, 1);
    QCOMPARE(m_program->writes, writesBefore + 1);
    QVERIFY(m_program->messagePort.shown.empty());
    // Closing stores FontSize but not ListIndex, the opposite of the exit label for the second
    // key.
    QVERIFY(m_program->settings.read("Velmorane", "Settings", "FontSize").has_value());
    QVERIFY(!m_program->settings.read("Velmorane", "Settings", "ListIndex").has_value());
    QVERIFY(fs::exists(m_program->paths.scratchDocumentPath()));
  }

  void theGridIsWholeUpToTheWindowsRightEdge() {
    usableWindow();
    GridView* view = m_program->window.gridView();
    QWidget* viewport = view->viewport();
    // The viewport's right edge, mapped into the window, lands exactly on the window's width, so
    // the grid reaches the edge.
    QCOMPARE(viewport->mapTo(&m_program->window, QPoint(viewport->width(), 0)).x(),
             m_program->window.width());
    // 12495 / 15 is 833, so the viewport must be at least 833 pixels wide.
    QVERIFY(viewport->width() * 15 >= 12495);
    // Only cells the layout shows are checked. Each one's cell box and teacher label box must lie
    // inside the viewport, so none is cut off.
    for (int i = 0; i < grid::kCellsPerDay; ++i) {
      const grid::CellIndex cell(i);
      if (!m_program->mainWindow.layout().cellShown(cell)) continue;
      QVERIFY(viewport->rect().contains(view->cellRect(cell)));
      QVERIFY(viewport->rect().contains(view->teacherLabelRect(cell)));
    }
    // The right-hand section's grade column heading is drawn to its right end.
    const QImage image = viewport->grab().toImage();
    // (6195 + 5505 + 645) / 15 is 823, minus one gives x = 822. (370 + 285) / 15 truncates to 43,
    // plus one gives y = 44. That pixel is the last column of the heading.
    const int right = (6195 + 5505 + 645) / 15 - 1;
    const int top = (370 + 285) / 15 + 1;
    QCOMPARE(image.pixelColor(right, top), toQColor(grid::HeaderColor));
  }

  void theToolPanelSwitchSizesTheGridsViewport() {
    usableWindow();
    School1& window = m_program->window;
    auto* check2 = window.findChild<QCheckBox*>(QStringLiteral("Check2"));
    auto* panel = window.findChild<QWidget*>(QStringLiteral("Picture10"));
    auto* commands = window.findChild<QWidget*>(QStringLiteral("Picture7"));
    QVERIFY(check2 && panel && commands);
    QVERIFY(check2->isChecked());
    QVERIFY(panel->isVisible() && commands->isVisible());
    // Twips 3885 to the window's edge, 1140 down, 9345 high.
    QCOMPARE(window.gridArea()->geometry(), QRect(259, 76, 850, 623));

    // Unchecking Check2 clears the core's mirror flag, hides Picture10 and lets the grid area grow
    // upward.
    QTest::mouseClick(check2, Qt::LeftButton);
    QVERIFY(!m_program->mainWindow.mirrors().Check2());
    QVERIFY(!panel->isVisible());
    // The viewport from 405 down, 10080 high; its scroll bar from 450, 10030 high.
    QCOMPARE(window.gridArea()->geometry(), QRect(259, 27, 850, 672));
    QScrollBar* bar = window.gridView()->verticalScrollBar();
    // 450 / 15 is pixel 30, three below the area's top at 27. 10030 / 15 truncates to 668. The bar
    // moves after a relayout, hence QTRY_COMPARE.
    QTRY_COMPARE(bar->mapTo(window.gridArea(), QPoint(0, 0)).y(), 3);
    QCOMPARE(bar->height(), 668);

    QTest::mouseClick(check2, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    // Checking the box again restores the first geometry. The bar goes back to the area's top with
    // the area's full height of 623.
    QCOMPARE(window.gridArea()->geometry(), QRect(259, 76, 850, 623));
    QTRY_COMPARE(bar->mapTo(window.gridArea(), QPoint(0, 0)).y(), 0);
    QCOMPARE(bar->height(), 623);
  }

  void cellsAndTheirTeacherCaptionsShowTheShareAsTooltip() {
    usableWindow();
    const grid::CellIndex taught = cellAt(0, 0, 0, 0);
    // A register row for column 0 of section 0 with share 5. Once the cell holds its subject and
    // the recount runs, the cell carries a tooltip.
    m_program->teacherRegister.appendRow(
        {u"ئازاد", u"كوردى", u"5",
         grid::cellClassKey(grid::GradeColumn(0), 0, grid::GradeNaming::NineGrade),
         std::u16string(72, u'0')});
    m_program->grid.setLessonText(taught, u"كوردى");
    m_program->clock.advance(500ms);
    QVERIFY(!m_program->grid.cell(taught).tooltip.empty());

    GridView* view = m_program->window.gridView();
    const QString expected = shown(u"  ژمارهى پشك :  5  ");
    // The same tooltip text must appear over the cell box and over its teacher label.
    for (const QRect& area : {view->cellRect(taught), view->teacherLabelRect(taught)}) {
      QToolTip::hideText();
      QTRY_VERIFY(!QToolTip::isVisible());
      QHelpEvent event(QEvent::ToolTip, area.center(),
                       view->viewport()->mapToGlobal(area.center()));
      QApplication::sendEvent(view->viewport(), &event);
      QTRY_VERIFY(QToolTip::isVisible());
      QCOMPARE(QToolTip::text(), expected);
    }
    // A free cell has none.
    const QRect free = view->cellRect(cellAt(0, 1, 0, 0));
    QHelpEvent event(QEvent::ToolTip, free.center(), view->viewport()->mapToGlobal(free.center()));
    QApplication::sendEvent(view->viewport(), &event);
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  void theCaptionsShowWhatTheOptionsAndTheRecountWrote() {
    usableWindow();
    School1& window = m_program->window;
    const auto text = [&window](const char* name) {
      const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
      return label ? label->text() : QStringLiteral("<none>");
    };
    const mainwindow::OptionMirrors& mirrors = m_program->mainWindow.mirrors();
    // The captions must show what the core's option mirrors hold, converted by shown.
    QCOMPARE(text("Label31"), shown(mirrors.Label31()));
    QVERIFY(text("Label31").endsWith(shown(grid::kTableCountSuffix)));
    QCOMPARE(text("Label13"), QStringLiteral(u"6 وانه "));
    QCOMPARE(text("Label17"), shown(mirrors.Label17()));
    QVERIFY(!text("Label17").isEmpty());
    QCOMPARE(text("Lab1"), QStringLiteral(u"14 : قەبارەى خەت "));
    const auto* label35 = window.findChild<QLabel*>(QStringLiteral("Label35"));
    QVERIFY(label35 && label35->isVisible());
    QCOMPARE(label35->toolTip(), shown(u" ئهدهبى و علمــى"));

    m_program->teacherRegister.appendRow(
        {u"ئازاد", u"كوردى", u"5",
         grid::cellClassKey(grid::GradeColumn(0), 0, grid::GradeNaming::NineGrade),
         std::u16string(72, u'0')});
    // With the row added, a declared total of 10 and one cell filled, the recount after 500 ms
    // writes the same count, 9, into Wana1 and Label48.
    m_program->teacherRegister.setDeclaredTotalText(u"10");
    m_program->grid.setLessonText(cellAt(0, 0, 0, 0), u"كوردى");
    m_program->clock.advance(500ms);
    QCOMPARE(text("Wana1"), QStringLiteral("9"));
    QCOMPARE(text("Label48"), QStringLiteral("9"));
  }

  void theDatesShowTodayAndTheDayNumbersBlink() {
    QVERIFY(m_program->load());
    // The first tick after load writes the dates from the program's fake today.
    m_program->clock.advance(1ms);
    HeaderDatesView* header = m_program->window.headerDates();
    QCOMPARE(header->La(1)->text(), QStringLiteral("05"));
    QCOMPARE(header->La(2)->text(), QStringLiteral("03"));
    QCOMPARE(header->La(3)->text(), QStringLiteral("2024"));
    QVERIFY(header->La(1)->isVisible());
    const auto foreColor = [](QLabel* label) {
      return label->palette().color(QPalette::WindowText);
    };
    // Each 500 ms tick toggles the blink: La(1) and La(5) take their blink colours, then the next
    // tick turns both white.
    m_program->clock.advance(500ms);
    QCOMPARE(foreColor(header->La(1)), QColor(0xFF, 0xC0, 0x80));
    QCOMPARE(foreColor(header->La(5)), QColor(0x00, 0xFF, 0x00));
    m_program->clock.advance(500ms);
    QCOMPARE(foreColor(header->La(1)), QColor(Qt::white));
    QCOMPARE(foreColor(header->La(5)), QColor(Qt::white));

    // A new day writes all six, the Hijri date too.
    m_program->today.set({2024, 3, 6});
    m_program->clock.advance(500ms);
    const auto& la = m_program->mainWindow.dates().La();
    QCOMPARE(header->La(1)->text(), QStringLiteral("06"));
    QVERIFY(!la[5].empty());
    for (int n = 1; n <= 6; ++n) {
      QCOMPARE(header->La(n)->text(), toQString(la[static_cast<std::size_t>(n - 1)]));
    }
  }

  // The header's animation plays under the dates while the window shows:
  // stars on the header's night colour, none near the letters of its labels,
  // the Hijri date's included, or over the day's picture.
  void theHeaderAnimationTwinklesAwayFromTheLetters() {
    usableWindow();
    m_program->today.set({2024, 3, 6});
    // A new day is set and a tick passes so all six labels have text before the animation's clear
    // region is checked.
    m_program->clock.advance(500ms);
    HeaderDatesView* header = m_program->window.headerDates();
    HeaderAnimation* flash1 = header->Flash1();
    QCOMPARE(flash1->geometry(), header->rect());
    QVERIFY(flash1->running());

    // keptClear is the region where the animation draws nothing: the centres of all six labels and
    // the whole day picture must lie in it.
    const QRegion clear = flash1->keptClear();
    for (int n = 1; n <= 6; ++n) {
      QVERIFY(!header->La(n)->text().isEmpty());
      QVERIFY(clear.contains(header->La(n)->geometry().center()));
    }
    QVERIFY(clear.contains(header->Picture8()->geometry()));
    const QImage picture = flash1->grab().toImage();
    // Every pixel of the grab that is not the night colour counts as a star. No star may fall
    // inside the kept-clear region, and at least one must exist.
    const QColor night(4, 72, 92);
    QCOMPARE(picture.pixelColor(0, 0), night);
    int stars = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixelColor(x, y) == night) continue;
        ++stars;
        QVERIFY2(!clear.contains(QPoint(x, y)), qPrintable(u"%1, %2"_qs.arg(x).arg(y)));
      }
    }
    QVERIFY(stars > 0);

    // Minimising stops the animation and showing the window again restarts it.
    m_program->window.showMinimized();
    QVERIFY(!flash1->running());
    m_program->window.showNormal();
    QVERIFY(flash1->running());
  }

  void theClassWeekBlinkSwitchesTheLessonTextsToWhite() {
    usableWindow();
    const grid::CellIndex cell = cellAt(0, 0, 0, 0);
    m_program->grid.setLessonText(cell, u"كوردى");
    // The blink list has 42 cells, 6 days of 7 periods of column 0 in section 0, stored at index 7
    // * d + p.
    std::array<grid::CellIndex, 42> week{};
    for (int d = 0; d < 6; ++d)
      for (int p = 0; p < 7; ++p) week[static_cast<std::size_t>(7 * d + p)] = cellAt(d, p, 0, 0);
    m_program->mainWindow.recount().classWeekBlink().setClassBlinkCells(week);
    GridView* view = m_program->window.gridView();
    // The box is shrunk by one pixel on each side so the grid lines around the cell are not
    // counted as dark text.
    const QRect box = view->cellRect(cell).adjusted(1, 1, -1, -1);
    QCOMPARE(view->lessonTextColor(cell), QColor(Qt::black));
    QVERIFY(darkPixels(view->viewport()->grab().toImage(), box) > 0);

    // With Timer25 set to 255 ms, one interval later the lesson text turns white and no dark
    // pixels remain in the box.
    m_program->scheduler.setInterval(TimerId::School1Timer25, 255);
    m_program->clock.advance(255ms);
    QCOMPARE(view->lessonTextColor(cell), QColor(Qt::white));
    QCOMPARE(darkPixels(view->viewport()->grab().toImage(), box), 0);

    // After 2000 ms more the blink has stopped its own timer and the text is black again.
    m_program->clock.advance(2000ms);
    QVERIFY(!m_program->scheduler.isRunning(TimerId::School1Timer25));
    QCOMPARE(view->lessonTextColor(cell), QColor(Qt::black));
    QVERIFY(darkPixels(view->viewport()->grab().toImage(), box) > 0);
  }

  void aWindowThatCannotWriteItsDocumentStaysOpen() {
    usableWindow();
    // With writes failing, close is refused: the window stays visible and the program does not
    // end.
    m_program->failWrites = true;
    QVERIFY(!m_program->window.close());
    QVERIFY(m_program->window.isVisible());
    QCOMPARE(m_program->control.endCount, 0);
  }

  // The swap panel opens whole over the tool panel: every box of it, the
  // class names at its right end too.
  void theSwapPanelStandsWholeOverTheToolPanel() {
    usableWindowWithTwoRows();
    School1& window = m_program->window;
    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Label10")), Qt::LeftButton);
    auto* panel = window.findChild<QWidget*>(QStringLiteral("Picture4"));
    auto* toolPanel = window.findChild<QWidget*>(QStringLiteral("Picture10"));
    QVERIFY(panel && panel->isVisible() && toolPanel);
    // The swap panel lies inside the tool panel's own rectangle, and each of its direct children
    // lies inside the swap panel.
    QVERIFY(toolPanel->rect().contains(panel->geometry()));
    for (QWidget* box : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(panel->rect().contains(box->geometry()), qPrintable(box->objectName()));
    }
  }

  void theSwapPopupOpensAtThePointerAndSwapsTheTwoLessons() {
    usableWindowWithTwoRows();
    School1& window = m_program->window;
    const grid::CellIndex first(0, 0, 0, grid::GradeColumn(0));
    const grid::CellIndex second(0, 2, 0, grid::GradeColumn(0));
    m_program->grid.setLessonText(first, u"بيركارى");
    m_program->grid.setLessonText(second, u"كوردى");

    // Label10 opens the swap panel; its popup Picture11 stays hidden until two cells are picked.
    auto* opener = window.findChild<QLabel*>(QStringLiteral("Label10"));
    QVERIFY(opener);
    QTest::mouseClick(opener, Qt::LeftButton);
    auto* panel = window.findChild<QWidget*>(QStringLiteral("Picture4"));
    QVERIFY(panel && panel->isVisible());
    auto* popup = window.findChild<QWidget*>(QStringLiteral("Picture11"));
    QVERIFY(popup && !popup->isVisible());

    GridView& view = *window.gridView();
    // The first click only records the first cell. The second click opens the popup at the
    // pointer: its left edge within one pixel of it, its bottom below it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(first).center());
    QVERIFY(!popup->isVisible());
    const QPoint pointer = view.cellRect(second).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointer);
    QVERIFY(popup->isVisible());
    // At the pointer, its bottom edge a little under it.
    const QPoint inWindow = view.viewport()->mapTo(&window, pointer);
    QVERIFY(std::abs(popup->x() - inWindow.x()) <= 1);
    QVERIFY(popup->geometry().bottom() > inWindow.y());

    auto* yes = popup->findChild<QPushButton*>(QStringLiteral("Command5"));
    QVERIFY(yes && yes->toolTip().contains(QStringLiteral(u"<=>")));
    // Command5 swaps the two lessons and hides the popup, after which Command7 is enabled and
    // swaps them back.
    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QCOMPARE(m_program->grid.lessonText(first), std::u16string(u"كوردى"));
    QCOMPARE(m_program->grid.lessonText(second), std::u16string(u"بيركارى"));
    auto* back = panel->findChild<QPushButton*>(QStringLiteral("Command7"));
    QVERIFY(back && back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(m_program->grid.lessonText(first), std::u16string(u"بيركارى"));

    // Label11 closes the swap panel.
    auto* close = panel->findChild<QLabel*>(QStringLiteral("Label11"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
  }

  // After the swap and after the swap back the panel's strip shows the first
  // pick's class-day as the grid holds it: each period's lesson over its
  // teacher, at once and after the recount.
  void theSwapPanelShowsTheClassDayAsTheGridHoldsIt() {
    usableWindowWithTwoRows();
    School1& window = m_program->window;
    grid::TimetableGrid& grid = m_program->grid;
    const grid::CellIndex first = cellAt(0, 0, 0, 0);
    const grid::CellIndex second = cellAt(0, 2, 0, 0);
    grid.setLessonText(first, u"بيركارى");
    grid.setLessonText(second, u"كوردى");
    // A tick of 1000 ms lets the recount write the teacher captions before the panel opens.
    m_program->clock.advance(1000ms);

    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Label10")), Qt::LeftButton);
    auto* panel = window.findChild<QWidget*>(QStringLiteral("Picture4"));
    // The strip has one T2 lesson label and one T3 teacher label for each period.
    const QList<QLabel*> lessons = panel->findChildren<QLabel*>(QStringLiteral("T2"));
    const QList<QLabel*> teachers = panel->findChildren<QLabel*>(QStringLiteral("T3"));
    QCOMPARE(lessons.size(), grid::kPeriodCount);
    QCOMPARE(teachers.size(), grid::kPeriodCount);
    // The teacher each lesson must show, from the two register rows; an empty period shows no
    // teacher.
    const auto teacherOf = [](const std::u16string& lesson) {
      return lesson == u"بيركارى" ? shown(u"ئازاد") : lesson.empty() ? QString() : shown(u"هيوا");
    };
    // The strip against the grid's lessons, and against its teacher captions
    // once the recount has written them.
    const auto showsTheGrid = [&](bool recounted) {
      for (int k = 0; k < grid::kPeriodCount; ++k) {
        const grid::CellIndex cell = cellAt(0, k, 0, 0);
        const std::u16string& lesson = grid.lessonText(cell);
        if (lessons[k]->text() != shown(lesson)) return false;
        const QString teacher =
            recounted ? shown(grid.cell(cell).teacherCaption) : teacherOf(lesson);
        if (teachers[k]->text() != teacher || teacher != teacherOf(lesson)) return false;
      }
      return true;
    };

    GridView& view = *window.gridView();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(first).center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(second).center());
    QVERIFY(showsTheGrid(true));
    auto* popup = window.findChild<QWidget*>(QStringLiteral("Picture11"));
    QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    QCOMPARE(grid.lessonText(first), std::u16string(u"كوردى"));
    // Right after the swap the grid's teacher captions are stale, so the strip is checked against
    // the expected teachers. After the next recount the captions must agree too.
    QVERIFY(showsTheGrid(false));
    m_program->clock.advance(1000ms);
    QVERIFY(showsTheGrid(true));

    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("Command7")), Qt::LeftButton);
    QCOMPARE(grid.lessonText(first), std::u16string(u"بيركارى"));
    QVERIFY(showsTheGrid(false));
    m_program->clock.advance(1000ms);
    QVERIFY(showsTheGrid(true));
  }

  void aGradeHeaderAsksAndItsBoxDisablesTheGrid() {
    usableWindow();
    School1& window = m_program->window;
    const grid::CellIndex cell(1, 0, 0, grid::GradeColumn(0));
    m_program->grid.setLessonText(cell, u"بيركارى");
    // A yes answer is queued before the header is released, so the question is answered at once
    // and the search starts.
    m_program->messagePort.answers.push_back(message_result::kYes);
    GridView& view = *window.gridView();
    view.ensureCellVisible(cell);
    // Moving one cell width sideways from the cell's centre lands on a grade header, which
    // gradeHeaderAt returns for section panel 6 and column 0.
    const auto header =
        view.gradeHeaderAt(view.cellRect(cell).center() + QPoint(view.cellRect(cell).width(), 0));
    QVERIFY(header);
    QCOMPARE(header->sectionPanel, 6);
    QCOMPARE(header->column.value(), 0);
    // HeaderMouseUp is called directly with the header's column value plus one and its section
    // panel.
    m_program->mainWindow.rearrangement().HeaderMouseUp(header->column.value() + 1,
                                                        header->sectionPanel);
    QCOMPARE(m_program->messagePort.shown.size(), std::size_t{1});
    auto* box = window.findChild<QWidget*>(QStringLiteral("Picture2"));
    QVERIFY(box && box->isVisible());
    QVERIFY(!view.isEnabled());
    // Setting Label27 to half sizes the progress bar Label29 to 705 twips in pixels.
    m_program->mainWindow.rearrangement().setLabel27(u"50 %");
    auto* bar = box->findChild<QLabel*>(QStringLiteral("Label29"));
    QVERIFY(bar && bar->width() == twipsToPixels(705));

    // A click on the cancel label stops the search.
    auto* cancel = box->findChild<QLabel*>(QStringLiteral("Label41"));
    QVERIFY(cancel);
    // Timer13 runs the search; clicking Label41 stops it.
    QVERIFY(m_program->scheduler.isRunning(TimerId::School1Timer13));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!m_program->scheduler.isRunning(TimerId::School1Timer13));
  }

  // The panel's boxes show their texts whole, a long subject and a long
  // teacher's name too, in a smaller size where the window's would not fit.
  void theSwapPanelsBoxesShowTheirTextsWhole() {
    const std::u16string subject = u"پهروهردهى ئاينى";
    // A long subject and a long teacher name, so the panel's boxes must shrink their font to fit.
    usableWindowWithRows({{u"ئهحمهد محهمهد عهبدولَلَا", subject}, {u"هيوا", u"كوردى"}});
    School1& window = m_program->window;
    const grid::CellIndex first = cellAt(0, 0, 0, 0);
    const grid::CellIndex second = cellAt(0, 2, 0, 0);
    m_program->grid.setLessonText(first, subject);
    m_program->grid.setLessonText(second, u"كوردى");
    m_program->clock.advance(1000ms);
    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Label10")), Qt::LeftButton);
    GridView& view = *window.gridView();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(first).center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(second).center());

    auto* panel = window.findChild<QWidget*>(QStringLiteral("Picture4"));
    int texts = 0;
    for (const QLabel* box : panel->findChildren<QLabel*>()) {
      if (box->text().isEmpty()) continue;
      const QRect room = box->contentsRect();
      // The needed box is measured with centred text, wrapped if the label wraps, inside the
      // label's contents rectangle, and must fit in both width and height.
      const int flags = Qt::AlignCenter | (box->wordWrap() ? Qt::TextWordWrap : 0);
      const QRect needed = QFontMetrics(box->font()).boundingRect(room, flags, box->text());
      QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
               qPrintable(box->objectName() + u' ' + box->text()));
      ++texts;
    }
    // At least 8 labels had text, so the check did not pass over an empty panel.
    QVERIFY(texts >= 8);
  }

  // The please-wait box shows a picture of its own size that says so in
  // Kurdish: the words in real letters fit their room at a readable size.
  void thePleaseWaitBoxShowsItsPicture() {
    usableWindow();
    auto* box = m_program->window.findChild<QLabel*>(QStringLiteral("P12"));
    QVERIFY(box && !box->isVisible());
    // The pixmap is made for the box's size. pleaseWaitLayout gives its text, font and two
    // rectangles: the text fits the words rectangle, the glass misses the words and stays inside
    // the box.
    const QPixmap picture = box->pixmap();
    QCOMPARE(picture.size(), box->size());
    const PleaseWaitLayout layout = pleaseWaitLayout(box->size());
    QCOMPARE(layout.text, shown(kPleaseWaitWords).trimmed());
    QVERIFY(layout.font.pointSizeF() >= 9);
    const QRect needed = QFontMetrics(layout.font).boundingRect(layout.text);
    QVERIFY(needed.width() <= layout.words.width() && needed.height() <= layout.words.height());
    QVERIFY(!layout.glass.intersects(layout.words));
    QVERIFY(QRect(QPoint(0, 0), box->size()).contains(layout.glass));

    // The box stays hidden until the recount's status shows it.
    m_program->mainWindow.recount().status().setP12Visible(true);
    QVERIFY(box->isVisible());
  }

  // A grade header starts a re-arrangement only when pressed and released
  // over it: a press on one header released over another asks nothing.
  void aGradeHeaderAsksOnlyWhenPressedAndReleasedOverIt() {
    usableWindow();
    const grid::CellIndex cell(1, 0, 0, grid::GradeColumn(0));
    m_program->grid.setLessonText(cell, u"بيركارى");
    GridView& view = *m_program->window.gridView();
    view.ensureCellVisible(cell);
    const QPoint header = view.gradeHeaderRect(6, grid::GradeColumn(0)).center();
    const QPoint other = view.gradeHeaderRect(6, grid::GradeColumn(1)).center();
    QVERIFY(view.gradeHeaderAt(header) && view.gradeHeaderAt(other));

    // A press on the other header moved and released over the first asks nothing, so a header acts
    // only when press and release fall on it.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, other);
    QTest::mouseMove(view.viewport(), header);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, header);
    QVERIFY(m_program->messagePort.shown.empty());

    // A no answer is queued so the question after a full click on the header returns at once.
    m_program->messagePort.answers.push_back(message_result::kNo);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, header);
    QCOMPARE(m_program->messagePort.shown.size(), std::size_t{1});
  }

 private:
  // Loads and shows the program, then checks the window is usable.
  void usableWindow() {
    QVERIFY(m_program->loadShown());
    QVERIFY(m_program->window.isEnabled());
  }

  // The program again, with two rows of the first class-section in its
  // register, usable.
  void usableWindowWithTwoRows() {
    usableWindowWithRows({{u"ئازاد", u"بيركارى"}, {u"هيوا", u"كوردى"}});
  }

  // The program again, with rows of the first class-section, each a teacher
  // and a subject, in its register, usable.
  void usableWindowWithRows(const std::vector<std::pair<std::u16string, std::u16string>>& taught) {
    // Every row gets share 3, the class key of column 0 of section 0 in nine-grade naming, and a
    // 72-place mask with only its first place '1'.
    const std::u16string key =
        grid::cellClassKey(grid::GradeColumn(0), 0, grid::GradeNaming::NineGrade);
    std::vector<reg::AssignmentRow> rows;
    for (const auto& [teacher, subject] : taught) {
      rows.push_back({teacher, subject, u"3", key, std::u16string(72, u'0')});
      rows.back().classMask[0] = u'1';
    }
    // The old program is dropped first, and the new one is built on the same temporary folder with
    // the given rows.
    m_program.reset();
    m_program = std::make_unique<Program>(toPath(m_dir->path()), rows);
    usableWindow();
  }

  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<Program> m_program;
};

QTEST_MAIN(School1Test)
#include "school1_test.moc"
