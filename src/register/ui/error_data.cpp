/*
 * Builds the frameless duplicate-entry dialog from a DuplicateEntry: a heading, a line of
 * explanation, a group box with six headings over the entry's six values, an optional yellow
 * stream tag, and a default close button. Every text is a stored spelling shown through
 * fontTextToQString. With no title bar, a left-button press on the dialog starts a system move.
 */
#include "register/ui/error_data.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt_text.h"

namespace kelvane::reg::ui {
namespace {

// The box's texts are stored spellings; it shows them with the Kurdish letters.
QLabel* plainLabel(std::u16string_view text, QWidget* parent) {
  auto* label = new QLabel(fontTextToQString(text), parent);
  // Plain text, so a stored value holding "<" or "&" is never read as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

ErrorData::ErrorData(const DuplicateEntry& entry, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("ErrorData"));
  // The dialog deletes itself once closed, so the caller need not delete it.
  setAttribute(Qt::WA_DeleteOnClose);
  setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(titleToQString(u"ههلّه"));
  setStyleSheet(
      QStringLiteral("QDialog#ErrorData { background: #33302B; border: 2px solid white; }"
                     "QLabel { color: white; }"
                     "QLabel[field=\"true\"] { background: white; color: black; }"));
  auto* layout = new QVBoxLayout(this);
  auto* title = plainLabel(u"ناوى ماموستا", this);
  title->setObjectName(QStringLiteral("Label6"));
  layout->addWidget(title);
  layout->addWidget(plainLabel(u"ئهو ناوهى ئهتهويَت داخل بكهيت , داخل كراوه بهناوى", this));

  auto* frame = new QGroupBox(fontTextToQString(u"   كليَشهى بابهتى ماموستا   "), this);
  auto* grid = new QGridLayout(frame);
  const std::u16string_view headings[] = {u"نـــــــاو", u"بــابـهت", u"پـــــوَلى",
                                          u"هـوَبهى",     u"زنـجيره",  u"پشـــك"};
  // Value i sits under heading i, so both arrays must keep the same order.
  const std::u16string* values[] = {&entry.teacher, &entry.subject, &entry.grade,
                                    &entry.section, &entry.serial,  &entry.share};
  // Six matches the length of both arrays.
  for (int i = 0; i < 6; ++i) {
    grid->addWidget(plainLabel(headings[i], frame), 0, i);
    auto* value = plainLabel(*values[i], frame);
    value->setProperty("field", true);
    value->setObjectName(QStringLiteral("La1_%1").arg(i));
    grid->addWidget(value, 1, i);
  }
  // The tag is added only when it is not empty, in a third row under the third column.
  if (!entry.streamTag.empty()) {
    auto* tag = plainLabel(entry.streamTag, frame);
    tag->setObjectName(QStringLiteral("Label4"));
    tag->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
    grid->addWidget(tag, 2, 2);
  }
  layout->addWidget(frame);

  auto* close = new QPushButton(fontTextToQString(u"داخستن"), this);
  close->setObjectName(QStringLiteral("closeButton"));
  // As the default button, it is pressed by Enter; accept closes the dialog, which then deletes
  // itself.
  close->setDefault(true);
  close->setAutoDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close);
}

void ErrorData::mousePressEvent(QMouseEvent* event) {
  // Dragging anywhere but the fields moves the box, as its title did.
  if (event->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
  QDialog::mousePressEvent(event);
}

}  // namespace kelvane::reg::ui
