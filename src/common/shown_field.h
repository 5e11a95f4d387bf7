#pragma once

#include <string>
#include <string_view>

#include "common/key_map.h"

// A text field shows its stored text through FontTextToUnicode, so the user sees and edits
// the real Kurdish letters while the field keeps the stored spellings. These carry the caret
// and the selection between the two forms and bring an edit of the shown form back to a
// stored text.
namespace kelvane {

// The shown form of a stored field: the text through FontTextToUnicode, the caret and the
// selection at the matching places. A place inside a spelling of several characters moves to
// the spelling's end; a selection grows to whole spellings.
TextFieldState shownField(const TextFieldState& stored);

// The caret and the selection of `shown`, the shown form of storedText, at their places in
// storedText, rounded as shownField rounds.
TextFieldState storedField(std::u16string_view storedText, const TextFieldState& shown);

struct StoredEdit {
  TextFieldState field;
  // Characters of the edited stretch that neither the code page nor a Kurdish spelling
  // covers; when any is present, field is the field before the edit.
  std::u16string refused;

  bool ok() const { return refused.empty(); }
};

// The stored field after the user turned the shown form of `stored` into `shownAfter`.
// The characters before and after the edited stretch keep their stored spellings exactly,
// so a text the user did not change keeps every stored character; the edited stretch,
// widened to whole spellings, is stored through toStoredText.
StoredEdit storeShownEdit(const TextFieldState& stored, const TextFieldState& shownAfter);

}  // namespace kelvane
