/*
 * Drives the Qt register window, Form2, through real widget events on an offscreen screen. It
 * checks both what the widgets show and what reaches the model, the register and the form. For
 * each test, init builds a fresh stack of virtual clock, scheduler, fake ports, grid, register,
 * form, sorter and model, runs Form_Load and only then creates and opens the window. cleanup takes
 * the stack down window first and deletes the temp folder. Message boxes go to a fake port, whose
 * queued answers reply to confirmations and whose shown list records what appeared.
 */
#include "register/ui/form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "common/message_port.h"
#include "common/scheduler.h"
#include "common/twips.h"
#include "common/ui/text_entry_paths.h"
#include "common/virtual_clock.h"
#include "fakes/fake_connectivity_probe.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_school_shape.h"
#include "fakes/fake_settings_store.h"
#include "grid/timetable_grid.h"
#include "register/assignment_entry.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/register_window_model.h"
#include "register/teacher_register.h"
#include "register/ui/error_data.h"
#include "register/workload_summary.h"

namespace kelvane::reg::ui {

// The register window's tests have no main window behind it.
class NoMainWindow final : public MainWindowHooks {
 public:
  // Every hook does nothing, so commands that call out to the main window have no effect outside
  // the model.
  void disableDocumentCaption() override {}
  void enableCommandLabels() override {}
  void closeSwapPanel() override {}
  void saveRequest() override {}
  void registerClosed() override {}
};

// QtTest runs each private slot as a test, calling init before it and cleanup after it.
class Form2Test : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void entersEditsAndDeletesByKeysAndClicks();
  void closingHidesTheWindowAndKeepsTheRegister();
  void theCloseMarkClosesOnlyOnAClick();
  void theNumberFieldsTakeOnlyWhatTheEntryAllows();
  void theTotalsShowTheColoursTheyAreGiven();
  void showsTheKurdishLettersAndKeepsTheStoredSpellings();
  void aSubjectFromTheListKeepsItsSpelling();
  void textDroppedOrPastedIntoTheNameFieldIsStored();
  void opensCentredAboveTheMiddleWithinTheScreen();
  void aPointerMoveOverTheWindowHidesThePleaseWaitBox();
  void enterOnTheQualityListOrTheAnnouncementSwitchAddsTheRow();
  void theFirstClickIntoAFieldSelectsItsTextTheNextPlacesTheCaret();
  void aClassBoxClickSelectsTheShareAndTheTotal();
  void classBoxesShowAWhiteBoxAndABlackTickOnTheDarkBackground();
  void numbersStandBesideTheirCaptionsWithTheMirrorsCaptions();
  void theTeacherTotalsAndTheAnnouncementReadFromTheRight();

 private:
  void clickBox(int slot) {
    QTest::mouseClick(m_form2->classBox(grid::ClassSlot(slot)), Qt::LeftButton);
  }
  void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    // Selecting everything first makes the typed text replace the field's contents instead of
    // being inserted into them.
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // The same for characters Qt's test keys do not know, as a keyboard of
  // another script sends them.
  void retypeKeys(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    for (const QChar ch : text) {
      // A press with no key code and only the character as its text, which is how a keyboard of
      // another script delivers it.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(field, &press);
    }
  }
  // Pixels of a widget's picture whose channels all lie within [low, high].
  static int pixelsBetween(QWidget* widget, int low, int high) {
    // Drawn as part of its window, as the screen shows it.
    QWidget* window = widget->window();
    // The picture is taken from the window over the widget's rectangle, so the backgrounds painted
    // by its parents appear in it too.
    const QImage image =
        window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // A pixel counts only when all three channels fall in range; for example, with 245..255
        // only near-white pixels count.
        if (c.red() >= low && c.red() <= high && c.green() >= low && c.green() <= high &&
            c.blue() >= low && c.blue() <= high)
          ++count;
      }
    }
    return count;
  }
  void clickRow(int row) {
    QTableView* table = m_form2->registerTable();
    // Clicks the centre of the row's column-1 cell, which holds the teacher.
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  }

  std::filesystem::path m_root;
  std::unique_ptr<VirtualClock> m_clock;
  std::unique_ptr<Scheduler> m_scheduler;
  std::unique_ptr<testing::FakeMessagePort> m_port;
  std::unique_ptr<MessageBoxes> m_boxes;
  std::unique_ptr<testing::FakePaths> m_paths;
  std::unique_ptr<testing::FakeSettingsStore> m_settings;
  std::unique_ptr<testing::FakeConnectivityProbe> m_probe;
  testing::FakeSchoolShape m_shape;
  std::unique_ptr<grid::TimetableGrid> m_grid;
  std::unique_ptr<TeacherRegister> m_register;
  std::unique_ptr<RegisterForm> m_form;
  std::unique_ptr<RegisterSorter> m_sorter;
  NoMainWindow m_noMainWindow;
  std::unique_ptr<RegisterWindowModel> m_model;
  std::unique_ptr<Form2> m_form2;
};

