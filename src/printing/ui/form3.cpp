/*
 * Builds the print dialog's window once, draws the print model into it, and sends every user
 * action back to that model. The constructor builds the widgets first, then subscribes to two
 * signals: the model's change signal, where each change kind redraws only its own part, and the
 * picks object's signal. It then draws every part once. The widgets change only when the model
 * reports back, so the drawing calls use setChecked, setCheckState and a signal blocker, which do
 * not emit the clicked or activated signals the click handlers listen to. runModal opens the
 * window only while the model says it is shown, and showShown ends the modal loop when the model
 * hides it. Hover colours for the three commands and the "X" are set on entry and reset by any
 * pointer move over the dialog itself.
 */
#include "printing/ui/form3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWindow>

#include "common/ui/click_filter.h"
#include "options/ui/framed_button.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"
#include "printing/form3.h"
#include "printing/print_class_picks.h"

namespace kelvane::printing::ui {
namespace {

constexpr std::u16string_view kCaption = u"الطابعة";
constexpr std::u16string_view kTitle = u"كليَشهى چـــــــــاپ";
constexpr std::u16string_view kPrinterCaption = u": ناوى چـــــــاپ";
constexpr std::u16string_view kCountCaption = u":ژمارهى پوَلهكان";
constexpr std::u16string_view kCheck1Caption = u"ناوى ماموستايان";
constexpr std::u16string_view kCheck2Caption = u"خشتهكان";
constexpr std::u16string_view kCheck3Caption = u"ههلهكان";
constexpr std::u16string_view kCheck4Caption = u"خشتهى تاك تاك";
constexpr std::u16string_view kCheck1ToolTip =
    u"خشتهى بهريوهبهرى قوتابخانه , كو كردنهوى ژمارى پشكهكانى ماموستاو ههموو كارهكان";
constexpr std::u16string_view kCheck2ToolTip = u"خشتهى ماموستايان";
constexpr std::u16string_view kCheck4ToolTip = u"خشتهى تاك تاك بوّ قوتابيان";
constexpr std::u16string_view kPrintCaption = u" چـــــــاپ ";
constexpr std::u16string_view kErrorsCaption = u" ههلَهكان ";
constexpr std::u16string_view kSetupCaption = u" كهلو پهلى چاپ ";
// The class-section boxes of a grade row, section 0 first.
constexpr std::array<std::u16string_view, grid::kSlotsPerColumn> kSectionLetters = {
    u"أ", u"ب", u"ج", u"د", u"هـ", u"و", u"ز", u"س"};
// `Image5`: the two tracks of the secondary grade rows 3..5 and 6..8.
constexpr std::array<std::u16string_view, 2> kTrackHeadings = {u"ئهدهبى", u"زانستى"};
constexpr int kFirstTrackRow = 3;
constexpr int kTrackRows = 3;

constexpr std::u16string_view kWindowFontName = u"Tahoma-Movra";
constexpr double kWindowFontPoints = 9;
constexpr double kTitleFontPoints = 13;

const QColor kBackColor(0xE9, 0xE4, 0xC8);
const QColor kTitleBackColor(0x80, 0x00, 0x00);
const QColor kHoverColor(0xFF, 0x80, 0x00);       // &H80FF
const QColor kCloseHoverColor(0xFF, 0xC0, 0x80);  // &H80C0FF
// At rest: the commands read black on the window's light ground, the "X"
// white on the title strip.
const QColor kCommandRestColor(Qt::black);
const QColor kCloseRestColor(Qt::white);

// RowPick::None, and any value the switch does not list, falls through to Unchecked.
Qt::CheckState checkStateOf(RowPick pick) {
  switch (pick) {
    case RowPick::All:
      return Qt::Checked;
    case RowPick::Some:
      return Qt::PartiallyChecked;
    case RowPick::None:
      break;
  }
  return Qt::Unchecked;
}

// A grade row's box: shows the three states the model gives it, while a
// click only ever ticks or clears the whole row.
class RowBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  // From Unchecked or PartiallyChecked the box goes to Checked, and from Checked to Unchecked. A
  // click on a partly ticked row therefore ticks the whole row, and clicked reports that new state
  // to C1_Click.
  void nextCheckState() override {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
};

}  // namespace

// Frameless: the title strip built in build() takes the place of the system frame, including
// dragging and closing.
Form3::Form3(printing::Form3& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_model(model) {
  // The widgets must exist before the connection is made, because every handler below writes into
  // them.
  build();
  m_modelConnection = model.changed().connect([this](Form3Change change) {
    switch (change) {
      case Form3Change::Printers:
        showPrinters();
        break;
      case Form3Change::Choices:
        showChoices();
        break;
      case Form3Change::Picks:
        showPicks();
        break;
      case Form3Change::Count:
        m_label1->setText(fontTextToQString(m_model.Label1()));
        break;
      case Form3Change::Captions:
        showCaptions();
        break;
      case Form3Change::Shown:
        showShown();
        break;
    }
  });
  // The section boxes also follow changes made through the picks object directly, not only those
  // the dialog model reports as Picks.
  m_picksConnection = model.picks().changed().connect([this] { showPicks(); });
  // Connections report only later changes, so every part is drawn once here. Visibility is left to
  // runModal.
  showPrinters();
  showChoices();
  showPicks();
  showCaptions();
  m_label1->setText(fontTextToQString(m_model.Label1()));
}

Form3::~Form3() = default;

void Form3::build() {
  setObjectName(QStringLiteral("Form3"));
  // Arabic as it stands: the letter-shape conversion would turn its ط into گ.
  setWindowTitle(toQString(kCaption));
  // Right-to-left mirrors every layout, so the first widget added to a row sits at its right end.
  setLayoutDirection(Qt::RightToLeft);
  setFont(fontWithFallbacks(toQString(kWindowFontName), kWindowFontPoints));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackColor);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  // With tracking on, MouseMove reaches the dialog's own event filter without a button held, which
  // is what returns the captions to rest.
  setMouseTracking(true);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 8);
  outer->setSpacing(6);

