#include "mainwindow/ui/cell_editor.h"

#include <QLineEdit>
#include <QtTest>

#include <chrono>
#include <memory>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/ui/text_entry_paths.h"
#include "common/virtual_clock.h"
#include "fakes/fake_message_port.h"
#include "grid/cell_class_keys.h"
#include "grid/grid_layout.h"
#include "grid/timetable_grid.h"
#include "mainwindow/header_dates.h"
#include "mainwindow/main_window_recount.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/swap_tool_hooks.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/row_status_list_view.h"
#include "mainwindow/window_state.h"
#include "planned_layout.h"
#include "platform/qt_text.h"
#include "register/teacher_register.h"

using namespace kelvane;
using namespace kelvane::grid;

namespace {

const CellIndex kCell(1, 2, 0, GradeColumn(0));

// QLineEdit keeps this many pixels between its text room and its left and
// right edges; the grid keeps as many inside a cell's box.
constexpr int kLineEditMargin = 2;

// Where the dark pixels of a picture of a text box stand: its text's ink,
// inside the box's one-pixel frame.
QRect ink(const QImage& image) {
  QRect found;
  for (int y = 1; y < image.height() - 1; ++y) {
    for (int x = 1; x < image.width() - 1; ++x) {
      if (image.pixelColor(x, y).value() < 128) found |= QRect(x, y, 1, 1);
    }
  }
  return found;
}

// The main window's side of typing: the grid and register, the recount on
// the virtual clock with its tick running, and a view with its cell editor.
struct Typing {
  Typing() {
    window.setLoadState(mainwindow::LoadState::Idle);
    window.makeUsable();
    shape.setClassGroup(ClassGroup(1));
    shape.setSectionsPerGrade(6);
    scheduler.setInterval(TimerId::School1Timer1, 500);
    view.resize(900, 600);
    view.show();
    editor = new mainwindow::ui::CellEditor(view, grid, teacherRegister, messageBoxes);
  }

  void addRow(std::u16string teacher, std::u16string subject) {
    teacherRegister.appendRow(
        {std::move(teacher), std::move(subject), u"3",
         cellClassKey(kCell.column(), kCell.section(), GradeNaming::NineGrade),
         std::u16string(72, u'0')});
  }
  QLineEdit& edit() const { return *editor->lineEdit(); }

  VirtualClock driver;
  Scheduler scheduler{driver};
  FixedSeedRandom random{3};
  FixedClock wallClock;
  TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  mainwindow::SchoolShape shape;
  mainwindow::RecountRequest recountRequest;
  mainwindow::WindowState window;
  mainwindow::Picks picks;
  mainwindow::HeaderDates dates;
  mainwindow::SwapToolSocket noSwapTool;
  mainwindow::MainWindowRecount recount{{scheduler, random, wallClock},
                                        {grid, teacherRegister},
                                        {shape, recountRequest, window, picks, dates, noSwapTool}};
  testing::FakeMessagePort messagePort;
  MessageBoxes messageBoxes{messagePort};
  mainwindow::ui::testing::PlannedLayout planned{1, 6};
  mainwindow::ui::GridView view{grid, planned.layout, planned.scroll};
  mainwindow::ui::CellEditor* editor = nullptr;
};

}  // namespace

class CellEditorTest : public QObject {
  Q_OBJECT
 private slots:
  void clickOpensTheCellWithItsTextSelected() {
    Typing t;
    t.addRow(u"Ali", u"Math");
    t.grid.setLessonText(kCell, u"Math");
    const QRect rect = t.view.cellRect(kCell);
    QVERIFY(!rect.isEmpty());

    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, rect.center());