void Form2Test::init() {
  m_root = std::filesystem::temp_directory_path() / "kelvane_form2_test";
  // Removes anything an earlier run left behind before building the new stack.
  std::filesystem::remove_all(m_root);
  m_clock = std::make_unique<VirtualClock>();
  m_scheduler = std::make_unique<Scheduler>(*m_clock);
  m_port = std::make_unique<testing::FakeMessagePort>();
  m_boxes = std::make_unique<MessageBoxes>(*m_port);
  m_paths = std::make_unique<testing::FakePaths>(m_root);
  // The user data folder's Data directory has to exist before Form_Load runs.
  std::filesystem::create_directories(m_paths->userDataFolder() / "Data");
  m_settings = std::make_unique<testing::FakeSettingsStore>();
  m_probe = std::make_unique<testing::FakeConnectivityProbe>();
  m_grid = std::make_unique<grid::TimetableGrid>();
  m_register = std::make_unique<TeacherRegister>();
  m_form = std::make_unique<RegisterForm>(*m_register);
  m_sorter = std::make_unique<RegisterSorter>(*m_register, *m_form, *m_scheduler, *m_grid);
  m_model = std::make_unique<RegisterWindowModel>(
      RegisterWindowPorts{*m_register, *m_form, *m_sorter, *m_grid, *m_scheduler, *m_boxes,
                          *m_paths, *m_settings, *m_probe, m_shape},
      m_noMainWindow);
  // The model is loaded before the window is built over it.
  m_model->Form_Load();
  m_form2 = std::make_unique<Form2>(*m_model);
  QVERIFY(m_form2->openRegister());
  // Clicks and picture grabs only mean something once the window is actually exposed.
  QVERIFY(QTest::qWaitForWindowExposed(m_form2.get()));
}

void Form2Test::cleanup() {
  // The window goes first because it refers to the model, and the model goes before the sorter,
  // form and register it holds.
  m_form2.reset();
  m_model.reset();
  m_sorter.reset();
  m_form.reset();
  m_register.reset();
  m_grid.reset();
  m_boxes.reset();
  m_port.reset();
  m_scheduler.reset();
  m_clock.reset();
  std::filesystem::remove_all(m_root);
}

