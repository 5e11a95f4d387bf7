#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "common/file_dialog_port.h"
#include "common/fwd.h"
#include "options/fwd.h"

namespace kelvane::printing {

// The save dialog the PDF printer asks for its file with: PDF files, the job
// name proposed as the file's name, cut to leave room for ".pdf".
FileDialogRequest pdfFileRequest(std::u16string_view jobName);

// Asks for the PDF file of the named job until the answer is one to write:
// never the document in use nor a name longer than the file system takes (the
// user is told and asked again), another
// existing file only when the user agrees to replace it, with the document
// commands' question. Nothing when the user cancels.
std::optional<std::filesystem::path> choosePdfFile(FileDialogPort& dialogs,
                                                   MessageBoxes& messageBoxes,
                                                   const options::DocumentPlace& place,
                                                   std::u16string_view jobName);

}  // namespace kelvane::printing