  // The title strip: the title, which drags the window, and the "X".
  auto* strip = new QWidget(this);
  strip->setAutoFillBackground(true);
  QPalette stripPalette = strip->palette();
  stripPalette.setColor(QPalette::Window, kTitleBackColor);
  stripPalette.setColor(QPalette::WindowText, Qt::white);
  strip->setPalette(stripPalette);
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(8, 4, 8, 4);
  m_la0 = new QLabel(fontTextToQString(kTitle), strip);
  m_la0->setObjectName(QStringLiteral("La0"));
  m_la0->setTextFormat(Qt::PlainText);
  m_la0->setFont(fontWithFallbacks(toQString(kWindowFontName), kTitleFontPoints));
  // The filter turns a left press on the title into a window drag.
  m_la0->installEventFilter(this);
  m_label14 = new QLabel(QStringLiteral("X"), strip);
  m_label14->setObjectName(QStringLiteral("Label14"));
  m_label14->setCursor(Qt::PointingHandCursor);
  // Tracking lets plain pointer moves over the "X" reach the filter, which gives it the hover
  // colour.
  m_label14->setMouseTracking(true);
  m_label14->installEventFilter(this);
  // The same model call that reject() makes, so the "X", Esc and the window manager's close behave
  // alike.
  runOnClick(*m_label14, [this] { m_model.Label14_Click(); });
  stripLayout->addWidget(m_la0, 1, Qt::AlignCenter);
  stripLayout->addWidget(m_label14, 0);
  outer->addWidget(strip);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 4, 12, 4);
  body->setSpacing(8);
  outer->addLayout(body);

  auto* printerRow = new QHBoxLayout;
  auto* printerCaption = new QLabel(fontTextToQString(kPrinterCaption), this);
  printerCaption->setTextFormat(Qt::PlainText);
  m_combo1 = new QComboBox(this);
  m_combo1->setObjectName(QStringLiteral("Combo1"));
  m_combo1->setMinimumContentsLength(24);
  m_combo1->installEventFilter(this);
  // activated is emitted only for a user's choice, never for the setCurrentIndex in showPrinters,
  // so redrawing does not echo back into the model.
  connect(m_combo1, &QComboBox::activated, this,
          [this](int index) { m_model.Combo1_Click(index); });
  printerRow->addWidget(printerCaption);
  printerRow->addWidget(m_combo1, 1);
  body->addLayout(printerRow);

  auto* choices = new QHBoxLayout;
  const auto makeCheck = [this, choices](const char* name, std::u16string_view caption,
                                         std::u16string_view toolTip) {
    auto* box = new QCheckBox(fontTextToQString(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    if (!toolTip.empty()) box->setToolTip(fontTextToQString(toolTip));
    choices->addWidget(box);
    return box;
  };
  m_check1 = makeCheck("Check1", kCheck1Caption, kCheck1ToolTip);
  m_check2 = makeCheck("Check2", kCheck2Caption, kCheck2ToolTip);
  m_check3 = makeCheck("Check3", kCheck3Caption, {});
  m_check3->setChecked(true);
  m_check3->hide();
  m_check4 = makeCheck("Check4", kCheck4Caption, kCheck4ToolTip);
  choices->addStretch(1);
  // clicked is not emitted by setChecked, so showChoices can redraw these boxes without calling
  // the model again.
  connect(m_check1, &QCheckBox::clicked, this,
          [this](bool ticked) { m_model.Check1_Click(ticked); });
  connect(m_check2, &QCheckBox::clicked, this,
          [this](bool ticked) { m_model.Check2_MouseUp(ticked); });
  connect(m_check4, &QCheckBox::clicked, this,
          [this](bool ticked) { m_model.Check4_Click(ticked); });
  body->addLayout(choices);

  body->addWidget(buildPicks());

  auto* countRow = new QHBoxLayout;
  auto* countCaption = new QLabel(fontTextToQString(kCountCaption), this);
  countCaption->setTextFormat(Qt::PlainText);
  m_label1 = new QLabel(this);
  m_label1->setObjectName(QStringLiteral("Label1"));
  m_label1->setTextFormat(Qt::PlainText);
  countRow->addWidget(countCaption);
  countRow->addWidget(m_label1);
  countRow->addStretch(1);
  body->addLayout(countRow);

  auto* commands = new QHBoxLayout;
  const auto makeCommand = [this, commands](std::u16string_view caption, const char* name) {
    auto* command =
        new options::ui::FramedButton(fontTextToQString(caption), QString::fromLatin1(name), this);
    command->setMinimumSize(120, 28);
    // Each command sets its own hover colour. Leaving the button, or any move over the dialog's
    // background, restores the rest colour.
    command->onHover = [command] { command->setCaptionColor(kHoverColor); };
    command->onLeave = [command] { command->setCaptionColor(kCommandRestColor); };
    commands->addWidget(command);
    return command;
  };
  m_command0 = makeCommand(kPrintCaption, "Command0");
  m_command1 = makeCommand(kErrorsCaption, "Command1");
  m_command2 = makeCommand(kSetupCaption, "Command2");
  m_command0->onClick = [this] { m_model.Command0_MouseUp(); };
  m_command1->onClick = [this] { m_model.Command1_MouseUp(); };
  m_command2->onClick = [this] { m_model.Command2_MouseUp(); };
  body->addLayout(commands);
  // Watching itself lets the filter see moves over the dialog's background and reset every caption
  // to rest.
  installEventFilter(this);
}

// Nine grade rows, each its box with the row's caption and then the boxes
// of its eight class-sections; the track headings beside the secondary rows.
QWidget* Form3::buildPicks() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(2);
  // The column after column 0 (the row boxes) and the section columns 1..kSlotsPerColumn. With
  // eight sections that is column 9.
  const int trackColumn = 1 + grid::kSlotsPerColumn;
  for (int row = 0; row < grid::kColumnCount; ++row) {
    auto* rowBox = new RowBox(panel);
    rowBox->setObjectName(QStringLiteral("C1_%1").arg(row));
    connect(rowBox, &QCheckBox::clicked, this,
            [this, row](bool ticked) { m_model.C1_Click(row, ticked); });
    m_rowBoxes[static_cast<std::size_t>(row)] = rowBox;
    grid->addWidget(rowBox, row, 0);
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      // The slot's value() names the box and its itemIndex() stores it, so showPicks and C() find
      // the same box from a slot.
      const grid::ClassSlot slot(grid::GradeColumn(row), s);
      auto* box =
          new QCheckBox(fontTextToQString(kSectionLetters[static_cast<std::size_t>(s)]), panel);
      box->setObjectName(QStringLiteral("C%1").arg(slot.value()));
      connect(box, &QCheckBox::clicked, this,
              [this, slot](bool ticked) { m_model.C_Click(slot, ticked); });
      m_sectionBoxes[static_cast<std::size_t>(slot.itemIndex())] = box;
      grid->addWidget(box, row, 1 + s);
    }
  }
  for (std::size_t track = 0; track < m_trackHeadings.size(); ++track) {
    auto* heading = new QLabel(fontTextToQString(kTrackHeadings[track]), panel);
    heading->setObjectName(QStringLiteral("Image5_%1").arg(track));
    heading->setTextFormat(Qt::PlainText);
    heading->setFrameShape(QFrame::Box);
    heading->setAlignment(Qt::AlignCenter);
    m_trackHeadings[track] = heading;
    // Each heading spans three grid rows: track 0 covers rows 3..5 and track 1 covers rows 6..8.
    grid->addWidget(heading, kFirstTrackRow + static_cast<int>(track) * kTrackRows, trackColumn,
                    kTrackRows, 1);
  }
  // The stretch column after the headings takes spare width, so the boxes stay packed at the start
  // of the row.
  grid->setColumnStretch(trackColumn + 1, 1);
  return panel;
}

