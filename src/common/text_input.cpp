#include "common/text_input.h"

#include <utility>
#include <vector>

#include "common/cp1256.h"
#include "common/font_text.h"
#include "common/shown_field.h"

namespace kelvane {
namespace {

// Strips the field's text as stripFieldText does and keeps the caret between the same
// surviving characters.
void stripField(TextFieldState& field) {
  // Each kept character with its position before stripping; popping a separator off the end
  // as soon as it completes catches the ones formed by earlier removals.
  std::vector<std::pair<char16_t, int>> kept;
  kept.reserve(field.text.size());
  for (std::size_t i = 0; i < field.text.size(); ++i) {
    if (isRefusedInField(field.text[i])) {
      continue;
    }
    kept.emplace_back(field.text[i], static_cast<int>(i));
    const std::size_t n = kSectionSeparator.size();
    if (kept.size() >= n) {
      bool separator = true;
      for (std::size_t k = 0; k < n && separator; ++k) {
        separator = kept[kept.size() - n + k].first == kSectionSeparator[k];
      }
      if (separator) {
        kept.resize(kept.size() - n);
      }
    }
  }
  if (kept.size() == field.text.size()) {
    return;
  }
  std::u16string text;
  int caret = 0;
  for (const auto& [ch, position] : kept) {
    text.push_back(ch);
    if (position < field.caret) {
      ++caret;
    }
  }
  field.text = std::move(text);
  field.caret = caret;
  field.selectionStart = caret;
  field.selectionLength = 0;
}

bool isControl(char16_t ch) { return ch < 0x20 || ch == 0x7F; }

// One code page key into the field, as its key handler takes it. Returns whether any
// character went in; sets enterPressed when the field swallowed Enter.
bool typeKey(TextFieldState& field, unsigned char code, KeyField kind, bool& enterPressed) {
  const KeyMapping mapping = KurdishKeyMap(code, kind);
  if (mapping.enterSwallowed) {
    enterPressed = true;
    return false;
  }
  // Names take no ASCII punctuation; checked after the substitutions, so " still gives گ.
  if (kind == KeyField::TeacherName && mapping.key >= 33 && mapping.key <= 47) {
    return false;
  }
  bool typed = false;
  if (mapping.insertsHeh) {
    insertHeh(field);
    typed = true;
  }
  const char16_t ch = cp1256::decodeByte(mapping.key);
  // Editing keys (Backspace, Tab, Esc) are the field's own business, not text.
  if (isControl(ch) || isRefusedInField(ch)) {
    return typed;
  }
  replaceSelection(field, std::u16string_view(&ch, 1));
  return true;
}

// Types each character of typed (already known to be storable) into field: code page
// characters through the key map, the other Kurdish letters as their spellings. Returns
// whether any character went in.
bool typeKeys(TextFieldState& field, std::u16string_view typed, KeyField kind, bool& enterPressed) {
  bool anyTyped = false;
  for (char16_t key : typed) {
    const char16_t ch = asciiDigit(key);
    if (const std::optional<unsigned char> code = cp1256::encodeChar(ch)) {
      anyTyped = typeKey(field, *code, kind, enterPressed) || anyTyped;
    } else {
      // The spellings are letters, so the key map has nothing to say about them.
      replaceSelection(field, kurdishSpelling(ch));
      anyTyped = true;
    }
  }
  return anyTyped;
}

TypingOutcome finish(TextFieldState& field, const TextFieldState& before, bool typed,
                     bool enterPressed, std::optional<int> maxLength) {
  stripField(field);
  if (maxLength && static_cast<int>(field.text.size()) > *maxLength) {
    field = before;
    field.caret = static_cast<int>(field.text.size());
    field.selectionStart = field.caret;
    field.selectionLength = 0;
    return {TypingResult::TooLong, {}};
  }
  if (enterPressed) {
    return {TypingResult::EnterPressed, {}};
  }
  return {typed ? TypingResult::Typed : TypingResult::Nothing, {}};
}

// Brings an edit of the shown form back to stored, then strips and limits it.
TypingOutcome storeAndFinish(TextFieldState& stored, const TextFieldState& shownAfter, bool typed,
                             bool enterPressed, std::optional<int> maxLength) {
  StoredEdit edit = storeShownEdit(stored, shownAfter);
  if (!edit.ok()) return {TypingResult::Refused, std::move(edit.refused)};
  const TextFieldState before = stored;
  stored = std::move(edit.field);
  return finish(stored, before, typed, enterPressed, maxLength);
}

}  // namespace

std::u16string_view kurdishSpelling(char16_t letter) {
  switch (letter) {
    case u'\u06B5':  // ڵ
      return u"\u0644\u064E";
    case u'\u06C6':  // ۆ
      return u"\u0648\u064E";
    case u'\u0695':  // ڕ
      return u"\u0631\u0650";
    case u'\u06CE':  // ێ
      return u"\u064A\u064E";
    case u'\u06A4':  // ڤ
      return u"\u0638";
    case u'\u06D5':  // ە
      return u"\u0647\u200C";
    case u'\u06CC':  // ی
      return u"\u064A";
    default:
      return {};
  }
}

char16_t asciiDigit(char16_t ch) {
  if (ch >= u'\u0660' && ch <= u'\u0669') return static_cast<char16_t>(u'0' + (ch - u'\u0660'));
  if (ch >= u'\u06F0' && ch <= u'\u06F9') return static_cast<char16_t>(u'0' + (ch - u'\u06F0'));
  return ch;
}

std::u16string typedKurdishText(std::u16string_view stored) {
  const std::u16string shown = FontTextToUnicode(stored);
  std::u16string typed;
  typed.reserve(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const char16_t ch = shown[i];
    if (ch == u'\u0647' && i + 1 < shown.size() && shown[i + 1] == u'\u200C') {
      typed.push_back(u'\u06D5');
      ++i;
    } else if (ch == u'\u064A' || ch == u'\u0649') {
      typed.push_back(u'\u06CC');
    } else {
      typed.push_back(ch);
    }
  }
  return typed;
}

StoredText toStoredText(std::u16string_view text) {
  StoredText stored;
  std::u16string uncovered;
  for (char16_t typed : text) {
    const char16_t ch = asciiDigit(typed);
    if (cp1256::contains(ch)) {
      stored.text.push_back(ch);
    } else if (const std::u16string_view spelling = kurdishSpelling(ch); !spelling.empty()) {
      stored.text += spelling;
    } else {
      uncovered.push_back(ch);
    }
  }
  // Surrogate pairs stay adjacent in uncovered, so each is reported as one character.
  stored.refused = cp1256::missingCharacters(uncovered);
  return stored;
}

bool isRefusedInField(char16_t ch) { return ch == u'\u200D' || ch == u'\r' || ch == u'\n'; }

std::u16string stripFieldText(std::u16string_view text) {
  TextFieldState field{std::u16string(text)};
  stripField(field);
  return std::move(field.text);
}

TypingOutcome typeText(TextFieldState& field, std::u16string_view typed, KeyField kind,
                       std::optional<int> maxLength) {
  if (StoredText stored = toStoredText(typed); !stored.ok()) {
    return {TypingResult::Refused, std::move(stored.refused)};
  }
  const TextFieldState before = field;
  bool enterPressed = false;
  const bool anyTyped = typeKeys(field, typed, kind, enterPressed);
  return finish(field, before, anyTyped, enterPressed, maxLength);
}

TypingOutcome pasteText(TextFieldState& field, std::u16string_view text,
                        std::optional<int> maxLength) {
  StoredText stored = toStoredText(text);
  if (!stored.ok()) {
    return {TypingResult::Refused, std::move(stored.refused)};
  }
  const TextFieldState before = field;
  replaceSelection(field, stored.text);
  return finish(field, before, !stored.text.empty(), false, maxLength);
}

TypingOutcome typeShown(TextFieldState& stored, const TextFieldState& shown,
                        std::u16string_view typed, KeyField kind, std::optional<int> maxLength) {
  if (StoredText check = toStoredText(typed); !check.ok()) {
    return {TypingResult::Refused, std::move(check.refused)};
  }
  TextFieldState shownAfter = shown;
  bool enterPressed = false;
  const bool anyTyped = typeKeys(shownAfter, typed, kind, enterPressed);
  return storeAndFinish(stored, shownAfter, anyTyped, enterPressed, maxLength);
}

TypingOutcome pasteShown(TextFieldState& stored, const TextFieldState& shown,
                         std::u16string_view text, std::optional<int> maxLength) {
  TextFieldState shownAfter = shown;
  replaceSelection(shownAfter, text);
  return storeAndFinish(stored, shownAfter, !text.empty(), false, maxLength);
}

TypingOutcome editShown(TextFieldState& stored, const TextFieldState& shownAfter,
                        std::optional<int> maxLength) {
  const bool changed = shownAfter.text != FontTextToUnicode(stored.text);
  return storeAndFinish(stored, shownAfter, changed, false, maxLength);
}

std::u16string refusedCharactersMessage(std::u16string_view refused) {
  std::u16string message = u"ئهم پيتانه ناتوانريَن بنووسريَن:";
  for (char16_t ch : refused) {
    const bool secondHalfOfPair = ch >= 0xDC00 && ch <= 0xDFFF;
    if (!secondHalfOfPair) message += u' ';
    message += ch;
  }
  return message;
}

}  // namespace kelvane
