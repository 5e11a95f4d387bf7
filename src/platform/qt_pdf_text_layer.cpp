#include "platform/qt_pdf_text_layer.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <utility>

namespace kelvane {
namespace {

// The PDF is read only as far as Qt's writer lays it out (QPdfEngine): one cross-reference
// table, each object whole between its offset and the next, streams with direct lengths where
// they are ToUnicode maps, glyphs shown one code at a time. Anything else is not touched.

constexpr std::string_view kStreamStart = ">>\nstream\n";
constexpr std::string_view kStreamEnd = "\nendstream\nendobj\n";
constexpr std::string_view kObjectEnd = "endobj\n";
constexpr std::size_t kXrefEntrySize = 20;  // "0000012345 00000 n \n"

std::optional<std::size_t> numberAt(std::string_view text, std::size_t& at) {
  std::size_t value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end == first) return std::nullopt;
  at += static_cast<std::size_t>(end - first);
  return value;
}

// The object number of the reference "N 0 R" that follows key in text.
std::optional<std::size_t> referenceAfter(std::string_view text, std::string_view key) {
  std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  at += key.size();
  const std::optional<std::size_t> number = numberAt(text, at);
  if (!number || !text.substr(at).starts_with(" 0 R")) return std::nullopt;
  return number;
}

struct Xref {
  std::size_t table = 0;  // where "xref" stands
  std::size_t trailer = 0;
  std::size_t startxref = 0;
  std::string_view end;              // what follows the table's offset
  std::vector<std::size_t> offsets;  // by object number; 0 for none
  std::vector<std::size_t> starts;   // every object's offset and the table's, in order
};

std::optional<Xref> readXref(std::string_view pdf) {
  Xref xref;
  xref.startxref = pdf.rfind("startxref\n");
  if (xref.startxref == std::string_view::npos) return std::nullopt;
  std::size_t at = xref.startxref + 10;
  const std::optional<std::size_t> table = numberAt(pdf, at);
  xref.end = pdf.substr(at);
  if (!table || (xref.end != " \n%%EOF\n" && xref.end != "\n%%EOF\n")) return std::nullopt;
  xref.table = *table;
  at = xref.table;
  if (!pdf.substr(at).starts_with("xref\n0 ")) return std::nullopt;
  at += 7;
  const std::optional<std::size_t> count = numberAt(pdf, at);
  if (!count || !pdf.substr(at).starts_with("\n")) return std::nullopt;
  ++at;
  if (at + *count * kXrefEntrySize > xref.startxref) return std::nullopt;
  for (std::size_t number = 0; number < *count; ++number, at += kXrefEntrySize) {
    const std::string_view entry = pdf.substr(at, kXrefEntrySize);
    std::size_t digits = 0;
    const std::optional<std::size_t> offset = numberAt(entry, digits);
    if (!offset || digits != 10 || entry[10] != ' ' || entry[16] != ' ' || entry[18] != ' ' ||
        entry[19] != '\n' || (entry[17] != 'n' && entry[17] != 'f')) {
      return std::nullopt;
    }
    const bool used = entry[17] == 'n' && *offset != 0;
    if (used && (*offset >= xref.table ||
                 !pdf.substr(*offset).starts_with(std::to_string(number) + " 0 obj\n"))) {
      return std::nullopt;
    }
    xref.offsets.push_back(used ? *offset : 0);
    if (used) xref.starts.push_back(*offset);
  }
  if (!pdf.substr(at).starts_with("trailer\n")) return std::nullopt;
  xref.trailer = at;
  xref.starts.push_back(xref.table);
  std::sort(xref.starts.begin(), xref.starts.end());
  return xref;
}

// The whole text of an object, "N 0 obj\n" to "endobj\n".
std::optional<std::string_view> objectText(std::string_view pdf, const Xref& xref,
                                           std::size_t number) {
  if (number >= xref.offsets.size() || xref.offsets[number] == 0) return std::nullopt;
  const std::size_t offset = xref.offsets[number];
  const std::size_t end = *std::upper_bound(xref.starts.begin(), xref.starts.end(), offset);
  const std::string_view text = pdf.substr(offset, end - offset);
  if (!text.starts_with(std::to_string(number) + " 0 obj\n") || !text.ends_with(kObjectEnd)) {
    return std::nullopt;
  }
  return text;
}

// The page objects, in the order of the page tree's one level of kids.
std::optional<std::vector<std::size_t>> pagesOf(std::string_view pdf, const Xref& xref) {
  const std::optional<std::size_t> root = referenceAfter(pdf.substr(xref.trailer), "/Root ");
  if (!root) return std::nullopt;
  const std::optional<std::string_view> catalog = objectText(pdf, xref, *root);
  if (!catalog) return std::nullopt;
  const std::optional<std::size_t> tree = referenceAfter(*catalog, "/Pages ");
  if (!tree) return std::nullopt;
  const std::optional<std::string_view> kids = objectText(pdf, xref, *tree);
  if (!kids || kids->find("/Type /Pages\n") == std::string_view::npos) return std::nullopt;
  std::size_t at = kids->find("/Kids \n[\n");
  if (at == std::string_view::npos) return std::nullopt;
  at += 9;
  std::vector<std::size_t> pages;
  while (!kids->substr(at).starts_with("]")) {
    const std::optional<std::size_t> page = numberAt(*kids, at);
    if (!page || !kids->substr(at).starts_with(" 0 R\n")) return std::nullopt;
    at += 5;
    pages.push_back(*page);
  }
  return pages;
}

// A stream's data: what stands between its dictionary and the end of its object, inflated
// where it is compressed.
std::optional<std::string> streamData(std::string_view object) {
  const std::size_t start = object.find(kStreamStart);
  if (start == std::string_view::npos || !object.ends_with(kStreamEnd)) return std::nullopt;
  const std::size_t dataStart = start + kStreamStart.size();
  if (dataStart + kStreamEnd.size() > object.size()) return std::nullopt;
  const std::string_view data =
      object.substr(dataStart, object.size() - kStreamEnd.size() - dataStart);
  const std::string_view dictionary = object.substr(0, start);
  if (dictionary.find("/Filter") == std::string_view::npos) return std::string(data);
  if (dictionary.find("/Filter /FlateDecode\n") == std::string_view::npos) return std::nullopt;
  // qUncompress takes the length to expect first; 0 lets it grow as it needs.
  QByteArray framed(4, '\0');
  framed.append(data.data(), static_cast<qsizetype>(data.size()));
  const QByteArray inflated = qUncompress(framed);
  if (inflated.isEmpty() && !data.empty()) return std::nullopt;
  return inflated.toStdString();
}

// What one BT ... ET of a page shows: its font (the object of the font resource /F<number>)
// and its glyph codes.
struct TextBlock {
  std::size_t font = 0;
  std::vector<std::uint16_t> codes;
};

bool isWhite(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
  return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos;
}

std::optional<std::vector<std::uint16_t>> codesOf(std::string_view hex) {
  if (hex.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint16_t> codes;
  for (std::size_t at = 0; at < hex.size(); at += 4) {
    std::uint16_t code = 0;
    const auto [end, error] = std::from_chars(hex.data() + at, hex.data() + at + 4, code, 16);
    if (error != std::errc() || end != hex.data() + at + 4) return std::nullopt;
    codes.push_back(code);
  }
  return codes;
}

// The text blocks of a page's content, added to blocks. Glyphs inside a marked-content span are
// left out: Qt's writer shows a synthetic bold's glyphs twice, the second time in a span whose
// text is empty.
bool readTextBlocks(std::string_view content, std::vector<TextBlock>& blocks) {
  enum class Kind { Operand, Hex, Name };
  struct Token {
    Kind kind;
    std::string_view text;
  };
  std::vector<Token> operands;
  TextBlock block;
  bool inText = false;
  int spans = 0;
  std::size_t at = 0;
  const auto word = [&] {
    const std::size_t start = at;
    while (at < content.size() && !isWhite(content[at]) && !isDelimiter(content[at])) ++at;
    return content.substr(start, at - start);
  };
  while (true) {
    while (at < content.size() && isWhite(content[at])) ++at;
    if (at == content.size()) break;
    const char c = content[at];
    const std::string_view rest = content.substr(at);
    if (c == '%') {
      at = content.find('\n', at);
      if (at == std::string_view::npos) break;
    } else if (rest.starts_with("<<") || rest.starts_with(">>")) {
      operands.push_back({Kind::Operand, rest.substr(0, 2)});
      at += 2;
    } else if (c == '<') {
      const std::size_t end = content.find('>', at);
      if (end == std::string_view::npos) return false;
      operands.push_back({Kind::Hex, content.substr(at + 1, end - at - 1)});
      at = end + 1;
    } else if (c == '[' || c == ']' || c == '{' || c == '}') {
      operands.push_back({Kind::Operand, rest.substr(0, 1)});
      ++at;
    } else if (c == '/') {
      ++at;
      operands.push_back({Kind::Name, word()});
    } else if (isDelimiter(c)) {
      return false;  // a literal string or a stray ">": Qt's writer shows neither
    } else if (const std::string_view token = word();
               std::string_view("0123456789+-.").find(token.front()) != std::string_view::npos) {
      operands.push_back({Kind::Operand, token});
    } else {
      if (token == "BT") {
        if (inText) return false;
        inText = true;
        block = TextBlock();
      } else if (token == "ET") {
        if (!inText || block.font == 0) return false;
        blocks.push_back(std::move(block));
        inText = false;
      } else if (token == "Tf") {
        if (!inText || operands.size() < 2) return false;
        const Token& font = operands[operands.size() - 2];
        std::size_t digits = 1;
        if (font.kind != Kind::Name || !font.text.starts_with("F")) return false;
        const std::optional<std::size_t> number = numberAt(font.text, digits);
        if (!number || digits != font.text.size()) return false;
        block.font = *number;
      } else if (token == "Tj") {
        if (!inText || block.font == 0 || operands.empty() || operands.back().kind != Kind::Hex) {
          return false;
        }
        const std::optional<std::vector<std::uint16_t>> codes = codesOf(operands.back().text);
        if (!codes) return false;
        if (spans == 0) block.codes.insert(block.codes.end(), codes->begin(), codes->end());
      } else if (token == "BDC" || token == "BMC") {
        ++spans;
      } else if (token == "EMC") {
        if (spans == 0) return false;
        --spans;
      } else if (token == "TJ" || token == "'" || token == "\"" || token == "BI") {
        return false;
      }
      operands.clear();
    }
  }
  return !inText && spans == 0;
}

// For one font of the PDF: the glyph its subset gives each code, in the order Qt's writer
// gives them (the glyph 0 first, then each glyph as it is first shown), and their letters.
struct FontGlyphs {
  std::map<std::uint32_t, std::size_t> codeOfGlyph{{0, 0}};
  std::vector<std::u16string> lettersOfCode{1};
};

// Each shown font's letters by code, the shown blocks paired with the drawn runs; nullopt
// when they do not pair glyph for glyph: a block of another length, or a code where the runs
// give the glyph another (a glyph shown again under a new code, or a new glyph under an old
// one). Which glyph a new code stands for the PDF does not say; the runs drawn do.
std::optional<std::map<std::size_t, FontGlyphs>> pairedFonts(const std::vector<TextBlock>& blocks,
                                                             const std::vector<LetteredRun>& runs) {
  if (blocks.size() != runs.size()) return std::nullopt;
  std::map<std::size_t, FontGlyphs> fonts;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].codes.size() != runs[i].size()) return std::nullopt;
    FontGlyphs& font = fonts[blocks[i].font];
    for (std::size_t j = 0; j < runs[i].size(); ++j) {
      const LetteredGlyph& glyph = runs[i][j];
      const auto [known, added] =
          font.codeOfGlyph.try_emplace(glyph.glyph, font.lettersOfCode.size());
      if (added) font.lettersOfCode.emplace_back();
      if (known->second != blocks[i].codes[j]) return std::nullopt;
      std::u16string& letters = font.lettersOfCode[known->second];
      if (letters.empty()) letters = glyph.letters;
    }
  }
  return fonts;
}

