#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvane {

// The core keeps texts as UTF-16, like QString, so these are plain copies.
inline QString toQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string toU16(const QString& text) { return text.toStdU16String(); }

// A text stored in the letter-shape fonts' codes, as the Kurdish letters it shows.
QString fontTextToQString(std::u16string_view stored);

// A caption in the letter-shape fonts' spelling whose last word is Arabic, written in real
// Arabic letters (the days-off caption's عطله, whose ط is a ط, not the spelling of گ): the
// words before it with the real Kurdish letters, the last one as it stands.
QString fontTextWithArabicLastWord(std::u16string_view stored);

// A stored text for a place the program does not draw itself: a window's or a message box's
// title, which the window manager draws in its own font, or a document's metadata. The real
// Kurdish letters in plain Unicode (ە and ی too, no joiner marks), as the user typed them.
QString titleToQString(std::u16string_view stored);

// Text that reads left to right, a path or a file pattern, set apart inside a right-to-left
// line so that the line's direction does not reorder its pieces.
inline QString leftToRightIsolate(const QString& text) {
  return QChar(0x2066) + text + QChar(0x2069);
}

// A file's path inside a right-to-left text: exactly as it stands, whatever letters it holds
// (the letter conversion would turn a name's ث into پ), and reading left to right as a file
// manager shows it: its folders one after another from the left, a Kurdish name in its own
// order, its ending at the right end. Every path the program shows goes through here.
QString isolatedPath(const QString& path);
inline QString isolatedPath(std::u16string_view path) { return isolatedPath(toQString(path)); }

// Text that reads in the direction of its first strong letter, a date or a file's name, set
// apart inside a line of the other direction.
inline QString firstStrongIsolate(const QString& text) {
  return QChar(0x2068) + text + QChar(0x2069);
}

QString pathToQString(const std::filesystem::path& path);
std::filesystem::path toPath(const QString& path);

}  // namespace kelvane
