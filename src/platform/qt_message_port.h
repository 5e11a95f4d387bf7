#pragma once

#include <QMessageBox>

#include "common/message_port.h"

namespace kelvane {

// A message box that keeps the rules of the classic Windows box kinds: Esc
// and the close box answer Cancel where the box has one and OK on an OK-only
// box; a Yes/No or Abort/Retry/Ignore box has neither.
class ClassicMessageBox : public QMessageBox {
  Q_OBJECT
 public:
  explicit ClassicMessageBox(const MessageBoxRequest& request, QWidget* parent = nullptr);

  // The id of the button that closed the box (message_result), 0 while open.
  int resultId() const;
  bool canEscape() const { return m_canEscape; }
  // The buttons in the old box's order (OK Cancel, Yes No Cancel, ...), which
  // the default-button bits count in.
  const QList<QPushButton*>& orderedButtons() const { return m_orderedButtons; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool m_canEscape = false;
  QList<QPushButton*> m_orderedButtons;
};

// Shows the boxes modal to the program's active window.
class QtMessagePort final : public MessagePort {
 public:
  int show(const MessageBoxRequest& request) override;
};

}  // namespace kelvane
