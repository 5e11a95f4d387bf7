#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/kelvane_program.h"
#include "common/font_text.h"
#include "fakes/program_fixture.h"
#include "generation/ui/form0_window.h"
#include "mainwindow/ui/school1.h"
#include "options/heading_text.h"
#include "options/timetable_document.h"
#include "options/ui/form7.h"
#include "options/ui/framed_button.h"
#include "platform/qt_file_dialog_port.h"
#include "platform/qt_message_port.h"
#include "platform/qt_printer_port.h"
#include "platform/qt_text.h"
#include "printing/err1.h"
#include "printing/ui/err1.h"
#include "printing/ui/form3.h"
#include "register/register_form.h"
#include "register/register_window_model.h"
#include "register/ui/form2.h"
#include "register/workload_summary.h"
#include "school_generator.h"
#include "startup/ui/form6.h"

using namespace kelvane;
using kelvane::testing::ProgramFixture;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The marks of the letter-shape fonts' spelling (لَ for ڵ, رِ for ڕ, ...), which
// a shown text never holds.
bool holdsStoredMarks(const QString& text) {
  return text.contains(QChar(0x064E)) || text.contains(QChar(0x0650));
}

// A title also holds no joiner: the window manager's font may draw it as a box.
bool holdsStoredSpelling(const QString& title) {
  return holdsStoredMarks(title) || title.contains(QChar(0x200C));
}

// A text in the letter-shape fonts' spelling: one the letter conversion would still change.
// A path set apart to read left to right is shown exactly, and the Arabic words that are
// Arabic, not that spelling, as they stand: both are left out.
bool unconverted(QString text) {
  static const QRegularExpression isolatedPath(QStringLiteral("\u2066[^\u2069]*\u2069"));
  text.remove(isolatedPath);
  for (const QString& arabic : {QStringLiteral("الطابعة"), QStringLiteral("عطله")}) {
    text.remove(arabic);
  }
  return toQString(FontTextToUnicode(toU16(text))) != text;
}

// Every text a window and the widgets in it show or hold to show: titles, captions, tooltips,
// list entries and table cells, each after the name of the widget that holds it.
QStringList textsOf(const QWidget& window) {
  QStringList texts;
  const auto add = [&texts](const QWidget& widget, const QString& text) {
    if (!text.isEmpty()) texts << widget.objectName() + QStringLiteral(": ") + text;
  };
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    add(*widget, widget->windowTitle());
    add(*widget, widget->toolTip());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) add(*widget, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      add(*widget, button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) add(*widget, group->title());
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) add(*widget, field->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) add(*widget, combo->itemText(i));
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
      const QAbstractItemModel& model = *view->model();
      for (int column = 0; column < model.columnCount(); ++column) {
        add(*widget, model.headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model.rowCount(); ++row) {
          add(*widget, model.data(model.index(row, column)).toString());
        }
      }
    }
  }
  return texts;
}

// The texts among them that show a letter-shape spelling.
QStringList unconvertedTextsIn(const QWidget& window) {
  QStringList found;
  for (const QString& text : textsOf(window)) {
    if (unconverted(text)) found << text;
  }
  return found;
}

// The UTF-16 bytes of a PDF's text string, as they stand between its parentheses.
std::string pdfTextBytes(const QString& text) {
  std::string bytes;
  for (const QChar ch : text) {
    bytes.push_back(static_cast<char>(ch.unicode() >> 8));
    bytes.push_back(static_cast<char>(ch.unicode() & 0xFF));
  }
  return bytes;
}

}  // namespace

class KelvaneProgramTest : public QObject {
  Q_OBJECT

 private:
  fs::path m_root;

 private slots:
  // Under this program's own home folder: a fixed folder in the shared
  // temporary folder is cleared by any other copy of this test running.
  void initTestCase() { m_root = fs::path(qPrintable(QDir::homePath())) / "kelvane-program-test"; }
  void cleanupTestCase() { fs::remove_all(m_root); }

