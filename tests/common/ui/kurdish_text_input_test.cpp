/*
 * Tests KurdishTextInput on a real QLineEdit. The input keeps a stored text that fits code page
 * 1256, and the line edit shows FontTextToUnicode of that text. Key presses and input-method
 * commits go through the key map for the field's kind, while pastes and external setText calls are
 * stored and stripped. Refused characters bring up a message through MessageBoxes, which the fake
 * port records. Enter goes to onEnter outside the grid, and admitsEntry is asked once before every
 * entry, including the line edit's own undo and backspace.
 */
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

#include "common/font_text.h"
#include "common/message_boxes.h"
#include "common/ui/kurdish_text_input.h"
#include "common/ui/text_entry_paths.h"
#include "fakes/fake_message_port.h"
#include "platform/qt_text.h"

using namespace kelvane;

namespace {

// A line edit holding `text` with the caret at `caret`, wired as a field of `kind`.
struct Field {
  // The members are declared in the order port, boxes, edit, input, so boxes and edit exist before
  // input is constructed with them. The text is set after the input is attached, so the input sees
  // it like any other change.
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

QString stored(const KurdishTextInput& input) { return toQString(input.stored().text); }

// A commit string with no preedit acts like an input method finishing a word.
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
    QTest::addColumn<QString>("after");  // as stored
    const int cell = int(KeyField::GridCell);
    const int name = int(KeyField::TeacherName);
    QTest::newRow("’ writes heh and a non-joiner at the caret")
        << cell << u"AB"_qs << 1 << false << u"\u2019"_qs << u"A\u0647\u200cB"_qs;
    QTest::newRow("؟ becomes ٹ") << cell << QString() << 0 << false << u"\u061f"_qs << u"\u0679"_qs;
    QTest::newRow("\" becomes گ in a name")
        << name << QString() << 0 << false << u"\""_qs << u"\u06af"_qs;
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
      // A key event with key code 0 that carries only its text, as a keyboard layout would deliver
      // a character.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
      QCoreApplication::sendEvent(&field.edit, &press);
    }
    QCOMPARE(stored(*field.input), after);
    // The line edit must show the read-back form of the stored text, and no message may appear.
    QCOMPARE(field.edit.text(), toQString(FontTextToUnicode(toU16(after))));
    QVERIFY(field.port.shown.empty());
  }

  void aCharacterOutsideTheCodePageIsRefusedWithAMessage() {
    Field field(KeyField::Subject, u"AB"_qs, 2);
    // x can be stored but 中 cannot, so the whole commit is dropped and one message is shown.
    commit(field.edit, u"x\u4e2d"_qs);
    QCOMPARE(field.edit.text(), u"AB"_qs);
    QCOMPARE(field.port.shown.size(), size_t(1));
    // The message text ends with a space and then the refused character.
    QVERIFY(field.port.shown[0].text.ends_with(u" \u4e2d"));
    QVERIFY(field.port.shown[0].title == u"ههلَه");
  }

  void enterIsSwallowedAndReportedOutsideTheGrid() {
    int entered = 0;
    Field subject(KeyField::Subject, u"ماتم"_qs, 4);
    subject.input->onEnter = [&] { ++entered; };
    // In a subject field Return calls onEnter once, and the text keeps no line break.
    QTest::keyClick(&subject.edit, Qt::Key_Return);
    QCOMPARE(entered, 1);
    QCOMPARE(subject.edit.text(), u"ماتم"_qs);

    Field cell(KeyField::GridCell, u"ماتم"_qs, 4);
    cell.input->onEnter = [&] { ++entered; };
    QTest::keyClick(&cell.edit, Qt::Key_Return);
    // In a grid cell onEnter is not called, so the count stays at 1.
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
    // The separator, CR LF and the joiner are all stripped from the clipboard text, and the rest
    // goes in at the caret.
    QCOMPARE(field.edit.text(), u"AxyzB"_qs);
  }

  void everyPathStoresTheSameWay_data() { testing::addEntryPathRows(); }

  // "ثة" shows as "پە"; whatever comes in is stored in code page 1256 (ڤ as ظ), stripped of
  // the joiner, and the characters already there keep their spellings.
  void everyPathStoresTheSameWay() {
    QFETCH(int, path);
    Field field(KeyField::Subject, QString(), 0);
    field.edit.setLayoutDirection(Qt::RightToLeft);
    // show() sets the stored state and displays its read-back form, here with the caret at the
    // end.
    field.input->show({u"\u062B\u0629", 2, 2, 0});
    QCOMPARE(field.edit.text(), u"\u067E\u06D5"_qs);
    int edits = 0;
    connect(field.input, &KurdishTextInput::edited, [&edits] { ++edits; });

    // Each entry path from addEntryPathRows must give the same stored and shown result and must
    // emit edited.
    testing::enterByPath(field.edit, testing::EntryPath(path), u"X\u06A4\u200D"_qs);

    QCOMPARE(stored(*field.input), u"\u062B\u0629X\u0638"_qs);
    QCOMPARE(field.edit.text(), u"\u067E\u06D5X\u06A4"_qs);
    QVERIFY(edits > 0);
    QVERIFY(field.port.shown.empty());
  }

  void everyPathAsksBeforeTextEnters_data() { testing::addEntryPathRows(); }

  void everyPathAsksBeforeTextEnters() {
    QFETCH(int, path);
    Field field(KeyField::GridCell, u"#####"_qs, 5);
    field.edit.setLayoutDirection(Qt::RightToLeft);
    int asked = 0;
    // Refusing the entry must leave both texts untouched, and the question must be asked exactly
    // once.
    field.input->admitsEntry = [&asked] {
      ++asked;
      return false;
    };

    testing::enterByPath(field.edit, testing::EntryPath(path), u"\u06A4"_qs);

    QCOMPARE(asked, 1);
    QCOMPARE(stored(*field.input), u"#####"_qs);
    QCOMPARE(field.edit.text(), u"#####"_qs);
  }

  void theFieldsOwnEditsAreAskedAboutAndStored() {
    Field field(KeyField::Subject, QString(), 0);
    bool admit = true;
    int asked = 0;
    field.input->admitsEntry = [&] {
      ++asked;
      return admit;
    };
    testing::enterByPath(field.edit, testing::EntryPath::Keys, u"\u06A4"_qs);
    QCOMPARE(stored(*field.input), u"\u0638"_qs);

    admit = false;
    asked = 0;
    QTest::keySequence(&field.edit, QKeySequence(QKeySequence::Undo));
    QTest::keyClick(&field.edit, Qt::Key_Backspace);
    // The undo and the backspace are asked about once each, and both are refused.
    QCOMPARE(asked, 2);
    QCOMPARE(stored(*field.input), u"\u0638"_qs);

    admit = true;
    QTest::keySequence(&field.edit, QKeySequence(QKeySequence::Undo));
    // With the entry admitted, undo removes the ڤ and the stored text becomes empty.
    QCOMPARE(stored(*field.input), QString());
    // The redone ڤ comes back from the line edit and is stored as ظ again.
    QTest::keySequence(&field.edit, QKeySequence(QKeySequence::Redo));
    QCOMPARE(field.edit.text(), u"\u06A4"_qs);
    QCOMPARE(stored(*field.input), u"\u0638"_qs);
  }

  void aTextSetFromOutsideIsStoredAndFiltered() {
    Field field(KeyField::Subject, QString(), 0);
    field.edit.setText(u"a\u06A4!@#$%^&*\u200D"_qs);
    // setText bypasses the key map, but the result is still stored with ڤ as ظ and stripped of the
    // separator and the joiner.
    QCOMPARE(stored(*field.input), u"a\u0638"_qs);
    QCOMPARE(field.edit.text(), u"a\u06A4"_qs);
  }

  void aTooLongResultGoesBack() {
    Field field(KeyField::TeacherName, u"abc"_qs, 3, 3);
    // With a limit of 3, typing d would make 4 units, so the text goes back to "abc".
    QTest::keyClicks(&field.edit, u"d"_qs);
    QCOMPARE(field.edit.text(), u"abc"_qs);
  }
};

QTEST_MAIN(KurdishTextInputTest)
#include "kurdish_text_input_test.moc"
