/*
 * Builds a right-to-left side panel for placing lessons by hand and keeps it showing two of the
 * main window's models: the cell picking's status in Label15, and the row-list picking's three
 * fields, class labels and Check1. Each model's change signal rewrites the labels that show it,
 * and the constructor shows both once after connecting. Ticks of Check1 and clicks on the three
 * command labels go to the main window's models.
 */
#include "mainwindow/ui/hand_placement_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "mainwindow/main_window.h"
#include "mainwindow/ui/chrome_label.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

constexpr int kRowHeight = 22;
constexpr int kButtonHeight = 26;
constexpr int kSpacing = 3;
constexpr int kRows = 5;     // the status, three fields, the class
constexpr int kButtons = 3;  // Check1, the insert button, the two commands
const QColor kFieldBackColor(0xFF, 0xFF, 0xF0);
const QColor kStatusBackColor(0xCA, 0xFF, 0x4F);  // sets the picked cell's status apart

// The row's fields show their start in a narrow column; more characters than
// it could ever show are not laid out, whatever the length of a field.
constexpr std::size_t kMostShownCharacters = 2048;
QString shownStart(std::u16string_view text) {
  // A text shorter than the limit comes back whole.
  return fontTextToQString(text.substr(0, kMostShownCharacters));
}

QLabel* plainLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text, so a field holding markup characters shows them as they are.
  label->setTextFormat(Qt::PlainText);
  label->setFixedHeight(kRowHeight);
  return label;
}

QLabel* fieldLabel(QWidget* parent, const char* name) {
  QLabel* label = plainLabel(parent, name);
  // Without autoFillBackground the palette's Window colour would not be painted behind the text.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, kFieldBackColor);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setFrameShape(QFrame::StyledPanel);
  // AlignAbsolute keeps the text at the right edge; in this right-to-left panel a plain AlignRight
  // would be mirrored to the left.
  label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  return label;
}

ChromeLabelView* commandLabel(ChromeLooks& looks, ChromeLabel label, QWidget* parent,
                              const char* name, std::u16string_view caption) {
  auto* command = new ChromeLabelView(looks, label, fontTextToQString(caption), parent);
  command->setObjectName(QString::fromLatin1(name));
  command->setFixedHeight(kButtonHeight);
  return command;
}

}  // namespace

int HandPlacementPanel::preferredHeight() {
  // One spacing between the top-level items, inside the field grid and at the two margins: 5 × 22
  // + 3 × 26 + 9 × 3 = 110 + 78 + 27 = 215 pixels.
  return kRows * kRowHeight + kButtons * kButtonHeight + (kRows + kButtons + 1) * kSpacing;
}

HandPlacementPanel::HandPlacementPanel(MainWindow& mainWindow, QWidget* parent)
    : QWidget(parent), m_mainWindow(mainWindow) {
  setObjectName(QStringLiteral("HandPlacementPanel"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
  layout->setSpacing(kSpacing);

  m_label15 = fieldLabel(this, "Label15");
  QPalette statusPalette = m_label15->palette();
  // Only the status keeps this colour; the other fields keep kFieldBackColor.
  statusPalette.setColor(QPalette::Window, kStatusBackColor);
  m_label15->setPalette(statusPalette);
  layout->addWidget(m_label15);

  auto* fields = new QGridLayout;
  fields->setSpacing(kSpacing);
  static constexpr const char* kFieldNames[] = {"La0", "La1", "La2"};
  static constexpr const char* kHeadingNames[] = {"La3", "La4", "La5"};
  // Headings go in column 0, which the right-to-left layout puts on the right, and fields in
  // column 1, which takes all spare width.
  for (int k = 0; k < 3; ++k) {
    QLabel* heading = plainLabel(this, kHeadingNames[k]);
    heading->setText(fontTextToQString(kRowFieldHeadings[static_cast<std::size_t>(k)]));
    m_la[static_cast<std::size_t>(k)] = fieldLabel(this, kFieldNames[k]);
    fields->addWidget(heading, k, 0);
    fields->addWidget(m_la[static_cast<std::size_t>(k)], k, 1);
  }
  fields->setColumnStretch(1, 1);
  layout->addLayout(fields);

  auto* classRow = new QHBoxLayout;
  m_label30 = fieldLabel(this, "Label30");
  m_label30->setAlignment(Qt::AlignCenter);
  m_label35 = fieldLabel(this, "Label35");
  m_label35->setAlignment(Qt::AlignCenter);
  m_label35->setToolTip(fontTextToQString(kLabel35ToolTip));
  classRow->addWidget(m_label30, 1);
  classRow->addWidget(m_label35, 1);
  layout->addLayout(classRow);

  m_check1 = new QCheckBox(fontTextToQString(kCheck1Caption), this);
  m_check1->setObjectName(QStringLiteral("Check1"));
  m_check1->setFixedHeight(kButtonHeight);
  // The box never takes keyboard focus.
  m_check1->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(m_check1);
  // A tick goes to the row-list picking; when showRowFields sets the box from the model, its
  // signal blocker keeps that from coming back here.
  connect(m_check1, &QCheckBox::toggled, this,
          [this](bool ticked) { m_mainWindow.rowListPicking().setCheck1(ticked); });

  ChromeLooks& looks = mainWindow.chrome();
  m_label16 = commandLabel(looks, ChromeLabel::Label16, this, "Label16", kLabel16Caption);
  layout->addWidget(m_label16);
  // The command labels' clicks run through their onClick callbacks.
  m_label16->onClick = [this] { m_mainWindow.handPlacement().Label16Click(); };

  auto* commands = new QHBoxLayout;
  m_label45 = commandLabel(looks, ChromeLabel::Label45, this, "Label45", kLabel45Caption);
  m_label3 = commandLabel(looks, ChromeLabel::Label3, this, "Label3", kLabel3Caption);
  commands->addWidget(m_label45);
  commands->addWidget(m_label3);
  layout->addLayout(commands);
  m_label45->onClick = [this] { m_mainWindow.schoolRule().Label45Click(); };
  m_label3->onClick = [this] { m_mainWindow.schoolRule().Label3Click(); };
  layout->addStretch();

  // Both connections are made before the first show, so the panel follows every change after
  // construction.
  m_pickingConnection =
      mainWindow.cellPicking().changed().connect([this](CellPickingChange) { showStatus(); });
  m_rowListConnection = mainWindow.rowListPicking().changed().connect(
      [this](RowListPickingChange) { showRowFields(); });
  showStatus();
  showRowFields();
}

void HandPlacementPanel::showStatus() {
  m_label15->setText(fontTextToQString(m_mainWindow.cellPicking().Label15()));
}

void HandPlacementPanel::showRowFields() {
  const RowListPicking& picking = m_mainWindow.rowListPicking();
  for (int k = 0; k < 3; ++k) {
    m_la[static_cast<std::size_t>(k)]->setText(shownStart(picking.La(k)));
  }
  m_label30->setText(fontTextToQString(picking.Label30()));
  m_label35->setText(fontTextToQString(picking.Label35()));
  // Set only when the model disagrees, and with signals blocked, so showing the model's value does
  // not send it back through toggled.
  if (m_check1->isChecked() != picking.Check1()) {
    const QSignalBlocker blocker(m_check1);
    m_check1->setChecked(picking.Check1());
  }
}

}  // namespace kelvane::mainwindow::ui
