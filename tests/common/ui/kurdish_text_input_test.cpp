#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

#include "common/message_boxes.h"
#include "common/ui/kurdish_text_input.h"
#include "fakes/fake_message_port.h"

using namespace kelvane;

namespace {

// A line edit holding `text` with the caret at `caret`, wired as a field of `kind`.
struct Field {
  Field(KeyField kind, const QString& text, int caret, std::optional<int> maxLength = {})
      : input(new KurdishTextInput(&edit, kind, boxes, maxLength)) {
    edit.setText(text);
    edit.setCursorPosition(caret);
    edit.show();
  }

  testing::FakeMessagePort port;
  MessageBoxes boxes{port};
  QLineEdit edit;
  KurdishTextInput* input;
};

void commit(QLineEdit& edit, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(&edit, &event);
}

}  // namespace

class KurdishTextInputTest : public QObject {
  Q_OBJECT

 private slots:
  void keysAndCommitsGoThroughTheKeyMap_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("viaInputMethod");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    const int cell = int(KeyField::GridCell);
    const int name = int(KeyField::TeacherName);
    QTest::newRow("’ writes heh and a non-joiner at the caret")
        << cell << u"AB"_qs << 1 << false << u"\u2019"_qs << u"A\u0647\u200cB"_qs;
    QTest::newRow("؟ becomes ٹ") << cell << QString() << 0 << false << u"\u061f"_qs
                                 << u"\u0679"_qs;
    QTest::newRow("\" becomes گ in a name") << name << QString() << 0 << false << u"\""_qs
                                            << u"\u06af"_qs;
    QTest::newRow("punctuation is dropped in a name")
        << name << u"ب"_qs << 1 << false << u"-"_qs << u"ب"_qs;
    QTest::newRow("a committed ۆ is stored as وَ")
        << cell << QString() << 0 << true << u"\u06c6"_qs << u"\u0648\u064e"_qs;
    QTest::newRow("a committed word keeps its Kurdish spellings")
        << name << QString() << 0 << true << u"\u0695\u06cc"_qs << u"\u0631\u0650\u064a"_qs;
  }

  void keysAndCommitsGoThroughTheKeyMap() {
    QFETCH(int, kind);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(bool, viaInputMethod);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    Field field(KeyField(kind), before, caret);
    if (viaInputMethod) {
      commit(field.edit, typed);
    } else {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
      QCoreApplication::sendEvent(&field.edit, &press);
    }
    QCOMPARE(field.edit.text(), after);
    QVERIFY(field.port.shown.empty());
  }

  void aCharacterOutsideTheCodePageIsRefusedWithAMessage() {
    Field field(KeyField::Subject, u"AB"_qs, 2);
    commit(field.edit, u"x\u4e2d"_qs);
    QCOMPARE(field.edit.text(), u"AB"_qs);
    QCOMPARE(field.port.shown.size(), size_t(1));
    QVERIFY(field.port.shown[0].text.ends_with(u" \u4e2d"));
    QVERIFY(field.port.shown[0].title == u"ههلَه");
  }

  void enterIsSwallowedAndReportedOutsideTheGrid() {
    int entered = 0;
    Field subject(KeyField::Subject, u"ماتم"_qs, 4);
    subject.input->onEnter = [&] { ++entered; };
    QTest::keyClick(&subject.edit, Qt::Key_Return);
    QCOMPARE(entered, 1);
    QCOMPARE(subject.edit.text(), u"ماتم"_qs);

    Field cell(KeyField::GridCell, u"ماتم"_qs, 4);
    cell.input->onEnter = [&] { ++entered; };
    QTest::keyClick(&cell.edit, Qt::Key_Return);
    QCOMPARE(entered, 1);
    QCOMPARE(cell.edit.text(), u"ماتم"_qs);
  }

  void backspaceStaysWithTheLineEdit() {
    Field field(KeyField::TeacherName, u"ab"_qs, 2);
    QTest::keyClick(&field.edit, Qt::Key_Backspace);
    QCOMPARE(field.edit.text(), u"a"_qs);
  }

  void pasteIsStrippedOfWhatWouldDamageADocument() {
    Field field(KeyField::Subject, u"AB"_qs, 1);
    QGuiApplication::clipboard()->setText(u"x!@#$%^&*y\r\n\u200dz"_qs);
    QTest::keyClick(&field.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.edit.text(), u"AxyzB"_qs);
  }

  void aTooLongResultGoesBack() {
    Field field(KeyField::TeacherName, u"abc"_qs, 3, 3);
    QTest::keyClicks(&field.edit, u"d"_qs);
    QCOMPARE(field.edit.text(), u"abc"_qs);
  }
};

QTEST_MAIN(KurdishTextInputTest)
#include "kurdish_text_input_test.moc"
