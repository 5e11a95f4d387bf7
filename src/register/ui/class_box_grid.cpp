#include "register/ui/class_box_grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

#include "platform/qt_text.h"
#include "register/assignment_entry.h"
#include "register/register_form.h"
#include "register/ui/widget_helpers.h"

namespace kelvane::reg::ui {

ClassBoxGrid::ClassBoxGrid(const RegisterForm& form, RegisterEntry& entry, QWidget* parent)
    : QFrame(parent), m_form(form), m_entry(entry) {
  setObjectName(QStringLiteral("classFrame"));
  auto* grid = new QGridLayout(this);
  grid->setSpacing(2);
  for (int row = 0; row < grid::kColumnCount; ++row) {
    m_gradeCaptions[static_cast<std::size_t>(row)] = plainLabel(QString(), this);
    grid->addWidget(m_gradeCaptions[static_cast<std::size_t>(row)], row, 0);
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      const grid::ClassSlot slot(grid::GradeColumn(row), s);
      auto* box = new QCheckBox(toQString(grid::slotLetter(s)), this);
      box->setObjectName(QStringLiteral("C%1").arg(slot.value()));
      box->installEventFilter(this);
      m_boxes[static_cast<std::size_t>(slot.itemIndex())] = box;
      grid->addWidget(box, row, s + 1);
    }
  }
}

void ClassBoxGrid::showBoxes() {
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const ClassBox& box = m_form.classBox(grid::ClassSlot(k));
    QCheckBox* widget = m_boxes[static_cast<std::size_t>(k - 1)];
    const QSignalBlocker blocker(widget);
    widget->setChecked(box.ticked);
    widget->setVisible(box.visible);
    const QString style = colorStyle(box.backColor, box.foreColor);
    if (widget->styleSheet() != style) widget->setStyleSheet(style);
  }
  showGradeCaptions();
}

void ClassBoxGrid::showGradeCaptions() {
  for (int row = 0; row < grid::kColumnCount; ++row) {
    bool anyShown = false;
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      anyShown = anyShown || m_form.classBox(grid::ClassSlot(grid::GradeColumn(row), s)).visible;
    }
    QLabel* caption = m_gradeCaptions[static_cast<std::size_t>(row)];
    caption->setText(toQString(m_entry.gradeCaption(row)).trimmed());
    caption->setVisible(anyShown);
  }
}

void ClassBoxGrid::showFrameLines(bool visible) {
  setStyleSheet(visible ? QStringLiteral("QFrame#classFrame { border: 2px solid red; }")
                        : QString());
}

bool ClassBoxGrid::eventFilter(QObject* watched, QEvent* event) {
  int k = 0;
  while (k < grid::kClassSlotCount && watched != m_boxes[static_cast<std::size_t>(k)]) ++k;
  if (k == grid::kClassSlotCount) return QFrame::eventFilter(watched, event);

  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      m_entry.AddAssignment();
      return true;
    }
    if (key == Qt::Key_Space) {
      m_entry.classBoxToggled(k + 1);
      return true;
    }
  }
  // The toggle is the entry's: the box's own Space and click would tick it again.
  if (type == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    return true;
  }
  if (type == QEvent::MouseButtonRelease) {
    m_entry.classBoxClicked(k + 1);
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace kelvane::reg::ui
