#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "common/key_map.h"

class QLineEdit;

namespace kelvane {

class MessageBoxes;

// Makes a line edit take text the way every field of the program does: each
// key press and input-method commit goes through the Kurdish key map and is
// kept in code page 1256, pastes are stripped of what would damage a
// document, and a character that cannot be stored is refused with a message.
// Owned by the line edit it serves.
class KurdishTextInput : public QObject {
  Q_OBJECT
 public:
  KurdishTextInput(QLineEdit* field, KeyField kind, MessageBoxes& messageBoxes,
                   std::optional<int> maxLength = std::nullopt);

  // Called when the field swallows Enter (the register's fields add a row).
  std::function<void()> onEnter;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void typeIntoField(const QString& typed);
  void pasteIntoField(const QString& text);
  void showRefused(const std::u16string& characters);

  QLineEdit* m_field;
  KeyField m_kind;
  MessageBoxes& m_messageBoxes;
  std::optional<int> m_maxLength;
};

}  // namespace kelvane
