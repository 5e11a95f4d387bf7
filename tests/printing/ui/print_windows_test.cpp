/*
 * Qt Test suite that drives the printing dialog's window, Form3, and the error-list window, Err1,
 * against a PrintingRig model. It checks that model state is drawn into check boxes, labels and
 * combos, and that clicks, keys and timer runs reach the model. init builds a fresh rig and a
 * window over the rig's dialog before each test, and cleanup tears them down again. Tests open the
 * dialog through the rig and then either inspect widgets or send synthetic mouse and key events.
 * Where runModal blocks until the dialog closes, the checks and the closing action run from a
 * zero-delay single-shot timer inside the modal loop.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>

#include "common/font_text.h"
#include "options/ui/framed_button.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"
#include "printing/printing_rig.h"
#include "printing/ui/err1.h"
#include "printing/ui/form3.h"

using namespace kelvane;
using kelvane::testing::PrintingRig;

namespace {

// Builds a ClassSlot from a grade column index and a section index; for example, slotOf(0, 1) is
// the second section of the first grade column.
grid::ClassSlot slotOf(int grade, int section) {
  return grid::ClassSlot(grid::GradeColumn(grade), section);
}

// Widgets show Unicode while the expected texts are stored in the font's encoding, so they pass
// through FontTextToUnicode before being compared with what the window displays.
QString shown(std::u16string_view stored) { return toQString(FontTextToUnicode(stored)); }

}  // namespace

class PrintWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // A new rig for every test, so picks, shown messages, printer state and timer intervals never
    // carry from one test to the next.
    m_rig = std::make_unique<PrintingRig>(3);
    m_window = std::make_unique<printing::ui::Form3>(m_rig->dialog);
  }
  void cleanup() {
    // The window is built over m_rig->dialog, so it goes before the rig that owns that dialog.
    m_window.reset();
    m_rig.reset();
  }

  void theDialogDrawsTheRowsAndBoxesOfTheModel() {
    // Nobody teaches yet, so nothing is pre-picked: grade 1 is picked
    // whole, then one of its sections is dropped again.
    m_rig->open(1, 3);
    // Picking row 0 whole and then dropping section 1 leaves sections 0 and 2 picked, so row 0
    // reads partially checked below.
    m_rig->dialog.C1_Click(0, true);
    m_rig->dialog.C_Click(slotOf(0, 1), false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("الطابعة"));

    QCOMPARE(m_window->C1(0)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(m_window->C1(1)->checkState(), Qt::Unchecked);
    QVERIFY(m_window->C1(1)->isEnabled());
    QVERIFY(m_window->C(slotOf(0, 0))->isChecked());
    QVERIFY(!m_window->C(slotOf(0, 1))->isChecked());
    // Three sections: the boxes of the other five are not offered.
    QVERIFY(m_window->C(slotOf(0, 2))->isVisible());
    // With three sections opened, slot index 3 would be a fourth section, so its box stays hidden.
    QVERIFY(!m_window->C(slotOf(0, 3))->isVisible());
    QCOMPARE(m_window->C1(0)->text(), shown(u"پوَلى يهكهم"));
    QCOMPARE(m_window->C(slotOf(0, 0))->text(), QStringLiteral("أ"));
    QVERIFY(m_window->Check1()->isChecked());
    QVERIFY(m_window->Check2()->isChecked());
    QVERIFY(!m_window->Check4()->isChecked());
    // Label1 is filled in only after the rig's timers have run; the expected 2 matches the two
    // sections still picked in row 0.
    m_rig->runTimers();
    QCOMPARE(m_window->Label1()->text(), QStringLiteral("2"));
  }

  void theSecondaryRowsShowTheirTracks() {
    m_rig->open(8, 3);
    m_window->show();
    // Rows 3 and 6 carry the same caption text after an opening with 8.
    QCOMPARE(m_window->C1(3)->text(), shown(u"پوَلى 10"));
    QCOMPARE(m_window->C1(6)->text(), shown(u"پوَلى 10"));
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("Image5_0"))->isVisible());
    // Reopening with 1 through the same window must hide Image5_0 again, so the window follows
    // every opening and not only the first.
    m_rig->open(1, 3);
    QVERIFY(!m_window->findChild<QLabel*>(QStringLiteral("Image5_0"))->isVisible());
  }

  void clicksOnTheBoxesReachTheModel() {
    m_rig->open(1, 3);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_rig->dialog.C1_Click(2, true);
    QCheckBox* box = m_window->C(slotOf(2, 0));
    // Row 2 was picked whole, so clicking its first box drops that section: the model reports Some
    // and the row box turns grey.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QVERIFY(!m_rig->picked(2, 0));
    QCOMPARE(m_rig->dialog.rowPick(2), printing::RowPick::Some);
    QCOMPARE(m_window->C1(2)->checkState(), Qt::PartiallyChecked);

    // A grey row's box ticks the whole row.
    QCheckBox* row = m_window->C1(2);
    // The click lands 8 pixels in from the right edge, where the indicator sits in a right-to-left
    // layout, instead of on the caption text.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 8, row->height() / 2));
    QCOMPARE(m_rig->dialog.rowPick(2), printing::RowPick::All);
    QVERIFY(m_rig->picked(2, 0));

    QCheckBox* single = m_window->Check4();
    QTest::mouseClick(single, Qt::LeftButton, {},
                      QPoint(single->width() - 8, single->height() / 2));
    // Ticking Check4 also clears Check1 in both the model and the window, so the two cannot be on
    // together.
    QVERIFY(m_rig->dialog.Check4());
    QVERIFY(!m_rig->dialog.Check1());
    QVERIFY(!m_window->Check1()->isChecked());
  }

  void theCommandsReachTheModel() {
    m_rig->open(1, 3);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Command2 only shows the printer set-up once; nothing is printed by it.
    QTest::mouseClick(m_window->Command2(), Qt::LeftButton);
    QCOMPARE(m_rig->printers.setupShown, 1);

    // Command0 closes the dialog and arms School1Timer14; the document reaches the printers only
    // once the timers are run.
    QTest::mouseClick(m_window->Command0(), Qt::LeftButton);
    QVERIFY(!m_rig->dialog.shown());
    QVERIFY(m_rig->scheduler.interval(TimerId::School1Timer14) > 0);
    m_rig->runTimers();
    QCOMPARE(m_rig->printers.documents.size(), std::size_t{1});

    m_rig->open(1, 3);
    // After a reopening, Command1 asks for the error check and arms School1Timer4 at 100.
    QTest::mouseClick(m_window->Command1(), Qt::LeftButton);
    QVERIFY(m_rig->dialog.errorCheckRequested());
    QCOMPARE(m_rig->scheduler.interval(TimerId::School1Timer4), 100);
  }

  void enterWithoutAPrinterTellsSo() {
    // With no printer names and no current printer, Form_Load must be rerun before the combo is
    // filled, so that it holds only kNoPrinterItem.
    m_rig->printers.names.clear();
    m_rig->printers.current.reset();
    m_rig->dialog.Form_Load();
    m_rig->open(1, 3);
    m_window->show();
    QCOMPARE(m_window->Combo1()->currentText(), shown(printing::kNoPrinterItem));
    // Return with no printer shows exactly one message and keeps the dialog open, while Escape
    // closes it.
    QTest::keyClick(m_window->Combo1(), Qt::Key_Return);
    QCOMPARE(m_rig->messages.shown.size(), std::size_t{1});
    QCOMPARE(m_rig->messages.shown[0].text, std::u16string(printing::kNoPrinterMessage));
    QVERIFY(m_rig->dialog.shown());
    QTest::keyClick(m_window->Combo1(), Qt::Key_Escape);
    QVERIFY(!m_rig->dialog.shown());
  }

  void theOpeningWarnsOfTheFirstUnevenRowOnly() {
    m_rig->teacherRegister.appendRow(
        {u"ئارام", u"كوردى", u"3", u"  [1]أ", std::u16string(72, u'0')});
    m_rig->teacherRegister.appendRow(
        {u"هيوا", u"بيركارى", u"2", u"  [1]ب", std::u16string(72, u'0')});
    printing::PrintDialogOpening opening = m_rig->opening(1, 3);
    // Both rows are reported as uneven, yet the single message names only the first teacher.
    opening.remainingCounts = {2, -1};
    m_rig->dialog.open(opening, m_rig->grid, m_rig->teacherRegister);
    QCOMPARE(m_rig->messages.shown.size(), std::size_t{1});
    QVERIFY(m_rig->messages.shown[0].text.find(u"ئارام") != std::u16string::npos);
  }

  // The usual opening of an unfinished timetable warns first; the dialog
  // still stands at the screen's middle every time, wherever its owner is.
  void theDialogIsCentredOnTheScreenAtEveryOpening() {
    m_rig->teacherRegister.appendRow(
        {u"ئارام", u"كوردى", u"3", u"  [1]أ", std::u16string(72, u'0')});
    // A small owner placed at the screen's top-left corner, so its own centre is far from the
    // screen centre that the dialog must use.
    QWidget owner;
    owner.setGeometry(0, 0, 160, 120);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    printing::ui::Form3 window(m_rig->dialog, &owner);
    const QPoint screenMiddle = owner.screen()->availableGeometry().center();
    // Each of the three openings adds one warning, which is why the message count equals the
    // opening number.
    for (int opening = 1; opening <= 3; ++opening) {
      printing::PrintDialogOpening request = m_rig->opening(1, 3);
      request.remainingCounts = {2};
      m_rig->dialog.open(request, m_rig->grid, m_rig->teacherRegister);
      QCOMPARE(m_rig->messages.shown.size(), static_cast<std::size_t>(opening));
      QRect shownAt;
      // Runs inside runModal's event loop: it records where the frame stands and then closes the
      // dialog so that runModal returns.
      QTimer::singleShot(0, &window, [&] {
        shownAt = window.frameGeometry();
        m_rig->dialog.Label14_Click();
      });
      window.runModal();
      QVERIFY(!window.isVisible());
      // A one-pixel tolerance allows for rounding when the frame or screen has an odd width or
      // height.
      QVERIFY2(qAbs(shownAt.center().x() - screenMiddle.x()) <= 1 &&
                   qAbs(shownAt.center().y() - screenMiddle.y()) <= 1,
               qPrintable(u"opening %1 at %2,%3 %4x%5"_qs.arg(opening)
                              .arg(shownAt.x())
                              .arg(shownAt.y())
                              .arg(shownAt.width())
                              .arg(shownAt.height())));
    }
  }

  // The pointer leaves the captions it was over in their hover colours
  // when a click closes the dialog: the set-up and then the print command
  // at one opening, the "X" at the next. Every opening shows them at rest,
  // the commands black on the window, the "X" white on the title strip.
  void theCaptionsOpenAtRestWhateverClosedTheDialog() {
    // A caption's look is read from the WindowText colour of its palette.
    const auto colour = [](const QLabel* label) {
      return label->palette().color(QPalette::WindowText);
    };
    // Moving before clicking puts the pointer over the caption, so it is in its hover colour when
    // the click closes the dialog.
    const auto hoverAndClick = [](QWidget* target) {
      QTest::mouseMove(target, target->rect().center());
      QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    };
    printing::ui::Form3& window = *m_window;
    // The three ways to close: set-up and then print, a pointer click on Label14, and
    // Label14_Click called with no pointer over anything.
    const std::array<std::function<void()>, 3> closings = {[&] {
                                                             hoverAndClick(window.Command2());
                                                             hoverAndClick(window.Command0());
                                                           },
                                                           [&] { hoverAndClick(window.Label14()); },
                                                           [&] { m_rig->dialog.Label14_Click(); }};
    for (std::size_t opening = 0; opening < closings.size(); ++opening) {
      m_rig->open(1, 3);
      std::array<QColor, 4> atOpening;
      // Colours are sampled at the start of the modal loop, before this opening's closing runs, so
      // they show what the previous closing left behind.
      QTimer::singleShot(0, &window, [&] {
        atOpening = {colour(window.Command0()), colour(window.Command1()),
                     colour(window.Command2()), colour(window.Label14())};
        closings[opening]();
      });
      window.runModal();
      QVERIFY(!window.isVisible());
      const QString at = u"opening %1"_qs.arg(opening + 1);
      for (std::size_t command = 0; command < 3; ++command) {
        QVERIFY2(atOpening[command] == QColor(Qt::black), qPrintable(at));
      }
      QVERIFY2(atOpening[3] == QColor(Qt::white), qPrintable(at));
    }
    // The closings did what they say.
    QCOMPARE(m_rig->printers.setupShown, 1);
    // Only the first closing pressed Command0, so School1Timer14 was armed once and the set-up was
    // shown once.
    QVERIFY(m_rig->scheduler.interval(TimerId::School1Timer14) > 0);
  }

  // A command or the "X" pressed and slid off runs nothing, and its pressed
  // look ends at the release; so does a press whose release a window opened
  // over the dialog takes.
  void aPressEndsAtItsReleaseAndRunsNothingOffItsControl_data() {
    // Four controls, each with and without a modal window taking the release: eight rows in all.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("windowOver");
    for (const char* name : {"Command0", "Command1", "Command2", "Label14"}) {
      QTest::newRow(name) << QString::fromLatin1(name) << false;
      QTest::newRow(qPrintable(QStringLiteral("%1 under a window").arg(QLatin1String(name))))
          << QString::fromLatin1(name) << true;
    }
  }
  void aPressEndsAtItsReleaseAndRunsNothingOffItsControl() {
    QFETCH(QString, name);
    QFETCH(bool, windowOver);
    m_rig->open(1, 3);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* pressed = m_window->findChild<QLabel*>(name);
    QVERIFY(pressed);
    // A point above and to the left of the control, so a release there lies outside it.
    const QPoint off(-20, -20);

    QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
    if (windowOver) {
      // An application-modal dialog shown between press and release receives the release, so the
      // pressed control never sees it.
      QDialog over(m_window.get());
      over.setWindowModality(Qt::ApplicationModal);
      over.show();
      QTest::mouseRelease(&over, Qt::LeftButton);
    } else {
      QTest::mouseMove(pressed, off);
      QTest::mouseRelease(pressed, Qt::LeftButton, {}, off);
    }

    // Only a FramedButton has a pressed state to check; for any other control, only the model
    // checks below apply.
    if (auto* command = qobject_cast<options::ui::FramedButton*>(pressed)) {
      QVERIFY(!command->pressed());
    }
    // Nothing ran: the dialog is still open, no set-up was shown and neither print timer was
    // armed.
    QVERIFY(m_rig->dialog.shown());
    QCOMPARE(m_rig->printers.setupShown, 0);
    QCOMPARE(m_rig->scheduler.interval(TimerId::School1Timer14), 0);
    QCOMPARE(m_rig->scheduler.interval(TimerId::School1Timer4), 0);
  }

  // The caption under the pointer when a window opens over the dialog (the
  // printer's set-up, a message) is at rest once that window has closed.
  void aCaptionIsAtRestAfterAWindowOverTheDialogCloses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("rest");
    for (const char* name : {"Command0", "Command1", "Command2"}) {
      QTest::newRow(name) << QString::fromLatin1(name) << QColor(Qt::black);
    }
    // The commands rest black and Label14 rests white, matching the opening colours checked above.
    QTest::newRow("Label14") << QStringLiteral("Label14") << QColor(Qt::white);
  }
  void aCaptionIsAtRestAfterAWindowOverTheDialogCloses() {
    QFETCH(QString, name);
    QFETCH(QColor, rest);
    m_rig->open(1, 3);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* hovered = m_window->findChild<QLabel*>(name);
    QTest::mouseMove(hovered, hovered->rect().center());
    // The hover must first change the colour, or the final comparison would prove nothing.
    QVERIFY(hovered->palette().color(QPalette::WindowText) != rest);
    {
      // over is destroyed when the block ends, which closes it; the caption must then be at rest
      // even though the pointer never moved off it.
      QDialog over(m_window.get());
      over.setWindowModality(Qt::ApplicationModal);
      over.show();
    }
    QCOMPARE(hovered->palette().color(QPalette::WindowText), rest);
  }

  void theErrorListDrawsItsNumberedText() {
    // The window is built over the model, and showReport on the model is what makes the window
    // visible.
    printing::Err1 model;
    printing::ui::Err1 window(model);
    printing::ErrorReport report;
    report.title = u"كليَشهى ههلَهى وانهكان   (ژمارهى ههلَهكان) له ناو گشت خشتهكان [2] ههلَهيه ";
    // The entries are split on CRLF and joined with a single newline, and the trailing break
    // leaves no empty line.
    report.entries = u" ـ 1  ـ يهكهم\r\n ـ 2  ـ دووهم\r\n";
    report.school = u" قوتابخانهى: ئازادى";
    report.facts = {u"a", u"b", u"c", u"d"};
    model.showReport(report, u"!00 Qe-Lin K");
    QVERIFY(window.isVisible());
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window.L()->text(), shown(u" ـ 1  ـ يهكهم") + u'\n' + shown(u" ـ 2  ـ دووهم"));
    QCOMPARE(window.La()->text(), shown(report.title));
    // However wide the font that stands in, the title is drawn whole.
    QVERIFY(QFontMetrics(window.La()->font()).horizontalAdvance(window.La()->text()) <
            window.La()->width());
    QCOMPARE(window.Label1()->text(), shown(report.school));
    // footer(3) is the fourth fact, "d"; the list font starts at size 14.
    QCOMPARE(window.footer(3)->text(), QStringLiteral("d"));
    QCOMPARE(window.C1()->currentText(), QStringLiteral("14"));

    window.C1()->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand to reach the model.
    emit window.C1()->activated(4);
    QCOMPARE(model.listFontSize(), 20);
    QCOMPARE(window.L()->font().pointSize(), 20);

    const int top = window.L()->y();
    // Scrolling is stored in the model and moves L upward, giving a negative offset against its
    // first position.
    window.VScroll1()->setValue(1000);
    QCOMPARE(model.scrollValue(), 1000);
    QVERIFY(window.L()->y() < top);

    // Label2 unloads the model and hides the window.
    QTest::mouseClick(window.Label2(), Qt::LeftButton);
    QVERIFY(!model.loaded());
    QVERIFY(!window.isVisible());
  }

  // A school name that fits the line at no size of its font shows as much of
  // its middle as the line holds, and only that much is laid out.
  void theSchoolLineStaysInsideItsBox_data() {
    QTest::addColumn<int>("repeats");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a long name") << 12 << true;
    // (1 << 20) / 9 gives 116508 repeats, far more than any font size can fit on the line.
    QTest::newRow("a name of a mebibyte") << (1 << 20) / 9 << false;
  }
  void theSchoolLineStaysInsideItsBox() {
    QFETCH(int, repeats);
    QFETCH(bool, whole);
    printing::Err1 model;
    printing::ui::Err1 window(model);
    printing::ErrorReport report;
    for (int i = 0; i < repeats; ++i) report.school += u"قوتابخانه ";
    model.showReport(report, u"!00 Qe-Lin K");
    const QLabel& line = *window.Label1();
    const QRect room = line.contentsRect();
    // A name that fits must appear whole, and the space its wrapped text needs must lie inside the
    // label's contents rectangle.
    if (whole) {
      QCOMPARE(line.text(), shown(report.school));
      const QRect needed = QFontMetrics(line.font())
                               .boundingRect(room,
                                             static_cast<int>(line.alignment()) |
                                                 (line.wordWrap() ? Qt::TextWordWrap : 0),
                                             line.text());
      QVERIFY2(room.contains(needed),
               qPrintable(QStringLiteral("needs %1x%2").arg(needed.width()).arg(needed.height())));
    } else {
      // An oversized name is cut to at most kCharactersPerPixel characters per contents pixel, and
      // what remains must be a piece of the full name.
      QVERIFY(line.text().size() <= kCharactersPerPixel * room.width() * room.height());
      QVERIFY(shown(report.school).contains(line.text()));
    }
  }

 private:
  // Declared before m_window; cleanup still resets the window first explicitly.
  std::unique_ptr<PrintingRig> m_rig;
  std::unique_ptr<printing::ui::Form3> m_window;
};

// QTEST_MAIN supplies main, which creates the application object the widgets need before running
// every private slot as a test.
QTEST_MAIN(PrintWindowsTest)
#include "print_windows_test.moc"