void appendHex(std::string& out, unsigned value) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// A ToUnicode CMap as Qt's writer begins and ends one, with one entry for each code that has
// letters.
std::string toUnicodeMap(const std::vector<std::u16string>& lettersOfCode) {
  constexpr std::size_t kEntriesPerBlock = 100;  // the most a CMap block may hold
  std::string map =
      "/CIDInit /ProcSet findresource begin\n"
      "12 dict begin\n"
      "begincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n"
      "/CMapType 2 def\n"
      "1 begincodespacerange\n"
      "<0000> <FFFF>\n"
      "endcodespacerange\n";
  std::vector<std::size_t> codes;
  for (std::size_t code = 1; code < lettersOfCode.size(); ++code) {
    if (!lettersOfCode[code].empty()) codes.push_back(code);
  }
  for (std::size_t first = 0; first < codes.size(); first += kEntriesPerBlock) {
    const std::size_t last = std::min(codes.size(), first + kEntriesPerBlock);
    map += std::to_string(last - first) + " beginbfchar\n";
    for (std::size_t i = first; i < last; ++i) {
      map += '<';
      appendHex(map, static_cast<unsigned>(codes[i]));
      map += "> <";
      for (const char16_t unit : lettersOfCode[codes[i]]) appendHex(map, unit);
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map +=
      "endcmap\n"
      "CMapName currentdict /CMap defineresource pop\n"
      "end\n"
      "end\n";
  return map;
}

// The object text that replaces a ToUnicode stream object of Qt's writer.
std::optional<std::string> newToUnicodeObject(std::string_view object, std::size_t number,
                                              const std::vector<std::u16string>& lettersOfCode) {
  const std::string head = std::to_string(number) + " 0 obj\n<< /Length ";
  std::size_t at = head.size();
  const std::optional<std::size_t> length = numberAt(object, at);
  if (!object.starts_with(head) || !length || !object.substr(at).starts_with(" >>\nstream\n") ||
      at + 11 + *length + kStreamEnd.size() != object.size() || !object.ends_with(kStreamEnd)) {
    return std::nullopt;
  }
  const std::string map = toUnicodeMap(lettersOfCode);
  return head + std::to_string(map.size()) + " >>\nstream\n" + map + std::string(kStreamEnd);
}

}  // namespace

std::optional<std::string> withGlyphLetters(std::string_view pdf,
                                            const std::vector<LetteredRun>& runs) {
  if (runs.empty()) return std::nullopt;
  const std::optional<Xref> xref = readXref(pdf);
  if (!xref) return std::nullopt;
  const std::optional<std::vector<std::size_t>> pages = pagesOf(pdf, *xref);
  if (!pages) return std::nullopt;
  std::vector<TextBlock> blocks;
  for (const std::size_t page : *pages) {
    const std::optional<std::string_view> pageObject = objectText(pdf, *xref, page);
    if (!pageObject) return std::nullopt;
    const std::optional<std::size_t> contents = referenceAfter(*pageObject, "/Contents ");
    if (!contents) return std::nullopt;
    const std::optional<std::string_view> contentObject = objectText(pdf, *xref, *contents);
    if (!contentObject) return std::nullopt;
    const std::optional<std::string> content = streamData(*contentObject);
    if (!content || !readTextBlocks(*content, blocks)) return std::nullopt;
  }
  const std::optional<std::map<std::size_t, FontGlyphs>> fonts = pairedFonts(blocks, runs);
  if (!fonts) return std::nullopt;

  // The new ToUnicode objects, by their offset: the end of the old one and the new text.
  std::map<std::size_t, std::pair<std::size_t, std::string>> replaced;
  for (const auto& [number, glyphs] : *fonts) {
    const std::optional<std::string_view> font = objectText(pdf, *xref, number);
    if (!font || font->find("/Subtype /Type0\n") == std::string_view::npos) return std::nullopt;
    const std::optional<std::size_t> map = referenceAfter(*font, "/ToUnicode ");
    if (!map) return std::nullopt;
    const std::optional<std::string_view> old = objectText(pdf, *xref, *map);
    if (!old) return std::nullopt;
    std::optional<std::string> text = newToUnicodeObject(*old, *map, glyphs.lettersOfCode);
    const std::size_t offset = xref->offsets[*map];
    if (!text || replaced.contains(offset)) return std::nullopt;
    replaced.emplace(offset, std::pair(offset + old->size(), std::move(*text)));
  }

  std::string out;
  out.reserve(pdf.size() + pdf.size() / 8);
  std::size_t copied = 0;
  for (const auto& [offset, replacement] : replaced) {
    out.append(pdf.substr(copied, offset - copied));
    out.append(replacement.second);
    copied = replacement.first;
  }
  out.append(pdf.substr(copied, xref->table - copied));
  const auto moved = [&](std::size_t offset) {
    std::ptrdiff_t shift = 0;
    for (const auto& [at, replacement] : replaced) {
      if (at >= offset) break;
      shift += static_cast<std::ptrdiff_t>(replacement.second.size()) -
               static_cast<std::ptrdiff_t>(replacement.first - at);
    }
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + shift);
  };
  // The table as it was, each used entry with its object's new offset.
  const std::size_t table = out.size();
  const std::size_t entries = xref->trailer - xref->offsets.size() * kXrefEntrySize;
  out.append(pdf.substr(xref->table, entries - xref->table));
  for (std::size_t number = 0; number < xref->offsets.size(); ++number) {
    const std::string_view entry = pdf.substr(entries + number * kXrefEntrySize, kXrefEntrySize);
    if (xref->offsets[number] == 0) {
      out.append(entry);
      continue;
    }
    const std::string offset = std::to_string(moved(xref->offsets[number]));
    if (offset.size() > 10) return std::nullopt;
    out.append(10 - offset.size(), '0');
    out.append(offset);
    out.append(entry.substr(10));
  }
  out.append(pdf.substr(xref->trailer, xref->startxref - xref->trailer));
  out.append("startxref\n" + std::to_string(table));
  out.append(xref->end);
  return out;
}

}  // namespace kelvane
