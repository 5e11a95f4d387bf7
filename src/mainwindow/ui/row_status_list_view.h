#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QListView>

#include "common/observer.h"
#include "grid/colors.h"
#include "mainwindow/fwd.h"
#include "mainwindow/text_measurer.h"

namespace kelvane::mainwindow::ui {

// What the row list draws of an item: the letters of the shipped fonts as
// Kurdish letters, no U+001C column marks, and the subject and the teacher each
// reading in its own direction inside the right-to-left line.
QString rowListDisplayText(std::u16string_view item);

// Measures texts as the row list draws them, in its font.
class FontTextMeasurer final : public TextMeasurer {
 public:
  explicit FontTextMeasurer(const QFont& font) : m_font(font) {}
  void setFont(const QFont& font) { m_font = font; }
  int textWidthTwips(std::u16string_view text) const override;

 private:
  QFont m_font;
};

// The row list's items as a Qt list model; it follows the core's list.
class RowStatusListModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit RowStatusListModel(const RowStatusList& list, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  const RowStatusList& m_list;
  // The items the view knows of; the core has added new ones before it tells.
  int m_count = 0;
  ScopedConnection m_connection;
};

// `School1.List1`, the `RowStatusList`: right to left, one line per register
// row. Clicking an item selects it in the core, and the core's selection shows
// here. While it lives, the recount measures its lines in this list's font.
class RowStatusListView final : public QListView {
  Q_OBJECT
 public:
  explicit RowStatusListView(MainWindowRecount& recount, QWidget* parent = nullptr);
  ~RowStatusListView() override;

  // The list's back colour, which follows the lessons still to place.
  void setBackColor(grid::Color color);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void showSelection();

  MainWindowRecount& m_recount;
  FontTextMeasurer m_measurer;
  RowStatusListModel m_model;
  bool m_showingSelection = false;
  ScopedConnection m_selectionConnection;
};

}  // namespace kelvane::mainwindow::ui
