#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "common/fwd.h"
#include "common/result.h"
#include "grid/fwd.h"
#include "options/fwd.h"
#include "options/timetable_document.h"
#include "register/fwd.h"

namespace kelvane::options {

// What a read document replaces. Nothing here is owned.
struct DocumentTargets {
  grid::TimetableGrid& grid;
  reg::TeacherRegister& teacherRegister;
  reg::RegisterForm& registerForm;
  SchoolOptions& options;
  Scheduler& scheduler;
};

// The first line of the file at path, parsed and checked whole. Nothing after
// the line end is read; a line longer than kMaxDocumentLineLength is damage.
[[nodiscard]] Result<TimetableDocument> readDocumentFile(const std::filesystem::path& path);

// Applies the grid and register parts of a checked document: every cell the
// document holds is written through the grid's one write path (the cells
// after them keep their texts), the register's rows and declared total are
// replaced and its entered total recounted, the register form selects no row
// and unticks its class boxes. Starting `SortRegister` is left to the caller,
// once the rest of the document is in as well.
void LoadGridAndRegister(const TimetableDocument& document, const DocumentTargets& targets);

// Puts a checked document into the program.
using DocumentApplier = std::function<void(const TimetableDocument&)>;

// Reads the document at path (the scratch document when path is empty) into
// the targets: by default the grid and register parts, then the options in
// one step, then it starts `SortRegister` (Form2.Timer7 at 1 ms); the options
// window gives its own applier, which also runs its controls' handling.
// The file is checked whole first; when it cannot be read or is damaged
// nothing is applied, `CurrentDocumentPath` becomes the scratch document so
// that the unreadable file is never written over, and the failure comes back
// for the caller to report (showUnreadDocumentMessage).
[[nodiscard]] Status ReadTimetableDocument(const std::filesystem::path& path,
                                           const DocumentTargets& targets, DocumentPlace& place,
                                           const DocumentApplier& apply = {});

inline constexpr std::u16string_view kDamagedDocumentMessage = u"ببووره ئهم مهلهفه تيَكچووه";
// A file this user may not read, or no file to read at all: opening it did
// not succeed.
inline constexpr std::u16string_view kUnreadableDocumentMessage = u"ببووره , كردنهوه سهرى نهگرت";

// Tells the user that the document at path could not be read, naming the
// file: one the system would not let this user read is told as such, any
// other failure as a damaged document.
void showUnreadDocumentMessage(MessageBoxes& messageBoxes, const std::filesystem::path& path,
                               const Error& cause);

// Tells the user that there was no document to open at path (missing, a
// folder, a FIFO, a device), naming it as for a refused one.
void showUnopenedDocumentMessage(MessageBoxes& messageBoxes, const std::filesystem::path& path);

}  // namespace kelvane::options