    QCOMPARE(t.editor->cell(), std::optional<CellIndex>(kCell));
    QCOMPARE(t.edit().geometry(), rect);
    QCOMPARE(t.edit().text(), QStringLiteral("Math"));
    QCOMPARE(t.edit().selectedText(), QStringLiteral("Math"));
  }

  // The picked cell's editor shows its lesson in the grid's font and on the
  // cell's box, in the grid's text room: a lesson the grid shows whole fits
  // the editor's room, its ink as wide as the grid's; a longer one shows,
  // selected whole, the part the grid shows, its start. The ink stands where
  // the grid's does, give or take the line edit's own placing of its text: a short Latin
  // lesson too, which the grid draws at the right end of the cell.
  void theEditorShowsTheLessonInTheGridsFontAndPlace_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("whole");
    QTest::newRow("latin") << QStringLiteral("Computer") << 2 << true;
    QTest::newRow("short latin") << QStringLiteral("Math") << 2 << true;
    QTest::newRow("two latin letters") << QStringLiteral("PE") << 2 << true;
    QTest::newRow("kurdish") << QStringLiteral(u"بيركارى") << 2 << true;
    QTest::newRow("last period") << QStringLiteral("Computer") << kPeriodCount - 1 << true;
    QTest::newRow("long kurdish") << QStringLiteral(u"پهروهردهى ئاينى") << 2 << false;
  }

  void theEditorShowsTheLessonInTheGridsFontAndPlace() {
    QFETCH(QString, lesson);
    QFETCH(int, period);
    QFETCH(bool, whole);
    Typing t;
    const CellIndex cell(1, period, 0, GradeColumn(0));
    t.grid.setLessonText(cell, toU16(lesson));
    t.view.ensureCellVisible(cell);
    const QRect box = t.view.cellRect(cell);
    const QImage grid = t.view.viewport()->grab(box).toImage();

    t.editor->open(cell);
    QCOMPARE(t.edit().font(), t.view.cellFont());
    QCOMPARE(t.edit().geometry(), box);
    QCOMPARE(t.edit().selectedText(), lesson);
    const QRect room = t.edit()
                           .contentsRect()
                           .marginsRemoved(t.edit().textMargins())
                           .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0)
                           .translated(box.topLeft());
    const QRect gridRoom = t.view.cellTextRect(cell);
    QCOMPARE(room.left(), gridRoom.left());
    QCOMPARE(room.right(), gridRoom.right());
    const bool fits = QFontMetrics(t.edit().font()).horizontalAdvance(lesson) <= room.width();
    QCOMPARE(fits, whole);
    // The caret at the text's start, which stands at the right end, where
    // the grid shows a text's start.
    const QRect caret = t.edit().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (!whole) QVERIFY(caret.center().x() > t.edit().width() / 2);

    t.edit().deselect();
    const QRect gridInk = ink(grid);
    const QRect editorInk = ink(t.edit().grab().toImage());
    QVERIFY(!gridInk.isEmpty());
    if (whole) QVERIFY(std::abs(editorInk.width() - gridInk.width()) <= 1);
    QVERIFY(std::abs(editorInk.right() - gridInk.right()) <= kLineEditMargin + 2);
    QVERIFY(std::abs(editorInk.center().y() - gridInk.center().y()) <= 2);
  }

  void arrowAndPageKeysInACellScrollTheSheet() {
    Typing t;
    t.addRow(u"Ali", u"Math");
    t.grid.setLessonText(kCell, u"Math");
    t.editor->open(kCell);
    const int before = t.view.gridLayout().VScroll1().value;

    QTest::keyClick(&t.edit(), Qt::Key_Down);
    QCOMPARE(t.view.gridLayout().VScroll1().value, before + 1);
    QTest::keyClick(&t.edit(), Qt::Key_PageDown);
    QCOMPARE(t.view.gridLayout().VScroll1().value,
             before + 1 + t.view.gridLayout().VScroll1().largeChange);
    QCOMPARE(t.edit().text(), QStringLiteral("Math"));
  }

  void leavingTheCellDropsTheSelection() {
    Typing t;
    t.addRow(u"Ali", u"Math");
    t.grid.setLessonText(kCell, u"Math");
    t.editor->open(kCell);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&t.edit(), &focusIn);
    QCOMPARE(t.edit().selectedText(), QStringLiteral("Math"));

    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&t.edit(), &focusOut);
    QVERIFY(!t.edit().hasSelectedText());
    QCOMPARE(t.edit().cursorPosition(), 0);
  }

  void emptyRegisterShowsTheMessageAndTypesNothing() {
    Typing t;
    t.grid.setLessonText(kCell, u"Math");
    t.editor->open(kCell);

    QTest::keyClick(&t.edit(), Qt::Key_A);
    QTest::keyClick(&t.edit(), Qt::Key_Backspace);

    QCOMPARE(t.grid.lessonText(kCell), std::u16string(u"Math"));
    QCOMPARE(t.messagePort.shown.size(), std::size_t{2});
    const MessageBoxRequest& box = t.messagePort.shown.front();
    QCOMPARE(toQString(box.text),
             QStringLiteral("ناوى ماموستايان له ناو كليَشهى ماموستايان نيه , ناوى ماموستاكان و "
                            "وانهكانى داخيلكه پاشان وانهكان دابـرِيَژه"));
    QCOMPARE(toQString(box.title), QStringLiteral("ههلَه"));
    QCOMPARE(box.style, MessageStyleBase);
  }

  void blockedCellRefusesKeys() {
    Typing t;
    t.addRow(u"Ali", u"Math");
    t.grid.setLessonText(kCell, kBlockedText);
    t.editor->open(kCell);
    int keysHeard = 0;
    t.editor->onKey = [&keysHeard] { ++keysHeard; };

    QTest::keyClick(&t.edit(), Qt::Key_End);
    QTest::keyClick(&t.edit(), Qt::Key_A);
    QTest::keyClick(&t.edit(), Qt::Key_Backspace);

    QCOMPARE(t.grid.lessonText(kCell), std::u16string(kBlockedText));
    QCOMPARE(keysHeard, 2);
    QVERIFY(t.messagePort.shown.empty());
  }

  void keysGoThroughTheKurdishKeyMap() {
    Typing t;
    t.addRow(u"Ali", u"Math");
    t.editor->open(kCell);

    for (const QChar typed : {QChar(u'"'), QChar(0x2019)}) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(typed));
      QCoreApplication::sendEvent(&t.edit(), &press);
    }

    QCOMPARE(t.grid.lessonText(kCell), std::u16string(u"\u06AF\u0647\u200C"));
  }

  void noWayIntoABlockedCellOrPastAnEmptyRegister_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<bool>("registerEmpty");
    for (testing::EntryPath path : testing::kEntryPaths) {
      const QByteArray name = testing::entryPathName(path);
      QTest::newRow((name + ", empty register").constData()) << int(path) << true;
      QTest::newRow((name + ", blocked cell").constData()) << int(path) << false;
    }
  }

  // A middle click once stored "Xڤ" U+200D before "#####" with no word.
  void noWayIntoABlockedCellOrPastAnEmptyRegister() {
    QFETCH(int, path);
    QFETCH(bool, registerEmpty);
    Typing t;
    if (!registerEmpty) t.addRow(u"Ali", u"Math");
    t.grid.setLessonText(kCell, kBlockedText);
    t.editor->open(kCell);

    testing::enterByPath(t.edit(), testing::EntryPath(path), u"X\u06A4\u200D"_qs);

    QCOMPARE(t.grid.lessonText(kCell), std::u16string(kBlockedText));
    QCOMPARE(t.edit().text(), toQString(kBlockedText));
    const std::size_t messages = path == int(testing::EntryPath::Keys) ? 3 : 1;
    QCOMPARE(t.messagePort.shown.size(), registerEmpty ? messages : std::size_t{0});
    for (const MessageBoxRequest& box : t.messagePort.shown) {
      QCOMPARE(toQString(box.title), QStringLiteral("ههلَه"));
    }
  }

  void everyWayIntoACellIsStored_data() { testing::addEntryPathRows(); }

  void everyWayIntoACellIsStored() {
    QFETCH(int, path);
    Typing t;
    t.addRow(u"Ali", u"Math");
    // "ثة" shows as "پە".
    t.grid.setLessonText(kCell, u"\u062B\u0629");
    t.editor->open(kCell);
    t.edit().setCursorPosition(2);

    testing::enterByPath(t.edit(), testing::EntryPath(path), u"X\u06A4\u200D"_qs);

    QCOMPARE(t.grid.lessonText(kCell), std::u16string(u"\u062B\u0629X\u0638"));
    QCOMPARE(t.edit().text(), u"\u067E\u06D5X\u06A4"_qs);
    QVERIFY(t.messagePort.shown.empty());
  }

  void keyDownsChangeNoCell_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("registerEmpty");
    QTest::addColumn<QString>("text");
    const QString blocked = toQString(kBlockedText);
    QTest::newRow("Delete in a blocked cell") << int(Qt::Key_Delete) << 0 << false << blocked;
    QTest::newRow("Delete while the register is empty")
        << int(Qt::Key_Delete) << 0 << true << u"Math"_qs;
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false
                                  << u"Math"_qs;
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << false
                                  << u"Math"_qs;
    for (const int key :
         {int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_Home), int(Qt::Key_End)}) {
      QTest::newRow(QKeySequence(key).toString().toLatin1().constData())
          << key << 0 << false << u"Math"_qs;
    }
  }

  // Every key-down of a cell is cancelled: Delete takes nothing, the caret keys do not move
  // the caret, and only the key presses that follow meet the cell's rules.
  void keyDownsChangeNoCell() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, registerEmpty);
    QFETCH(QString, text);
    Typing t;
    if (!registerEmpty) t.addRow(u"Ali", u"Math");
    QGuiApplication::clipboard()->setText(u"x"_qs);
    t.grid.setLessonText(kCell, toU16(text));
    t.editor->open(kCell);
    t.edit().setCursorPosition(2);
    const int valueBefore = t.view.gridLayout().VScroll1().value;

    QTest::keyClick(&t.edit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(t.grid.lessonText(kCell), toU16(text));
    QCOMPARE(t.edit().text(), text);
    QCOMPARE(t.edit().cursorPosition(), 2);
    QCOMPARE(t.view.gridLayout().VScroll1().value, valueBefore);
    QVERIFY(t.messagePort.shown.empty());
  }

  void theCellShowsTheKurdishLettersAndKeepsItsSpellings() {
    Typing t;
    t.addRow(u"Ali", u"Math");
    // "ظوَ ثةي": ڤۆ پەى as the fonts spell them.
    const std::u16string stored = u"\u0638\u0648\u064E \u062B\u0629\u064A";
    t.grid.setLessonText(kCell, stored);
    t.editor->open(kCell);
    QCOMPARE(t.edit().text(), u"\u06A4\u06C6 \u067E\u06D5\u0649"_qs);

    // Looking at it, clicking into it and leaving it change nothing.
    QTest::mouseClick(&t.edit(), Qt::LeftButton, {}, QPoint(4, t.edit().height() / 2));
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&t.edit(), &focusOut);
    QCOMPARE(t.grid.lessonText(kCell), stored);

    // A letter typed at the end is stored in code page 1256; the rest keeps its bytes.
    t.edit().setCursorPosition(t.edit().text().size());
    testing::enterByPath(t.edit(), testing::EntryPath::Keys, u"\u06B5"_qs);
    QCOMPARE(t.grid.lessonText(kCell), stored + u"\u0644\u064E");
    QCOMPARE(t.edit().text(), u"\u06A4\u06C6 \u067E\u06D5\u064A\u06B5"_qs);

    // Backspace takes the whole ڵ back off.
    QTest::keyClick(&t.edit(), Qt::Key_Backspace);
    QCOMPARE(t.grid.lessonText(kCell), stored);
    QCOMPARE(t.edit().text(), u"\u06A4\u06C6 \u067E\u06D5\u0649"_qs);
  }

  void typedLessonShowsItsTeacherAfterTheRecountTick() {
    Typing t;
    t.addRow(u"Ali", u"Math");
    t.addRow(u"Sara", u"Art");
    mainwindow::ui::RowStatusListView rowList(t.recount);
    t.editor->open(kCell);

    QTest::keyClicks(&t.edit(), QStringLiteral("Art"));
    QCOMPARE(t.grid.lessonText(kCell), std::u16string(u"Art"));
    QCOMPARE(t.grid.cell(kCell).teacherCaption, std::u16string());

    t.driver.advance(std::chrono::milliseconds(500));

    QCOMPARE(t.grid.cell(kCell).teacherCaption, std::u16string(u"Sara"));
    QCOMPARE(t.grid.cell(kCell).labelColor, TeacherLabelColor);
    QCOMPARE(rowList.model()->rowCount(), 3);
    QVERIFY(rowList.model()->index(2, 0).data().toString().endsWith(QStringLiteral("3= 2")));
    // The typed cell's row is selected, then the last pick (item 0 by
    // default), which gives way to the first row.
    QCOMPARE(rowList.currentIndex().row(), 1);
  }
};

QTEST_MAIN(CellEditorTest)
#include "cell_editor_test.moc"
