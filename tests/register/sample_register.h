#pragma once

#include <string>

#include "register/teacher_register.h"

namespace kelvane::testing {

// A 72-character class mask with only the given class slot (1..72) ticked.
inline std::u16string maskWithSlot(int slot) {
  std::u16string mask(72, u'0');
  mask[static_cast<std::size_t>(slot - 1)] = u'1';
  return mask;
}

// Two rows whose texts hold the characters the file format must carry exactly:
// the section letter U+06BE, U+200C inside a word and the U+200D that marks a
// scientific grade. golden/ListData-two-rows.HTA holds their bytes.
inline void fillTwoRows(reg::TeacherRegister& reg) {
  reg.appendRow({u"سارا", u"كوردى", u"5", u"  [7]\u06BE", maskWithSlot(5)});
  reg.appendRow({u"ئاراس", u"ئه\u200Cندازه\u200C", u"12", u" \u200D[10]ب", maskWithSlot(50)});
  reg.setDeclaredTotalText(u"036");
}

}  // namespace kelvane::testing
