#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/key_map.h"

// What the user types is stored in code page 1256, and no field may take what would break a
// document: the windows' text fields pass every key press, input-method commit and paste
// through here.
namespace kelvane {

// Separates the sections of a document; it must never appear inside a field.
inline constexpr std::u16string_view kSectionSeparator = u"!@#$%^&*";

// The stored spelling of a Kurdish letter the code page lacks (ڵ -> "لَ", ە -> "ه" + U+200C,
// ی -> "ي", ...), the same spellings the program's own texts use and FontTextToUnicode reads
// back; empty for any other character.
std::u16string_view kurdishSpelling(char16_t letter);

// The ASCII digit of a digit typed on an Arabic or a Kurdish keyboard (U+0660..U+0669,
// U+06F0..U+06F9); any other character as it is. Fields that take digits store ASCII ones.
char16_t asciiDigit(char16_t ch);

// A stored text with the Kurdish letters the user typed, as they read on screen: through
// FontTextToUnicode, with ە for "ه" + U+200C and ی for the stored yeh in either form. For
// texts that leave the program as names, such as a proposed file name.
std::u16string typedKurdishText(std::u16string_view stored);

struct StoredText {
  std::u16string text;
  // Characters that neither the code page nor a Kurdish spelling covers, each once, in order
  // of first appearance. When any is present, text is incomplete and must not be used.
  std::u16string refused;

  bool ok() const { return refused.empty(); }
};

// text with every character in the code page: kept, spelled, or reported as refused.
StoredText toStoredText(std::u16string_view text);

// U+200D, CR and LF are never typed into a field.
bool isRefusedInField(char16_t ch);

// text without U+200D, CR, LF and section separators, including a separator that only forms
// once the other characters or an inner separator are gone.
std::u16string stripFieldText(std::u16string_view text);

enum class TypingResult {
  Nothing,       // no character went into the field
  Typed,         // at least one character went into the field
  EnterPressed,  // the field swallowed Enter; this wins over Typed
  TooLong,       // the field went back to its text before the key
  Refused,       // the field is unchanged; refusedCharacters names the cause
};

struct TypingOutcome {
  TypingResult result = TypingResult::Nothing;
  std::u16string refusedCharacters;

  bool operator==(const TypingOutcome&) const = default;
};

// Types typed (one key press's text or an input-method commit) into field: each character is
// stored through the code page or its Kurdish spelling, code page characters go through
// KurdishKeyMap for this kind of field, and the name field drops the codes 33 to 47 after the
// substitution. A text with any character that cannot be stored is refused whole. The result
// is stripped like stripFieldText; when it is longer than maxLength, the field goes back to its
// text before the key with the caret at its end.
TypingOutcome typeText(TextFieldState& field, std::u16string_view typed, KeyField kind,
                       std::optional<int> maxLength = std::nullopt);

// Pastes text over the selection: stored as typeText stores it but without the key map, then
// stripped and checked against maxLength in the same way.
TypingOutcome pasteText(TextFieldState& field, std::u16string_view text,
                        std::optional<int> maxLength = std::nullopt);

// The same three ways into a field that shows its stored text through FontTextToUnicode
// (shown_field.h). `stored` is the field as stored and `shown` the field as the user sees
// it, with the caret and selection where the text goes. The text goes into the shown form,
// and the edit is brought back to `stored` by storeShownEdit, so the characters the entry
// did not touch keep their stored spellings; then the text is stripped and limited as above.
TypingOutcome typeShown(TextFieldState& stored, const TextFieldState& shown,
                        std::u16string_view typed, KeyField kind,
                        std::optional<int> maxLength = std::nullopt);
TypingOutcome pasteShown(TextFieldState& stored, const TextFieldState& shown,
                         std::u16string_view text, std::optional<int> maxLength = std::nullopt);
// An edit the field made itself (Backspace, Delete, cut, undo, a text put in by the
// toolkit): shownAfter is the shown field after it.
TypingOutcome editShown(TextFieldState& stored, const TextFieldState& shownAfter,
                        std::optional<int> maxLength = std::nullopt);

// The box that tells the user a character cannot be kept: title "ههلَه" (error) and the
// refused characters, separated by blanks, after the sentence.
inline constexpr std::u16string_view kRefusedCharactersTitle = u"ههلَه";
std::u16string refusedCharactersMessage(std::u16string_view refused);

}  // namespace kelvane
