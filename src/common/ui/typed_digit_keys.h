#pragma once

class QComboBox;

namespace kelvane {

// A list's keyboard search takes the digits typed on an Arabic or a Kurdish keyboard
// (٠-٩, ۰-۹) as the digits they are, as the text fields do: ٥ chooses "5" among the periods
// per day, ١ then ٦ chooses "16" among the font sizes. Covers the closed combo box and its
// open list; the filter belongs to the combo box.
void searchWithTypedDigits(QComboBox& combo);

}  // namespace kelvane
