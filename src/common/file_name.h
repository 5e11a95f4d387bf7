#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvane {

// The most bytes one name in a path may have (UTF-8 on disk), as the usual file systems allow.
inline constexpr std::size_t kFileNameMaxBytes = 255;

// The longest beginning of name that, with ending after it, makes a file name of at most
// kFileNameMaxBytes bytes. The name is cut between whole letters: never inside a character,
// nor between a letter and the marks and joiners that go with it.
std::u16string fileNameStem(std::u16string_view name, std::u16string_view ending);

// The name proposed for a file named after a stored text (the school's name): with the Kurdish
// letters as the user typed them, a "/" (which would name a folder) as "-", and cut as
// fileNameStem cuts it to leave room for ending.
std::u16string proposedFileStem(std::u16string_view stored, std::u16string_view ending);

}  // namespace kelvane