void Form2Test::theNumberFieldsTakeOnlyWhatTheEntryAllows() {
  // Non-digits are dropped as they are typed: "1x2-9" becomes "129" and "4a" becomes "4".
  retype(m_form2->declaredTotalField(), QStringLiteral("1x2-9"));
  QCOMPARE(m_register->declaredTotalText(), std::u16string(u"129"));
  retype(m_form2->shareField(), QStringLiteral("4a"));
  QCOMPARE(m_form2->shareField()->text(), QStringLiteral("4"));

  // The digits of an Arabic or a Kurdish keyboard are the digits they are.
  retypeKeys(m_form2->declaredTotalField(), QStringLiteral("\u0661\u06F22"));
  // Arabic-Indic and extended Arabic-Indic digits are stored as ASCII digits, so the three keys
  // give "122".
  QCOMPARE(m_register->declaredTotalText(), std::u16string(u"122"));
  retypeKeys(m_form2->shareField(), QStringLiteral("\u06F3"));
  QCOMPARE(m_form2->shareField()->text(), QStringLiteral("3"));
  retype(m_form2->declaredTotalField(), QStringLiteral("129"));

  retype(m_form2->nameField(), QStringLiteral("Ali"));
  retype(m_form2->subjectField()->lineEdit(), QStringLiteral("Math"));
  clickBox(1);
  // Enter in the declared total field adds the row and leaves the declared total as typed.
  QTest::keyClick(m_form2->declaredTotalField(), Qt::Key_Return);
  QCOMPARE(m_register->rowCount(), 1);
  QCOMPARE(m_register->declaredTotalText(), std::u16string(u"129"));
}

void Form2Test::theTotalsShowTheColoursTheyAreGiven() {
  // Samples the label's background at pixel (1, 1), inside its edge.
  const auto back = [](QLabel* label) { return label->grab().toImage().pixelColor(1, 1); };
  auto* entered = m_form2->findChild<QLabel*>(QStringLiteral("Text6"));
  QVERIFY(entered);
  QCOMPARE(back(entered), QColor(Qt::yellow));
  // The colour value puts red in its low byte: 0x00FF00 shows green and 0x0000FF shows red.
  m_form->setEnteredTotalBackColor(0x00FF00);
  QCOMPARE(back(entered), QColor(Qt::green));
  m_form->setEnteredTotalBackColor(0x0000FF);
  QCOMPARE(back(entered), QColor(Qt::red));

  QTest::mouseClick(m_form2->summaryButton(), Qt::LeftButton);
  QVERIFY(m_model->summary().panelsVisible());
  auto* total = m_form2->findChild<QLabel*>(QStringLiteral("T1"));
  QVERIFY(total && total->isVisible());
  // The class total starts off-white and turns pure white only when its colour is set to 0xFFFFFF.
  QCOMPARE(back(total), QColor(0xFE, 0xFE, 0xFE));
  std::array<grid::Color, grid::kClassSlotCount> colors{};
  colors.fill(WithinLimitColor);
  colors[0] = 0xFFFFFF;
  m_model->summary().setClassTotalBackColors(colors);
  QCOMPARE(back(total), QColor(Qt::white));
  colors[0] = OverLimitColor;
  m_model->summary().setClassTotalBackColors(colors);
  QCOMPARE(back(total), QColor(Qt::red));
}

