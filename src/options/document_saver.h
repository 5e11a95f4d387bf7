#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/result.h"
#include "grid/fwd.h"
#include "options/fwd.h"
#include "options/timetable_document.h"
#include "register/fwd.h"

namespace kelvane::options {

// What a saved document is taken from. Nothing here is owned.
struct DocumentSources {
  const grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  const SchoolOptions& options;
};

// The document as the program holds it now: all 2268 cells, the register's
// rows and declared total as its fields show them, the options.
TimetableDocument captureDocument(const DocumentSources& sources);

// The automatic save, `School1.Timer24`: a SaveRequest sets the timer to
// 1 ms and its next tick writes the whole document to the current document
// path once, however many requests came before it. The timer starts disabled
// at 50 ms; the options load enables it, so the document is written back
// once shortly after start-up. Owned by the application object; it must not
// outlive the scheduler, the place, the sources or the message boxes.
class DocumentSaver {
 public:
  // Replaces the file at a path by the given bytes as a whole.
  using FileWriter = std::function<Status(const std::filesystem::path&, std::string_view)>;

  // writer defaults to writeFileAtomically.
  DocumentSaver(Scheduler& scheduler, DocumentPlace& place, DocumentSources sources,
                MessageBoxes& messageBoxes, FileWriter writer = {});
  ~DocumentSaver();
  DocumentSaver(const DocumentSaver&) = delete;
  DocumentSaver& operator=(const DocumentSaver&) = delete;

  void SaveRequest();
  // The options window's load: from now on the timer runs.
  void enableAutoSave();

  // The writer itself, run by the timer's tick and directly by exit. It stops
  // the timer, takes an empty path as the scratch document, marks a path
  // where nothing exists yet in the document caption (" Error") and writes.
  // A failure is shown to the user (saveFailedMessage) and returned; the file
  // that was there stays as it was, and the next request tries again.
  [[nodiscard]] Status writeDocument();

 private:
  Status writeTo(const std::filesystem::path& path);

  Scheduler& m_scheduler;
  DocumentPlace& m_place;
  DocumentSources m_sources;
  MessageBoxes& m_messageBoxes;
  FileWriter m_writer;
};

}  // namespace kelvane::options
