/*
 * Forwards the grid layout's show and tick requests for each class box directly to the register
 * form.
 */
#include "mainwindow/register_form_class_boxes.h"

#include "register/register_form.h"

namespace kelvane::mainwindow {

void RegisterFormClassBoxes::setClassBoxVisible(grid::ClassSlot slot, bool visible) {
  m_form.setClassBoxVisible(slot, visible);
}

void RegisterFormClassBoxes::setClassBoxTicked(grid::ClassSlot slot, bool ticked) {
  m_form.setClassBoxTicked(slot, ticked);
}

}  // namespace kelvane::mainwindow
