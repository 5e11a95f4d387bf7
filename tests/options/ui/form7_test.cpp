/*
 * Drives the options window ui::Form7 through Qt Test. Mouse clicks, key events and the clipboard
 * reach the widgets, and the results are read back from SchoolOptions, the scheduler, the message
 * port and the recording main window link. Each test builds its own Rig: a full options model over
 * fakes and a fixed clock, with Form_Load already run and no document read. The window is laid out
 * right to left, so clicks aim at points computed from the style or the widget's size.
 */
#include "options/ui/form7.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_file_dialog_port.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_settings_store.h"
#include "grid/timetable_grid.h"
#include "options/document_place.h"
#include "options/document_saver.h"
#include "options/options_window_model.h"
#include "options/school_hours_editor.h"
#include "options/ui/framed_button.h"
#include "options/ui/school_hours_block.h"
#include "platform/qt_text.h"
#include "recording_main_window_link.h"
#include "register/register_form.h"
#include "register/teacher_register.h"

using namespace kelvane;
using namespace kelvane::options;

namespace {

// Clicks a check box on its tick mark, wherever the direction puts it.
void clickBox(QCheckBox* box) {
  // The indicator rectangle comes from the widget's own style and options, so the click lands on
  // the tick mark whichever side of the text it is drawn on.
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, mark.center());
}

// The colour a label is drawn in, at its corner.
QColor backOf(QWidget* label) { return label->grab().toImage().pixelColor(1, 1); }

// The background of a spinner target cell, as drawsTheModel and theHoursBlockStepsItsTarget
// compare it.
const QColor kTargetColor(0x80, 0xFF, 0xFF);

// Sends one key press with key 0 and the given text, so the field receives the characters
// themselves, whatever key would type them.
void type(QWidget* field, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QCoreApplication::sendEvent(field, &press);
}

// Presses and releases the keys of each character, as a keyboard of that language sends
// them (QTest::keyClicks takes Latin-1 characters only).
void keyClicks(QWidget* widget, const QString& typed) {
  for (const QChar ch : typed) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(ch.unicode()), QString(ch), Qt::NoModifier);
  }
}

// The options window over a fresh program state, with a main window that
// records what it is told; no document is read.
struct Rig {
  // The fixed clock sets the day shown by the read-only heading field. Form_Load runs against a
  // document path that does not exist, and the message list is then cleared so each test counts
  // only its own messages.
  explicit Rig(const std::filesystem::path& root) : place(root / "~DF1C.tmp") {
    clock.set({2024, 3, 5, 10, 30, 0, 0});
    place.setCurrentDocumentPath(root / "missing.KUQ");
    model.Form_Load();
    messagePort.shown.clear();
  }

  // Members are built in declaration order, and every member handed to a later constructor is
  // declared above it. Reordering them would pass references to objects not yet built.
  VirtualClock virtualClock;
  Scheduler scheduler{virtualClock};
  kelvane::testing::FakeSettingsStore settings;
  FixedClock clock;
  kelvane::testing::FakeMessagePort messagePort;
  MessageBoxes messageBoxes{messagePort};
  kelvane::testing::FakeFileDialogPort dialogs;
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm registerForm{teacherRegister};
  SchoolOptions options;
  DocumentPlace place;
  DocumentSaver saver{scheduler, place, {grid, teacherRegister, options}, messageBoxes};
  options::testing::RecordingMainWindowLink link;
  OptionsWindowModel model{{scheduler, settings, clock, messageBoxes, dialogs},
                           {grid, teacherRegister, registerForm, options, place, saver},
                           link};
  ui::Form7 window{model, messageBoxes};
};

}  // namespace

class Form7Test : public QObject {
  Q_OBJECT

 private:
  // A temporary folder that lives and dies with the test object; root() gives its path to each
  // Rig.
  QTemporaryDir m_folder;
  std::filesystem::path root() const { return toPath(m_folder.path()); }

