/*
 * Drives a QLineEdit through each way a user can put text in: typed keys, an input-method commit,
 * the paste shortcut, a middle click, a drop and the context menu's paste item. addEntryPathRows
 * turns the enum into QTest data rows named by entryPathName, and enterByPath replays one path.
 * The mouse paths aim at the point pointAtTheEnd finds, so text lands after what the field already
 * holds. The paste, context-menu and middle-button paths overwrite the application clipboard or
 * its selection before acting.
 */
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "common/ui/kurdish_text_input.h"

namespace kelvane::testing {

// The ways a user can put text into a field.
enum class EntryPath { Keys, InputMethod, PasteKeys, MiddleButton, Drop, ContextMenu };

inline const char* entryPathName(EntryPath path) {
  switch (path) {
    case EntryPath::Keys:
      return "keys";
    case EntryPath::InputMethod:
      return "input method";
    case EntryPath::PasteKeys:
      return "paste keys";
    case EntryPath::MiddleButton:
      return "middle button";
    case EntryPath::Drop:
      return "drop";
    case EntryPath::ContextMenu:
      return "context menu";
  }
  // Reached only for a value outside the six enumerators.
  return "";
}

inline constexpr EntryPath kEntryPaths[] = {EntryPath::Keys,      EntryPath::InputMethod,
                                            EntryPath::PasteKeys, EntryPath::MiddleButton,
                                            EntryPath::Drop,      EntryPath::ContextMenu};

// A data column "path" with a row for each path.
inline void addEntryPathRows() {
  QTest::addColumn<int>("path");
  // The row stores the path as an int, so the test body fetches an int and casts it back to
  // EntryPath.
  for (EntryPath path : kEntryPaths) QTest::newRow(entryPathName(path)) << int(path);
}

// Where the mouse paths point: a place that puts the caret after the field's last
// character.
inline QPoint pointAtTheEnd(QLineEdit& edit) {
  const int y = edit.height() / 2;
  // Scans left to right along the vertical middle and takes the first x whose caret position
  // equals the text length; for an empty field x = 0 already gives 0 and matches.
  for (int x = 0; x < edit.width(); ++x) {
    if (edit.cursorPositionAt(QPoint(x, y)) == edit.text().size()) return QPoint(x, y);
  }
  // No pixel in the field put the caret at the end, so the left edge is used.
  return QPoint(0, y);
}

// Sends text into edit by path, as the user would.
inline void enterByPath(QLineEdit& edit, EntryPath path, const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QPoint point = pointAtTheEnd(edit);
  switch (path) {
    case EntryPath::Keys:
      for (const QChar ch : text) {
        // Key code 0 with the character as event text, one event per UTF-16 unit, so the field
        // inserts the event text rather than acting on a key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(&edit, &press);
      }
      break;
    case EntryPath::InputMethod: {
      // A commit with no preedit string inserts the whole text in one event, as an input method
      // ending a composition would.
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QCoreApplication::sendEvent(&edit, &commit);
      break;
    }
    case EntryPath::PasteKeys:
      clipboard->setText(text);
      QTest::keySequence(&edit, QKeySequence(QKeySequence::Paste));
      break;
    case EntryPath::MiddleButton:
      // The offscreen platform keeps no X11 selection; the field then reads it from here.
      if (clipboard->supportsSelection()) {
        clipboard->setText(text, QClipboard::Selection);
      } else {
        // The lambda captures text by copy, so the field can still read it after this function
        // returns.
        edit.findChild<KurdishTextInput*>()->selectionText = [text] { return text; };
      }
      QTest::mouseClick(&edit, Qt::MiddleButton, {}, point);
      break;
    case EntryPath::Drop: {
      QMimeData mime;
      mime.setText(text);
      // Mirrors a real drag: the field sees the drag enter before the drop, at the same point and
      // with the same mime data.
      QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&edit, &enter);
      QDropEvent drop(QPointF(point), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&edit, &drop);
      break;
    }
    case EntryPath::ContextMenu: {
      clipboard->setText(text);
      QContextMenuEvent event(QContextMenuEvent::Mouse, point, edit.mapToGlobal(point));
      QCoreApplication::sendEvent(&edit, &event);
      // The field's context menu must be the active popup once the event returns; QVERIFY2 fails
      // the test and returns from this function when it is not.
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY2(menu != nullptr, "the field offers no context menu");
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        // Matches the item by its text including the mnemonic ampersand; when several match, the
        // last one wins.
        if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
      }
      QVERIFY2(paste != nullptr && paste->isEnabled(), "the context menu offers no paste");
      paste->trigger();
      // Closes the popup so it is no longer the active popup after this step.
      menu->close();
      break;
    }
  }
}

}  // namespace kelvane::testing
