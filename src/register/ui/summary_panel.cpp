/*
 * Builds the workload summary's two side-by-side panels: a grid holding a letter and a total label
 * for every class slot, and a teacher panel with the lines list, a refresh command, the locate
 * switch and the teacher count. Clicks and presses go straight to WorkloadSummary operations;
 * nothing here listens for the summary's changes, so showSummary, or showClassTotalColors for
 * colours alone, must be called to bring the widgets up to date. The event filter makes every
 * total label a press target that unticks the summary.
 */
#include "register/ui/summary_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "register/ui/widget_helpers.h"
#include "register/workload_summary.h"

namespace kelvane::reg::ui {

SummaryPanel::SummaryPanel(WorkloadSummary& summary, QWidget* parent)
    : QWidget(parent), m_summary(summary) {
  auto* layout = new QHBoxLayout(this);
  auto* classPanel = new QFrame(this);
  classPanel->setObjectName(QStringLiteral("Picture3"));
  auto* grid = new QGridLayout(classPanel);
  grid->setSpacing(1);
  // Each grade column takes two grid rows, letters on 2 * row and totals on 2 * row + 1; the
  // arrays are filled at itemIndex, while showSummary reads them at k - 1 for ClassSlot(k), so the
  // two must name the same label.
  for (int row = 0; row < grid::kColumnCount; ++row) {
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      const grid::ClassSlot slot(grid::GradeColumn(row), s);
      const auto index = static_cast<std::size_t>(slot.itemIndex());
      m_letters[index] = plainLabel(toQString(grid::slotLetter(s)), classPanel);
      m_letters[index]->setAlignment(Qt::AlignCenter);
      m_totals[index] = plainLabel(QStringLiteral("00"), classPanel);
      // Named after the slot's value, so slot value 5 gives T5.
      m_totals[index]->setObjectName(QStringLiteral("T%1").arg(slot.value()));
      m_totals[index]->setAlignment(Qt::AlignCenter);
      m_totals[index]->setMinimumWidth(28);
      grid->addWidget(m_letters[index], 2 * row, s);
      grid->addWidget(m_totals[index], 2 * row + 1, s);
      m_totals[index]->installEventFilter(this);
    }
  }
  layout->addWidget(classPanel, 1);

  auto* teacherPanel = new QFrame(this);
  teacherPanel->setObjectName(QStringLiteral("Picture4"));
  auto* teachers = new QVBoxLayout(teacherPanel);
  auto* headings = new QHBoxLayout;
  headings->addWidget(plainLabel(fontTextToQString(u" پشـك "), teacherPanel));
  headings->addWidget(plainLabel(fontTextToQString(u" نــــاو "), teacherPanel), 1);
  auto* closeMark = commandButton(QStringLiteral("X"), QStringLiteral("Label16"), teacherPanel);
  // Acts on press rather than click, so the summary unticks as soon as the mouse goes down.
  connect(closeMark, &QPushButton::pressed, this, [this] { m_summary.untick(); });
  headings->addWidget(closeMark);
  teachers->addLayout(headings);
  m_list8 = new QListWidget(teacherPanel);
  m_list8->setObjectName(QStringLiteral("List8"));
  // Right to left like the headings over it: the total at the right under
  // its heading, then the name, then the over-limit mark after the name.
  m_list8->setLayoutDirection(Qt::RightToLeft);
  connect(m_list8, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { m_summary.lineClicked(m_list8->row(item)); });
  teachers->addWidget(m_list8, 1);
  auto* refresh = commandButton(fontTextToQString(u"نيشاندانى وانهكانى ماموستاو ههرپوَليَك"),
                                QStringLiteral("Command3"), teacherPanel);
  connect(refresh, &QPushButton::released, this, [this] { m_summary.refresh(); });
  teachers->addWidget(refresh);
  m_check2 = new QCheckBox(fontTextToQString(u"دهست نيشان"), teacherPanel);
  m_check2->setObjectName(QStringLiteral("Check2"));
  connect(m_check2, &QCheckBox::clicked, this,
          [this](bool ticked) { m_summary.setLocateTicked(ticked); });
  teachers->addWidget(m_check2);
  teachers->addWidget(plainLabel(fontTextToQString(u"ژمارهى\nماموستايان"), teacherPanel));
  m_label30 = plainLabel(QString(), teacherPanel);
  m_label30->setObjectName(QStringLiteral("Label30"));
  m_label30->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  teachers->addWidget(m_label30);
  layout->addWidget(teacherPanel, 1);
}

void SummaryPanel::showSummary() {
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const ClassTotalLabel& label = m_summary.classTotal(grid::ClassSlot(k));
    const auto index = static_cast<std::size_t>(k - 1);
    m_totals[index]->setText(fontTextToQString(label.text));
    m_totals[index]->setVisible(label.visible);
    m_letters[index]->setStyleSheet(colorStyle(SectionLetterBackColor, label.letterForeColor));
  }
  showClassTotalColors();
  // Rebuilt from scratch each time; setCurrentRow below does not emit itemClicked, so restoring
  // the selection never calls lineClicked again.
  m_list8->clear();
  for (const std::u16string& line : m_summary.teacherLines()) {
    m_list8->addItem(fontTextToQString(line));
  }
  if (m_summary.selectedLine() >= 0) m_list8->setCurrentRow(m_summary.selectedLine());
  m_label30->setText(fontTextToQString(m_summary.teacherCount()));
  // Blocked while the box is set from the model, so the update is not reported back as a user
  // change.
  const QSignalBlocker blocker(m_check2);
  m_check2->setChecked(m_summary.locateTicked());
}

void SummaryPanel::showClassTotalColors() {
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const ClassTotalLabel& label = m_summary.classTotal(grid::ClassSlot(k));
    m_totals[static_cast<std::size_t>(k - 1)]->setStyleSheet(colorStyle(label.backColor, 0x000000));
  }
}

bool SummaryPanel::eventFilter(QObject* watched, QEvent* event) {
  // A press on any total label is consumed here, so the label never sees it; other watched objects
  // and other events fall through.
  if (event->type() == QEvent::MouseButtonPress) {
    for (QLabel* total : m_totals) {
      if (watched == total) {
        m_summary.untick();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kelvane::reg::ui