 private slots:
  void drawsTheModel() {
    Rig rig(root());
    ui::Form7& window = rig.window;
    // The window is right to left, ClassGroup starts at index 1, the teacher list is hidden, and
    // TT7 shows the fixed clock's day read-only.
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window.combo(OptionCombo::ClassGroup)->currentIndex(), 1);
    QCOMPARE(window.combo(OptionCombo::PeriodsPerDay)->currentText(), QStringLiteral("6"));
    // The list shows this item spelt differently from the stored text comboText returns, just as
    // the heading field below shows a letter other than the one it stores.
    QCOMPARE(window.combo(OptionCombo::SectionsPerGrade)->currentText(), QStringLiteral("2-هـۆبه"));
    QVERIFY(window.combo(OptionCombo::TeacherListNumber)->isHidden());
    QCOMPARE(window.headingField(HeadingControl::TT1)->text(), QStringLiteral("--------"));
    QCOMPARE(window.headingField(HeadingControl::TT7)->text(), QStringLiteral("5\\ 3\\ 2024 م"));
    QVERIFY(window.headingField(HeadingControl::TT7)->isReadOnly());
    QVERIFY(window.dayOffBox(0)->isChecked());
    QVERIFY(!window.dayOffBox(1)->isChecked());
    QVERIFY(window.preview()->text().startsWith(QStringLiteral("قوتابخانهى: --------  ")));
    QCOMPARE(window.resultButton()->text(), QStringLiteral("ئهنجام"));
    // The days-off caption's Kurdish word shows its real letters, its Arabic word as it
    // stands: the letter-shape conversion would turn its ط into گ.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label61"))->text(),
             QStringLiteral("ڕۆژى عطله"));
    QCOMPARE(window.hoursBlock()->cell(2, FromHour)->text(), QStringLiteral("08"));
    // Row 2's from hour is the default target and is drawn in the target colour; its from minute
    // is white.
    QCOMPARE(backOf(window.hoursBlock()->cell(2, FromHour)), kTargetColor);
    QCOMPARE(backOf(window.hoursBlock()->cell(2, FromMinute)), QColor(Qt::white));
  }

  void everyWayIntoAHeadingFieldPassesTheFilter() {
    Rig rig(root());
    QLineEdit* name = rig.window.headingField(HeadingControl::TT1);
    name->clear();
    // The typed Kurdish letter is stored, and passed to the link, in its stored spelling "لَ".
    type(name, QStringLiteral("ڵ"));
    QVERIFY(rig.options.headingField(HeadingField::SchoolName) == u"لَ");
    QVERIFY(rig.link.headingFields[0] == u"لَ");
    QGuiApplication::clipboard()->setText(QStringLiteral("a!@#$%^&*b\u200D"));
    // The pasted text loses the separator sequence and the trailing joiner before it reaches the
    // options.
    QTest::keySequence(name, QKeySequence::Paste);
    QVERIFY(rig.options.headingField(HeadingField::SchoolName) == u"لَab");
    // The field shows the Kurdish letter it keeps in its stored spelling.
    QCOMPARE(name->text(), QStringLiteral("ڵab"));
    // A character the code page cannot hold is refused with a message.
    type(name, QStringLiteral("ж"));
    // ж is refused: the stored name does not change and exactly one message is shown.
    QVERIFY(rig.options.headingField(HeadingField::SchoolName) == u"لَab");
    QCOMPARE(rig.messagePort.shown.size(), size_t(1));
  }

  void theFirstClickSelectsAFieldsText() {
    Rig rig(root());
    rig.window.show();
    QLineEdit* address = rig.window.headingField(HeadingControl::TT2);
    // The first click selects the whole text; the second click clears the selection.
    QTest::mouseClick(address, Qt::LeftButton);
    QCOMPARE(address->selectedText(), QStringLiteral("--------"));
    QTest::mouseClick(address, Qt::LeftButton);
    QVERIFY(address->selectedText().isEmpty());
  }

  void listsAndDaysOffGoToTheModel() {
    Rig rig(root());
    QComboBox* classGroup = rig.window.combo(OptionCombo::ClassGroup);
    // A down arrow on the closed list moves ClassGroup to index 2 and sets the scheduler's
    // School1Timer2 interval to 50.
    QTest::keyClick(classGroup, Qt::Key_Down);
    QCOMPARE(rig.options.comboIndex(OptionCombo::ClassGroup), 2);
    QCOMPARE(rig.scheduler.interval(TimerId::School1Timer2), 50);

    // Unticking the only day off ticks Friday again.
    clickBox(rig.window.dayOffBox(0));
    QVERIFY(rig.window.dayOffBox(0)->isChecked());
    // Ticking a second day off makes the main window's label36 read "2".
    clickBox(rig.window.dayOffBox(4));
    QVERIFY(rig.window.dayOffBox(4)->isChecked());
    QVERIFY(rig.link.label36 == u"2");
  }

  // Digits typed on an Arabic or a Kurdish keyboard choose in the lists as the digits they
  // are, in the closed list and in the open one.
  void typedDigitsChooseInTheLists_data() {
    // When open is true, the keys go to the popup's view and Return confirms the choice.
    QTest::addColumn<int>("combo");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("chosen");
    const int periods = int(OptionCombo::PeriodsPerDay);
    const int fontSize = int(OptionCombo::HeadingFontSize);
    QTest::newRow("periods, ascii") << periods << u"5"_qs << false << u"5"_qs;
    // Arabic-Indic and extended Arabic-Indic digits pick the item of the same value, including
    // two-digit font sizes.
    QTest::newRow("periods, arabic-indic") << periods << u"٥"_qs << false << u"5"_qs;
    QTest::newRow("periods, extended") << periods << u"۷"_qs << false << u"7"_qs;
    QTest::newRow("periods, open list") << periods << u"٤"_qs << true << u"4"_qs;
    QTest::newRow("font size, arabic-indic") << fontSize << u"١٦"_qs << false << u"16"_qs;
    QTest::newRow("font size, extended") << fontSize << u"۲۲"_qs << false << u"22"_qs;
    QTest::newRow("font size, open list") << fontSize << u"٢٤"_qs << true << u"24"_qs;
  }

  void typedDigitsChooseInTheLists() {
    QFETCH(int, combo);
    QFETCH(QString, typed);
    QFETCH(bool, open);
    QFETCH(QString, chosen);
    Rig rig(root());
    rig.window.show();
    // Key events reach the list only once the window is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QComboBox* list = rig.window.combo(static_cast<OptionCombo>(combo));
    list->setFocus();
    QWidget* typedInto = list;
    if (open) {
      list->showPopup();
      // With the list open, the keys go to the popup's view, and Return takes the highlighted
      // item.
      typedInto = list->view();
    }
    keyClicks(typedInto, typed);
    if (open) QTest::keyClick(typedInto, Qt::Key_Return);
    QCOMPARE(list->currentText(), chosen);
    // The window passes the chosen index on to the options.
    QCOMPARE(list->currentIndex(), rig.options.comboIndex(static_cast<OptionCombo>(combo)));
  }

  void theHoursBlockStepsItsTarget() {
    Rig rig(root());
    ui::SchoolHoursBlock* hours = rig.window.hoursBlock();
    // Clicking row 3's to minute makes it the target and leaves the to hour white.
    QTest::mouseClick(hours->cell(3, ToMinute), Qt::LeftButton);
    QCOMPARE(backOf(hours->cell(3, ToMinute)), kTargetColor);
    QCOMPARE(backOf(hours->cell(3, ToHour)), QColor(Qt::white));
    // The upper arrow steps back.
    ui::SpinnerArrows* spinner = hours->spinner(3, true);
    // A click 2 pixels from the top hits the upper arrow. It moves the minute "00"→"59" on rows 3
    // and 5 but not on row 2, and the link text changes to "12:59 PM  -  08:00 AM".
    QTest::mouseClick(spinner, Qt::LeftButton, Qt::NoModifier, QPoint(spinner->width() / 2, 2));
    QCOMPARE(hours->cell(3, ToMinute)->text(), QStringLiteral("59"));
    QCOMPARE(hours->cell(5, ToMinute)->text(), QStringLiteral("59"));
    QCOMPARE(hours->cell(2, ToMinute)->text(), QStringLiteral("00"));
    QVERIFY(rig.link.timeSchool[3] == u"12:59 PM  -  08:00 AM");
    // The lower one steps forward.
    QTest::mouseClick(spinner, Qt::LeftButton, Qt::NoModifier,
                      QPoint(spinner->width() / 2, spinner->height() - 2));
    // The click 2 pixels above the bottom hit the lower arrow, which steps "59" forward to "00".
    QCOMPARE(hours->cell(3, ToMinute)->text(), QStringLiteral("00"));
  }

  // Held down, an arrow repeats as a scroll bar's arrow does, until released.
  void aHeldArrowRepeats() {
    Rig rig(root());
    ui::SpinnerArrows* spinner = rig.window.hoursBlock()->spinner(2, false);
    int steps = 0;
    // Keeps the window's own handler and wraps it, so every step is counted and still applied.
    const std::function<void(int)> step = spinner->onStep;
    spinner->onStep = [&](int value) {
      ++steps;
      step(value);
    };
    const QPoint lower(spinner->width() / 2, spinner->height() - 2);
    QTest::mousePress(spinner, Qt::LeftButton, Qt::NoModifier, lower);
    // The press gives one step straight away.
    QCOMPARE(steps, 1);
    // Further steps come from repeats while the button is held; the test waits up to 3 s for two
    // more.
    QTRY_VERIFY_WITH_TIMEOUT(steps >= 3, 3000);
    QTest::mouseRelease(spinner, Qt::LeftButton, Qt::NoModifier, lower);
    const int released = steps;
    // After the release, 200 ms pass without another step.
    QTest::qWait(200);
    QCOMPARE(steps, released);
  }

  void escapeCancelsAndTheWindowHides() {
    Rig rig(root());
    bool wasShown = false;
    // A zero-delay timer fires only once the event loop runs, which happens while showForExit is
    // showing the window. The timer records that the window is visible and then presses Escape.
    QTimer::singleShot(0, [&] {
      wasShown = rig.window.isVisible();
      QTest::keyClick(&rig.window, Qt::Key_Escape);
    });
    rig.window.showForExit();
    QVERIFY(wasShown);
    // Escape leaves the model not shown, the window hidden, and the main window no longer marked
    // as covered by the options.
    QVERIFY(!rig.model.shown());
    QVERIFY(!rig.window.isVisible());
    QVERIFY(!rig.link.coveredByOptions);
  }
};

// The .moc include that follows builds the meta-object code for the Q_OBJECT class declared in
// this file.
QTEST_MAIN(Form7Test)
#include "form7_test.moc"