void Form3::runModal() {
  // This also keeps exec from being entered a second time while the dialog is already open.
  if (!m_model.shown() || isVisible()) return;
  // Centred on the screen at every opening, wherever the window system or an
  // earlier opening left it.
  if (!testAttribute(Qt::WA_Resized)) adjustSize();
  // The parent's screen is used when there is a parent, so the dialog opens on the same screen as
  // its owner.
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
  if (screen != nullptr) move(screen->availableGeometry().center() - rect().center());
  // The pointer was last over a command or the "X" when the dialog closed;
  // it opens with every caption at rest all the same.
  showCaptionsAtRest();
  // exec runs its own event loop until showShown calls done(). Esc and close never end it
  // directly, because reject() is overridden.
  exec();
}

// This does not close the dialog itself. If the model does not hide, the dialog stays open and
// QDialog's close handling ignores the close.
void Form3::reject() { m_model.Label14_Click(); }

void Form3::showShown() {
  if (m_model.shown()) return;  // runModal shows it once the command has run
  // done() ends the loop that runModal's exec is running.
  if (isVisible()) done(QDialog::Accepted);
}

void Form3::showPrinters() {
  // The blocker keeps the clear and the refill from emitting the combo's index signals while the
  // list is rebuilt.
  const QSignalBlocker blocker(m_combo1);
  m_combo1->clear();
  for (const std::u16string& item : m_model.Combo1()) m_combo1->addItem(toQString(item));
  m_combo1->setCurrentIndex(m_model.printerSelection());
}

