#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/fwd.h"
#include "options/document_file_commands.h"
#include "options/document_saver.h"
#include "options/fwd.h"
#include "options/school_hours_editor.h"
#include "options/school_options.h"
#include "register/fwd.h"

namespace kelvane::options {

// The window's captions.
inline constexpr std::u16string_view kOptionsWindowCaption = u"ههلّبژاردن";
inline constexpr std::u16string_view kOptionsTitle = u"ههلَبژاردنهكان";            // Label56
inline constexpr std::u16string_view kResultCaption = u"ئهنجام";                  // Label001
inline constexpr std::u16string_view kCancelCaption = u"وازهيَنان";                // Label002
inline constexpr std::u16string_view kOpenCaption = u"كردنهوه";                   // Label67
inline constexpr std::u16string_view kSaveAsCaption = u" ههلگرتن به نويكى تر ";   // Label69
inline constexpr std::u16string_view kClassGroupCaption = u"ههلَبژاردنى پوَلهكان";  // Label53
inline constexpr std::u16string_view kPeriodsCaption = u"ژمارهى وانهى رِوَژانه";    // Label14
inline constexpr std::u16string_view kSectionsCaption = u"هوَبهكان";               // Label55
inline constexpr std::u16string_view kTeacherListCaption = u"ليستى ماموستايان";   // Label4
inline constexpr std::u16string_view kFontSizeCaption = u" قهبارهى فوَنت";         // Label54
inline constexpr std::u16string_view kDaysOffCaption = u"رِوَژى عطله";              // Label61

// The day-off boxes `Ch1` 0..6, Friday..Thursday.
inline constexpr std::array<std::u16string_view, kWeekDayCount> kDayOffBoxCaptions = {
    u" هـــــــهينــى ", u" شـــــهممــه ", u" يهك شهممه ", u" دوو شـهممه ",
    u" سىَ شهممه ",       u" چوار شهممه ",   u" پيَنج شهممه "};
// What the day headers of the main window read for the days that are not off.
inline constexpr std::array<std::u16string_view, kWeekDayCount> kDayHeaderNames = {
    u"رِوَژى هـهينى",     u"رِوَژى شـهممـه",      u"رِوَژى يهك شـهممـه", u"رِوَژى دوو شـهممـه",
    u"رِوَژى سىَ شـهممـه", u"رِوَژى چوار شـهممـه", u"رِوَژى پيَنج شـهممـه"};

// The hidden table options `O` 0..4.
inline constexpr int kTableOptionCount = 5;

// The text fields whose first click selects their text: the heading fields
// and the date.
enum class HeadingControl { TT1, TT2, TT3, TT7 };

enum class OptionsWindowChange {
  Shown,            // the window is shown or hidden
  Texts,            // the date `TT7`, the preview `Label5` or `Label52`
  SelectAllFields,  // `Timer1`: every text field selects its whole text
};

// What the options window works with. Nothing here is owned.
struct OptionsWindowPorts {
  Scheduler& scheduler;
  SettingsStore& settings;
  const Clock& clock;
  MessageBoxes& messageBoxes;
  FileDialogPort& fileDialogs;
};

// The document state the options window reads, writes and replaces. Nothing
// here is owned.
struct OptionsWindowDocument {
  grid::TimetableGrid& grid;
  reg::TeacherRegister& teacherRegister;
  reg::RegisterForm& registerForm;
  SchoolOptions& options;
  DocumentPlace& place;
  DocumentSaver& saver;
};

// The options window `Form7` as the program keeps it: the school's options
// (its controls, `SchoolOptions`), its own labels, the school-hours block and
// the file commands, with every handler of its controls in the order they
// run. It lives as long as the program; the main window's options command and
// its exit show it, its result and cancel buttons hide it. It reaches the
// main window only through the link. Owned by the application object; all it
// is given must outlive it.
class OptionsWindowModel {
 public:
  OptionsWindowModel(const OptionsWindowPorts& ports, const OptionsWindowDocument& document,
                     MainWindowLink& link, DocumentFileCommands::FileWriter writer = {});
  ~OptionsWindowModel();
  OptionsWindowModel(const OptionsWindowModel&) = delete;
  OptionsWindowModel& operator=(const OptionsWindowModel&) = delete;

