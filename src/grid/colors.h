#pragma once

#include <cstdint>
#include <string_view>

#include "grid/cell_index.h"

// Colours of the grid as Windows colour values, 0x00BBGGRR.
namespace kelvane::grid {

using Color = std::uint32_t;

// The lesson text that marks a blocked period.
inline constexpr std::u16string_view kBlockedText = u"#####";

// Cell text boxes.
inline constexpr Color FreeColor = 0xFFFFFF;
inline constexpr Color BlockedColor = 0x808080;
inline constexpr Color LessonColor = 0x9CF8F5;
inline constexpr Color MatchColor = 0x00FF00;
inline constexpr Color CandidateColor = 0xFFB89D;

// Teacher labels over the cells.
inline constexpr Color TeacherLabelColor = 0xC6EAE4;
inline constexpr Color SelectedColor = 0xFFFF00;
inline constexpr Color ClashColor = 0x0000FF;
// The other phase of a blinking clash mark: one more than the label's own colour.
inline constexpr Color ClashBlinkColor = TeacherLabelColor + 1;

// Whether a teacher label's colour marks a clash or a lesson without a teacher,
// in either phase of its blinking.
constexpr bool isClashMark(Color labelColor) {
  return labelColor == ClashColor || labelColor == ClashBlinkColor;
}

// Back colour of the grade-column headers; the secondary naming has its own.
inline constexpr Color HeaderColor = 0xC0E0FF;
inline constexpr Color SecondaryHeaderColor = 0x8DB3E4;

constexpr Color headerColorFor(GradeNaming naming) {
  return naming == GradeNaming::Secondary ? SecondaryHeaderColor : HeaderColor;
}

// The text-box colour that a lesson text calls for once its cell changes.
constexpr Color textBoxColorFor(std::u16string_view lessonText) {
  if (lessonText.empty()) return FreeColor;
  if (lessonText == kBlockedText) return BlockedColor;
  return LessonColor;
}

}  // namespace kelvane::grid
