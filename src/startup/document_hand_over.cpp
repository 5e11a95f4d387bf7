/*
 * Takes over the document path the launcher left in a setting. The value is read, stripped of
 * quotes and cleared at once. It becomes the current document when it names a regular file;
 * otherwise the scratch document is used.
 */
#include "startup/document_hand_over.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/hand_over_settings_keys.h"
#include "common/settings_store.h"
#include "common/utf8.h"
#include "options/document_place.h"

namespace kelvane::startup {

// For example """a loses two leading quotes and becomes "a, while ""a"" becomes a.
std::u16string stripHandOverQuotes(std::u16string_view path) {
  for (int round = 0; round < 2; ++round) {
    if (path.starts_with(u'"')) path.remove_prefix(1);
    if (path.ends_with(u'"')) path.remove_suffix(1);
  }
  return std::u16string(path);
}

std::optional<std::filesystem::path> DocumentHandOver(SettingsStore& settings,
                                                      options::DocumentPlace& place) {
  const std::u16string handedOver = stripHandOverQuotes(
      GetSetting(settings, hand_over_settings::kApplication, hand_over_settings::kSection,
                 hand_over_settings::kDocumentPathKey));
  // Cleared before anything can end the program, so a second copy that ends
  // silently still consumes the hand-over.
  settings.write(hand_over_settings::kApplication, hand_over_settings::kSection,
                 hand_over_settings::kDocumentPathKey, u"");

  std::filesystem::path path(toSystemBytes(handedOver));
  std::error_code error;
  // The error_code overload does not throw; a failed check counts as no regular file.
  if (!handedOver.empty() && std::filesystem::is_regular_file(path, error)) {
    place.setCurrentDocumentPath(std::move(path));
    return std::nullopt;
  }
  place.useScratchDocument();
  if (handedOver.empty()) return std::nullopt;
  return path;
}

}  // namespace kelvane::startup