  const SchoolOptions& options() const { return m_document.options; }
  SchoolHoursEditor& hours() { return m_hours; }
  const SchoolHoursEditor& hours() const { return m_hours; }

  bool shown() const { return m_shown; }
  const std::u16string& TT7() const { return m_tt7; }          // today's date
  const std::u16string& Label5() const { return m_label5; }    // the heading's preview
  const std::u16string& Label52() const { return m_label52; }  // the teacher list's name
  // The table option chosen (`Label1`); none before the first.
  std::optional<int> tableOption() const { return m_tableOption; }

  // `Form_Load`: today's date, the school hours from the settings, the
  // defaults, then the document at `CurrentDocumentPath`; a document that
  // cannot be read is reported and the program goes on with the scratch
  // document. Ends with the mirrors written and the auto-save running.
  void Form_Load();

  // `School1.Label7.MouseUp`, the main window's options command: nothing
  // while the class-day re-arrangement runs; otherwise the window takes the
  // main window's choices, the swap tool closes and the window is shown; when
  // it closes, the application title names the school.
  void Label7_MouseUp();
  // Shown over the main window, as the exit shows it.
  void Show();

  void Command1_Click();  // 'result'
  void Label6_Click();    // 'cancel'
  void Label66_Click();   // 'open'
  void Label68_Click();   // 'save under another name'

  // The lists: an item chosen by the user, then the list's Click handling.
  void Combo1_Click(int index);  // heading font size
  void Combo2_Click(int index);  // class group
  void Combo3_Click(int index);  // periods per day
  void Combo4_Click(int index);  // sections per grade
  void Combo5_Click(int index);  // teacher list

  // A heading field's new text, then its Change handling.
  void TT_Change(HeadingField field, std::u16string_view text);
  // The user's edit of a heading field: its Change handling runs only when
  // the text really changed.
  void headingFieldEdited(HeadingField field, std::u16string_view text);
  // `TT7.Change`: whatever was typed, the date goes back to today's.
  void TT7_Change();
  // `TT<n>.MouseUp`: true when the field is to select its whole text (the
  // first click into it); a second click into the same field places the caret.
  bool TT_MouseUp(HeadingControl control);

  // A day-off box ticked or unticked by the user, then its Click handling.
  void setDayOff(int day, bool off);
  // A click on day-off box `Ch1`(day): a working day becomes a day off, a day
  // off (a greyed box too) a working day.
  void dayOffBoxClicked(int day);
  // `Ch1.Click`(index): the day-off handling.
  void Ch1_Click(int index);
  // `O.Click`(index): a table option chosen.
  void O_Click(int index);
  // `Timer1`, 10 ms after the window was opened.
  void Timer1();

  // A checked document put into the program as the reader does: the row list
  // cleared, the grid and the register, table option 0, then every option at
  // once followed by each control's handling, the day-off handling last and
  // once, so that every set of days off survives.
  void applyDocument(const TimetableDocument& document);

  const Signal<OptionsWindowChange>& changed() const { return m_changed; }

 private:
  void setShown(bool shown);
  void chooseItem(OptionCombo combo, int index);
  void comboHandling(OptionCombo combo);
  // A text written into a heading field by the program: its Change handling
  // runs only when the text differs.
  void writeHeadingField(HeadingField field, std::u16string_view text);
  void headingFieldChanged(HeadingField field);
  void rebuildHeading();
  void setBox(int day, int value);
  void selectTableOption(int index);
  void copyToMirrors(bool withDayOffHandling);
  void copyListsToMirrors();
  void storeChoices();
  void rewriteCellZero();

  OptionsWindowPorts m_ports;
  OptionsWindowDocument m_document;
  MainWindowLink& m_link;
  SchoolHoursEditor m_hours;
  DocumentFileCommands m_files;

  bool m_shown = false;
  bool m_openedByCommand = false;
  std::u16string m_tt7;
  std::u16string m_label5;
  std::u16string m_label52;
  // `Label11`: the main window's heading font size when the window opened.
  std::u16string m_label11;
  std::optional<int> m_tableOption;
  std::optional<HeadingControl> m_lastClickedField;
  // `School1.Label36`'s tooltip as the day-off handling last wrote it.
  std::u16string m_label36ToolTip;
  Signal<OptionsWindowChange> m_changed;
};

}  // namespace kelvane::options
