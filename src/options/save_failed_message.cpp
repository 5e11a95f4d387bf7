#include "options/save_failed_message.h"

#include <cerrno>

#include "options/document_place.h"

namespace kelvane::options {

FileMessage saveFailedMessage(const std::filesystem::path& path, const Error& cause) {
  std::u16string_view message = kSaveFailedMessage;
  switch (cause.systemError) {
    case ENOSPC:
    case EDQUOT:
      message = kNoSpaceSaveFailedMessage;
      break;
    case EFBIG:
      message = kTooLargeSaveFailedMessage;
      break;
    case ENAMETOOLONG:
      message = kRefusedNameMessage;
      break;
    default:
      break;
  }
  return {std::u16string(message), pathText(path)};
}

}  // namespace kelvane::options
