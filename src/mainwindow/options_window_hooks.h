#pragma once

namespace kelvane::mainwindow {

// The options window, as far as the main window starts it. The program
// implements it over its options window.
class OptionsWindowHooks {
 public:
  virtual ~OptionsWindowHooks() = default;
  // `Form7.Form_Load`, which the main window's load runs: reads the document.
  virtual void loadOptionsWindow() = 0;
  // Shows the options window modally for the exit, where a new document is
  // saved under a name; returns when it closed.
  virtual void showOptionsWindowForExit() = 0;
};

}  // namespace kelvane::mainwindow
