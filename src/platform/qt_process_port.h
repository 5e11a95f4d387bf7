#pragma once

#include "common/process_port.h"

namespace kelvane {

// QProcess::startDetached with an argument list: no shell, no elevation.
class QtProcessPort final : public ProcessPort {
 public:
  bool startDetached(const std::filesystem::path& program,
                     const std::vector<std::u16string>& arguments) override;
  bool startDetachedQuietly(const std::filesystem::path& program,
                            const std::vector<std::u16string>& arguments) override;
  std::optional<std::filesystem::path> findProgram(std::string_view name) const override;
};

}  // namespace kelvane
