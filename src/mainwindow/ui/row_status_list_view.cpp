/*
 * Shows the core's row list in a list view. RowStatusListModel mirrors the list's count and item
 * texts by following its change signal. rowListDisplayText turns each stored item into the shown
 * line, and FontTextMeasurer measures those same shown lines in twips for the recount.
 * RowStatusListView wires these together and registers the measurer with the recount for as long
 * as the view lives. It keeps the view's current item and the core's selected index in step both
 * ways, with a flag that stops each side echoing the other.
 */
#include "mainwindow/ui/row_status_list_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QScrollBar>

#include "common/font_text.h"
#include "common/twips.h"
#include "mainwindow/main_window_recount.h"
#include "mainwindow/row_line_builder.h"
#include "platform/qt_cached_item_delegate.h"
#include "platform/qt_drawing.h"
#include "platform/qt_scroll_bar_bands.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {

using namespace grid;
namespace {

constexpr Color kInitialBackColor = 0xD7FFF7;

}  // namespace

// For a line "S⟨subject end⟩  T⟨teacher end⟩ 3", the result is isolate(S) + "  " +
// isolate(T⟨teacher end⟩) + " 3". The subject's end mark is dropped. With no subject mark the text
// is returned as it is; with no teacher mark only the subject is isolated; an empty subject is not
// wrapped. The last teacher mark in the rest is the one used.
QString rowListDisplayText(std::u16string_view item) {
  const QString text = toQString(FontTextToUnicode(item));
  const qsizetype subjectEnd = text.indexOf(QChar(RowLineBuilder::kSubjectEnd));
  if (subjectEnd < 0) return text;
  // The subject and the teacher's name are each set apart in the direction of their own
  // letters, so that the line's columns keep their order: otherwise a Latin name beside a
  // Kurdish subject takes the blanks, the share and the count after it into its own
  // left-to-right run, and stands at the far left. Each name's blanks stay outside it, the
  // teacher's end mark inside, with the letter it joins on.
  const QString subject = text.left(subjectEnd);
  const QString rest = text.mid(subjectEnd + 1);
  QString shown = subject.isEmpty() ? subject : firstStrongIsolate(subject);
  const qsizetype teacherEnd = rest.lastIndexOf(QChar(RowLineBuilder::kTeacherEnd));
  if (teacherEnd < 0) return shown + rest;
  qsizetype teacherStart = 0;
  while (teacherStart < teacherEnd && rest.at(teacherStart) == u' ') ++teacherStart;
  return shown + rest.left(teacherStart) +
         firstStrongIsolate(rest.mid(teacherStart, teacherEnd + 1 - teacherStart)) +
         rest.mid(teacherEnd + 1);
}

int FontTextMeasurer::textWidthTwips(std::u16string_view text) const {
  // The width is measured on the shown line, not the stored one, so it matches what the view
  // draws; pixels become twips through kTwipsPerPixel.
  return QFontMetrics(m_font).horizontalAdvance(rowListDisplayText(text)) * kTwipsPerPixel;
}

RowStatusListModel::RowStatusListModel(const RowStatusList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list), m_count(list.count()) {
  m_connection = list.changed().connect([this](const RowListChange& change) {
    switch (change.kind) {
      case RowListChangeKind::ItemsAdded:
        // The count becomes last + 1, so the added items are taken to be the list's tail.
        beginInsertRows({}, change.first, change.last);
        m_count = change.last + 1;
        endInsertRows();
        break;
      case RowListChangeKind::ItemText:
        emit dataChanged(index(change.first), index(change.last), {Qt::DisplayRole});
        break;
      // Selection changes are handled by the view, not the model.
      case RowListChangeKind::Selection:
        break;
      case RowListChangeKind::Cleared:
        beginResetModel();
        m_count = 0;
        endResetModel();
        break;
    }
  });
}

int RowStatusListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_count;
}

QVariant RowStatusListModel::data(const QModelIndex& index, int role) const {
  // Rows at or past the mirrored count give no data.
  if (!index.isValid() || index.row() >= m_count) return {};
  if (role == Qt::DisplayRole) return rowListDisplayText(m_list.item(index.row()));
  return {};
}

RowStatusListView::RowStatusListView(MainWindowRecount& recount, QWidget* parent)
    : QListView(parent), m_recount(recount), m_measurer(font()), m_model(recount.rowList(), this) {
  setObjectName(QStringLiteral("List1"));
  setLayoutDirection(Qt::RightToLeft);
  setModel(&m_model);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  paintScrollBarInBands(*verticalScrollBar());
  setItemDelegate(new CachedItemDelegate(this));
  setBackColor(kInitialBackColor);
  // The recount measures with this view's measurer until the destructor takes it back.
  m_recount.setTextMeasurer(&m_measurer);

  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // While showSelection moves the current item, this returns at once, so the core is not
            // told again of a choice that came from it. An invalid current item selects −1.
            if (m_showingSelection) return;
            m_recount.rowList().select(current.isValid() ? current.row() : -1);
          });
  m_selectionConnection = recount.rowList().changed().connect([this](const RowListChange& change) {
    if (change.kind == RowListChangeKind::Selection) showSelection();
  });
  showSelection();
}

// Clears the recount's pointer, so it never measures with a measurer that is gone.
RowStatusListView::~RowStatusListView() { m_recount.setTextMeasurer(nullptr); }

void RowStatusListView::setBackColor(Color color) {
  // A palette set anew repaints the whole list.
  if (palette().color(QPalette::Base) == toQColor(color)) return;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, toQColor(color));
  setPalette(palette);
}

void RowStatusListView::showSelection() {
  m_showingSelection = true;
  const int selected = m_recount.rowList().selectedIndex();
  // A negative index clears the selection; otherwise the row is made current and scrolled into
  // view.
  if (selected < 0) {
    selectionModel()->clear();
  } else {
    const QModelIndex index = m_model.index(selected);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
  }
  m_showingSelection = false;
}

void RowStatusListView::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  // A new font gives the measurer the font and tells the recount, so the line widths are measured
  // again.
  if (event->type() == QEvent::FontChange) {
    m_measurer.setFont(font());
    m_recount.recount().fontChanged();
  }
}

}  // namespace kelvane::mainwindow::ui
