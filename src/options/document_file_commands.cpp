/*
 * Runs the open and save-as flows through a file dialog port, message boxes and the document's
 * place. Opening reads the chosen file and reports one that cannot be read. Both save flows ask
 * for a name until it is not refused and may be written, then write through m_writer. Cancelling
 * any dialog ends a flow with nothing or false.
 */
#include "options/document_file_commands.h"

#include <system_error>
#include <utility>

#include "common/file_dialog_port.h"
#include "common/file_name.h"
#include "common/message_boxes.h"
#include "common/text_files.h"
#include "options/document_place.h"
#include "options/document_reader.h"
#include "options/save_failed_message.h"

namespace kelvane::options {
namespace {

constexpr std::u16string_view kOpenDialogTitle = u"كردنهوه";
// What the Save dialog adds to a name chosen without an extension.
constexpr std::u16string_view kDocumentEnding = u".KUQ";

}  // namespace

// An empty FileWriter falls back to writeFileAtomically.
DocumentFileCommands::DocumentFileCommands(FileDialogPort& dialogs, MessageBoxes& messageBoxes,
                                           DocumentPlace& place, DocumentSources sources,
                                           FileWriter writer)
    : m_dialogs(dialogs),
      m_messageBoxes(messageBoxes),
      m_place(place),
      m_sources(sources),
      m_writer(writer ? std::move(writer) : FileWriter(writeFileAtomically)) {}

std::optional<OpenedDocument> DocumentFileCommands::chooseDocumentToOpen() {
  const std::optional<std::filesystem::path> chosen =
      m_dialogs.show({FileDialogKind::Open, std::u16string(kDocumentFilter), u"",
                      std::u16string(kOpenDialogTitle)});
  // An empty path counts as a cancel.
  if (!chosen || chosen->empty()) return std::nullopt;
  Result<TimetableDocument> document = readDocumentFile(*chosen);
  if (!document) {
    showUnreadDocumentMessage(m_messageBoxes, *chosen, document.error());
    return std::nullopt;
  }
  // Opening leaves m_place unchanged; the caller gets the path and document.
  return OpenedDocument{*chosen, std::move(document).value()};
}

std::optional<std::filesystem::path> DocumentFileCommands::saveUnderAnotherName() {
  for (;;) {
    const std::optional<std::filesystem::path> chosen = askForSaveName(u"");
    if (!chosen) return std::nullopt;
    // A refused name or a declined overwrite returns to the dialog rather than cancelling.
    if (refusedName(*chosen) || !mayWriteTo(*chosen)) continue;
    // A failed write ends the flow after its message has been shown.
    if (!writeCurrentDocumentTo(*chosen)) return std::nullopt;
    return chosen;
  }
}

bool DocumentFileCommands::ChooseDocumentFile(std::u16string_view schoolName) {
  // A scratch document is asked for a name; a named one reuses its current path without a dialog.
  bool isNew = m_place.isScratchDocument();
  for (;;) {
    std::filesystem::path chosen = m_place.currentDocumentPath();
    if (isNew) {
      // Proposed as the field shows it, with the Kurdish letters the user typed, cut where a
      // long name would leave the file system no room for the extension.
      const std::optional<std::filesystem::path> answer =
          askForSaveName(proposedFileStem(schoolName, kDocumentEnding));
      if (!answer) return false;
      chosen = *answer;
    }
    if (refusedName(chosen)) {
      // A named document whose own name is refused becomes a new one.
      m_place.setCurrentDocumentPath({});
      isNew = true;
      continue;
    }
    // A declined overwrite asks for another name. A named document's own path never asks, because
    // mayWriteTo accepts it.
    if (!mayWriteTo(chosen)) continue;
    // The named file exists before the document is said to live there.
    if (isNew && !writeCurrentDocumentTo(chosen)) return false;
    m_place.setCurrentDocumentPath(chosen);
    return true;
  }
}

std::optional<std::filesystem::path> DocumentFileCommands::askForSaveName(
    std::u16string_view proposed) {
  std::optional<std::filesystem::path> chosen =
      m_dialogs.show({FileDialogKind::Save, std::u16string(kDocumentFilter),
                      std::u16string(proposed), std::u16string(kOverwriteTitle)});
  // An empty answer is a cancel, as in chooseDocumentToOpen.
  if (chosen && chosen->empty()) return std::nullopt;
  return chosen;
}

bool DocumentFileCommands::refusedName(const std::filesystem::path& chosen) {
  // A name is refused if it contains '?' or nameTooLong says so; the message is shown before
  // returning true.
  if (pathText(chosen).find(u'?') == std::u16string::npos && !nameTooLong(chosen)) return false;
  m_messageBoxes.UnicodeMessageBox(kRefusedNameMessage, message_style::kOk);
  return true;
}

bool mayReplace(MessageBoxes& messageBoxes, const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status makes a dangling link count as existing. If the status cannot be read, exists
  // is false and replacing is allowed without asking.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return true;
  return messageBoxes.UnicodeMessageBox(kOverwriteQuestion, message_style::kYesNo,
                                        kOverwriteTitle) == message_result::kYes;
}

bool DocumentFileCommands::mayWriteTo(const std::filesystem::path& chosen) {
  // Writing back to the current document's path never asks.
  return chosen == m_place.currentDocumentPath() || mayReplace(m_messageBoxes, chosen);
}

bool DocumentFileCommands::writeCurrentDocumentTo(const std::filesystem::path& path) {
  Result<std::string> bytes = serialize(captureDocument(m_sources));
  // A serialisation error becomes a Status, so both failures reach the same message.
  Status written = bytes ? m_writer(path, bytes.value()) : Status(bytes.error());
  if (written) return true;
  m_messageBoxes.UnicodeMessageBox(saveFailedMessage(path, written.error()), MessageStyleBase);
  return false;
}

}  // namespace kelvane::options