  void startsWithAHandedOverDocument() {
    ProgramFixture fixture(m_root);
    options::TimetableDocument document = options::emptyTimetableDocument();
    document.cellTexts[0] = u"كوردى";
    document.cellTexts[2267] = u"بيركارى";
    document.declaredTotal = u"2";
    document.rows.push_back({1, {u"ئازاد", u"كوردى", u"2", u"  [1]أ", std::u16string(72, u'0')}});
    const fs::path documentPath = m_root / "school.KUQ";
    fixture.handOver(document, documentPath);

    KelvaneProgram program(fixture.ports());
    program.start();
    QVERIFY(!program.control().ending());
    QVERIFY(program.startUpWindow()->isVisible());
    QVERIFY(!program.mainWindow());

    // The start-up window's effect, its pause and its fifteen ticks, then the
    // main window's three seconds.
    fixture.clock.advance(3s);
    QVERIFY(program.mainWindow());
    QVERIFY(program.mainWindow()->isVisible());
    QVERIFY(!program.startUpWindow()->isVisible());
    QVERIFY(program.grid().lessonText(grid::CellIndex(0)) == u"كوردى");
    QVERIFY(program.grid().lessonText(grid::CellIndex(2267)) == u"بيركارى");
    QCOMPARE(program.teacherRegister().rowCount(), 1);
    QVERIFY(program.place().currentDocumentPath() == documentPath);
    QVERIFY(*fixture.settings.read("Movra", "Settings", "Movra Path") == u"");
    QVERIFY(!program.mainWindow()->isEnabled());

    fixture.clock.advance(4s);
    QVERIFY(program.mainWindow()->isEnabled());
    QVERIFY(fixture.messages.shown.empty());
    // The document was written back after the load, unchanged.
    QCOMPARE(readBytes(documentPath), options::serialize(document).value());
    QVERIFY(fs::exists(fixture.paths.userDataFolder() / "Data" / "ListData-1.HTA"));
  }

