#include "printing/pdf_file_request.h"

#include <string>

namespace kelvane::printing {
namespace {

constexpr std::u16string_view kPdfFilter = u"PDF|*.pdf";
constexpr std::u16string_view kJobNameEnding = u".PDF";  // the print command's job name for PDF
constexpr std::u16string_view kFileEnding = u".pdf";

}  // namespace

FileDialogRequest pdfFileRequest(std::u16string_view jobName) {
  std::u16string name(jobName);
  if (name.ends_with(kJobNameEnding)) name.resize(name.size() - kJobNameEnding.size());
  if (name.empty()) name = u"Kelvane";
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.filter = kPdfFilter;
  request.fileName = name + std::u16string(kFileEnding);
  return request;
}

}  // namespace kelvane::printing
