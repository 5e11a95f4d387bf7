#include "mainwindow/ui/cell_editor.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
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
#include "platform/qt_text.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow::ui {

using namespace grid;
namespace {

QColor toQColor(Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// Focus selects the whole text, so typing replaces it; leaving drops the
// selection.
class CellLineEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    selectAll();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    deselect();
    setCursorPosition(0);
  }
};

// The keys a cell's key handler hears: typed characters and the control
// characters of Backspace, Enter and the editing shortcuts. Moving keys,
// Delete and Tab pass by it.
bool isCellKey(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) ||
      key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
    return true;
  }
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Delete) {
    return false;
  }
  return !key.text().isEmpty();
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
  m_edit->hide();
  // The key map's filter first, then ours in front of it: a filter installed
  // later sees the event earlier.
  new KurdishTextInput(m_edit, KeyField::GridCell, messageBoxes);
  m_edit->installEventFilter(this);
  view.viewport()->installEventFilter(this);
  connect(m_edit, &QLineEdit::textChanged, this, &CellEditor::writeText);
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
  m_edit->selectAll();
}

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
}

void CellEditor::showCell() {
  if (!m_cell) return;
  const GridCell& cell = m_grid.cell(*m_cell);
  const QString text = toQString(cell.lessonText);
  if (m_edit->text() != text) {
    m_showing = true;
    const int caret = m_edit->cursorPosition();
    m_edit->setText(text);
    m_edit->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
    m_showing = false;
  }
  QPalette palette = m_edit->palette();
  palette.setColor(QPalette::Base, toQColor(cell.textBoxColor));
  m_edit->setPalette(palette);
}

void CellEditor::writeText(const QString& text) {
  if (m_showing || !m_cell) return;
  m_grid.setLessonText(*m_cell, toU16(text));
}

bool CellEditor::refuseKey() {
  if (!m_cell) return true;
  const CellKeyDecision decision = decideCellKey(m_grid.cell(*m_cell), m_register.rowCount() == 0);
  if (onKey) onKey();
  switch (decision) {
    case CellKeyDecision::EmptyRegister:
      m_messageBoxes.UnicodeMessageBox(kEmptyRegisterMessage, MessageStyleBase,
                                       kEmptyRegisterTitle);
      return true;
    case CellKeyDecision::Refused:
      return true;
    case CellKeyDecision::Typed:
      return false;
  }
  return true;
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_edit) {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (isCellKey(*key)) return refuseKey();
      return false;
    }
    if (event->type() == QEvent::InputMethod) {
      auto* input = static_cast<QInputMethodEvent*>(event);
      if (!input->commitString().isEmpty() && refuseKey()) {
        input->setCommitString(QString());
      }
    }
    return false;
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
