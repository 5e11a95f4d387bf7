#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "common/key_map.h"

class QDropEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace kelvane {

class MessageBoxes;

// Makes a line edit a field of the program. The field keeps its text as stored (code page
// 1256, the Kurdish letters in their stored spellings) and shows it through
// FontTextToUnicode. Text comes in one way, whichever way the user sends it: key presses,
// input-method commits, the paste keys, the middle button (the X11 selection), drops, the
// context menu, undo and redo and the line edit's own editing keys. Each entry is asked
// about first (admitsEntry), then typed or pasted into the shown text through the core's
// text pipeline (the key map for keys and commits, the stored spellings, the filter that
// keeps separators and line breaks out of a document, the length limit); what the entry did
// not touch keeps its stored characters. A character that cannot be stored is refused with
// a message. Owned by the line edit it serves.
class KurdishTextInput : public QObject {
  Q_OBJECT
 public:
  KurdishTextInput(QLineEdit* field, KeyField kind, MessageBoxes& messageBoxes,
                   std::optional<int> maxLength = std::nullopt);

  // The field as stored: its text, and the caret and selection at their stored places.
  const TextFieldState& stored() const { return m_stored; }
  // Shows a stored field, when it differs from the one shown; the field's undo history
  // starts afresh then. Does not report edited().
  void show(const TextFieldState& stored);

  // Asked before any text enters the field, whichever way it comes; false refuses the
  // entry, and whoever answered has told the user why. Unset: every entry is admitted.
  std::function<bool()> admitsEntry;
  // Called when the field swallows Enter (the register's fields add a row).
  std::function<void()> onEnter;
  // The text a middle-button click pastes; the X11 selection unless set.
  std::function<QString()> selectionText;

 signals:
  // The user changed the stored field: its text, its caret or its selection.
  void edited();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Way {
    Keys,       // typed keys and input-method commits
    Paste,      // the paste keys, the middle button, a drop
    FieldEdit,  // the line edit changed its own text
  };
  struct Entry {
    Way way = Way::Keys;
    std::u16string text;        // Keys, Paste: what comes in
    TextFieldState shown;       // where it goes; FieldEdit: the shown field after the edit
    bool askedAlready = false;  // admitsEntry has said yes to this entry
  };

  void enter(const Entry& entry);
  bool admits();
  bool keyPressed(QKeyEvent& key);
  bool middleButtonReleased(const QMouseEvent& mouse);
  bool dropped(QDropEvent& drop);
  void fieldTextChanged();
  void caretMoved();
  enum class History { Keep, Restart };
  void display(const TextFieldState& shown, History history);
  void showRefused(const std::u16string& characters);

  QLineEdit* m_field;
  KeyField m_kind;
  MessageBoxes& m_messageBoxes;
  std::optional<int> m_maxLength;
  TextFieldState m_stored;
  bool m_displaying = false;
  // A key that admitsEntry let through to the line edit's own handling; the edit it makes
  // is not asked about again.
  bool m_keyAdmitted = false;
};

}  // namespace kelvane
