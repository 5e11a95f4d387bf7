#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "common/file_dialog_port.h"

namespace kelvane::testing {

// Records every dialog and answers with the scripted paths (nothing =
// cancelled), then cancels. beforeAnswer runs while a dialog is open.
class FakeFileDialogPort final : public FileDialogPort {
 public:
  std::optional<std::filesystem::path> show(const FileDialogRequest& request) override {
    shown.push_back(request);
    if (beforeAnswer) beforeAnswer();
    if (answers.empty()) return std::nullopt;
    std::optional<std::filesystem::path> answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<FileDialogRequest> shown;
  std::deque<std::optional<std::filesystem::path>> answers;
  std::function<void()> beforeAnswer;
};

}  // namespace kelvane::testing
