/*
 * Captures the current grid, register and options as a document and writes it through a
 * replaceable writer, driven by the School1Timer24 timer. The constructor installs the handler
 * with the timer disabled at the start-up delay. SaveRequest shortens the interval to 1 ms and
 * enableAutoSave starts the timer. writeDocument sets the interval to 0 before writing, so
 * requests made before a tick coalesce into one write.
 */
#include "options/document_saver.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/text_files.h"
#include "grid/timetable_grid.h"
#include "options/document_place.h"
#include "options/save_failed_message.h"
#include "options/school_options.h"
#include "register/teacher_register.h"

namespace kelvane::options {
namespace {

constexpr int kStartUpSaveDelayMs = 50;
constexpr int kRequestDelayMs = 1;

// The scratch document's folder holds nothing for other users to read.
Status ensurePrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that already exists is accepted as it is; its mode is neither checked nor changed.
  if (std::filesystem::is_directory(folder, error)) return success();
  // Parents are created first so that mkdir only has to add the last component. A failure at this
  // step shows up as mkdir's error.
  std::filesystem::create_directories(folder.parent_path(), error);
  if (::mkdir(folder.c_str(), 0700) != 0) {
    return Error{"cannot create " + folder.string() + ": " + std::strerror(errno)};
  }
  // The umask may have taken bits from the mode mkdir was given.
  if (::chmod(folder.c_str(), 0700) != 0) {
    return Error{"cannot restrict " + folder.string() + ": " + std::strerror(errno)};
  }
  return success();
}

}  // namespace

TimetableDocument captureDocument(const DocumentSources& sources) {
  TimetableDocument document;
  // The loop takes every cell the grid returns, in order.
  document.cellTexts.reserve(grid::kCellCount);
  for (const grid::GridCell& cell : sources.grid.cells()) {
    document.cellTexts.push_back(cell.lessonText);
  }
  const reg::TeacherRegister& teacherRegister = sources.teacherRegister;
  document.declaredTotal = teacherRegister.declaredTotalText();
  document.rows.reserve(static_cast<std::size_t>(teacherRegister.rowCount()));
  for (int i = 0; i < teacherRegister.rowCount(); ++i) {
    // Each row is stored with its serial, for indexes 0 through rowCount - 1.
    document.rows.push_back({teacherRegister.serial(i), teacherRegister.row(i)});
  }
  document.options = sources.options.values();
  return document;
}

DocumentSaver::DocumentSaver(Scheduler& scheduler, DocumentPlace& place, DocumentSources sources,
                             MessageBoxes& messageBoxes, FileWriter writer)
    : m_scheduler(scheduler),
      m_place(place),
      m_sources(sources),
      m_messageBoxes(messageBoxes),
      m_writer(writer ? std::move(writer) : FileWriter(writeFileAtomically)) {
  m_scheduler.setEnabled(TimerId::School1Timer24, false);
  m_scheduler.setInterval(TimerId::School1Timer24, kStartUpSaveDelayMs);
  // The Status is dropped here because writeDocument has already shown any failure to the user.
  m_scheduler.setHandler(TimerId::School1Timer24, [this] { (void)writeDocument(); });
}

DocumentSaver::~DocumentSaver() {
  // The interval is set to 0 and the handler cleared, so no pending tick can call into a destroyed
  // saver.
  m_scheduler.setInterval(TimerId::School1Timer24, 0);
  m_scheduler.setHandler(TimerId::School1Timer24, {});
}

void DocumentSaver::SaveRequest() {
  m_scheduler.setInterval(TimerId::School1Timer24, kRequestDelayMs);
}

void DocumentSaver::enableAutoSave() { m_scheduler.setEnabled(TimerId::School1Timer24, true); }

Status DocumentSaver::writeDocument() {
  // The scratch path is made explicit, so the rest of this call and later readers of the place see
  // a non-empty path.
  if (m_place.currentDocumentPath().empty()) m_place.useScratchDocument();
  const std::filesystem::path path = m_place.currentDocumentPath();
  std::error_code error;
  // The caption changes only when the target does not exist yet. An error from exists() counts as
  // not existing.
  if (!std::filesystem::exists(path, error)) m_place.setCaption({{}, pathText(path), u" Error"});
  m_scheduler.setInterval(TimerId::School1Timer24, 0);

  Status written = writeTo(path);
  if (!written) {
    m_messageBoxes.UnicodeMessageBox(saveFailedMessage(path, written.error()), MessageStyleBase);
  }
  return written;
}

Status DocumentSaver::writeTo(const std::filesystem::path& path) {
  Result<std::string> bytes = serialize(captureDocument(m_sources));
  if (!bytes) return bytes.error();
  // Only the scratch document gets its folder created with mode 0700. A path the user chose is
  // written where it stands.
  if (path == m_place.scratchDocument()) {
    if (Status folder = ensurePrivateFolder(path.parent_path()); !folder) return folder;
  }
  return m_writer(path, bytes.value());
}

}  // namespace kelvane::options
