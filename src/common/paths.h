#pragma once

#include <filesystem>

namespace kelvane {

// Where the program finds its read-only data and keeps what it writes.
class Paths {
 public:
  virtual ~Paths() = default;
  // The folder of the running executable; holds Data/ and Fts/ that ship with it.
  virtual std::filesystem::path programFolder() const = 0;
  // The per-user folder for files the program writes (its Data/ below it).
  virtual std::filesystem::path userDataFolder() const = 0;
  // The document in use until the user saves under a name; survives a restart.
  virtual std::filesystem::path scratchDocumentPath() const = 0;
};

}  // namespace kelvane
