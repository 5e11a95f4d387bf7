#pragma once

#include <QString>

#include <memory>
#include <string_view>

#include "common/file_dialog_port.h"

class QFileDialog;
class QWidget;

namespace kelvane {

// The program's filter ("caption|pattern|caption|pattern", patterns joined by
// ";") in Qt's form ("caption (pattern pattern);;..."). File names keep their
// case here, so each pattern also matches its lower-case spelling.
QString qtFileFilter(std::u16string_view filter);

// The dialog a request asks for, right-to-left, not yet shown. A save dialog
// adds the filter's extension to a name typed without one and never asks
// about an existing file.
std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, QWidget* parent);

// Shows Qt's own file dialog (the same on every desktop), modal to the active
// window.
class QtFileDialogPort final : public FileDialogPort {
 public:
  std::optional<std::filesystem::path> show(const FileDialogRequest& request) override;
};

}  // namespace kelvane
