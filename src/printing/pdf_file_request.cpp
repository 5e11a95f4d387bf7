#include "printing/pdf_file_request.h"

#include <string>
#include <system_error>

#include "common/file_name.h"
#include "common/message_boxes.h"
#include "common/text_files.h"
#include "options/document_file_commands.h"
#include "options/document_place.h"

namespace kelvane::printing {
namespace {

constexpr std::u16string_view kPdfFilter = u"PDF|*.pdf";
constexpr std::u16string_view kJobNameEnding = u".PDF";  // the print command's job name for PDF
constexpr std::u16string_view kFileEnding = u".pdf";

// The same file, whichever links or spellings of its path name it.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  std::error_code otherError;
  const std::filesystem::path canonicalA = std::filesystem::weakly_canonical(a, error);
  const std::filesystem::path canonicalB = std::filesystem::weakly_canonical(b, otherError);
  return !error && !otherError && canonicalA == canonicalB;
}

}  // namespace

FileDialogRequest pdfFileRequest(std::u16string_view jobName) {
  std::u16string name(jobName);
  if (name.ends_with(kJobNameEnding)) name.resize(name.size() - kJobNameEnding.size());
  if (name.empty()) name = u"Kelvane";
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.filter = kPdfFilter;
  // Proposed as the school's name reads on screen, with its Kurdish letters, cut where a long
  // name would not leave the file system room for it.
  request.fileName = proposedFileStem(name, kFileEnding) + std::u16string(kFileEnding);
  return request;
}

std::optional<std::filesystem::path> choosePdfFile(FileDialogPort& dialogs,
                                                   MessageBoxes& messageBoxes,
                                                   const options::DocumentPlace& place,
                                                   std::u16string_view jobName) {
  for (;;) {
    const std::optional<std::filesystem::path> chosen = dialogs.show(pdfFileRequest(jobName));
    if (!chosen || chosen->empty()) return std::nullopt;
    // A name too long for the file system is refused before the job is drawn for it.
    if (nameTooLong(*chosen) || sameFile(*chosen, place.documentFile())) {
      messageBoxes.UnicodeMessageBox(options::kRefusedNameMessage, message_style::kOk);
      continue;
    }
    if (options::mayReplace(messageBoxes, *chosen)) return chosen;
  }
}

}  // namespace kelvane::printing
