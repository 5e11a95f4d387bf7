#pragma once

#include <string_view>

// The fixed texts of an arrangement run, exactly as the program shows them.
namespace kelvane::generation {

// Messages of the arrange command.
// More shares entered than declared.
inline constexpr std::u16string_view kTooManyLessonsMessage = u" وانهى ماموستاكانت زياد نووسيوه ";
// Fewer shares entered than declared.
inline constexpr std::u16string_view kIncompleteLessonsMessage =
    u" وانهى ماموستاكان تهواونهبووه , تهواويانكه پاشان كليك له سهر دارِشتنى وانهكان بكه ";
// Title of both messages above.
inline constexpr std::u16string_view kNoticeTitle = u" ئاگادريهك ";
// Title of the confirmation.
inline constexpr std::u16string_view kConfirmTitle = u" ئاگادرى ";
// The confirmation while at most 36 cells show a teacher.
inline constexpr std::u16string_view kShortConfirm =
    u" ئايه دلَنيايى؟. ههلَدهستيَت به دارِشتنى وانهكان";
// The warning when more cells show a teacher, in five parts: CR LF comes
// after the first and third, the letters U+0695 U+06CE after the second and fourth.
inline constexpr std::u16string_view kLongConfirmFirst =
    u"ئايه دلَنيايى؟. ههلَدهستيَت به دارِشتنى وانهكـان";
inline constexpr std::u16string_view kLongConfirmSecond = u"كهچى ههموو وانهكانى ناو خشتهكان دهس";
inline constexpr std::u16string_view kLongConfirmThird = u"تهوه ";
inline constexpr std::u16string_view kLongConfirmFourth =
    u"پاشان جـاريَكــيتر ســهر لـه نـويَوه داده";
inline constexpr std::u16string_view kLongConfirmFifth = u"ــــژيَـــت";
// Title of the teacher and class limit messages.
inline constexpr std::u16string_view kLimitTitle = u"ئاگادرى";
// The limit message: a blank, the heading, two line breaks, the name, " : ", the
// total, the shares text, a line break, the must-not text, the limit, the exceed text.
inline constexpr std::u16string_view kLimitHeading = u"----------      ببووره      ------------ ";
inline constexpr std::u16string_view kLimitShares = u"   پشكى ههيه   ";
inline constexpr std::u16string_view kLimitMustNot = u"     نابيَت له     ";
inline constexpr std::u16string_view kLimitExceed = u"    زياتربيَت     ";

// The progress window's texts.
// The window's caption.
inline constexpr std::u16string_view kWindowCaption = u"دارشتنى وانه";
// The title line: lead, the quality's caption, tail.
inline constexpr std::u16string_view kQualityLead = u"وانهكان به شيَوهيهكى ( ";
inline constexpr std::u16string_view kQualityTail = u" ) رِِيَز دهكريَن";
// Status while the grid is prepared.
inline constexpr std::u16string_view kPleaseWait = u"تكايه... چهند چركهيهك چاوهرِوانبه";
// Status of the repair: the three parts joined by CR LF.
inline constexpr std::u16string_view kRepairFirst = u"...[ تكايه چاوهروانبه ]...";
inline constexpr std::u16string_view kRepairSecond = u" وانهكان رِيَزدهكريَن ";
inline constexpr std::u16string_view kRepairThird = u" وه ئهو بابهتانهى ماونهتهوه دادهندريتهوه ";
// The result: this, CR LF, then kNothingLeft, or kLeftLead "[" count "]" kLeftTail.
inline constexpr std::u16string_view kFinished = u"...[ تهواو بوو ]...";
inline constexpr std::u16string_view kNothingLeft = u" هيچ وانه نهماوهتهوه ";
inline constexpr std::u16string_view kLeftLead = u" ـ ";
inline constexpr std::u16string_view kLeftTail = u" وانه ماوهتهوه ";
// Status once the close button is pressed.
inline constexpr std::u16string_view kClosedCaption = u"تهواوبــوو";
// Status at the end of a run: the two parts joined by CR LF.
inline constexpr std::u16string_view kEndedFirst = u"كوَتايى پيَهات";
inline constexpr std::u16string_view kEndedSecond = u"تهواو نهكرا";
// Caption over the elapsed time.
inline constexpr std::u16string_view kTimeCaption = u"كـــات";
// The close button.
inline constexpr std::u16string_view kCloseButtonCaption = u"داخستن";
// Headings of the row shown: teacher, subject, share, class.
inline constexpr std::u16string_view kTeacherHeading = u"نــــــــــــــاو";
inline constexpr std::u16string_view kSubjectHeading = u"بــــــــــابهت";
inline constexpr std::u16string_view kShareHeading = u"پشـــــــــــك";
inline constexpr std::u16string_view kClassHeading = u"پــــــــــــــوَل";

// The row list's item 0 as the engine's recounts write it, after U+001C.
// Day placement and the make-room pass.
inline constexpr std::u16string_view kFreePeriodEntry = u"[ بوّشايى ]";
// The targeted fill pass.
inline constexpr std::u16string_view kFreeEntryOfFill = u"[ فراغ ]";

}  // namespace kelvane::generation
