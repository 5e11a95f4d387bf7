#pragma once

#include <string_view>

#include "grid/fwd.h"

namespace kelvane::mainwindow {

// The box a key in a grid cell shows while the register holds no rows.
inline constexpr std::u16string_view kEmptyRegisterMessage =
    u"ناوى ماموستايان له ناو كليَشهى ماموستايان نيه , ناوى ماموستاكان و وانهكانى داخيلكه پاشان "
    u"وانهكان دابـرِيَژه";
inline constexpr std::u16string_view kEmptyRegisterTitle = u"ههلَه";

enum class CellKeyDecision {
  EmptyRegister,  // show the message; the key is refused
  Refused,        // a blocked cell takes no key
  Typed,          // the key goes through the key map into the cell
};

// What a key typed into a cell does: every key in every cell shows the
// message while the register is empty; a blocked cell, told by its colour,
// refuses keys.
CellKeyDecision decideCellKey(const grid::GridCell& cell, bool registerEmpty);

}  // namespace kelvane::mainwindow
