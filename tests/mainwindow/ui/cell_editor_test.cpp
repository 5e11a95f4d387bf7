#include "mainwindow/ui/cell_editor.h"

#include <QLineEdit>
#include <QtTest>

#include <chrono>
#include <memory>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/random.h"
#include "common/scheduler.h"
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
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/row_status_list_view.h"
#include "mainwindow/window_state.h"
#include "platform/qt_text.h"
#include "register/teacher_register.h"

using namespace kelvane;
using namespace kelvane::grid;

namespace {

const CellIndex kCell(1, 2, 0, GradeColumn(0));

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
  mainwindow::MainWindowRecount recount{{scheduler, random, wallClock},
                                        {grid, teacherRegister},
                                        {shape, recountRequest, window, picks, dates}};
  testing::FakeMessagePort messagePort;
  MessageBoxes messageBoxes{messagePort};
  mainwindow::ui::GridView view{grid};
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
