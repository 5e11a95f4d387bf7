/*
 * Logs each call that printing makes on the main window as a short line in calls, in call order,
 * so a test can compare the whole sequence. takeSnapshot logs first and then returns what the
 * snapshot function produces, an empty PrintSnapshot unless the test replaces it.
 * setClassWeekTotalsCaptions also keeps the captions it was given.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "printing/print_host.h"

namespace kelvane::testing {

// Records what printing does to the main window, in order, as short lines
// ("load state Yes", "title ...", ...); the snapshot comes from `snapshot`.
class FakePrintHost final : public printing::PrintHost {
 public:
  printing::PrintSnapshot takeSnapshot() override {
    calls.push_back(u"snapshot");
    return snapshot();
  }
  void setLoadState(mainwindow::LoadState state) override {
    // Any load state other than Printing logs as "load state No".
    calls.push_back(state == mainwindow::LoadState::Printing ? u"load state Yes"
                                                             : u"load state No");
  }
  void setApplicationTitle(std::u16string_view title) override {
    calls.push_back(u"title " + std::u16string(title));
  }
  void restoreApplicationTitle() override { calls.push_back(u"restore title"); }
  void hideBusyIndicator() override { calls.push_back(u"hide busy"); }
  void selectRowStatusListRow(int item) override {
    // The digits are ASCII, so widening each char to char16_t spells the same number: 12 logs as
    // "select row 12".
    const std::string digits = std::to_string(item);
    calls.push_back(u"select row " + std::u16string(digits.begin(), digits.end()));
  }
  void reselectRowStatusList() override { calls.push_back(u"reselect rows"); }
  void setClassWeekTotalsCaptions(const printing::ClassTotalCaptions& given) override {
    calls.push_back(u"class totals");
    captions = given;
  }
  void returnToMainWindow() override { calls.push_back(u"main window"); }

  std::function<printing::PrintSnapshot()> snapshot = [] { return printing::PrintSnapshot{}; };
  std::vector<std::u16string> calls;
  printing::ClassTotalCaptions captions;
};

}  // namespace kelvane::testing
