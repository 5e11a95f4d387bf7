#include "options/save_failed_message.h"

#include <cerrno>

#include "common/font_text.h"
#include "options/document_place.h"

namespace kelvane::options {

std::u16string saveFailedMessage(const std::filesystem::path& path, const Error& cause) {
  std::u16string_view message = kSaveFailedMessage;
  switch (cause.systemError) {
    case ENOSPC:
    case EDQUOT:
      message = kNoSpaceSaveFailedMessage;
      break;
    case EFBIG:
      message = kTooLargeSaveFailedMessage;
      break;
    default:
      break;
  }
  return FontTextToUnicode(message) + u"\r\n" + pathText(path);
}

}  // namespace kelvane::options
