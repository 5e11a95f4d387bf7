/*
 * Presents the teacher register to Qt views as a flat five-column table whose column order is the
 * Column enum. Cells are read from the register on each request, with no copy kept, and text
 * passes through fontTextToQString before display. A row change in the register resets the whole
 * model, so attached views re-read every cell.
 */
#include "register/ui/register_table_model.h"

#include "platform/qt_text.h"
#include "register/teacher_register.h"

namespace kelvane::reg::ui {
namespace {

// The register keeps the stored spellings; the table shows the Kurdish letters.

}  // namespace

RegisterTableModel::RegisterTableModel(const TeacherRegister& teacherRegister, QObject* parent)
    : QAbstractTableModel(parent), m_register(teacherRegister) {
  // Only Rows changes reset the model; other change kinds are ignored here. A full reset rather
  // than row moves picks up any new count or order, and Qt drops the views' current selection with
  // it.
  m_connection = m_register.changed().connect([this](RegisterChange change) {
    if (change != RegisterChange::Rows) return;
    beginResetModel();
    endResetModel();
  });
}

std::optional<SortOption> RegisterTableModel::headingSortOption(int column) {
  switch (column) {
    case Teacher:
      return SortOption::Option1;
    case Subject:
      return SortOption::Option2;
    case Classes:
      return SortOption::Option3;
    case Share:
      return SortOption::Option4;
    default:
      return std::nullopt;
  }
}

int RegisterTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent means a child of a cell, which this flat table never has.
  return parent.isValid() ? 0 : m_register.rowCount();
}

int RegisterTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant RegisterTableModel::data(const QModelIndex& index, int role) const {
  // Rejects an index past the register's current end; every cell in range is centred, whatever its
  // column.
  if (!index.isValid() || index.row() >= m_register.rowCount()) return {};
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  const AssignmentRow& row = m_register.row(index.row());
  switch (index.column()) {
    case Serial:
      return m_register.serial(index.row());
    case Teacher:
      return fontTextToQString(row.teacher);
    case Subject:
      return fontTextToQString(row.subject);
    case Share:
      return fontTextToQString(row.shareText);
    case Classes:
      return fontTextToQString(row.classText);
    default:
      return {};
  }
}

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case Serial:
      return fontTextToQString(u"زنجيره");
    case Teacher:
      return fontTextToQString(u"نـــــــــــــاو");
    case Subject:
      return fontTextToQString(u"وانــــــــــهكان");
    case Share:
      return fontTextToQString(u"پشــك");
    case Classes:
      return fontTextToQString(u"پوَل و هوَبهكان");
    default:
      return {};
  }
}

}  // namespace kelvane::reg::ui
