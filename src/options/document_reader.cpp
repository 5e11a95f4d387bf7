/*
 * Turns a document file's first line into a checked TimetableDocument, puts it into the grid,
 * register and options, and tells the user about read failures. The program's state is touched
 * only after the whole line has parsed.
 */
#include "options/document_reader.h"

#include <cerrno>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/text_files.h"
#include "grid/timetable_grid.h"
#include "options/document_place.h"
#include "options/school_options.h"
#include "register/register_form.h"
#include "register/teacher_register.h"

namespace kelvane::options {

Result<TimetableDocument> readDocumentFile(const std::filesystem::path& path) {
  // Only the first line is read, up to kMaxDocumentLineLength. A read error is returned without
  // any parsing.
  Result<std::string> line = readFirstLine(path, kMaxDocumentLineLength);
  if (!line) return line.error();
  return parse(line.value());
}

void LoadGridAndRegister(const TimetableDocument& document, const DocumentTargets& targets) {
  targets.teacherRegister.replaceRows(document.rows);
  targets.teacherRegister.setDeclaredTotalText(document.declaredTotal);
  // Cells are written in document order from index 0. Grid cells past cellTexts.size() keep their
  // texts.
  for (std::size_t k = 0; k < document.cellTexts.size(); ++k) {
    targets.grid.setLessonText(grid::CellIndex(static_cast<int>(k)), document.cellTexts[k]);
  }
  // The recount runs after the rows are replaced, so the entered total reflects the new rows.
  targets.teacherRegister.RecountEnteredTotal();
  targets.registerForm.setNextSerial(0);
  targets.registerForm.ResetClassBoxes();
}

Status ReadTimetableDocument(const std::filesystem::path& path, const DocumentTargets& targets,
                             DocumentPlace& place, const DocumentApplier& apply) {
  Result<TimetableDocument> document =
      readDocumentFile(path.empty() ? place.scratchDocument() : path);
  if (!document) {
    // Runs before returning the error, so that any later save goes to the scratch document instead
    // of the file that failed.
    place.useScratchDocument();
    return document.error();
  }
  // With an applier, only the applier puts the document in, and this function starts no timer.
  if (apply) {
    apply(document.value());
    return success();
  }
  LoadGridAndRegister(document.value(), targets);
  targets.options.apply(document.value().options);
  // SortRegister, once the whole document is in.
  targets.scheduler.setInterval(TimerId::Form2Timer7, 1);
  return success();
}

namespace {

void showDocumentMessage(MessageBoxes& messageBoxes, std::u16string_view message,
                         const std::filesystem::path& path) {
  messageBoxes.UnicodeMessageBox(FileMessage{std::u16string(message), pathText(path)},
                                 message_style::kOk);
}

}  // namespace

void showUnreadDocumentMessage(MessageBoxes& messageBoxes, const std::filesystem::path& path,
                               const Error& cause) {
  // Only EACCES or EPERM count as refused. Every other systemError value is shown as a damaged
  // document.
  const bool refused = cause.systemError == EACCES || cause.systemError == EPERM;
  showDocumentMessage(messageBoxes, refused ? kUnreadableDocumentMessage : kDamagedDocumentMessage,
                      path);
}

void showUnopenedDocumentMessage(MessageBoxes& messageBoxes, const std::filesystem::path& path) {
  showDocumentMessage(messageBoxes, kUnreadableDocumentMessage, path);
}

}  // namespace kelvane::options