void Form2Test::entersEditsAndDeletesByKeysAndClicks() {
  retype(m_form2->declaredTotalField(), QStringLiteral("100"));
  QCOMPARE(m_register->declaredTotalText(), std::u16string(u"100"));

  // The first row by keys: Enter in the name field adds it.
  retype(m_form2->nameField(), QStringLiteral("Ali"));
  retype(m_form2->subjectField()->lineEdit(), QStringLiteral("Math"));
  retype(m_form2->shareField(), QStringLiteral("4"));
  clickBox(1);
  QVERIFY(m_form->classBox(grid::ClassSlot(1)).ticked);
  QTest::keyClick(m_form2->nameField(), Qt::Key_Return);
  QCOMPARE(m_register->rowCount(), 1);
  // Ticking class box 1 gives the row the class text of slot 1.
  QCOMPARE(m_register->row(0).classText, std::u16string(u"  [1]أ"));
  QCOMPARE(m_form2->registerTable()->model()->rowCount(), 1);

  // The second by the add button.
  retype(m_form2->nameField(), QStringLiteral("Sara"));
  retype(m_form2->subjectField()->lineEdit(), QStringLiteral("Art"));
  retype(m_form2->shareField(), QStringLiteral("5"));
  clickBox(10);
  QTest::mouseClick(m_form2->addButton(), Qt::LeftButton);
  QCOMPARE(m_register->rowCount(), 2);
  QCOMPARE(m_register->row(1).teacher, std::u16string(u"Sara"));
  // After the add button, the table's current row moves to the new row.
  QCOMPARE(m_form2->registerTable()->currentIndex().row(), 1);
  // Neither add asked a question or showed a message.
  QVERIFY(m_port->shown.empty());

  // Edit Sara's share: the first press loads the row, the second confirms.
  clickRow(1);
  QCOMPARE(m_model->entry().selectedRow(), 1);
  QTest::mouseClick(m_form2->editButton(), Qt::LeftButton);
  QCOMPARE(m_form2->shareField()->text(), QStringLiteral("5"));
  QVERIFY(m_form2->classBox(grid::ClassSlot(10))->isChecked());
  retype(m_form2->shareField(), QStringLiteral("7"));
  // Typing the share unticks the boxes, so box 10 has to be clicked again before confirming.
  clickBox(10);  // share keys untick the boxes
  // The answer is queued before the press, so the confirmation it raises is answered yes.
  m_port->answers.push_back(message_result::kYes);
  QTest::mouseClick(m_form2->editButton(), Qt::LeftButton);
  QCOMPARE(m_register->rowCount(), 2);
  QCOMPARE(m_register->row(1).shareText, std::u16string(u"7"));
  // The entered total is recounted from the shares: 4 + 7 = 11.
  QCOMPARE(m_register->enteredTotalText(), std::u16string(u"11"));

  // Delete Ali's row.
  clickRow(0);
  // Confirms the deletion that the delete press asks about.
  m_port->answers.push_back(message_result::kYes);
  QTest::mouseClick(m_form2->deleteButton(), Qt::LeftButton);
  QCOMPARE(m_register->rowCount(), 1);
  QCOMPARE(m_register->row(0).teacher, std::u16string(u"Sara"));
  QCOMPARE(m_form2->registerTable()->model()->rowCount(), 1);
}

namespace {

// "عةلي" and "ثةروةردة" as the fonts spell them: they show as "عەلى" and "پەروەردە".
const std::u16string kSpelledTeacher = u"\u0639\u0629\u0644\u064A";
const QString kShownTeacher = u"\u0639\u06D5\u0644\u0649"_qs;
const std::u16string kSpelledSubject = u"\u062B\u0629\u0631\u0648\u0629\u0631\u062F\u0629";
const QString kShownSubject = u"\u067E\u06D5\u0631\u0648\u06D5\u0631\u062F\u06D5"_qs;

// A 72-character mask with only slot 1 ticked.
std::u16string firstBoxTicked() {
  std::u16string mask(72, u'0');
  mask[0] = u'1';
  return mask;
}

}  // namespace

