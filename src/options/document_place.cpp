/*
 * Keeps the current document path and the caption, and notifies observers through m_changed only
 * when a value really changes. documentFile resolves an empty path to the scratch document.
 */
#include "options/document_place.h"

#include <utility>

#include "common/utf8.h"

namespace kelvane::options {

const std::filesystem::path& DocumentPlace::documentFile() const {
  // An empty path and an explicitly set scratch path give the same file, but only the second
  // leaves currentDocumentPath non-empty.
  return m_currentDocumentPath.empty() ? m_scratchDocument : m_currentDocumentPath;
}

void DocumentPlace::setCurrentDocumentPath(std::filesystem::path path) {
  if (path == m_currentDocumentPath) return;
  m_currentDocumentPath = std::move(path);
  m_changed.notify(DocumentPlaceChange::Path);
}

void DocumentPlace::setCaption(DocumentCaption caption) {
  if (caption == m_caption) return;
  m_caption = std::move(caption);
  m_changed.notify(DocumentPlaceChange::Caption);
}

std::u16string pathText(const std::filesystem::path& path) {
  return shownSystemBytes(path.native());
}

// The before-part is one blank and the after-part is empty, so text() is that blank followed by
// the shown path.
DocumentCaption namedDocumentCaption(const std::filesystem::path& path) {
  return {u" ", pathText(path), {}};
}

}  // namespace kelvane::options
