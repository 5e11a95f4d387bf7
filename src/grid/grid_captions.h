#pragma once

#include <array>
#include <string_view>

#include "grid/cell_index.h"
#include "grid/colors.h"

// Captions and looks of the grid's header labels, set when the main window loads.
namespace kelvane::grid {

// `Lab` items 1..6 hold these, Saturday..Thursday; day-off handling re-captions them.
inline constexpr std::array<std::u16string_view, kDayCount> kDayHeaderCaptions = {
    u"رِوَژى شـهممـه",    u"رِوَژى يهك شـهممـه",  u"رِوَژى دوو شـهممـه",
    u"رِوَژى سىَ شـهممـه", u"رِوَژى چوار شـهممـه", u"رِوَژى پيَنج شـهممـه"};

// `Hoba1` item 6k + s of every section panel k shows caption s.
inline constexpr std::array<std::u16string_view, kSectionCount> kSectionHeaderCaptions = {
    u"هوَبهى أ", u"هوَبهى ب", u"هوَبهى ج", u"هوَبهى د", u"هوَبهى هـ", u"هوَبهى و"};

// `Dars1`..`Dars7` of every section panel.
inline constexpr std::array<std::u16string_view, kPeriodCount> kPeriodHeaderCaptions = {
    u"وانهى 1", u"وانهى 2", u"وانهى 3", u"وانهى 4", u"وانهى 5", u"وانهى 6", u"وانهى 7"};

// `Saf` of every section panel.
inline constexpr std::u16string_view kClassesHeaderCaption = u"پوَلهكان";

// `Saf1`..`Saf9` as loaded, first..ninth; the class group's layout re-captions them.
inline constexpr std::array<std::u16string_view, kColumnCount> kGradeHeaderCaptions = {
    u"يهكهم", u"دووهم", u"سىَ يهم", u"چوارهم", u"پيَنجهم", u"شهشهم", u"حهفتهم", u"ههشتهم", u"نـوَيهم"};

// Printable grade names of the nine-grade naming, by column.
inline constexpr std::array<std::u16string_view, kColumnCount> Li8 = {
    u"پوَلى يهكهم", u"پوَلى دووهم",  u"پوَلى سىَ يهم", u"پوَلى چوارهم", u"پوَلى پيَنجهم",
    u"پوَلى شهشهم", u"پوَلى حهفتهم", u"پوَلى ههشتهم", u"پوَلى نـوَيهم"};

// Printable grade names of the secondary naming, by column. The first three end
// in a blank: keep it, the printed headings are laid out from these exact texts.
inline constexpr std::array<std::u16string_view, kColumnCount> Li10 = {
    u"پوَلى حهفتهم ",   u"پوَلى ههشتهم ", u"پوَلى نـوَيهم ", u"پوَلى 10 ئهدهبى", u"پوَلى 11 ئهدهبى",
    u"پوَلى 12 ئهدهبى", u"پوَلى 10 علمى", u"پوَلى 11 علمى", u"پوَلى 12 علمى"};

std::u16string_view printableGradeName(GradeColumn column, GradeNaming naming);

// Looks of the header labels.
inline constexpr std::u16string_view kHeadingFontName = u"!00 Qe-Lin K";
inline constexpr int kArabicCharset = 178;
inline constexpr std::u16string_view kSectionHeaderFontName = u"Courier New";
inline constexpr double kSectionHeaderFontPoints = 9.0;
inline constexpr double kGradeHeaderFontPoints = 13.5;
inline constexpr Color PeriodHeaderBackColor = 0x304B32;
inline constexpr Color PeriodHeaderTextColor = 0xFFFFFF;

}  // namespace kelvane::grid