void Form2Test::showsTheKurdishLettersAndKeepsTheStoredSpellings() {
  m_register->setDeclaredTotalText(u"100");
  m_register->appendRow({kSpelledTeacher, kSpelledSubject, u"4", u"  [1]أ", firstBoxTicked()});
  QAbstractItemModel* table = m_form2->registerTable()->model();
  // Column 1 shows the teacher and column 2 the subject, both in their shown letters.
  QCOMPARE(table->index(0, 1).data().toString(), kShownTeacher);
  QCOMPARE(table->index(0, 2).data().toString(), kShownSubject);

  // Loaded for editing, the fields show the letters too.
  QTableView* view = m_form2->registerTable();
  clickRow(0);
  // The click selects the row and the double-click on it loads it into the fields.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                     view->visualRect(table->index(0, 1)).center());
  QCOMPARE(m_form2->nameField()->text(), kShownTeacher);
  QCOMPARE(m_form2->subjectField()->lineEdit()->text(), kShownSubject);
  // The fields show the letters, but the entry keeps the stored spelling.
  QCOMPARE(m_model->entry().name().text, kSpelledTeacher);

  // Clicking into the name field and changing only the share keeps both spellings.
  QTest::mouseClick(m_form2->nameField(), Qt::LeftButton);
  // The click and Home only move the caret, so the name's stored spelling must not be replaced by
  // its shown form.
  QTest::keyClick(m_form2->nameField(), Qt::Key_Home);
  retype(m_form2->shareField(), QStringLiteral("5"));
  // Box 1 has to be ticked again because typing the share unticked it.
  clickBox(1);
  m_port->answers.push_back(message_result::kYes);
  QTest::mouseClick(m_form2->editButton(), Qt::LeftButton);
  QCOMPARE(m_register->rowCount(), 1);
  QCOMPARE(m_register->row(0).shareText, std::u16string(u"5"));
  QCOMPARE(m_register->row(0).teacher, kSpelledTeacher);
  QCOMPARE(m_register->row(0).subject, kSpelledSubject);

  // The teacher totals and the duplicate-entry box show the letters.
  m_model->summary().setSwitch(true);
  auto* totals = m_form2->findChild<QListWidget*>(QStringLiteral("List8"));
  QVERIFY(totals != nullptr);
  QCOMPARE(totals->count(), 1);
  QVERIFY(totals->item(0)->text().endsWith(kShownTeacher));
  ErrorData box(duplicateEntryOf(*m_register, 0));
  // The duplicate-entry box pads each text with one space on either side.
  QCOMPARE(box.findChild<QLabel*>(QStringLiteral("La1_0"))->text(),
           u" "_qs + kShownTeacher + u" "_qs);
  QCOMPARE(box.findChild<QLabel*>(QStringLiteral("La1_1"))->text(),
           u" "_qs + kShownSubject + u" "_qs);
}

void Form2Test::aSubjectFromTheListKeepsItsSpelling() {
  m_form->setSubjectList({u"Math", kSpelledSubject});
  QComboBox* subject = m_form2->subjectField();
  QCOMPARE(subject->itemText(1), kShownSubject);
  subject->lineEdit()->setFocus();
  // Two Down presses step onto the second item, which has the stored spelling.
  QTest::keyClick(subject->lineEdit(), Qt::Key_Down);
  QTest::keyClick(subject->lineEdit(), Qt::Key_Down);
  QCOMPARE(subject->lineEdit()->text(), kShownSubject);
  QCOMPARE(m_model->entry().subject().text, kSpelledSubject);
}

void Form2Test::textDroppedOrPastedIntoTheNameFieldIsStored() {
  QLineEdit* name = m_form2->nameField();
  // Both paths should store the text as the entry does: the stored text differs from what the
  // field shows, and the punctuation of the second text is dropped.
  testing::enterByPath(*name, testing::EntryPath::Drop, u"X\u06A4\u200D"_qs);
  QCOMPARE(m_model->entry().name().text, std::u16string(u"X\u0638"));
  testing::enterByPath(*name, testing::EntryPath::MiddleButton, u"!@#$%^&*\u06C6"_qs);
  QCOMPARE(m_model->entry().name().text, std::u16string(u"X\u0638\u0648\u064E"));
  QCOMPARE(name->text(), u"X\u06A4\u06C6"_qs);
  // Neither entry path raised a message box.
  QVERIFY(m_port->shown.empty());
}

