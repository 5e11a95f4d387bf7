/*
 * Setters that notify `m_changed` with the kind of change; `setText` notifies only when the text
 * differs.
 */
#include "mainwindow/instruction_box.h"

namespace kelvane::mainwindow {

void InstructionBox::setPlace(const TwipsRect& place) {
  assignAndNotify(m_place, place, m_changed, InstructionBoxChange::Place);
}

void InstructionBox::setText(std::u16string_view text) {
  if (m_text == text) return;
  m_text = text;
  m_changed.notify(InstructionBoxChange::Text);
}

void InstructionBox::setShown(bool shown) {
  assignAndNotify(m_shown, shown, m_changed, InstructionBoxChange::Shown);
}

}  // namespace kelvane::mainwindow
