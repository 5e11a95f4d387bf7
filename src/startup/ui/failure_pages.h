#pragma once

#include <QDialog>

#include "startup/startup_sequence.h"

namespace kelvane::startup::ui {

// The pages shown when the data files cannot be written. They only draw; what
// closing them means (the restart notice and the end of the program) is the
// start-up sequence's, handed in as `restart`, which must outlive them.

// Form9: closing it in any way, or pressing its hot spot Label1, hides it
// and gives the restart notice once.
class Form9 final : public QDialog {
 public:
  explicit Form9(RestartNotice& restart, QWidget* parent = nullptr);

  // Every way of closing a dialog ends here.
  void done(int result) override;

 private:
  RestartNotice& m_restart;
  bool m_finished = false;
};

// Form8: which data file belongs to which teacher list and table, and the
// button that leads on to Form9.
class Form8 final : public QDialog {
 public:
  explicit Form8(RestartNotice& restart, QWidget* parent = nullptr);

 private:
  RestartNotice& m_restart;
};

// Beeps and shows Form8 modally.
void showFailurePages(RestartNotice& restart, QWidget* parent = nullptr);

}  // namespace kelvane::startup::ui