void Form2Test::closingHidesTheWindowAndKeepsTheRegister() {
  m_register->setDeclaredTotalText(u"000");
  m_register->appendRow({u"Ali", u"Math", u"4", u"  [1]أ", std::u16string(72, u'0')});
  // The close event may be refused, so close() can return false, but the window has to end up
  // hidden either way.
  QVERIFY(m_form2->close() == false || !m_form2->isVisible());
  QVERIFY(!m_form2->isVisible());
  QVERIFY(!m_model->commands().shown());
  QCOMPARE(m_register->rowCount(), 1);
  // Closing reads the declared total back, so "000" is left as "0".
  QCOMPARE(m_register->declaredTotalText(), std::u16string(u"0"));
  // Reopening shows the same window over the register it kept.
  QVERIFY(m_form2->openRegister());
  QVERIFY(m_form2->isVisible());
}

// Pressed and slid off before its release, the "X" leaves the window open;
// pressed and released over it, it closes it.
void Form2Test::theCloseMarkClosesOnlyOnAClick() {
  auto* close = m_form2->findChild<QLabel*>(QStringLiteral("Label14"));
  QVERIFY(close);
  // A point outside the label, so the release happens off the close mark.
  const QPoint off(-40, 40);
  QTest::mousePress(close, Qt::LeftButton, {}, close->rect().center());
  QTest::mouseMove(close, off);
  QTest::mouseRelease(close, Qt::LeftButton, {}, off);
  QVERIFY(m_form2->isVisible());
  QVERIFY(m_model->commands().shown());

  QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
  QVERIFY(!m_form2->isVisible());
  QVERIFY(!m_model->commands().shown());
}

void Form2Test::opensCentredAboveTheMiddleWithinTheScreen() {
  const QRect screen = m_form2->screen()->geometry();
  const QRect available = m_form2->screen()->availableGeometry();
  QVERIFY(m_form2->width() <= available.width());
  QVERIFY(m_form2->height() <= available.height());
  // The expected place is worked out in twips from the window and screen sizes, then converted to
  // pixels and offset from the screen's top-left corner.
  const ScreenPlace place =
      raisedCentredPlace(m_form2->width() * kTwipsPerPixel, m_form2->height() * kTwipsPerPixel,
                         screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel);
  QCOMPARE(m_form2->pos(),
           screen.topLeft() + QPoint(twipsToPixels(place.left), twipsToPixels(place.top)));
  // The raised position must never place the window above the screen's top.
  QVERIFY(m_form2->y() >= screen.top());
}

void Form2Test::aPointerMoveOverTheWindowHidesThePleaseWaitBox() {
  m_form->setPleaseWaitVisible(true);
  QWidget* p12 = m_form2->findChild<QLabel*>(QStringLiteral("P12"));
  QVERIFY(p12->isVisible());
  // Over a field, whose own handling never passes a move on to the window.
  QTest::mouseMove(m_form2->nameField(), QPoint(5, 5));
  // Two moves over the name field, so that a real movement happens within it; the window must
  // still react and hide P12.
  QTest::mouseMove(m_form2->nameField(), QPoint(12, 6));
  QVERIFY(!m_form->pleaseWaitVisible());
  QVERIFY(!p12->isVisible());
}

void Form2Test::enterOnTheQualityListOrTheAnnouncementSwitchAddsTheRow() {
  retype(m_form2->declaredTotalField(), QStringLiteral("100"));
  const std::pair<QWidget*, const char*> controls[] = {{m_form2->qualityList(), "Math"},
                                                       {m_form2->announcementSwitch(), "Art"}};
  int rows = 0;
  for (const auto& [control, subject] : controls) {
    retype(m_form2->nameField(), QStringLiteral("Ali"));
    retype(m_form2->subjectField()->lineEdit(), QString::fromLatin1(subject));
    retype(m_form2->shareField(), QStringLiteral("4"));
    clickBox(1);
    control->setFocus();
    // A letter key on the control must not add a row; only Return does.
    QTest::keyClick(control, Qt::Key_A);
    QCOMPARE(m_register->rowCount(), rows);
    QTest::keyClick(control, Qt::Key_Return);
    QCOMPARE(m_register->rowCount(), ++rows);
  }
  // The switch's space bar still ticks it.
  const bool ticked = m_form2->announcementSwitch()->isChecked();
  // Space keeps its usual meaning on the switch, so Enter handling must not take it over.
  QTest::keyClick(m_form2->announcementSwitch(), Qt::Key_Space);
  QCOMPARE(m_form2->announcementSwitch()->isChecked(), !ticked);
}

