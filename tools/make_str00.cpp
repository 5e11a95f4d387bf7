// Writes the empty timetable document that ships as Data/Str00.DLL; the
// program copies it to the scratch document when that is missing.
#include <cstdio>
#include <filesystem>

#include "common/text_files.h"
#include "options/timetable_document.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_str00 <output file>\n");
    return 2;
  }
  const kelvane::Result<std::string> bytes =
      kelvane::options::serialize(kelvane::options::emptyTimetableDocument());
  if (!bytes) {
    std::fprintf(stderr, "make_str00: %s\n", bytes.error().message.c_str());
    return 1;
  }
  const kelvane::Status written = kelvane::writeFileAtomically(argv[1], bytes.value());
  if (!written) {
    std::fprintf(stderr, "make_str00: %s\n", written.error().message.c_str());
    return 1;
  }
  return 0;
}
