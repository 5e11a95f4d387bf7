#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/result.h"
#include "options/document_saver.h"
#include "options/fwd.h"
#include "options/save_failed_message.h"
#include "options/timetable_document.h"

namespace kelvane::options {

inline constexpr std::u16string_view kDocumentFilter = u"*.KUQ فايل|*.KUQ";
inline constexpr std::u16string_view kOverwriteQuestion =
    u"ئايه رازيت ههلبگرمه سهر ئهم فايلهى دهست نيشانت كردووه";
inline constexpr std::u16string_view kOverwriteTitle = u"  ههلگرتن";

// True when nothing stands at path, or the user agrees to replace it
// (kOverwriteQuestion).
bool mayReplace(MessageBoxes& messageBoxes, const std::filesystem::path& path);

// A document read from a file the user chose.
struct OpenedDocument {
  std::filesystem::path path;
  TimetableDocument document;
};

// The file-choosing steps of the options window's open, save-under-another-
// name and result commands (`Form7.CommonDialog1` and what follows it). A
// named file is written whole and at once from the program's current state,
// never by copying an older file, and every failure is told to the user with
// the file's name; nothing else changes then. Owned by the options window;
// everything given must outlive it.
class DocumentFileCommands {
 public:
  // Replaces the file at a path by the given bytes as a whole.
  using FileWriter = std::function<Status(const std::filesystem::path&, std::string_view)>;

  // writer defaults to writeFileAtomically.
  DocumentFileCommands(FileDialogPort& dialogs, MessageBoxes& messageBoxes, DocumentPlace& place,
                       DocumentSources sources, FileWriter writer = {});

  // 'open': the Open dialog, then the chosen file read and checked whole. A
  // file that cannot be read (missing, a folder, damaged) is reported with
  // its name; nothing comes back then, as after a cancelled dialog.
  std::optional<OpenedDocument> chooseDocumentToOpen();

  // 'save under another name': the Save dialog until the name is one the
  // program takes (no "?", not too long; another existing file only when the user agrees to
  // replace it), then the current state written to it. The new path, or
  // nothing when cancelled or the write failed (reported).
  std::optional<std::filesystem::path> saveUnderAnotherName();

  // `ChooseDocumentFile`, the result button's first step: a document never
  // saved under a name gets its file from the Save dialog, proposed under the
  // school's name, and the current state is written there before
  // `CurrentDocumentPath` names it; a named document keeps its path. False
  // when the user cancelled or the write failed (reported): the result click
  // ends there and the document stays new.
  bool ChooseDocumentFile(std::u16string_view schoolName);

 private:
  std::optional<std::filesystem::path> askForSaveName(std::u16string_view proposed);
  // A name with "?" is refused: a character the file system could not store
  // used to come back from the dialog as "?". So is a name longer than the
  // file system takes.
  bool refusedName(const std::filesystem::path& chosen);
  // False when another existing file or folder has the name and the user
  // does not want it replaced.
  bool mayWriteTo(const std::filesystem::path& chosen);
  bool writeCurrentDocumentTo(const std::filesystem::path& path);

  FileDialogPort& m_dialogs;
  MessageBoxes& m_messageBoxes;
  DocumentPlace& m_place;
  DocumentSources m_sources;
  FileWriter m_writer;
};

}  // namespace kelvane::options
