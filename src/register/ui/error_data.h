#pragma once

#include <QDialog>

#include "register/assignment_entry.h"

namespace kelvane::reg::ui {

// The duplicate-entry box: the row that already teaches the subject to the
// class-section. Closed (and destroyed) by its button, which Enter presses.
class ErrorData : public QDialog {
  Q_OBJECT
 public:
  explicit ErrorData(const DuplicateEntry& entry, QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace kelvane::reg::ui
