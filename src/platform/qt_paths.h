#pragma once

#include "common/paths.h"

namespace kelvane {

// The program folder is the running executable's folder, never the working
// directory; what the program writes goes to $XDG_DATA_HOME/Kelvane.
class QtPaths final : public Paths {
 public:
  std::filesystem::path programFolder() const override;
  std::filesystem::path userDataFolder() const override;
  std::filesystem::path scratchDocumentPath() const override;
};

}  // namespace kelvane
