/*
 * Maps caret and selection places between a stored text and its shown form, using the piece
 * boundaries that fontTextPieces gives in both forms. placeIn does every lookup, and withPlaces
 * applies one place function to the caret and the selection. storeShownEdit finds the changed
 * stretch, converts only that stretch with toStoredText, and splices it between the untouched
 * stored head and tail.
 */
#include "common/shown_field.h"

#include <algorithm>
#include <vector>

#include "common/font_text.h"
#include "common/text_input.h"

namespace kelvane {
namespace {

using Boundaries = std::vector<FontTextBoundary>;

enum class Rounding { Down, Up };

using Form = int FontTextBoundary::*;

// The place in the form `to` of a place in the form `from`; the boundaries rise strictly
// in both forms. A place inside a piece goes to the piece's start or end.
int placeIn(const Boundaries& boundaries, Form from, Form to, int place, Rounding rounding) {
  // Clamping to the last boundary makes lower_bound land on an element, so next is never end. With
  // stored boundaries 0,2,3 against shown 0,1,2, stored place 1 gives shown 1 rounded Up and 0
  // rounded Down.
  place = std::clamp(place, 0, boundaries.back().*from);
  const auto next = std::lower_bound(
      boundaries.begin(), boundaries.end(), place,
      [from](const FontTextBoundary& boundary, int p) { return boundary.*from < p; });
  if ((*next).*from == place || rounding == Rounding::Up) return (*next).*to;
  return (*std::prev(next)).*to;
}

int shownPlace(const Boundaries& boundaries, int stored, Rounding rounding) {
  return placeIn(boundaries, &FontTextBoundary::stored, &FontTextBoundary::shown, stored, rounding);
}

int storedPlace(const Boundaries& boundaries, int shown, Rounding rounding) {
  return placeIn(boundaries, &FontTextBoundary::shown, &FontTextBoundary::stored, shown, rounding);
}

// Moves a field's caret and selection through place(position, rounding).
template <typename Place>
TextFieldState withPlaces(std::u16string text, const TextFieldState& from, Place place) {
  TextFieldState to{std::move(text)};
  // The caret and the selection's end round Up and the selection's start rounds Down, so a
  // selection inside a piece grows to cover the whole piece.
  to.caret = place(from.caret, Rounding::Up);
  if (from.selectionLength > 0) {
    to.selectionStart = place(from.selectionStart, Rounding::Down);
    to.selectionLength =
        place(from.selectionStart + from.selectionLength, Rounding::Up) - to.selectionStart;
  } else {
    to.selectionStart = to.caret;
  }
  return to;
}

std::size_t commonPrefix(std::u16string_view a, std::u16string_view b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
}

}  // namespace

TextFieldState shownField(const TextFieldState& stored) {
  FontText font = fontTextPieces(stored.text);
  const Boundaries& boundaries = font.boundaries;
  return withPlaces(std::move(font.shown), stored, [&boundaries](int place, Rounding rounding) {
    return shownPlace(boundaries, place, rounding);
  });
}

TextFieldState storedField(std::u16string_view storedText, const TextFieldState& shown) {
  const Boundaries boundaries = fontTextPieces(storedText).boundaries;
  return withPlaces(std::u16string(storedText), shown, [&boundaries](int place, Rounding rounding) {
    return storedPlace(boundaries, place, rounding);
  });
}

StoredEdit storeShownEdit(const TextFieldState& stored, const TextFieldState& shownAfter) {
  const FontText before = fontTextPieces(stored.text);
  const std::u16string_view a = before.shown;
  const std::u16string_view b = shownAfter.text;

  // The edited stretch: what lies between the longest common start and end, widened to
  // whole pieces of the text before.
  const std::size_t prefix = commonPrefix(a, b);
  std::size_t suffix = 0;
  // Both bounds keep the common end from overlapping the common start in either text. For a = abc
  // and b = abxc, prefix is 2 and suffix 1, so the changed stretch is empty at 2 in a and is x in
  // b.
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
    ++suffix;
  }
  const Boundaries& boundaries = before.boundaries;
  const int keptShownStart = static_cast<int>(prefix);
  const int keptShownEnd = static_cast<int>(a.size() - suffix);
  // The unchanged start is cut back to the start of its piece and the unchanged end pushed on to
  // its piece's end, so the edited stretch covers whole pieces of the text before.
  const int headStored = storedPlace(boundaries, keptShownStart, Rounding::Down);
  const int headShown = shownPlace(boundaries, headStored, Rounding::Down);
  const int tailStored = storedPlace(boundaries, keptShownEnd, Rounding::Up);
  const int tailShownLength =
      static_cast<int>(a.size()) - shownPlace(boundaries, tailStored, Rounding::Up);

  // The head and the tail are as long in b as in a, so the edited stretch of b is what lies
  // between them.
  const std::u16string_view edited =
      b.substr(static_cast<std::size_t>(headShown),
               b.size() - static_cast<std::size_t>(tailShownLength + headShown));
  StoredText editedStored = toStoredText(edited);
  if (!editedStored.ok()) return {stored, std::move(editedStored.refused)};

  std::u16string text(
      std::u16string_view(stored.text).substr(0, static_cast<std::size_t>(headStored)));
  text += editedStored.text;
  text += std::u16string_view(stored.text).substr(static_cast<std::size_t>(tailStored));

  const int tailShownStart = static_cast<int>(b.size()) - tailShownLength;
  const int tailStoredStart = headStored + static_cast<int>(editedStored.text.size());
  // Places in b map in three parts: in the head through the old boundaries; in the tail by moving
  // back to the same place in a, mapping that, then shifting by how far the stored tail moved; in
  // the edited stretch by converting the typed part before the place and counting its stored
  // length.
  const auto place = [&](int shown, Rounding rounding) {
    shown = std::clamp(shown, 0, static_cast<int>(b.size()));
    if (shown <= headShown) return storedPlace(boundaries, shown, rounding);
    if (shown >= tailShownStart) {
      const int placeBefore = storedPlace(
          boundaries, shown - tailShownStart + (static_cast<int>(a.size()) - tailShownLength),
          rounding);
      return tailStoredStart + placeBefore - tailStored;
    }
    const std::u16string_view typed = edited.substr(0, static_cast<std::size_t>(shown - headShown));
    return headStored + static_cast<int>(toStoredText(typed).text.size());
  };
  return {withPlaces(std::move(text), shownAfter, place), {}};
}

}  // namespace kelvane
