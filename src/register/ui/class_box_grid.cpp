/*
 * Builds the register window's grid of class boxes with their grade captions, paints each box in
 * colours held on the box itself, and turns key and mouse input on the boxes into calls on the
 * entry. The constructor lays out one grid row per grade column, with the caption in grid column 0
 * and one box per slot after it. showBoxes copies each slot's tick, visibility and colours from
 * the form, then has showGradeCaptions show a row's caption only when a box in that row is
 * visible. The event filter finds which box an event came from and consumes Enter, Space and mouse
 * releases, so a box never toggles itself.
 */
#include "register/ui/class_box_grid.h"

#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt_text.h"
#include "register/assignment_entry.h"
#include "register/register_form.h"
#include "register/ui/widget_helpers.h"

namespace kelvane::reg::ui {
namespace {

// A class box in the form's colours around the system's own white box and
// black tick, which stay visible on the dark back colour: the back colour
// fills the box's whole area, the fore colour draws its letter. The colours
// are the box's own, not its palette's, which the window's style sheet
// resets whenever the window is disabled and enabled again.
class ClassBoxView : public QCheckBox {
 public:
  ClassBoxView(const QString& letter, QWidget* parent) : QCheckBox(letter, parent) {}

  void setColors(grid::Color back, grid::Color fore) {
    // Returns before update() when nothing changed, so showBoxes, which sets the colours of every
    // box on each refresh, repaints only the boxes whose colours differ.
    if (back == m_back && fore == m_fore) return;
    m_back = back;
    m_fore = fore;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    // The back colour goes down first over the whole rect; drawControl then paints the indicator
    // and the letter on top of it.
    painter.fillRect(rect(), qColor(m_back));
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::WindowText, qColor(m_fore));
    // Base and Text are fixed to white and black, so the indicator keeps a white box and a black
    // tick whatever back colour the form gives.
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    painter.drawControl(QStyle::CE_CheckBox, option);
  }

 private:
  // A box shows these colours until showBoxes first calls setColors.
  grid::Color m_back = RegisterDarkColor;
  grid::Color m_fore = WhiteColor;
};

}  // namespace

ClassBoxGrid::ClassBoxGrid(const RegisterForm& form, RegisterEntry& entry, QWidget* parent)
    : QFrame(parent), m_form(form), m_entry(entry) {
  setObjectName(QStringLiteral("classFrame"));
  auto* grid = new QGridLayout(this);
  grid->setSpacing(2);
  // Slot s of a row goes to grid column s + 1, because column 0 holds the row's caption.
  for (int row = 0; row < grid::kColumnCount; ++row) {
    m_gradeCaptions[static_cast<std::size_t>(row)] = plainLabel(QString(), this);
    grid->addWidget(m_gradeCaptions[static_cast<std::size_t>(row)], row, 0);
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      const grid::ClassSlot slot(grid::GradeColumn(row), s);
      auto* box = new ClassBoxView(toQString(grid::slotLetter(s)), this);
      box->setObjectName(QStringLiteral("C%1").arg(slot.value()));
      // Each box is filtered by the grid, so eventFilter sees its keys and clicks before the box
      // does.
      box->installEventFilter(this);
      // Stored at the slot's itemIndex, the same index that box(slot) reads.
      m_boxes[static_cast<std::size_t>(slot.itemIndex())] = box;
      grid->addWidget(box, row, s + 1);
    }
  }
}

void ClassBoxGrid::showBoxes() {
  // Slots are numbered from 1 to kClassSlotCount, and the widget for slot k is read at array index
  // k - 1.
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const ClassBox& box = m_form.classBox(grid::ClassSlot(k));
    QCheckBox* widget = m_boxes[static_cast<std::size_t>(k - 1)];
    // The blocker keeps setChecked from emitting the box's signals while the form's state is
    // copied in.
    const QSignalBlocker blocker(widget);
    widget->setChecked(box.ticked);
    widget->setVisible(box.visible);
    static_cast<ClassBoxView*>(widget)->setColors(box.backColor, box.foreColor);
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
    // The caption's text comes from the entry for that row, trimmed, even when the row is hidden.
    caption->setText(fontTextToQString(m_entry.gradeCaption(row)).trimmed());
    caption->setVisible(anyShown);
  }
}

void ClassBoxGrid::showFrameLines(bool visible) {
  // An empty style sheet takes the border off again; the selector matches the object name set in
  // the constructor.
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
      // The entry takes the 1-based slot number, so the box at index 0 is reported as 1.
      m_entry.classBoxToggled(k + 1);
      return true;
    }
  }
  // The toggle is the entry's: the box's own Space and click would tick it again.
  if (type == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    return true;
  }
  if (type == QEvent::MouseButtonRelease) {
    // Consuming the release keeps QCheckBox from toggling itself on a click; the entry decides the
    // tick and showBoxes draws it.
    m_entry.classBoxClicked(k + 1);
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace kelvane::reg::ui
