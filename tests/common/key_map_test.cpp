/*
 * Checks KurdishKeyMap and insertHeh. KurdishKeyMap turns a typed key code into a KeyMapping for
 * the field it is typed into, and insertHeh edits a TextFieldState in place. The mapping table
 * pins which keys are substituted in every field and which in only one. It also pins when Enter is
 * swallowed and which key asks for a heh. insertHeh puts U+0647 at the caret or over a selection,
 * and clamps positions past the text.
 */
#include "common/key_map.h"

#include <gtest/gtest.h>

#include "text_field_printer.h"

#include <vector>

namespace kelvane {
namespace {

struct KeyMapCase {
  unsigned char key;
  KeyField field;
  KeyMapping expected;
};

TEST(KurdishKeyMap, SubstitutesPerField) {
  constexpr auto G = KeyField::GridCell;
  constexpr auto T = KeyField::TeacherName;
  constexpr auto S = KeyField::Subject;
  constexpr auto H = KeyField::HeadingField;
  // Each expected value reads {key, enterSwallowed, insertsHeh}, in the order the loop compares
  // them; a swallowed Enter comes back with key 0.
  const std::vector<KeyMapCase> cases = {
      {191, G, {138, false, false}},
      {191, T, {138, false, false}},
      {245, G, {129, false, false}},
      {245, S, {129, false, false}},
      {248, G, {142, false, false}},
      {248, H, {142, false, false}},
      {240, G, {141, false, false}},
      {240, T, {141, false, false}},
      {34, G, {144, false, false}},
      {34, T, {144, false, false}},
      {146, G, {157, false, true}},
      {146, T, {157, false, true}},
      {146, S, {157, false, true}},
      {146, H, {157, false, true}},
      // 123 gives ڈ in the name field only.
      {123, T, {143, false, false}},
      {123, G, {123, false, false}},
      {123, S, {123, false, false}},
      {123, H, {123, false, false}},
      // Enter reaches a cell, and is swallowed by every other field.
      {13, G, {13, false, false}},
      {13, T, {0, true, false}},
      {13, S, {0, true, false}},
      {13, H, {0, true, false}},
      // Everything else passes unchanged, including the substitutes themselves.
      {65, T, {65, false, false}},
      {229, G, {229, false, false}},
      {157, S, {157, false, false}},
      {138, G, {138, false, false}},
      {8, T, {8, false, false}},
      {33, T, {33, false, false}},
  };
  for (const KeyMapCase& c : cases) {
    const KeyMapping mapping = KurdishKeyMap(c.key, c.field);
    EXPECT_EQ(mapping.key, c.expected.key) << int(c.key) << " in field " << int(c.field);
    EXPECT_EQ(mapping.enterSwallowed, c.expected.enterSwallowed) << int(c.key);
    EXPECT_EQ(mapping.insertsHeh, c.expected.insertsHeh) << int(c.key);
  }
}

struct EditCase {
  TextFieldState before;
  TextFieldState after;
};

TEST(InsertHeh, GoesInAtTheCaretOrOverTheSelection) {
  const std::vector<EditCase> cases = {
      {{u"AB", 1, 1, 0}, {u"A\u0647B", 2, 2, 0}},
      {{u"", 0, 0, 0}, {u"\u0647", 1, 1, 0}},
      {{u"AB", 2, 2, 0}, {u"AB\u0647", 3, 3, 0}},
      // The selection is replaced wherever the caret sits in it.
      {{u"ABCD", 3, 1, 2}, {u"A\u0647D", 2, 2, 0}},
      {{u"ABCD", 1, 1, 2}, {u"A\u0647D", 2, 2, 0}},
      {{u"ABCD", 0, 0, 4}, {u"\u0647", 1, 1, 0}},
      // Positions beyond the text are clamped rather than trusted.
      {{u"AB", 9, 0, 0}, {u"AB\u0647", 3, 3, 0}},
      {{u"AB", 0, 1, 9}, {u"A\u0647", 2, 2, 0}},
  };
  for (const EditCase& c : cases) {
    // The case is copied because insertHeh changes the field it is given.
    TextFieldState field = c.before;
    insertHeh(field);
    EXPECT_EQ(field, c.after);
  }
}

}  // namespace
}  // namespace kelvane
