/*
 * Checks that a field state written into a QLineEdit by applyFieldState comes back unchanged from
 * fieldStateOf. Each data row gives text, caret and selection. The test builds a TextFieldState
 * from the row and applies it over a field that already holds other text and a selection. It then
 * compares the text, each member and the whole state.
 */
#include <QLineEdit>
#include <QtTest>

#include "common/ui/line_edit_state.h"
#include "platform/qt_text.h"

using namespace kelvane;

class LineEditStateTest : public QObject {
  Q_OBJECT

 private slots:
  void stateWrittenIsStateRead_data();
  void stateWrittenIsStateRead();
};

void LineEditStateTest::stateWrittenIsStateRead_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");
  QTest::newRow("empty") << QString() << 0 << 0 << 0;
  // Arabic-script rows check caret positions in text that is not Latin, both inside the word and
  // at its start.
  QTest::newRow("caret inside") << QStringLiteral("كوردى") << 2 << 0 << 0;
  QTest::newRow("caret at start") << QStringLiteral("كوردى") << 0 << 0 << 0;
  // A selection leaves the caret at its end.
  QTest::newRow("selection inside") << QStringLiteral("abcdef") << 4 << 1 << 3;
  QTest::newRow("selection of all") << QStringLiteral("abcdef") << 6 << 0 << 6;
}

void LineEditStateTest::stateWrittenIsStateRead() {
  QFETCH(QString, text);
  QFETCH(int, caret);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  const TextFieldState state{toU16(text), caret, selectionStart, selectionLength};

  // Whatever the field held before is replaced, selection included.
  QLineEdit edit(QStringLiteral("old text"));
  // Selects five characters from index 1, so a stale selection would fail the comparisons if
  // applyFieldState left it in place.
  edit.setSelection(1, 5);
  applyFieldState(edit, state);

  QCOMPARE(edit.text(), text);
  const TextFieldState read = fieldStateOf(edit);
  QCOMPARE(read.caret, caret);
  QCOMPARE(read.selectionStart, selectionStart);
  QCOMPARE(read.selectionLength, selectionLength);
  // Compares the whole struct as well as each member, so any further member that differs also
  // fails the test.
  QVERIFY(read == state);
}

QTEST_MAIN(LineEditStateTest)
#include "line_edit_state_test.moc"
