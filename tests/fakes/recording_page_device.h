#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utf8.h"
#include "printing/page_device.h"

namespace kelvane::testing {

// One primitive as the recording device saw it.
struct PageOperation {
  enum class Kind { FontName, FontSize, Bold, TextColor, OpaqueText, Box, Text, NewPage, End };
  Kind kind = Kind::Box;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  printing::Color color = 0;
  double size = 0;
  bool flag = false;
  std::u16string text{};
  // What was in force when a text was drawn.
  double fontSize = 0;
  bool bold = false;
  printing::Color textColor = 0;
  int width = 0;  // the text's width as the device measured it
  int page = 0;   // 0-based page the primitive drew on
};

// Every character is `points` x 7 twips wide, whatever the font: a width the
// tests can work out by hand, near that of the fonts the pages are printed in.
inline int fixedTextWidth(std::u16string_view text, double points) {
  return static_cast<int>(text.size()) * static_cast<int>(std::lround(points * 7));
}

// The letters of every character reach from `points` x 2 to `points` x 20
// twips below the text's top, near what the fonts the pages are printed in
// reach, across the character's fixedTextWidth; "l" stands for a letter that
// reaches higher (from `points` x -4), "g" for one whose tail reaches lower
// (to `points` x 26).
inline printing::InkProfile fixedInkProfile(std::u16string_view text, double points) {
  const int width = fixedTextWidth(u"x", points);
  printing::InkProfile profile;
  profile.strips.resize(static_cast<std::size_t>(
      (fixedTextWidth(text, points) + printing::kInkStripWidth - 1) / printing::kInkStripWidth));
  for (std::size_t strip = 0; strip < profile.strips.size(); ++strip) {
    // The characters under the strip.
    const int from = static_cast<int>(strip) * printing::kInkStripWidth;
    for (int c = from / width; c <= (from + printing::kInkStripWidth - 1) / width; ++c) {
      if (c >= static_cast<int>(text.size())) break;
      const char16_t letter = text[static_cast<std::size_t>(c)];
      const printing::TextInk ink{
          static_cast<int>(std::lround(points * (letter == u'l' ? -4 : 2))),
          static_cast<int>(std::lround(points * (letter == u'g' ? 26 : 20)))};
      printing::TextInk& reach = profile.strips[strip];
      reach = reach.empty() ? ink
                            : printing::TextInk{std::min(reach.top, ink.top),
                                                std::max(reach.bottom, ink.bottom)};
    }
  }
  return profile;
}

// A PageDevice that keeps the primitives it is given. A setting that repeats
// the one in force is not recorded, so the lines show what changed. Texts are
// measured by fixedTextWidth, or by another device told of every font
// setting (a real font's widths and letters' reach); fixedInkProfile gives
// their reach otherwise.
class RecordingPageDevice final : public printing::PageDevice {
 public:
  using Kind = PageOperation::Kind;

  void measureWith(printing::PageDevice* device) { m_measurer = device; }

  void setFontName(std::u16string_view name) override {
    if (m_measurer) m_measurer->setFontName(name);
    if (name == m_fontName) return;
    m_fontName = name;
    push({.kind = Kind::FontName, .text = std::u16string(name)});
  }
  void setFontSize(double points) override {
    if (m_measurer) m_measurer->setFontSize(points);
    if (points == m_fontSize) return;
    m_fontSize = points;
    push({.kind = Kind::FontSize, .size = points});
  }
  void setBold(bool bold) override {
    if (m_measurer) m_measurer->setBold(bold);
    if (bold == m_bold) return;
    m_bold = bold;
    push({.kind = Kind::Bold, .flag = bold});
  }
  void setTextColor(printing::Color color) override {
    if (color == m_textColor) return;
    m_textColor = color;
    push({.kind = Kind::TextColor, .color = color});
  }
  void setOpaqueText(bool opaque) override {
    if (opaque == m_opaque) return;
    m_opaque = opaque;
    push({.kind = Kind::OpaqueText, .flag = opaque});
  }
  void box(int x1, int y1, int x2, int y2, printing::Color color) override {
    push({.kind = Kind::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color});
  }
  void text(int x, int y, std::u16string_view text) override {
    push({.kind = Kind::Text,
          .x1 = x,
          .y1 = y,
          .text = std::u16string(text),
          .fontSize = m_fontSize,
          .bold = m_bold,
          .textColor = m_textColor,
          .width = textWidth(text)});
  }
  int textWidth(std::u16string_view text) override {
    return m_measurer ? m_measurer->textWidth(text) : fixedTextWidth(text, m_fontSize);
  }
  printing::InkProfile inkProfile(std::u16string_view text) override {
    return m_measurer ? m_measurer->inkProfile(text) : fixedInkProfile(text, m_fontSize);
  }
  void newPage() override {
    push({.kind = Kind::NewPage});
    ++m_page;
  }
  Status endDocument() override {
    push({.kind = Kind::End});
    ended = true;
    return failure ? Status(*failure) : success();
  }