void Form3::showChoices() {
  m_check1->setChecked(m_model.Check1());
  m_check2->setChecked(m_model.Check2());
  m_check4->setChecked(m_model.Check4());
}

void Form3::showPicks() {
  for (int row = 0; row < grid::kColumnCount; ++row) {
    QCheckBox* box = m_rowBoxes[static_cast<std::size_t>(row)];
    // Setting PartiallyChecked makes the box tristate. Clicks still only give the two states
    // chosen by RowBox::nextCheckState.
    box->setCheckState(checkStateOf(m_model.rowPick(row)));
    box->setEnabled(m_model.rowEnabled(row));
  }
  // Slots are numbered from 1 up to kClassSlotCount.
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const grid::ClassSlot slot(k);
    const PrintPick& pick = m_model.picks().pick(slot);
    QCheckBox* box = m_sectionBoxes[static_cast<std::size_t>(slot.itemIndex())];
    box->setChecked(pick.ticked);
    box->setEnabled(pick.enabled);
    // A box that is not offered takes no room from the others' view.
    box->setVisible(pick.enabled);
  }
}

void Form3::showCaptions() {
  for (int row = 0; row < grid::kColumnCount; ++row) {
    m_rowBoxes[static_cast<std::size_t>(row)]->setText(fontTextToQString(m_model.rowCaption(row)));
  }
  // Both track headings follow the same single model flag.
  for (QLabel* heading : m_trackHeadings) heading->setVisible(m_model.Image5Visible());
}

bool Form3::eventFilter(QObject* watched, QEvent* event) {
  // Return, Enter and Esc on the combo go to the model as the characters '\r' and '\x1b'.
  // Returning true consumes them, so Esc here does not reach reject().
  if (watched == m_combo1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      m_model.Combo1_KeyPress(u'\r');
      return true;
    }
    if (key == Qt::Key_Escape) {
      m_model.Combo1_KeyPress(u'\x1b');
      return true;
    }
  }
  if (watched == m_la0 && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The window system drags the frameless window. The press is consumed so the label does
    // nothing more with it.
    if (QWindow* window = windowHandle()) window->startSystemMove();
    return true;
  }
  // Each move over the "X" sets the hover colour. Leaving it, or another modal window blocking
  // this one, restores the rest colour. These events still go on to the base filter.
  if (watched == m_label14) {
    switch (event->type()) {
      case QEvent::MouseMove:
        setCloseColor(kCloseHoverColor);
        break;
      case QEvent::WindowBlocked:
      case QEvent::Leave:
        setCloseColor(kCloseRestColor);
        break;
      default:
        break;
    }
  }
  // Moves that reach the dialog itself, over its background, reset all captions; a command's own
  // hover then colours it again.
  if (watched == this && event->type() == QEvent::MouseMove) showCaptionsAtRest();
  return QDialog::eventFilter(watched, event);
}

void Form3::showCaptionsAtRest() {
  for (options::ui::FramedButton* command : {m_command0, m_command1, m_command2}) {
    command->setCaptionColor(kCommandRestColor);
  }
  setCloseColor(kCloseRestColor);
}

void Form3::setCloseColor(const QColor& color) {
  // The "X" gets its own palette, which overrides the white text it would otherwise inherit from
  // the title strip's palette.
  QPalette palette = m_label14->palette();
  palette.setColor(QPalette::WindowText, color);
  m_label14->setPalette(palette);
}

}  // namespace kelvane::printing::ui