  void theOptionsWindowChangesTheGridsLayout() {
    ProgramFixture fixture(m_root);
    const fs::path documentPath = m_root / "school.KUQ";
    writeBytes(documentPath, options::serialize(options::emptyTimetableDocument()).value());
    fixture.settings.write("Movra", "Settings", "Movra Path", documentPath.u16string());
    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(7s);
    const grid::GridLayout& layout = program.mainWindowCore().layout();
    // Grades 1 to 6 in two sections.
    QVERIFY(layout.bandPanel(0).shown && layout.bandPanel(1).shown && !layout.bandPanel(2).shown);
    QVERIFY(layout.sectionShown(0, 1) && !layout.sectionShown(0, 2));

    auto* command = program.mainWindow()->findChild<QLabel*>(QStringLiteral("Label7"));
    QVERIFY(command && command->isVisible());
    bool choseInWindow = false;
    // Runs inside the options window's modal loop; dropped with the program.
    QTimer::singleShot(0, program.mainWindow(), [&] {
      options::ui::Form7* window = program.optionsWindow();
      if (!window->isVisible()) return;
      // Grades 7 to 9 and four sections, chosen with the keys.
      QComboBox* classGroup = window->combo(options::OptionCombo::ClassGroup);
      classGroup->setFocus();
      for (int step = 0; step < 5; ++step) QTest::keyClick(classGroup, Qt::Key_Down);
      QComboBox* sections = window->combo(options::OptionCombo::SectionsPerGrade);
      sections->setFocus();
      for (int step = 0; step < 2; ++step) QTest::keyClick(sections, Qt::Key_Down);
      choseInWindow = classGroup->currentIndex() == 6 && sections->currentIndex() == 3;
      QTest::mouseClick(window->resultButton(), Qt::LeftButton);
    });
    QTest::mouseClick(command, Qt::LeftButton);

    QVERIFY(choseInWindow);
    QVERIFY(!program.optionsWindow()->isVisible());
    fixture.clock.advance(3s);
    QVERIFY(!layout.bandPanel(0).shown && !layout.bandPanel(1).shown && layout.bandPanel(2).shown);
    QVERIFY(layout.sectionShown(0, 3) && !layout.sectionShown(0, 4));
    QCOMPARE(program.mainWindowCore().shape().classGroup(), grid::ClassGroup(7));
    QCOMPARE(program.mainWindowCore().shape().sectionsPerGrade(), 4);
    // Applied choices are saved with the document.
    const auto saved = options::parse(readBytes(documentPath));
    QVERIFY(saved.ok());
    QCOMPARE(saved.value().options.comboIndex(options::OptionCombo::ClassGroup), 6);
    // The register window shows the periods and the days off.
    const auto caption = [&](const char* name) {
      return program.registerWindow()->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(caption("Label13"), QStringLiteral("6 وانه "));
    QCOMPARE(caption("Label117"), QStringLiteral("1"));
  }

  void thePrintCommandOpensTheDialogAndAJobLeavesTheGridAsItWas() {
    ProgramFixture fixture(m_root);
    fixture.printers.names = {u"HP LaserJet", u"Print to PDF"};
    fixture.printers.current = 1;
    options::TimetableDocument document = options::emptyTimetableDocument();
    std::u16string mask(72, u'0');
    mask[0] = u'1';
    document.declaredTotal = u"2";
    document.rows.push_back({1, {u"ئازاد", u"كوردى", u"2", u"  [1]أ", mask}});
    document.cellTexts.assign(grid::kCellCount, u"");
    document.cellTexts[static_cast<std::size_t>(
        grid::CellIndex(1, 0, 0, grid::GradeColumn(0)).value())] = u"كوردى";
    document.cellTexts[static_cast<std::size_t>(
        grid::CellIndex(2, 6, 0, grid::GradeColumn(0)).value())] = u"#####";
    fixture.handOver(document, m_root / "school.KUQ");
    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(7s);
    QVERIFY(program.mainWindow()->isEnabled());
    const std::vector<grid::GridCell> before(program.grid().cells().begin(),
                                             program.grid().cells().end());

    auto* command = program.mainWindow()->findChild<QLabel*>(QStringLiteral("Command1"));
    QVERIFY(command && command->isVisible());
    bool dialogShown = false;
    // Runs inside the dialog's modal loop: the dialog prints.
    QTimer::singleShot(0, program.mainWindow(), [&] {
      printing::ui::Form3* dialog = program.printDialog();
      dialogShown = dialog && dialog->isVisible() && dialog->isModal();
      if (dialog) QTest::mouseClick(dialog->Command0(), Qt::LeftButton);
    });
    QTest::mouseClick(command, Qt::LeftButton);
    QVERIFY(dialogShown);
    QVERIFY(!program.printDialog()->isVisible());

    fixture.clock.advance(1ms);
    QCOMPARE(fixture.printers.documents.size(), std::size_t{1});
    QVERIFY(fixture.printers.lastDocument().pageCount() >= 2);  // the teacher list, the day tables
    const std::vector<grid::GridCell> after(program.grid().cells().begin(),
                                            program.grid().cells().end());
    QVERIFY(after == before);

    // The errors command shows the list without printing.
    QTimer::singleShot(0, program.mainWindow(), [&] {
      QTest::mouseClick(program.printDialog()->Command1(), Qt::LeftButton);
    });
    QTest::mouseClick(command, Qt::LeftButton);
    fixture.clock.advance(100ms);
    QCOMPARE(fixture.printers.documents.size(), std::size_t{1});
    QVERIFY(program.errorListWindow()->isVisible());
    QVERIFY(program.errorListWindow()->L()->text().startsWith(QStringLiteral(" ـ 1  ـ ")));
  }

  void theRegisterWindowsTotalsBlinkOnTheMainWindowsTick() {
    ProgramFixture fixture(m_root);
    options::TimetableDocument document = options::emptyTimetableDocument();
    // One class-section with more lessons than any week holds, all declared.
    std::u16string mask(72, u'0');
    mask[0] = u'1';
    document.declaredTotal = u"45";
    document.rows.push_back({1, {u"ئازاد", u"كوردى", u"45", u"  [1]أ", mask}});
    fixture.handOver(document, m_root / "school.KUQ");
    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(7s);
    QVERIFY(program.mainWindow()->isEnabled());

    reg::ui::Form2* form2 = program.registerWindow();
    QVERIFY(form2->openRegister());
    QTest::mouseClick(form2->summaryButton(), Qt::LeftButton);
    auto* total = form2->findChild<QLabel*>(QStringLiteral("T1"));
    auto* entered = form2->findChild<QLabel*>(QStringLiteral("Text6"));
    QVERIFY(total && total->isVisible() && entered);
    const auto back = [](QLabel* label) { return label->grab().toImage().pixelColor(1, 1); };
    const QColor red(Qt::red);
    const QColor white(Qt::white);
    const QColor yellow(Qt::yellow);
    const QColor green(Qt::green);

    std::vector<QColor> totals;
    std::vector<QColor> enteredColors;
    for (int tick = 0; tick < 4; ++tick) {
      fixture.clock.advance(500ms);
      totals.push_back(back(total));
      enteredColors.push_back(back(entered));
    }
    // The class over the limit flashes while the register keeps the main
    // window disabled; the entered total reaches the declared one.
    QVERIFY(totals[0] != totals[1] && totals[0] == totals[2] && totals[1] == totals[3]);
    QVERIFY((totals[0] == red && totals[1] == white) || (totals[0] == white && totals[1] == red));
    QVERIFY(enteredColors[0] != enteredColors[1] && enteredColors[0] == enteredColors[2]);
    QVERIFY(enteredColors[0] == green || enteredColors[1] == green);
    QVERIFY(enteredColors[0] == yellow || enteredColors[1] == yellow);
  }

  // The document's days off reach the register's summary: with six periods a
  // day and Friday off a week holds 36 lessons.
  void theSummaryMeasuresAgainstTheWeekTheDocumentsDaysOffLeave() {
    ProgramFixture fixture(m_root);
    options::TimetableDocument document = options::emptyTimetableDocument();
    document.options.comboIndex(options::OptionCombo::PeriodsPerDay) = 3;  // "6"
    document.options.holidayDays = {1, 0, 0, 0, 0, 0, 0};
    document.declaredTotal = u"74";
    const auto addRows = [&](std::u16string_view teacher, int slot,
                             std::initializer_list<int> shares) {
      std::u16string mask(72, u'0');
      mask[static_cast<std::size_t>(slot - 1)] = u'1';
      int subject = 0;
      for (int share : shares) {
        const std::u16string shareText = toU16(QString::number(share));
        document.rows.push_back(
            {static_cast<int>(document.rows.size()) + 1,
             {std::u16string(teacher), u"وانه" + toU16(QString::number(++subject)), shareText,
              u"  [1]أ", mask}});
      }
    };
    addRows(u"ئازاد", 1, {12, 12, 12, 2});  // 38: over the week
    addRows(u"سهلام", 2, {12, 12, 12});     // 36: a full week
    const fs::path documentPath = m_root / "school.KUQ";
    writeBytes(documentPath, options::serialize(document).value());
    fixture.settings.write("Movra", "Settings", "Movra Path", documentPath.u16string());

    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(7s);
    QVERIFY(program.mainWindow());
    QCOMPARE(program.mainWindowCore().shape().HolidayCount(), 1);
    QCOMPARE(program.mainWindowCore().shape().WeeklyLessonLimit(), 36);
    // The register window shows the periods and the days off it measures by.
    const reg::RegisterWindowCaptions& captions = program.registerWindowModel().captions();
    QVERIFY(captions.Label13 == u"6 وانه ");
    QVERIFY(captions.Label117 == u"1");
    QVERIFY(captions.Label117ToolTip == u" ( هـــــــهينــى ) ");

    reg::WorkloadSummary& summary = program.registerWindowModel().summary();
    summary.setSwitch(true);
    QCOMPARE(summary.classTotal(grid::ClassSlot(1)).text, std::u16string(u"38"));
    QCOMPARE(summary.classTotal(grid::ClassSlot(1)).backColor, reg::OverLimitColor);
    QCOMPARE(summary.classTotal(grid::ClassSlot(2)).backColor, reg::WithinLimitColor);
    QCOMPARE(summary.teacherLines().size(), size_t(2));
    for (const std::u16string& line : summary.teacherLines()) {
      QCOMPARE(line.ends_with(reg::kOverLimitMark), line.find(u"ئازاد") != std::u16string::npos);
    }
  }

  // The register window's arrange button runs an arrangement: the progress
  // window shows while the run works and closing it hands the main window
  // back with the grid's snapshot written. The register's opening disabled
  // the document caption; the run's start enables it again.
  void theArrangeButtonRunsAnArrangementInItsProgressWindow() {
    ProgramFixture fixture(m_root);
    fixture.handOver(tools::generateSchool({3, 2, 6, 1, false, 24}), m_root / "school.KUQ");
    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(7s);
    QVERIFY(program.mainWindow()->isEnabled());
    QVERIFY(program.progressWindow());

    reg::ui::Form2* form2 = program.registerWindow();
    QVERIFY(form2->openRegister());
    auto* caption = program.mainWindow()->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(caption && !caption->isEnabled());
    QPushButton* arrange = form2->arrangeButton();
    QVERIFY(arrange && arrange->isVisible());
    fixture.messages.answers = {message_result::kYes};

    bool captionEnabled = false;
    bool sawProgress = false;
    bool placedLessons = false;
    // Runs inside the progress window's modal loop; dropped with the program.
    std::function<void()> watch = [&] {
      generation::ui::Form0Window* window = program.progressWindow();
      if (!window->isVisible()) {
        QTimer::singleShot(0, window, watch);
        return;
      }
      sawProgress = !form2->isVisible() && window->isModal();
      captionEnabled = caption->isEnabled();
      fixture.clock.advance(8s);
      for (const grid::GridCell& cell : program.grid().cells()) {
        placedLessons = placedLessons || (!cell.lessonText.empty() && cell.lessonText != u"#####");
      }
      QTest::mouseClick(window->closeButton(), Qt::LeftButton);
      fixture.clock.advance(2s);
    };
    QTimer::singleShot(0, program.mainWindow(), watch);
    QTest::mouseClick(arrange, Qt::LeftButton);

    // The click returns once the run has ended.
    QVERIFY(sawProgress);
    QVERIFY(captionEnabled);
    QVERIFY(placedLessons);
    QVERIFY(!program.progressWindow()->isVisible());
    QVERIFY(!program.arrangementEngine()->running());
    QVERIFY(!program.arrangementEngine()->form0().loaded());
    QCOMPARE(fixture.messages.shown.size(), size_t(1));
    const fs::path snapshot = fixture.paths.userDataFolder() / "Data" / "DataBase-0.HTA";
    QVERIFY(fs::exists(snapshot));
    fixture.clock.advance(2s);
    QVERIFY(program.mainWindow()->isVisible());
    QVERIFY(program.mainWindow()->isEnabled());
  }

  // A school name holding ڕ ۆ ە ڵ ێ, stored in the letter-shape fonts' spelling, shows
  // its real letters wherever it reaches a title: the boxes titled with the
  // application title (the exit question over a never-named document, a box
  // shown while a print job names the title), the PDF's document title and the
  // name the PDF dialog proposes; no window or box title and no tooltip shows
  // a stored spelling.
  void everyTitleShowsTheSchoolNamesKurdishLetters() {
    ProgramFixture fixture(m_root);
    const std::u16string schoolName = u"رِوَژهه\u200Cلَات نيَو";
    const QString shownName = QStringLiteral("ڕۆژهەڵات نێو");
    options::TimetableDocument document = options::emptyTimetableDocument();
    document.options.headingFields[0] = schoolName;        // the school name
    document.options.holidayDays = {1, 0, 0, 0, 1, 0, 0};  // Friday, and Tuesday: "سىَ"
    writeBytes(fixture.paths.scratchDocumentPath(), options::serialize(document).value());
    const fs::path pdf = m_root / "titles.pdf";
    // The document in use is refused first: that box bears the print job's title.
    fixture.fileDialogs.answers = {fixture.paths.scratchDocumentPath(), pdf};

    KelvaneProgram* running = nullptr;
    QtPrinterPort printers(
        [&running](std::u16string_view jobName) { return running->choosePdfFile(jobName); });
    KelvaneProgram program({fixture.clock, fixture.settings, fixture.paths, fixture.messages,
                            fixture.dateClock, fixture.fonts, fixture.display, fixture.instanceLock,
                            fixture.fileDialogs, printers});
    running = &program;
    program.start();
    fixture.clock.advance(7s);
    QVERIFY(program.mainWindow()->isEnabled());
    QVERIFY(program.place().isScratchDocument());

    QTimer::singleShot(0, program.mainWindow(), [&] {
      printing::ui::Form3* dialog = program.printDialog();
      dialog->Combo1()->setCurrentIndex(
          dialog->Combo1()->findText(toQString(kPdfPrinterName), Qt::MatchContains));
      QTest::mouseClick(dialog->Command0(), Qt::LeftButton);
    });
    QTest::mouseClick(program.mainWindow()->findChild<QLabel*>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    fixture.clock.advance(1ms);
    QVERIFY(fs::exists(pdf));
    fixture.messages.answers = {message_result::kCancel};
    QTest::mouseClick(program.mainWindow()->findChild<QLabel*>(QStringLiteral("Label14")),
                      Qt::LeftButton);
    QVERIFY(!program.control().ending());

    QStringList boxTitles;
    for (const MessageBoxRequest& request : fixture.messages.shown) {
      boxTitles << ClassicMessageBox(request).windowTitle();
    }
    QVERIFY(boxTitles.contains(QStringLiteral("Tervalona  ") + shownName + QStringLiteral(".PDF")));
    QCOMPARE(boxTitles.back(), QStringLiteral("قوتابخانهی ") + shownName);
    for (const FileDialogRequest& request : fixture.fileDialogs.shown) {
      boxTitles << makeFileDialog(request, nullptr)->windowTitle();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) boxTitles << window->windowTitle();
    QCOMPARE(program.registerWindow()->windowTitle().count(QChar(0x06CE)), 1);  // ێ
    for (const QString& title : boxTitles) QVERIFY2(!holdsStoredSpelling(title), qPrintable(title));

    QCOMPARE(fixture.fileDialogs.shown.back().fileName, shownName.toStdU16String() + u".pdf");
    const std::string bytes = readBytes(pdf);
    QVERIFY(bytes.find("/Title") != std::string::npos);
    QVERIFY(bytes.find(pdfTextBytes(shownName + QStringLiteral(".PDF"))) != std::string::npos);

    int toolTips = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->toolTip().isEmpty()) continue;
        ++toolTips;
        QVERIFY2(!holdsStoredMarks(widget->toolTip()), qPrintable(widget->toolTip()));
      }
    }
    QVERIFY(toolTips > 5);
    auto* daysOff = program.registerWindow()->findChild<QLabel*>(QStringLiteral("Label117"));
    QVERIFY(daysOff && daysOff->toolTip().contains(QStringLiteral("سێ")));
  }

  // Names holding ڵ ڕ ۆ ێ ە, stored in the letter-shape fonts' spelling, and the program's
  // own texts in that spelling show their real letters in every window and box the program
  // opens over a school: the main window before and after an arrangement with its swap
  // panel open, the print dialog and the error list, the options window, the register
  // window with its summary and its please-wait box, the progress window while it works;
  // the bodies of the boxes (the print dialog's warning names a teacher).
  void everyWindowAndBoxShowsTheRealLetters() {
    ProgramFixture fixture(m_root);
    options::TimetableDocument document = options::emptyTimetableDocument();
    document.options.headingFields[0] = u"قوتابخانهى رِوَژهه\u200Cلَات";
    std::u16string mask(72, u'0');
    mask[0] = u'1';
    const std::u16string teacher = u"رِيَبوار هه\u200Cلَوَ";
    document.declaredTotal = u"6";
    document.rows = {{1, {teacher, u"كوَمهلَايه\u200Cتى", u"2", u"  [1]أ", mask}},
                     {2, {u"شيَلَان", u"رِاهيَنان", u"2", u"  [1]أ", mask}},
                     {3, {teacher, u"بيركارى", u"2", u"  [1]أ", mask}}};
    fixture.handOver(document, m_root / "ثابت" / "school.KUQ");
    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(7s);
    QVERIFY(program.mainWindow()->isEnabled());
    QStringList found = unconvertedTextsIn(*program.mainWindow());
    // The document's path shows exactly, its ث a ث.
    QVERIFY(program.mainWindow()
                ->findChild<QLabel*>(QStringLiteral("Label2"))
                ->text()
                .contains(isolatedPath(pathToQString(m_root / "ثابت" / "school.KUQ"))));

    // The print dialog opens with its warning of the first teacher with lessons left.
    QTimer::singleShot(0, program.mainWindow(), [&] {
      found << unconvertedTextsIn(*program.printDialog());
      // Arabic as it stands.
      QCOMPARE(program.printDialog()->windowTitle(), QStringLiteral("الطابعة"));
      QTest::mouseClick(program.printDialog()->Command1(), Qt::LeftButton);
    });
    QTest::mouseClick(program.mainWindow()->findChild<QLabel*>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    fixture.clock.advance(100ms);
    QVERIFY(program.errorListWindow()->isVisible());
    found << unconvertedTextsIn(*program.errorListWindow());
    program.errorListWindow()->hide();

    QTimer::singleShot(0, program.mainWindow(), [&] {
      found << unconvertedTextsIn(*program.optionsWindow());
      QTest::mouseClick(program.optionsWindow()->cancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(program.mainWindow()->findChild<QLabel*>(QStringLiteral("Label7")),
                      Qt::LeftButton);
    fixture.clock.advance(3s);

    reg::ui::Form2* form2 = program.registerWindow();
    QVERIFY(form2->openRegister());
    QTest::mouseClick(form2->summaryButton(), Qt::LeftButton);
    program.registerWindowModel().form().setPleaseWaitVisible(true);
    found << unconvertedTextsIn(*form2);
    QCOMPARE(form2->findChild<QLabel*>(QStringLiteral("P12"))->text(),
             QStringLiteral("تكايه چاوهڕێ بكه ..."));
    QCOMPARE(form2->findChild<QLabel*>(QStringLiteral("Label73"))->text(),
             QStringLiteral("ڕۆژى عطله"));
    program.registerWindowModel().form().setPleaseWaitVisible(false);

    fixture.messages.answers = {message_result::kYes};
    std::function<void()> watch = [&] {
      generation::ui::Form0Window* window = program.progressWindow();
      if (!window->isVisible()) {
        QTimer::singleShot(0, window, watch);
        return;
      }
      // The passes show each row they handle.
      for (int tick = 0; tick < 20; ++tick) {
        fixture.clock.advance(500ms);
        found << unconvertedTextsIn(*window);
      }
      QTest::mouseClick(window->closeButton(), Qt::LeftButton);
      fixture.clock.advance(2s);
    };
    QTimer::singleShot(0, program.mainWindow(), watch);
    QTest::mouseClick(form2->arrangeButton(), Qt::LeftButton);
    fixture.clock.advance(3s);
    QTest::mouseClick(program.mainWindow()->findChild<QLabel*>(QStringLiteral("Label10")),
                      Qt::LeftButton);
    // And every window the program holds, shown or not.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      found << unconvertedTextsIn(*window);
    }
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));

    QStringList bodies;
    for (const MessageBoxRequest& request : fixture.messages.shown) {
      const ClassicMessageBox box(request);
      bodies << box.text() << box.windowTitle();
    }
    QVERIFY(bodies.size() >= 4);
    QVERIFY(bodies.front().contains(QStringLiteral("ڕێبوار هه\u200Cڵۆ")));
    for (const QString& body : bodies) {
      QVERIFY2(!unconverted(body), qPrintable(body));
    }
  }

  // The start-up's boxes bear the application title the later boxes bear
  // while the school has no name: the product's name.
  void aHandedOverNameThatNamesNoFileIsToldUnderTheProductTitle() {
    ProgramFixture fixture(m_root);
    const fs::path missing = m_root / "missing.KUQ";
    fixture.settings.write("Movra", "Settings", "Movra Path", u"\"" + missing.u16string() + u"\"");

    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(3s);
    QCOMPARE(fixture.messages.shown.size(), size_t(1));
    QVERIFY(fixture.messages.shown.front().title == options::kProductTitle);
    QVERIFY(fixture.messages.shown.front().path == missing.u16string());
    QVERIFY(program.place().isScratchDocument());
  }

  void aMissingTableEndsWithTheChickErrorBox() {
    ProgramFixture fixture(m_root);
    fs::remove(fixture.paths.programFolder() / "Data" / "Tabedit.swf");

    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(3s);
    QVERIFY(program.control().ending());
    QCOMPARE(program.control().exitCode(), 1);
    QCOMPARE(fixture.messages.shown.size(), size_t(1));
    QVERIFY(fixture.messages.shown.front().title == u"Chick error");
  }
};

QTEST_MAIN(KelvaneProgramTest)
#include "kelvane_program_test.moc"
