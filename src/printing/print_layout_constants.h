#pragma once

namespace kelvane::printing {

// Offsets (twips) and font sizes the print jobs lay their pages out with. The
// defaults are the values the main window's load gives them, and nothing
// changes them after; a print job's host passes them in its snapshot.
struct PrintLayoutConstants {
  int TeacherRowDrop = 60;  // teacher-list rows (and later totals boxes of the class tables job)
  int TotalsBoxDrop = 90;   // texts of the class-section totals box
  int TableTextDrop = 30;   // table head texts and cell texts
  int HeadRowDrop = 100;    // teacher-list column heads and the page footer line
  int TableTitleDrop = 70;  // the day heading and the class-section title
  double PrintBaseFontSize = 8.5;
  int PrintTitleFontStep = 4;  // added to the base size for titles, heads and footers

  friend bool operator==(const PrintLayoutConstants&, const PrintLayoutConstants&) = default;
};

}  // namespace kelvane::printing
