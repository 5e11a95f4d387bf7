#pragma once

#include "grid/grid_layout.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// The register window's class boxes as the grid layout shows and unticks them.
class RegisterFormClassBoxes final : public grid::RegisterClassBoxes {
 public:
  explicit RegisterFormClassBoxes(reg::RegisterForm& form) : m_form(form) {}
  void setClassBoxVisible(grid::ClassSlot slot, bool visible) override;
  void setClassBoxTicked(grid::ClassSlot slot, bool ticked) override;

 private:
  reg::RegisterForm& m_form;
};

}  // namespace kelvane::mainwindow
