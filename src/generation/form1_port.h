#pragma once

#include <string>

namespace kelvane::generation {

// What the daily-limit window `Form1` shows: the limit sentence, the
// teacher's name and the count sentence.
struct Form1Texts {
  std::u16string Label2;
  std::u16string Label5;
  std::u16string Label10;
  friend bool operator==(const Form1Texts&, const Form1Texts&) = default;
};

// Shows `Form1` modally and returns once the user closed it.
class Form1Port {
 public:
  virtual ~Form1Port() = default;
  virtual void showForm1(const Form1Texts& texts) = 0;
};

}  // namespace kelvane::generation
