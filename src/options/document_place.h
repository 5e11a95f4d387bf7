#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/observer.h"

namespace kelvane::options {

enum class DocumentPlaceChange { Path, Caption };

// The main window's document caption: a text of the program's, or a file's path between two
// such texts. The texts are in the letter-shape fonts' spelling; the path is shown exactly as
// it stands, reading left to right.
struct DocumentCaption {
  std::u16string before;
  std::u16string path;
  std::u16string after;

  // The caption as one text.
  std::u16string text() const { return before + path + after; }
  bool operator==(const DocumentCaption&) const = default;
};

// The program's `CurrentDocumentPath` and the `ScratchDocument` that stands
// for a document never saved under a name, with the main window's document
// caption (`School1.Label2`) that shows them. An empty path means the scratch
// document everywhere. Owned once by the application object.
class DocumentPlace {
 public:
  explicit DocumentPlace(std::filesystem::path scratchDocument)
      : m_scratchDocument(std::move(scratchDocument)) {}
  DocumentPlace(const DocumentPlace&) = delete;
  DocumentPlace& operator=(const DocumentPlace&) = delete;

  const std::filesystem::path& scratchDocument() const { return m_scratchDocument; }

  // As set; may be empty.
  const std::filesystem::path& currentDocumentPath() const { return m_currentDocumentPath; }
  // The file the document lives in: the scratch document when the path is empty.
  const std::filesystem::path& documentFile() const;
  bool isScratchDocument() const { return documentFile() == m_scratchDocument; }

  void setCurrentDocumentPath(std::filesystem::path path);
  // After a failed read, so that the unreadable file is never written over.
  void useScratchDocument() { setCurrentDocumentPath(m_scratchDocument); }

  const DocumentCaption& caption() const { return m_caption; }
  void setCaption(DocumentCaption caption);

  const Signal<DocumentPlaceChange>& changed() const { return m_changed; }

 private:
  std::filesystem::path m_scratchDocument;
  std::filesystem::path m_currentDocumentPath;
  DocumentCaption m_caption;
  Signal<DocumentPlaceChange> m_changed;
};

// A path as the program's texts show it: a byte that is no part of UTF-8 (a
// name from an older system) shows as a mark of its own.
std::u16string pathText(const std::filesystem::path& path);

// The caption of a document saved under a name: a blank, then its path.
DocumentCaption namedDocumentCaption(const std::filesystem::path& path);

}  // namespace kelvane::options
