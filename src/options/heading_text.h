#pragma once

#include <span>
#include <string>
#include <string_view>

// The heading of the printed sheets as the options window composes it, and
// the title that names the school.
namespace kelvane::options {

// The title message boxes carry until the school's name is known.
inline constexpr std::u16string_view kProductTitle = u"Tervalona";

// Captions of the heading fields of the options window (`TT4`, `TT5`, `TT6`, `TT8`).
inline constexpr std::u16string_view kSchoolNameCaption = u"قوتابخانهى";
inline constexpr std::u16string_view kAddressCaption = u"ناونيشان";
inline constexpr std::u16string_view kTelephoneCaption = u"تهلهفون";
inline constexpr std::u16string_view kDateCaption = u"بهروار";

// Between the parts of the printed heading `L1`, and of the options window's
// preview `Label5`.
inline constexpr std::u16string_view kHeadingSeparator = u"       ";  // seven blanks
inline constexpr std::u16string_view kPreviewSeparator = u"  ";

// "d\ m\ yyyy م": how the heading shows a date.
std::u16string headingDateText(int year, int month, int day);

// The heading line: each caption, ": " and its field, joined by separator.
std::u16string headingLine(std::span<const std::u16string, 3> fields, std::u16string_view date,
                           std::u16string_view separator);

// The application title once the main window has started, and after the
// options window closes: the school's caption and name, or the product title
// while the name is the placeholder.
std::u16string applicationTitleFor(std::u16string_view schoolName);

}  // namespace kelvane::options
