#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// A glyph drawn into a PDF and the text it stands for: its letter, or the
// letters of a ligature (لا, ڵا) in the order the glyph's run draws them;
// nothing for a glyph whose letters another glyph of its cluster carries.
struct LetteredGlyph {
  std::uint32_t glyph = 0;
  std::u16string letters;

  bool operator==(const LetteredGlyph&) const = default;
};

// One QPainter::drawGlyphRun call: its glyphs in the run's order.
using LetteredRun = std::vector<LetteredGlyph>;

// Qt's PDF writer maps each glyph of a font back to a letter only through the
// font's own character map, so the glyphs shaping picks (the joined forms of
// ڵ and ێ, which have no Unicode presentation forms, and ligatures) copy and
// search as nothing or as presentation forms. Given the PDF Qt wrote for a
// document whose texts were drawn by drawGlyphRun, run by run in this order
// and nothing else, this gives the same PDF with each font's glyph-to-letters
// map (its ToUnicode CMap) made of the letters the runs carry; nothing else
// in it changes but the byte offsets after those maps.
//
// nullopt when nothing was drawn, or when the PDF is not as Qt's writer lays
// it out, or its text does not match the runs glyph for glyph: it is then
// best left as it is.
std::optional<std::string> withGlyphLetters(std::string_view pdf,
                                            const std::vector<LetteredRun>& runs);

}  // namespace kelvane
