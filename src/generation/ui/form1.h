#pragma once

#include <QDialog>

#include "generation/form1_port.h"

class QLabel;

namespace kelvane::generation::ui {

// The daily-limit window: a borderless box, centred on the screen, that
// names the teacher with more lessons on a day than the day can hold. Its
// title can be dragged; "داخستن" closes it.
class Form1 : public QDialog {
  Q_OBJECT
 public:
  explicit Form1(const Form1Texts& texts, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

// Shows `Form1` modally over the active window and beeps as it opens.
class QtForm1Port final : public Form1Port {
 public:
  void showForm1(const Form1Texts& texts) override;
};

}  // namespace kelvane::generation::ui