  std::filesystem::path outputFile() const override { return file; }

  const std::vector<PageOperation>& operations() const { return m_operations; }
  int pageCount() const { return m_page + 1; }

  std::vector<PageOperation> texts() const { return only(Kind::Text); }
  std::vector<PageOperation> boxes() const { return only(Kind::Box); }
  std::vector<PageOperation> only(Kind kind) const {
    std::vector<PageOperation> found;
    for (const PageOperation& op : m_operations) {
      if (op.kind == kind) found.push_back(op);
    }
    return found;
  }
  // The texts drawn exactly as given.
  std::vector<PageOperation> textsEqual(std::u16string_view text) const {
    std::vector<PageOperation> found;
    for (const PageOperation& op : m_operations) {
      if (op.kind == Kind::Text && op.text == text) found.push_back(op);
    }
    return found;
  }
  bool drewAnything() const {
    for (const PageOperation& op : m_operations) {
      if (op.kind == Kind::Box || op.kind == Kind::Text) return true;
    }
    return false;
  }

  // One line per primitive, for golden files.
  std::string transcript() const {
    std::string lines;
    char buffer[96];
    for (const PageOperation& op : m_operations) {
      switch (op.kind) {
        case Kind::FontName:
          lines += "font " + toUtf8(op.text) + "\n";
          break;
        case Kind::FontSize:
          std::snprintf(buffer, sizeof buffer, "size %g\n", op.size);
          lines += buffer;
          break;
        case Kind::Bold:
          lines += op.flag ? "bold on\n" : "bold off\n";
          break;
        case Kind::TextColor:
          std::snprintf(buffer, sizeof buffer, "color %06X\n", op.color);
          lines += buffer;
          break;
        case Kind::OpaqueText:
          lines += op.flag ? "opaque on\n" : "opaque off\n";
          break;
        case Kind::Box:
          std::snprintf(buffer, sizeof buffer, "box %d %d %d %d %06X\n", op.x1, op.y1, op.x2, op.y2,
                        op.color);
          lines += buffer;
          break;
        case Kind::Text:
          std::snprintf(buffer, sizeof buffer, "text %d %d ", op.x1, op.y1);
          lines += buffer + toUtf8(op.text) + "\n";
          break;
        case Kind::NewPage:
          lines += "new page\n";
          break;
        case Kind::End:
          lines += "end\n";
          break;
      }
    }
    return lines;
  }

  // Set to make endDocument() fail with this error.
  std::optional<Error> failure;
  // Set for a document written to a PDF file.
  std::filesystem::path file;
  bool ended = false;

 private:
  void push(PageOperation op) {
    op.page = m_page;
    m_operations.push_back(std::move(op));
  }

  std::vector<PageOperation> m_operations;
  printing::PageDevice* m_measurer = nullptr;
  std::u16string m_fontName;
  double m_fontSize = 0;
  bool m_bold = false;
  printing::Color m_textColor = 0;
  bool m_opaque = false;
  int m_page = 0;
};

}  // namespace kelvane::testing
