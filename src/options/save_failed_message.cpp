/*
 * Chooses the text shown when a document could not be written: the cause's system error picks a
 * more specific message, any other error keeps the general one, and the file's path goes alongside
 * it.
 */
#include "options/save_failed_message.h"

#include <cerrno>

#include "options/document_place.h"

namespace kelvane::options {

bool meansNoSpaceLeft(int systemError) { return systemError == ENOSPC || systemError == EDQUOT; }

FileMessage saveFailedMessage(const std::filesystem::path& path, const Error& cause) {
  std::u16string_view message = kSaveFailedMessage;
  if (meansNoSpaceLeft(cause.systemError)) {
    message = kNoSpaceSaveFailedMessage;
  } else if (cause.systemError == EFBIG) {
    message = kTooLargeSaveFailedMessage;
  } else if (cause.systemError == ENAMETOOLONG) {
    message = kRefusedNameMessage;
  }
  return {std::u16string(message), pathText(path)};
}

}  // namespace kelvane::options