void Form2Test::theFirstClickIntoAFieldSelectsItsTextTheNextPlacesTheCaret() {
  m_model->summary().setSwitch(true);
  retype(m_form2->nameField(), QStringLiteral("Ali"));
  retype(m_form2->declaredTotalField(), QStringLiteral("100"));
  QLineEdit* const fields[] = {m_form2->nameField(), m_form2->declaredTotalField()};
  for (QLineEdit* field : fields) {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    // Lets any queued handling of the click finish before the selection is checked.
    QCoreApplication::processEvents();
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), field->text());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    QCoreApplication::processEvents();
    // A second click on the field that already has focus places the caret and clears the
    // selection.
    QVERIFY(field->selectedText().isEmpty());
  }
  // The summary switch ticked at the start is off by the end of the typing and clicks.
  QVERIFY(!m_model->summary().switchTicked());
}

void Form2Test::aClassBoxClickSelectsTheShareAndTheTotal() {
  retype(m_form2->declaredTotalField(), QStringLiteral("100"));
  retype(m_form2->shareField(), QStringLiteral("4"));
  retype(m_form2->nameField(), QStringLiteral("Ali"));
  clickBox(3);
  // Clicking a class box selects the share and the declared total for the next keys, but leaves
  // the name unselected.
  QCOMPARE(m_form2->shareField()->selectedText(), QStringLiteral("4"));
  QCOMPARE(m_form2->declaredTotalField()->selectedText(), QStringLiteral("100"));
  QVERIFY(m_form2->nameField()->selectedText().isEmpty());
}

void Form2Test::classBoxesShowAWhiteBoxAndABlackTickOnTheDarkBackground() {
  QCheckBox* box = m_form2->classBox(grid::ClassSlot(1));
  QVERIFY(!box->isChecked());
  // The white box itself, not only the letter beside it.
  QVERIFY2(pixelsBetween(box, 245, 255) >= 80,
           qPrintable(QString::number(pixelsBetween(box, 245, 255))));
  // An unticked box has no near-black pixels at all.
  QCOMPARE(pixelsBetween(box, 0, 30), 0);
  clickBox(1);
  QVERIFY(box->isChecked());
  QVERIFY2(pixelsBetween(box, 0, 30) >= 5, qPrintable(QString::number(pixelsBetween(box, 0, 30))));
  // The dark back colour round it.
  QVERIFY(pixelsBetween(box, 0x2B, 0x33) > 0);
  // So they stay when the summary has disabled the window and enabled it again.
  m_model->summary().setSwitch(true);
  // Turning the summary on and off disables and re-enables the window, and the box's look has to
  // survive both.
  m_model->summary().setSwitch(false);
  QVERIFY(pixelsBetween(box, 0, 30) >= 5);
  QVERIFY(pixelsBetween(box, 0x2B, 0x33) > 0);

  // The window's other check boxes show their tick as well.
  auto* check3 = m_form2->findChild<QCheckBox*>(QStringLiteral("Check3"));
  // Check3 starts ticked, so its tick should already be visible.
  QVERIFY(check3->isChecked());
  QVERIFY(pixelsBetween(check3, 0, 30) >= 5);
}

