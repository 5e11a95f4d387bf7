#include "platform/qt_file_dialog_port.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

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

}  // namespace

QString qtFileFilter(std::u16string_view filter) {
  const QStringList parts = toQString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters.append(parts[i] + QStringLiteral(" (") + qtPatterns(parts[i + 1]) + u')');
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
  if (!request.title.empty()) dialog->setWindowTitle(toQString(request.title));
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
