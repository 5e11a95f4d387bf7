/*
 * Helpers for tests that build and inspect timetable document files as raw bytes: a line is split
 * into sections on the separator bytes, one section is swapped, and the line is joined again with
 * its CR LF restored. Files are written and read in binary mode, so line ends stay exactly as
 * given. DocumentState gathers every object that reading and saving a document touch, each built
 * on the virtual clock and the fake ports. targets() and sources() hand the reader and the capture
 * code the groups of those objects they need.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/test_folder.h"
#include "grid/timetable_grid.h"
#include "options/document_place.h"
#include "options/document_reader.h"
#include "options/document_saver.h"
#include "options/school_options.h"
#include "register/register_form.h"
#include "register/teacher_register.h"

namespace kelvane::options::testing {

inline const std::string kDelimiterBytes = "\x9E\x9E";
inline const std::string kSeparatorBytes = "!@#$%^&*";

// The parts of a line between section separators.
inline std::vector<std::string> splitSections(const std::string& line) {
  // A line holding n separators yields n+1 parts, and adjacent separators give an empty part
  // between them. For example, "a!@#$%^&*!@#$%^&*b" splits into {"a", "", "b"}.
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = line.find(kSeparatorBytes, start)) != std::string::npos;
       start = end + kSeparatorBytes.size()) {
    parts.push_back(line.substr(start, end - start));
  }
  // The text after the last separator is kept even when it is empty, so
  // joinSections(splitSections(x)) gives back x exactly.
  parts.push_back(line.substr(start));
  return parts;
}

inline std::string joinSections(const std::vector<std::string>& parts) {
  std::string line;
  // The separator goes before every part except the first, which reverses splitSections.
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? kSeparatorBytes : "") + parts[i];
  return line;
}

// A document file's bytes (ending in CR LF) with section `index` replaced.
inline std::string withSection(std::string bytes, int index, const std::string& text) {
  // The caller must pass bytes of at least two characters that end in CR LF, because those last
  // two bytes are dropped without a check. `index` must also be below the number of sections.
  bytes.resize(bytes.size() - 2);
  std::vector<std::string> parts = splitSections(bytes);
  parts[static_cast<std::size_t>(index)] = text;
  return joinSections(parts) + "\r\n";
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of the statement. Binary mode keeps CR
  // and LF bytes untranslated.
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The whole file is read, whatever its size. A file that cannot be opened yields an empty
  // string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The document state the program owns, on the virtual clock with fake ports.
struct DocumentState {
  explicit DocumentState(const std::filesystem::path& root) : paths(root) {
    messageBoxes.setApplicationTitle(u"Kelvane");
  }

  // targets() hands over what a read writes into, including the form and the scheduler. sources()
  // hands over only what captureDocument reads from.
  DocumentTargets targets() { return {grid, teacherRegister, registerForm, options, scheduler}; }
  DocumentSources sources() const { return {grid, teacherRegister, options}; }

  // Members are built in declaration order, and later ones take earlier ones: scheduler takes
  // clock, messageBoxes takes messagePort, registerForm takes teacherRegister, and place takes
  // paths. Moving a member above the one it takes would hand it an unbuilt object.
  VirtualClock clock;
  Scheduler scheduler{clock};
  kelvane::testing::FakePaths paths;
  kelvane::testing::FakeMessagePort messagePort;
  MessageBoxes messageBoxes{messagePort};
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm registerForm{teacherRegister};
  SchoolOptions options;
  DocumentPlace place{paths.scratchDocumentPath()};
};

}  // namespace kelvane::options::testing