void Form2Test::numbersStandBesideTheirCaptionsWithTheMirrorsCaptions() {
  // The five captions are set together; the last two are the day spellings that Label117 and
  // Label73 show as tooltips.
  m_model->setCaptions({u"6 وانه ", u"ليستى يهكهم", u"2", u" ( هـــــــهينــى )  ( پيَنج شهممه ) ",
                        u" ( هـــــــهينــى )  ( پيَنج شهممه ) "});
  const auto label = [this](const char* name) {
    return m_form2->findChild<QLabel*>(QString::fromLatin1(name));
  };
  QCOMPARE(label("Label13")->text(), QStringLiteral("6 وانه "));
  QCOMPARE(label("Label17")->text(), QStringLiteral("ليستى يهكهم"));
  QCOMPARE(label("Label117")->text(), QStringLiteral("2"));
  // The days' stored spellings show their Kurdish letters ("پيَنج" as پێنج).
  QCOMPARE(label("Label117")->toolTip(), QStringLiteral(" ( هـــــــهينــى )  ( پێنج شهممه ) "));
  QCOMPARE(label("Label73")->toolTip(), label("Label117")->toolTip());
  // In the right-to-left window a number's column starts at the right, beside its caption.
  for (const char* name : {"Text6", "Text1", "Label117", "Label13"}) {
    const Qt::Alignment alignment = label(name)->alignment();
    // AlignAbsolute keeps "right" from being mirrored into "left" in the right-to-left window.
    QVERIFY2((alignment & Qt::AlignRight) && (alignment & Qt::AlignAbsolute), name);
  }
}

void Form2Test::theTeacherTotalsAndTheAnnouncementReadFromTheRight() {
  auto* list8 = m_form2->findChild<QListWidget*>(QStringLiteral("List8"));
  QCOMPARE(list8->layoutDirection(), Qt::RightToLeft);
  auto* text7 = m_form2->findChild<QLabel*>(QStringLiteral("Text7"));
  QVERIFY((text7->alignment() & Qt::AlignRight) && (text7->alignment() & Qt::AlignAbsolute));

  // The shipped page: every paragraph right to left, standing at the right.
  QTextDocument page;
  // The page from the build's data folder, not a copy.
  QFile file(QStringLiteral(KELVANE_BUILT_DATA "/index.htm"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  page.setHtml(QString::fromUtf8(file.readAll()));
  int paragraphs = 0;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    if (block.text().trimmed().isEmpty()) continue;
    ++paragraphs;
    // Every non-blank paragraph must be right to left, and its alignment is resolved for that
    // direction before checking it stands at the right.
    QCOMPARE(block.textDirection(), Qt::RightToLeft);
    const Qt::Alignment visual =
        QStyle::visualAlignment(block.textDirection(), block.blockFormat().alignment());
    QVERIFY2(visual & Qt::AlignRight, qPrintable(block.text()));
  }
  // Requiring at least two paragraphs makes an empty or unread page fail instead of passing with
  // nothing checked.
  QVERIFY(paragraphs >= 2);
}

}  // namespace kelvane::reg::ui

// The windows run on one screen of 1366 x 768, the smallest the program is
// made for, instead of the offscreen platform's square default.
int main(int argc, char** argv) {
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / "kelvane_form2_test_screen.json";
  // The offscreen platform reads its screens from this file: one screen of 1366 x 768 at 96 dpi
  // with a device pixel ratio of 1.
  std::ofstream(config) << R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1366,)"
                           R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  std::string platform = "offscreen:configfile=" + config.string();
  std::vector<char*> arguments(argv, argv + argc);
  char platformOption[] = "-platform";
  arguments.push_back(platformOption);
  // The arguments point into platformOption and platform, which both live until main returns,
  // after the application is gone.
  arguments.push_back(platform.data());
  int count = static_cast<int>(arguments.size());
  // QApplication gets the arguments with the platform option added, while qExec below gets the
  // untouched argc and argv, so QtTest sees only its own options.
  QApplication application(count, arguments.data());
  kelvane::reg::ui::Form2Test test;
  const int failures = QTest::qExec(&test, argc, argv);
  // The screen file is removed once every test has run.
  std::filesystem::remove(config);
  return failures;
}
#include "form2_test.moc"
