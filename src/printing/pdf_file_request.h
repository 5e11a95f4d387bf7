#pragma once

#include <string_view>

#include "common/file_dialog_port.h"

namespace kelvane::printing {

// The save dialog the PDF printer asks for its file with: PDF files, the job
// name proposed as the file's name.
FileDialogRequest pdfFileRequest(std::u16string_view jobName);

}  // namespace kelvane::printing
