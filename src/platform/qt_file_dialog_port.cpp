#include "platform/qt_file_dialog_port.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

#include "platform/qt_text.h"

namespace kelvane {
namespace {

QString qtPatterns(const QString& patterns) {
  QStringList all;
  for (const QString& pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    if (!all.contains(trimmed)) all.append(trimmed);
    const QString lower = trimmed.toLower();
    if (!all.contains(lower)) all.append(lower);
  }
  return all.join(u' ');
}

// "*.KUQ" gives "KUQ"; a pattern that names no extension gives nothing.
QString firstExtension(std::u16string_view filter) {
  const QStringList parts = toQString(filter).split(u'|');
  if (parts.size() < 2) return {};
  const QString pattern = parts[1].split(u';').value(0).trimmed();
  const QString extension = pattern.mid(2);
  if (!pattern.startsWith(QStringLiteral("*.")) || extension.isEmpty() ||
      extension.contains(u'*') || extension.contains(u'?')) {
    return {};
  }
  return extension;
}

bool hasRightToLeftLetter(const QString& word) {
  return std::any_of(word.begin(), word.end(), [](QChar ch) {
    return ch.direction() == QChar::DirR || ch.direction() == QChar::DirAL;
  });
}

// Each word of a filter's description without a right-to-left letter, such as
// "*.KUQ", reads left to right inside the right-to-left list.
QString isolatedDescription(const QString& description) {
  QStringList words = description.split(u' ');
  for (QString& word : words) {
    if (!word.isEmpty() && !hasRightToLeftLetter(word)) word = leftToRightIsolate(word);
  }
  return words.join(u' ');
}

// The file lists' texts (a name, a size, a type, a date), each set apart in the direction
// of its first letter: in the right-to-left list "14 Dec 2026 12:50:38" read
// "Dec 2026 12:50:38 14", while an Arabic date keeps reading right to left. A file's name
// reads left to right, as the name field and a path show it: a Kurdish name keeps its
// ".KUQ" at its right end.
class IsolatedTextDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& value, const QLocale& locale) const override {
    const QString text = QStyledItemDelegate::displayText(value, locale);
    return text.isEmpty() ? text : firstStrongIsolate(text);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == kNameColumn && !option->text.isEmpty()) {
      option->text = leftToRightIsolate(index.data(Qt::DisplayRole).toString());
    }
  }

 private:
  static constexpr int kNameColumn = 0;  // of the dialog's file system model
};

// The "Look in" list's paths, each reading as every path the program shows.
class PathItemDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& value, const QLocale& locale) const override {
    return isolatedPath(QStyledItemDelegate::displayText(value, locale));
  }
};

// Draws the "Look in" box's texts in the box's own direction, and its path as every path
// the program shows. A painter starts in the application's direction, so the left-to-right
// box still drew "/work/main" as "work/main/".
class LookInStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    painter->save();
    painter->setLayoutDirection(option->direction);
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (element == CE_ComboBoxLabel && box != nullptr) {
      QStyleOptionComboBox path = *box;
      path.currentText = isolatedPath(box->currentText);
      QProxyStyle::drawControl(element, &path, painter, widget);
    } else {
      QProxyStyle::drawControl(element, option, painter, widget);
    }
    painter->restore();
  }
};

// The name field reads left to right, as a path does: a Kurdish name keeps its ".pdf" at
// its right end. A line edit lays its text out in the direction of its first letter
// unless the direction key sets one; no other call does. Sent while the field is empty, so
// that no selection reaches the clipboard.
void nameFieldReadsLeftToRight(QLineEdit& field) {
  QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
  QCoreApplication::sendEvent(&field, &leftToRight);
}

// Inside the right-to-left dialog, the folder's path reads left to right in the "Look in"
// box and its list (its leading "/" went to the far end), a file's name in the name field
// and the lists, and the lists' other texts each in their own direction.
void keepPathsAndDatesInOrder(QFileDialog& dialog) {
  if (auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
    lookIn->setLayoutDirection(Qt::LeftToRight);
    // Its list as plain list items, which follow the list's direction: the menu-like items
    // took the application's.
    lookIn->setItemDelegate(new PathItemDelegate(lookIn));
    lookIn->view()->setLayoutDirection(Qt::LeftToRight);
    lookIn->view()->setIconSize(lookIn->iconSize());
    auto* style = new LookInStyle(QApplication::style()->name());
    style->setParent(&dialog);
    lookIn->setStyle(style);
  }
  if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    nameFieldReadsLeftToRight(*name);
  }
  for (const char* name : {"listView", "treeView"}) {
    if (auto* view = dialog.findChild<QAbstractItemView*>(QString::fromLatin1(name))) {
      view->setItemDelegate(new IsolatedTextDelegate(view));
    }
  }
}

// Whole texts: the size, type and date columns as wide as their texts (the date read
// "14 Dec...:34:39"), the places beside the list as wide as their names, and the buttons'
// captions without icons: Qt draws a right-to-left button's caption beside its icon
// against the button's left border ("ألغِ" touched it), without one centred with room.
// Called once the accept mode has made the dialog's buttons.
void showTextsWhole(QFileDialog& dialog) {
  if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
  }
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
    for (QAbstractButton* button : buttons->buttons()) button->setIcon(QIcon());
  }
  constexpr QSize kRoomy(760, 460);
  dialog.resize(dialog.sizeHint().expandedTo(kRoomy));
  if (auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"))) {
    places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8);
  }
}

}  // namespace

QString qtFileFilter(std::u16string_view filter) {
  const QStringList parts = toQString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters.append(isolatedDescription(parts[i]) + QStringLiteral(" (") + qtPatterns(parts[i + 1]) +
                   u')');
  }
  return filters.join(QStringLiteral(";;"));
}

std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  dialog->setObjectName(QStringLiteral("CommonDialog1"));
  dialog->setLayoutDirection(Qt::RightToLeft);
  // Qt's own dialog: the same on every desktop, and it honours the direction.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setNameFilter(qtFileFilter(request.filter));
  // The list shows the descriptions alone: a pattern list in parentheses at
  // the end cannot be set apart from the right-to-left text around it.
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  if (!request.title.empty()) dialog->setWindowTitle(titleToQString(request.title));
  if (request.kind == FileDialogKind::Save) {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(firstExtension(request.filter));
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
  }
  keepPathsAndDatesInOrder(*dialog);
  if (!request.fileName.empty()) dialog->selectFile(toQString(request.fileName));
  showTextsWhole(*dialog);
  return dialog;
}

std::optional<std::filesystem::path> QtFileDialogPort::show(const FileDialogRequest& request) {
  const std::unique_ptr<QFileDialog> dialog = makeFileDialog(request, QApplication::activeWindow());
  dialog->setWindowModality(Qt::ApplicationModal);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  return toPath(chosen.front());
}

}  // namespace kelvane
