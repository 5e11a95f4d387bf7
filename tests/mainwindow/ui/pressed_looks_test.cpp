// The mouse reaches the window as the window system sends it: a press holds
// the pointer for its label, the release of a press goes to it, and the
// labels hear when the pointer leaves them.
#define QTEST_QPA_MOUSE_HANDLING

#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <vector>

#include "main_window_program.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/ui/chrome_label.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

using namespace kelvane;
using namespace kelvane::mainwindow;
using namespace kelvane::mainwindow::ui;
using kelvane::mainwindow::ui::testing::Program;

namespace {

// The labels with a pressed look: the framed commands, insert, exit and the
// swap panel's close label.
constexpr const char* kPressedLookLabels[] = {"Command1", "Command2", "Label7",
                                              "Label10",  "Label3",   "Label45",
                                              "Label16",  "Label14",  "Label11"};
// Every label with a hover colour of its own (the re-arrangement's cancel
// label is lit in its resting colour).
constexpr const char* kHoverLabels[] = {"Command1", "Command2", "Label7",  "Label10", "Label3",
                                        "Label45",  "Label16",  "Label14", "Label19", "Lab_1",
                                        "Label24",  "Label25",  "Label11"};

// The window's own background, where no label stands.
const QPoint kBare(30, 10);

}  // namespace

class PressedLooksTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<Program>(toPath(m_dir->path()));
    QVERIFY(m_program->loadShown());
    m_program->window.showRegisterCommand();
  }
  void cleanup() {
    m_program.reset();
    m_dir.reset();
  }

  // Pressed, slid off and released elsewhere, a label runs nothing and is
  // back at rest: raised, its caption in place and out of its hover colour.
  void aPressedLookEndsAtTheReleaseWhereverItIs_data() { pressedLookLabels(); }
  void aPressedLookEndsAtTheReleaseWhereverItIs() {
    QFETCH(QString, name);
    QLabel* pressed = shownLabel(name);
    const ChromeLook rest = restingLook(pressed);
    const QPoint elsewhere = pressed->mapFrom(&m_program->window, kBare);
    const std::vector<int> before = commandState();

    QTest::mouseMove(pressed, pressed->rect().center());
    QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
    QVERIFY(look(pressed) != rest);
    QTest::mouseMove(pressed, elsewhere);
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, elsewhere);

    expectAtRest(pressed, rest);
    QCOMPARE(commandState(), before);
  }

  // A window that opens over the main window while a label is held (the
  // save message that the print command's press may bring) takes its
  // release; the label's pressed look ends all the same, and nothing runs.
  void aPressWhoseReleaseAWindowTakesEndsToo_data() { pressedLookLabels(); }
  void aPressWhoseReleaseAWindowTakesEndsToo() {
    QFETCH(QString, name);
    QLabel* pressed = shownLabel(name);
    const ChromeLook rest = restingLook(pressed);
    const std::vector<int> before = commandState();

    QTest::mouseMove(pressed, pressed->rect().center());
    QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
    {
      QDialog over(&m_program->window);
      over.setWindowModality(Qt::ApplicationModal);
      over.show();
      QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->rect().center());
    }

    expectAtRest(pressed, rest);
    QCOMPARE(commandState(), before);
  }

  // The caption under the pointer when a window opens over the main window
  // (the register window, a question) is at rest once that window has
  // closed, wherever the pointer then is.
  void aCaptionIsAtRestAfterAWindowOverTheMainWindowCloses_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : kHoverLabels) QTest::newRow(name) << QString::fromLatin1(name);
  }
  void aCaptionIsAtRestAfterAWindowOverTheMainWindowCloses() {
    QFETCH(QString, name);
    QLabel* hovered = shownLabel(name);
    const ChromeLook rest = restingLook(hovered);

    QTest::mouseMove(hovered, hovered->rect().center());
    QVERIFY(look(hovered) != rest);
    {
      QDialog over(&m_program->window);
      over.setWindowModality(Qt::ApplicationModal);
      over.show();
    }

    expectAtRest(hovered, rest);
  }

  // From one caption straight onto its neighbour: only the one under the
  // pointer is lit.
  void onlyTheCaptionUnderThePointerIsLit() {
    QLabel* print = shownLabel(QStringLiteral("Command1"));
    QLabel* teachers = shownLabel(QStringLiteral("Command2"));
    const ChromeLook rest = restingLook(teachers);
    QTest::mouseMove(teachers, teachers->rect().center());
    QCOMPARE(teachers->palette().color(QPalette::WindowText), toQColor(kChromeDarkRed));
    QTest::mouseMove(print, print->rect().center());
    QCOMPARE(print->palette().color(QPalette::WindowText), toQColor(kChromeDarkRed));
    expectAtRest(teachers, rest);
  }

 private:
  void pressedLookLabels() {
    QTest::addColumn<QString>("name");
    for (const char* name : kPressedLookLabels) QTest::newRow(name) << QString::fromLatin1(name);
  }

  ChromeLooks& chrome() { return m_program->mainWindow.chrome(); }
  ChromeLook look(const QLabel* label) {
    return chrome().look(static_cast<const ChromeLabelView*>(label)->label());
  }

  QLabel* shownLabel(const QString& name) {
    QLabel* label = m_program->shownChromeLabel(name);
    if (label == nullptr) qFatal("no label %s shown", qPrintable(name));
    return label;
  }

  // The label's look with the pointer on the window's background, away from
  // every label.
  ChromeLook restingLook(const QLabel* label) {
    QTest::mouseMove(&m_program->window, kBare);
    return look(label);
  }

  void expectAtRest(QLabel* label, const ChromeLook& rest) {
    const ChromeLook now = look(label);
    QCOMPARE(now.sunken, false);
    QCOMPARE(now.pressed, false);
    QCOMPARE(now.captionMoved, false);
    QCOMPARE(now.fore, rest.fore);
    QCOMPARE(now.back, rest.back);
    // As drawn: the caption's colour and place.
    QCOMPARE(label->palette().color(QPalette::WindowText), toQColor(rest.fore));
    QCOMPARE(label->contentsMargins(), QMargins());
  }

  // What the labels' commands change.
  std::vector<int> commandState() const {
    return {m_program->windows.registerOpened,
            m_program->windows.optionsOpened,
            m_program->windows.printOpened,
            m_program->control.endCount,
            m_program->window.isMinimized(),
            m_program->mainWindow.swapPanel().panelOpen(),
            static_cast<int>(m_program->messagePort.shown.size())};
  }

  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<Program> m_program;
};

QTEST_MAIN(PressedLooksTest)
#include "pressed_looks_test.moc"
