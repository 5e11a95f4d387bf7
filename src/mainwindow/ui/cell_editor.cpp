#include "mainwindow/ui/cell_editor.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include "common/message_boxes.h"
#include "common/message_port.h"
#include "common/ui/kurdish_text_input.h"
#include "grid/timetable_grid.h"
#include "mainwindow/cell_key.h"
#include "mainwindow/ui/grid_view.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow::ui {

using namespace grid;
namespace {

// The pixels QLineEdit keeps between its text and the edges of its text room.
constexpr int kLineEditMargin = 2;

// The whole text selected, its caret at the end that stands at the cell's
// right end, so that a text longer than the cell shows the part the grid
// shows: a right-to-left text its start, a left-to-right one its end.
void selectWholeText(QLineEdit& edit) {
  const int length = static_cast<int>(edit.text().size());
  if (edit.text().isRightToLeft()) {
    edit.setSelection(length, -length);
  } else {
    edit.selectAll();
  }
}

// Focus selects the whole text, so typing replaces it; leaving drops the
// selection.
class CellLineEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    selectWholeText(*this);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    deselect();
    setCursorPosition(0);
  }
};

// A cell's key-down is cancelled (the sheet's scroll keys scroll first): the keys that
// only go down, the moving keys, Delete and Insert among them, never reach the line edit.
// The keys that type a character (Backspace and the Ctrl letters included) go on as key
// presses to the cell's rules; Tab moves the focus.
bool isKeyDownOnly(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
  return key.key() == Qt::Key_Delete || key.text().isEmpty();
}

bool isScrollKey(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

CellEditor::CellEditor(GridView& view, TimetableGrid& grid,
                       const reg::TeacherRegister& teacherRegister, MessageBoxes& messageBoxes)
    : QObject(&view),
      m_view(view),
      m_grid(grid),
      m_register(teacherRegister),
      m_messageBoxes(messageBoxes),
      m_edit(new CellLineEdit(view.viewport())) {
  m_edit->setObjectName(QStringLiteral("T"));
  m_edit->setLayoutDirection(Qt::RightToLeft);
  m_edit->setFrame(false);
  // The cell's text in the grid's font, so that a lesson the grid shows whole
  // the line edit shows whole.
  m_edit->setFont(view.cellFont());
  // A short text stands where the grid draws it: a line edit puts a left-to-right text
  // at its left end by default.
  m_edit->setAlignment(GridView::kCellTextAlignment);
  m_edit->hide();
  // The text pipeline's filter first, then ours in front of it: a filter installed later
  // sees the event earlier, so a cancelled key-down never reaches the pipeline.
  m_input = new KurdishTextInput(m_edit, KeyField::GridCell, messageBoxes);
  m_input->admitsEntry = [this] { return admitsEntry(); };
  m_edit->installEventFilter(this);
  view.viewport()->installEventFilter(this);
  connect(m_input, &KurdishTextInput::edited, this, &CellEditor::writeText);
  connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, &CellEditor::place);
  connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, &CellEditor::place);
  m_gridConnection = grid.changed().connect([this](const GridChange& change) {
    if (m_cell && change.cell == *m_cell) showCell();
  });
}

CellEditor::~CellEditor() = default;

void CellEditor::open(CellIndex cell) {
  m_cell = cell;
  showCell();
  place();
  m_edit->show();
  m_edit->raise();
  m_edit->setFocus(Qt::MouseFocusReason);
  // A window that is not active gets no focus event until it is.
  selectText();
}

void CellEditor::selectText() { selectWholeText(*m_edit); }

void CellEditor::close() {
  m_cell.reset();
  m_edit->hide();
}

std::optional<CellIndex> CellEditor::hitTest(QPoint viewportPoint) const {
  for (int i = 0; i < kCellCount; ++i) {
    const CellIndex cell(i);
    if (m_view.cellRect(cell).contains(viewportPoint)) return cell;
  }
  return std::nullopt;
}

void CellEditor::place() {
  if (!m_cell) return;
  const QRect rect = m_view.cellRect(*m_cell);
  if (rect.isEmpty()) {
    m_edit->hide();
    return;
  }
  m_edit->setGeometry(rect);
  // Its text in the room the grid draws the cell's text in; the line edit
  // keeps two pixels of its own inside it, as the grid does.
  const QRect room = m_view.cellTextRect(*m_cell).adjusted(-kLineEditMargin, 0, kLineEditMargin, 0);
  m_edit->setTextMargins(std::max(0, room.left() - rect.left()), 0,
                         std::max(0, rect.right() - room.right()), 0);
}

void CellEditor::showCell() {
  if (!m_cell) return;
  const GridCell& cell = m_grid.cell(*m_cell);
  TextFieldState state = m_input->stored();
  if (state.text != cell.lessonText) {
    const int caret = std::min(state.caret, static_cast<int>(cell.lessonText.size()));
    state = TextFieldState{cell.lessonText, caret, caret, 0};
  }
  m_input->show(state);
  QPalette palette = m_edit->palette();
  palette.setColor(QPalette::Base, toQColor(cell.textBoxColor));
  m_edit->setPalette(palette);
}

void CellEditor::writeText() {
  if (!m_cell) return;
  const std::u16string& text = m_input->stored().text;
  if (text != m_grid.lessonText(*m_cell)) m_grid.setLessonText(*m_cell, text);
}

// The cell's rules, asked before anything enters it: while the register is
// empty the message, and nothing enters; a blocked cell takes nothing.
bool CellEditor::admitsEntry() {
  if (!m_cell) return false;
  const CellKeyDecision decision = decideCellKey(m_grid.cell(*m_cell), m_register.rowCount() == 0);
  if (onKey) onKey();
  switch (decision) {
    case CellKeyDecision::EmptyRegister:
      m_messageBoxes.UnicodeMessageBox(kEmptyRegisterMessage, MessageStyleBase,
                                       kEmptyRegisterTitle);
      return false;
    case CellKeyDecision::Refused:
      return false;
    case CellKeyDecision::Typed:
      return true;
  }
  return false;
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_edit) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isKeyDownOnly(*key)) return false;
    if (isScrollKey(*key)) QCoreApplication::sendEvent(&m_view, key);
    return true;
  }
  if (watched == m_view.viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        if (const auto cell = hitTest(mouse->position().toPoint())) open(*cell);
      }
    } else if (event->type() == QEvent::Resize || event->type() == QEvent::Paint) {
      // However the view scrolled or was laid out again, it repaints.
      place();
    }
  }
  return false;
}

}  // namespace kelvane::mainwindow::ui
