#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/display_probe.h"
#include "common/font_loader.h"
#include "common/single_instance_lock.h"

namespace kelvane::testing {

// Adds the fonts whose files exist and records every request.
class FakeFontLoader final : public FontLoader {
 public:
  bool addFont(const std::filesystem::path& file, std::u16string_view family) override {
    const bool added = std::filesystem::is_regular_file(file);
    requests.push_back({file, std::u16string(family), added});
    return added;
  }

  struct Request {
    std::filesystem::path file;
    std::u16string family;
    bool added;
  };
  std::vector<Request> requests;
};

// A display at the given number of twips per pixel (15 unless scaled).
class FakeDisplayProbe final : public DisplayProbe {
 public:
  int heightInTwips(int pixels) const override { return pixels * twipsPerPixel; }
  int twipsPerPixel = 15;
};

class FakeSingleInstanceLock final : public SingleInstanceLock {
 public:
  bool tryAcquire() override {
    ++attempts;
    if (onAttempt) onAttempt();
    return !heldElsewhere;
  }
  bool heldElsewhere = false;
  std::function<void()> onAttempt;
  int attempts = 0;
};

}  // namespace kelvane::testing
