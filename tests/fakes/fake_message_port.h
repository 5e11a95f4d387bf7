#pragma once

#include <deque>
#include <vector>

#include "common/message_port.h"

namespace kelvane::testing {

// Records every box and answers with the scripted ids, then with OK.
class FakeMessagePort final : public MessagePort {
 public:
  int show(const MessageBoxRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) return message_result::kOk;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<MessageBoxRequest> shown;
  std::deque<int> answers;
};

}  // namespace kelvane::testing
