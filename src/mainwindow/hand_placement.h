#pragma once

#include <cstdint>
#include <string_view>

#include "common/fwd.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// `Label16`'s caption: insert.
inline constexpr std::u16string_view kLabel16Caption = u"داخيلكردن";

inline constexpr std::u16string_view kNoCellPickedMessage = u"  هيچ وانهييَكت هه لَنهبژاردوه ";
inline constexpr std::u16string_view kNoCellPickedTitle = u"ههله";
inline constexpr std::u16string_view kTooManyPlacedLead = u"-  = ";
inline constexpr std::u16string_view kTooManyPlacedMessage = u"   وانه زيادت داخيلكردوه له ";
inline constexpr std::u16string_view kTooManyPlacedTitle = u"هه لَه";
inline constexpr std::u16string_view kRowFinishedMessage =
    u"ئهم وانهيه كوَتايى پيَهاتووه هيچ وانهيهكى نهماوه - ";
inline constexpr std::u16string_view kRowFinishedTitle = u"ئاكَادار";
inline constexpr std::u16string_view kWrongClassLead = u" توَ ( ";
inline constexpr std::u16string_view kWrongClassMessage =
    u" )ت ...... هه لَبژاردوه , هى ئهم پوَله نيه ";
inline constexpr std::u16string_view kWrongClassRowLead = u"  هى  :  (  ";
inline constexpr std::u16string_view kWrongClassRowEnd = u" )  ه     ";
inline constexpr std::u16string_view kWrongClassTitle = u" هه لَهى بوَل ";
inline constexpr std::u16string_view kFreeCellLead = u" ئايه دهتهويَت وانهى ( ";
inline constexpr std::u16string_view kFreeCellQuestion = u" ) رِهشكهيهوه  ";
inline constexpr std::u16string_view kChangeLessonLead = u"ئايه دهتهويَت وانهى  -  ";
inline constexpr std::u16string_view kChangeLessonMiddle = u" به وانهى  -  ";
inline constexpr std::u16string_view kChangeLessonEnd = u"  -  بگوَرم ";
inline constexpr std::u16string_view kChangeLessonTitle = u"گوَرِين";

// What hand placement reads and writes. Nothing here is owned.
struct HandPlacementTargets {
  grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  const grid::ClassDayCodes& classDayCodes;  // `L2`
  const SchoolShape& shape;                  // the class group
  const Picks& picks;                        // SelectedCell
  RecountRequest& recountRequest;
  RowStatusList& rowList;
  const RowListPicking& rowListPicking;  // La(0), La(1)
  ClassWeekBlink& classWeekBlink;
  Scheduler& scheduler;
  MessageBoxes& messageBoxes;
  SwapToolHooks& swapTool;
  ChromeLooks& chrome;  // the insert button's caption
};

// `PlaceRowLesson`: puts the subject of the picked row-list item into the
// `SelectedCell`, through the grid's one write path, after its checks (a
// register, a picked cell, a lesson left, the row's own class-section) and,
// for an occupied cell, the user's answer; the free-period entry empties the
// cell after a question. Teacher clashes and daily limits are not checked:
// the next recount marks them.
class HandPlacement {
 public:
  explicit HandPlacement(const HandPlacementTargets& targets) : m_targets(targets) {}

  // The double-click on an item.
  void List1DblClick();
  // The insert button.
  void Label16Click();

 private:
  enum class Variant { List, Button };
  void PlaceRowLesson(Variant variant);
  void showMessage(std::u16string_view text, std::uint32_t style, std::u16string_view title);

  HandPlacementTargets m_targets;
};

}  // namespace kelvane::mainwindow
