#pragma once

#include <string_view>

namespace kelvane::mainwindow {

// Measures how wide a text is drawn in the font of the list it goes into, in
// whole twips. The row list pads its columns with blanks by this measure.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int textWidthTwips(std::u16string_view text) const = 0;
};

// Every character equally wide: the measure until a window gives its font's.
class FixedWidthTextMeasurer final : public TextMeasurer {
 public:
  explicit FixedWidthTextMeasurer(int twipsPerCharacter) : m_twipsPerCharacter(twipsPerCharacter) {}
  int textWidthTwips(std::u16string_view text) const override {
    return static_cast<int>(text.size()) * m_twipsPerCharacter;
  }

 private:
  int m_twipsPerCharacter;
};

}  // namespace kelvane::mainwindow
