#include "platform/qt_file_dialog_port.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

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
  if (!request.fileName.empty()) dialog->selectFile(toQString(request.fileName));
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
