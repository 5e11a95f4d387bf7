#pragma once

#include <QAbstractTableModel>

#include <optional>

#include "common/observer.h"
#include "register/fwd.h"
#include "register/register_sort_keys.h"

namespace kelvane::reg::ui {

// The register's five shown columns (serial, teacher, subject, share,
// classes) as one table, so they select and scroll as one.
class RegisterTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Serial, Teacher, Subject, Share, Classes, ColumnCount };

  explicit RegisterTableModel(const TeacherRegister& teacherRegister, QObject* parent = nullptr);

  // The sort option a click on a column's heading asks for; the serial
  // column's heading does not sort.
  static std::optional<SortOption> headingSortOption(int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const TeacherRegister& m_register;
  ScopedConnection m_connection;
};

}  // namespace kelvane::reg::ui
