/*
 * Builds the options dialog from fixed twip positions and keeps its controls in step with
 * OptionsWindowModel and its SchoolOptions. User actions go one way, from control signals to the
 * model's handlers. The display comes back the other way: every options change reruns showOptions,
 * and model changes run apply, which refreshes texts, selects fields or closes the dialog. The
 * dialog opens through runModal when the model reports it shown. reject hands close requests to
 * the model instead of closing, and signals are blocked while showOptions sets values, so
 * redrawing does not call back into the model.
 */
#include "options/ui/form7.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>

#include "common/twips.h"
#include "common/ui/kurdish_text_input.h"
#include "common/ui/typed_digit_keys.h"
#include "options/heading_text.h"
#include "options/options_window_model.h"
#include "options/ui/framed_button.h"
#include "options/ui/school_hours_block.h"
#include "platform/qt_text.h"

namespace kelvane::options::ui {
namespace {

// Every geometry here is in twips and is converted by twipsToPixels only at use.
constexpr int kWindowWidth = 11100;
constexpr int kWindowHeight = 6825;
constexpr int kTitleHeight = 420;
constexpr int kRowHeight = 330;
// The school-hours block, where the options window has always had it.
constexpr int kHoursLeft = 3360, kHoursTop = 1320, kHoursWidth = 3795, kHoursHeight = 2520;

// Captions rest yellow, and the button under the pointer turns cyan.
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kCyan(0x00, 0xFF, 0xFF);

QRect pixels(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

QLabel* caption(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  // AlignAbsolute keeps the text on the right under the dialog's right-to-left layout, where plain
  // AlignRight would be mirrored to the left.
  label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  return label;
}

// A caption stored in the letter-shape fonts' spelling.
QLabel* caption(std::u16string_view text, const QString& name, QWidget* parent) {
  return caption(fontTextToQString(text), name, parent);
}

// The combo of each OptionCombo, `Combo1`..`Combo5`.
QString comboName(OptionCombo combo) {
  // OptionCombo counts from 0, so HeadingFontSize gives Combo1 and TeacherListNumber gives Combo5.
  return QStringLiteral("Combo%1").arg(static_cast<int>(combo) + 1);
}

}  // namespace

Form7::Form7(OptionsWindowModel& model, MessageBoxes& messageBoxes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_model(model),
      m_messageBoxes(messageBoxes) {
  // build must come first, because showOptions and showTexts below write into the controls it
  // creates.
  build();
  m_modelConnection =
      model.changed().connect([this](OptionsWindowChange change) { apply(change); });
  m_optionsConnection =
      model.options().changed().connect([this](const SchoolOptionsChange&) { showOptions(); });
  // Fills the controls from the model's current state rather than waiting for its first change.
  showOptions();
  showTexts();
}

Form7::~Form7() = default;

void Form7::build() {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(titleToQString(kOptionsWindowCaption));
  setLayoutDirection(Qt::RightToLeft);
  setModal(true);
  setFixedSize(twipsToPixels(kWindowWidth), twipsToPixels(kWindowHeight));
  setMouseTracking(true);
  QFont font = this->font();
  font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
  font.setPointSize(9);
  setFont(font);
  // Colours by palette: a style sheet here would change how the check
  // boxes draw their ticks.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);

  // The title label is also the drag handle: the window has no frame, so eventFilter starts a
  // system move on a press over it.
  m_label13 = caption(kOptionsTitle, QStringLiteral("Label13"), this);
  m_label13->setAlignment(Qt::AlignCenter);
  m_label13->setStyleSheet(QStringLiteral("background: #1C3A5A; color: white;"));
  m_label13->setGeometry(pixels(0, 0, kWindowWidth, kTitleHeight));
  m_label13->setCursor(Qt::SizeAllCursor);
  m_label13->installEventFilter(this);

  buildLists();
  buildDaysOff();
  // showOptions leaves the school-hours captions to this block.
  m_hours = new SchoolHoursBlock(m_model.hours(), m_model.options(), this);
  m_hours->setGeometry(pixels(kHoursLeft, kHoursTop, kHoursWidth, kHoursHeight));
  buildHeadingFields();
  buildButtons();
}

void Form7::buildLists() {
  struct ListPlace {
    OptionCombo combo;
    std::u16string_view caption;
    const char* captionName;
    int top;
    int width;  // twips
  };
  // The class group's list takes the whole column under its caption.
  const ListPlace places[] = {
      {OptionCombo::PeriodsPerDay, kPeriodsCaption, "Label14", 1500, 1300},
      {OptionCombo::SectionsPerGrade, kSectionsCaption, "Label55", 1950, 1300},
      {OptionCombo::HeadingFontSize, kFontSizeCaption, "Label54", 2400, 1300},
      {OptionCombo::TeacherListNumber, kTeacherListCaption, "Label4", 2850, 1300},
  };
  // Captions start at 8750, and each combo ends 150 twips left of its caption: width 1300 gives a
  // left edge of 8750 - 150 - 1300 = 7300.
  constexpr int kColumnLeft = 7350, kColumnWidth = 3600, kCaptionLeft = 8750;

  QLabel* groupCaption = caption(kClassGroupCaption, QStringLiteral("Label53"), this);
  groupCaption->setGeometry(pixels(kColumnLeft, 600, kColumnWidth, kRowHeight));
  const auto makeCombo = [this](OptionCombo which) {
    auto* box = new QComboBox(this);
    box->setObjectName(comboName(which));
    // Each combo is filled from comboItems, so its row indexes equal the stored option indexes
    // that showOptions sets.
    for (std::u16string_view item : comboItems(which)) box->addItem(fontTextToQString(item));
    searchWithTypedDigits(*box);
    // activated fires only on a user's choice, even of the current item, and never on
    // setCurrentIndex, so the model hears only user picks.
    connect(box, &QComboBox::activated, this, [this, which](int index) {
      switch (which) {
        case OptionCombo::HeadingFontSize:
          return m_model.Combo1_Click(index);
        case OptionCombo::ClassGroup:
          return m_model.Combo2_Click(index);
        case OptionCombo::PeriodsPerDay:
          return m_model.Combo3_Click(index);
        case OptionCombo::SectionsPerGrade:
          return m_model.Combo4_Click(index);
        case OptionCombo::TeacherListNumber:
          return m_model.Combo5_Click(index);
      }
    });
    m_combos[static_cast<std::size_t>(which)] = box;
    return box;
  };
  // The class-group combo sits 30 twips below its caption and spans the whole column.
  makeCombo(OptionCombo::ClassGroup)
      ->setGeometry(pixels(kColumnLeft, 600 + kRowHeight + 30, kColumnWidth, kRowHeight));
  for (const ListPlace& place : places) {
    QLabel* label = caption(place.caption, QString::fromLatin1(place.captionName), this);
    label->setGeometry(
        pixels(kCaptionLeft, place.top, kColumnLeft + kColumnWidth - kCaptionLeft, kRowHeight));
    QComboBox* box = makeCombo(place.combo);
    box->setGeometry(pixels(kCaptionLeft - 150 - place.width, place.top, place.width, kRowHeight));
    // The hidden combo is still created and stored, so showOptions can set an index in m_combos
    // for all five lists.
    if (place.combo == OptionCombo::TeacherListNumber) {
      // Kept, but not offered here.
      label->hide();
      box->hide();
    }
  }
}

void Form7::buildDaysOff() {
  // Box d sits at 960 + 375d twips: Friday (0) at the top, Thursday at 960 + 2250 = 3210.
  constexpr int kLeft = 300, kWidth = 2700, kFirstTop = 960, kPitch = 375;
  QLabel* label61 =
      caption(fontTextWithArabicLastWord(kDaysOffCaption), QStringLiteral("Label61"), this);
  label61->setGeometry(pixels(kLeft, 600, kWidth, kRowHeight));
  for (int day = 0; day < kWeekDayCount; ++day) {
    auto* box =
        new QCheckBox(fontTextToQString(kDayOffBoxCaptions[static_cast<std::size_t>(day)]), this);
    box->setObjectName(QStringLiteral("Ch1_%1").arg(day));
    box->setGeometry(pixels(kLeft, kFirstTop + kPitch * day, kWidth, kRowHeight));
    // After the model handles the click, showOptions redraws every box from the model. When the
    // model stores no change and sends no notice, that redraw still replaces the state Qt's own
    // toggle left.
    connect(box, &QCheckBox::clicked, this, [this, day] {
      m_model.dayOffBoxClicked(day);
      showOptions();
    });
    m_ch1[static_cast<std::size_t>(day)] = box;
  }
}

void Form7::buildHeadingFields() {
  struct FieldPlace {
    HeadingControl control;
    std::u16string_view caption;
    const char* captionName;
    const char* fieldName;
    int left;
    int top;
  };
  // Each caption sits right of its field: TT1's caption starts at 5850 + 3700 + 60 = 9610.
  constexpr int kCaptionWidth = 1300, kFieldWidth = 3700, kGap = 60;
  const FieldPlace places[] = {
      {HeadingControl::TT1, kSchoolNameCaption, "TT4", "TT1", 5850, 4080},
      {HeadingControl::TT2, kAddressCaption, "TT5", "TT2", 5850, 4500},
      {HeadingControl::TT3, kTelephoneCaption, "TT6", "TT3", 300, 4080},
      {HeadingControl::TT7, kDateCaption, "TT8", "TT7", 300, 4500},
  };
  for (const FieldPlace& place : places) {
    QLabel* label = caption(place.caption, QString::fromLatin1(place.captionName), this);
    label->setGeometry(
        pixels(place.left + kFieldWidth + kGap, place.top, kCaptionWidth, kRowHeight));
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(place.fieldName));
    field->setGeometry(pixels(place.left, place.top, kFieldWidth, kRowHeight));
    field->installEventFilter(this);
    m_fields[static_cast<std::size_t>(place.control)] = field;
    if (place.control == HeadingControl::TT7) {
      // Always today's date: nothing typed would stay.
      field->setReadOnly(true);
      QPalette grey = field->palette();
      grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
      field->setPalette(grey);
      continue;
    }
    // The date field is skipped above, so m_inputs gets entries only for TT1..TT3, the three that
    // showOptions reads.
    auto* input = new KurdishTextInput(field, KeyField::HeadingField, m_messageBoxes);
    m_inputs[static_cast<std::size_t>(place.control)] = input;
    // The cast relies on TT1..TT3 having the same numbers as SchoolName, Address and Telephone.
    const auto headingField = static_cast<HeadingField>(place.control);
    connect(input, &KurdishTextInput::edited, this, [this, input, headingField] {
      // The model receives the text as the input stores it, not the text the widget displays.
      m_model.headingFieldEdited(headingField, input->stored().text);
    });
  }
  // Its text comes from the model and is refreshed in showTexts.
  m_label5 = new QLabel(this);
  m_label5->setObjectName(QStringLiteral("Label5"));
  m_label5->setTextFormat(Qt::PlainText);
  m_label5->setAlignment(Qt::AlignCenter);
  m_label5->setStyleSheet(QStringLiteral("background: #303030; color: white;"));
  m_label5->setGeometry(pixels(300, 4980, kWindowWidth - 600, 390));
}

void Form7::buildButtons() {
  constexpr int kTop = 5700, kHeight = 540;
  m_command1 =
      new FramedButton(fontTextToQString(kResultCaption), QStringLiteral("Command1"), this);
  m_command1->setGeometry(pixels(8850, kTop, 1950, kHeight));
  m_label6 = new FramedButton(fontTextToQString(kCancelCaption), QStringLiteral("Label6"), this);
  m_label6->setGeometry(pixels(6600, kTop, 1950, kHeight));
  m_label66 = new FramedButton(fontTextToQString(kOpenCaption), QStringLiteral("Label66"), this);
  m_label66->setGeometry(pixels(4350, kTop, 1950, kHeight));
  m_label68 = new FramedButton(fontTextToQString(kSaveAsCaption), QStringLiteral("Label68"), this);
  m_label68->setGeometry(pixels(300, kTop, 3750, kHeight));

  // Clicks only reach the model; whatever they change comes back through its change signals.
  m_command1->onClick = [this] { m_model.Command1_Click(); };
  m_label6->onClick = [this] { m_model.Label6_Click(); };
  m_label66->onClick = [this] { m_model.Label66_Click(); };
  m_label68->onClick = [this] { m_model.Label68_Click(); };

  // The captions' colours as the mouse moves over the buttons.
  m_command1->onHover = [this] {
    m_command1->setCaptionColor(kCyan);
    m_label66->setCaptionColor(kYellow);
  };
  m_label6->onHover = [this] {
    m_label6->setCaptionColor(kCyan);
    m_command1->setCaptionColor(kYellow);
    m_label66->setCaptionColor(kYellow);
  };
  m_label66->onHover = [this] {
    m_label66->setCaptionColor(kCyan);
    m_command1->setCaptionColor(kYellow);
    m_label6->setCaptionColor(kYellow);
  };
  m_label68->onHover = [this] { m_label68->setCaptionColor(kCyan); };
  // Every caption starts yellow. showEvent and mouse moves over the dialog itself reset them, so a
  // cyan caption lasts only while the pointer stays on its button.
  setCaptionColors(kYellow, kYellow, kYellow, kYellow);
}

void Form7::setCaptionColors(const QColor& result, const QColor& cancel, const QColor& open,
                             const QColor& saveAs) {
  m_command1->setCaptionColor(result);
  m_label6->setCaptionColor(cancel);
  m_label66->setCaptionColor(open);
  m_label68->setCaptionColor(saveAs);
}

QComboBox* Form7::combo(OptionCombo which) const {
  return m_combos[static_cast<std::size_t>(which)];
}

QLineEdit* Form7::headingField(HeadingControl control) const {
  return m_fields[static_cast<std::size_t>(control)];
}

QCheckBox* Form7::dayOffBox(int day) const { return m_ch1[static_cast<std::size_t>(day)]; }

void Form7::openFromMainWindow() {
  // The model's handler runs first and decides, through shown(), whether runModal opens the
  // dialog.
  m_model.Label7_MouseUp();
  runModal();
}

void Form7::showForExit() {
  m_model.Show();
  runModal();
}

void Form7::runModal() {
  // exec blocks until apply calls done; the isVisible check keeps a second call from nesting
  // another exec.
  if (m_model.shown() && !isVisible()) exec();
}

// Escape and window close requests land here and go to the same handler as the Label6 button, so
// the model decides whether the dialog closes.
void Form7::reject() { m_model.Label6_Click(); }

void Form7::apply(OptionsWindowChange change) {
  switch (change) {
    case OptionsWindowChange::Shown:
      // Closing with Accepted ends the exec started in runModal.
      if (!m_model.shown() && isVisible()) done(QDialog::Accepted);
      break;
    case OptionsWindowChange::Texts:
      showTexts();
      break;
    case OptionsWindowChange::SelectAllFields:
      // Selects the text of all four fields, the read-only date included.
      for (QLineEdit* field : m_fields) field->selectAll();
      break;
  }
}

void Form7::showOptions() {
  const SchoolOptions& options = m_model.options();
  for (int c = 0; c < kOptionComboCount; ++c) {
    QComboBox* box = m_combos[static_cast<std::size_t>(c)];
    // Blocking signals keeps setCurrentIndex from reaching the model; an index of -1 clears the
    // combo's shown item.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(options.comboIndex(static_cast<OptionCombo>(c)));
  }
  for (int f = 0; f < kHeadingFieldCount; ++f) {
    KurdishTextInput* input = m_inputs[static_cast<std::size_t>(f)];
    const std::u16string& text = options.headingField(static_cast<HeadingField>(f));
    // A field whose text already matches is left alone, so typing in it does not get its caret
    // reset.
    if (input->stored().text == text) continue;
    TextFieldState field{text};
    field.caret = static_cast<int>(text.size());
    input->show(field);
  }
  for (int day = 0; day < kWeekDayCount; ++day) {
    QCheckBox* box = m_ch1[static_cast<std::size_t>(day)];
    const QSignalBlocker blocker(box);
    const int value = options.holidayDay(day);
    // Tristate is on only for value 2, so a user click on an unticked or ticked box moves between
    // those two states only.
    box->setTristate(value == 2);
    box->setCheckState(value == 0 ? Qt::Unchecked
                                  : (value == 1 ? Qt::Checked : Qt::PartiallyChecked));
  }
}

void Form7::showTexts() {
  QLineEdit* date = m_fields[static_cast<std::size_t>(HeadingControl::TT7)];
  // Setting the text only when it differs keeps the field's cursor when the date has not changed.
  if (date->text() != toQString(m_model.TT7())) date->setText(toQString(m_model.TT7()));
  m_label5->setText(fontTextToQString(m_model.Label5()));
}

void Form7::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centres on the primary screen's full geometry; with no screen the position stays as it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - rect().center());
  }
  // Clears hover colours left from the last time the dialog was shown.
  setCaptionColors(kYellow, kYellow, kYellow, kYellow);
}

void Form7::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  setCaptionColors(kYellow, kYellow, kYellow, kYellow);
}

bool Form7::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_label13 && event->type() == QEvent::MouseButtonPress) {
    if (QWindow* window = windowHandle()) window->startSystemMove();
    // The press is consumed, so the title label itself sees no click.
    return true;
  }
  // Only left-button releases over the heading fields count. The event is still passed on, so the
  // field handles the release as usual, and the selection is made when the model's TT_MouseUp
  // returns true.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
      if (watched != m_fields[i]) continue;
      // The first click into a field selects its text; the next places the caret.
      if (m_model.TT_MouseUp(static_cast<HeadingControl>(i))) m_fields[i]->selectAll();
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kelvane::options::ui
