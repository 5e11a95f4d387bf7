#include "platform/qt_message_port.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <vector>

#include "platform/qt_text.h"

namespace kelvane {
namespace {

namespace ms = message_style;
constexpr const char* kResultIdProperty = "kelvaneResultId";
namespace mr = message_result;

QMessageBox::Icon iconFor(std::uint32_t style) {
  switch (style & 0x70) {
    case ms::kIconStop:
      return QMessageBox::Critical;
    case ms::kIconQuestion:
      return QMessageBox::Question;
    case ms::kIconExclamation:
      return QMessageBox::Warning;
    case ms::kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// A box opens over the active window, and a window's style sheet reaches
// every widget under it, the box's text and buttons included: over the dark
// register window that drew white text on the box's light background. The
// box's own sheet wins over any it inherits and gives it the system's light
// colours, so every box reads alike over every window.
QString systemColoursStyle() {
  const QPalette system = QApplication::palette();
  const auto colour = [&system](QPalette::ColorRole role) { return system.color(role).name(); };
  return QStringLiteral(
             "QMessageBox { background-color: %1; }"
             "QMessageBox QLabel { color: %2; background: transparent; }"
             "QMessageBox QPushButton { color: %3; background-color: %4; border: 1px solid %5;"
             " border-radius: 3px; padding: 4px 14px; min-width: 64px; }"
             "QMessageBox QPushButton:hover { background-color: %6; }"
             "QMessageBox QPushButton:pressed { background-color: %5; }"
             "QMessageBox QPushButton:default { border: 2px solid %7; }"
             "QMessageBox QPushButton:focus { border: 2px solid %7; }")
      .arg(colour(QPalette::Window), colour(QPalette::WindowText), colour(QPalette::ButtonText),
           colour(QPalette::Button), colour(QPalette::Mid), colour(QPalette::Light),
           colour(QPalette::Highlight));
}

// A button of the boxes: its role, the id it answers with and its caption.
// Every box names its buttons in the program's own words whatever the locale,
// never in Qt's: those read English where Qt ships no translation (Kurdish, C)
// beside the Kurdish texts, and a standard button takes Qt's caption back at
// every change of language. The Latin-script captions of Retry, Abort and
// Ignore are the ones the Kurdish box has always shown.
struct BoxButton {
  QMessageBox::ButtonRole role;
  int id;
  const char16_t* caption;
};
constexpr BoxButton kOkButton{QMessageBox::AcceptRole, mr::kOk, u"تهواو"};
constexpr BoxButton kCancelButton{QMessageBox::RejectRole, mr::kCancel, u"وازهێنان"};
constexpr BoxButton kAbortButton{QMessageBox::RejectRole, mr::kAbort, u"Bỏ ngang"};
constexpr BoxButton kRetryButton{QMessageBox::AcceptRole, mr::kRetry, u"Thử lại"};
constexpr BoxButton kIgnoreButton{QMessageBox::AcceptRole, mr::kIgnore, u"Bỏ qua"};
constexpr BoxButton kYesButton{QMessageBox::YesRole, mr::kYes, u"بهڵێ"};
constexpr BoxButton kNoButton{QMessageBox::NoRole, mr::kNo, u"نهخێر"};

// The buttons of the style's button set, in their order.
std::vector<BoxButton> buttonsFor(std::uint32_t style) {
  switch (style & ms::kButtonMask) {
    case ms::kOkCancel:
      return {kOkButton, kCancelButton};
    case ms::kAbortRetryIgnore:
      return {kAbortButton, kRetryButton, kIgnoreButton};
    case ms::kYesNoCancel:
      return {kYesButton, kNoButton, kCancelButton};
    case ms::kYesNo:
      return {kYesButton, kNoButton};
    case ms::kRetryCancel:
      return {kRetryButton, kCancelButton};
    default:
      return {kOkButton};
  }
}

// The box's body: the program's text with the real Kurdish letters, then the file's path
// on a line of its own.
QString boxBody(const MessageBoxRequest& request) {
  QString body = fontTextToQString(request.text);
  if (!request.path.empty()) body += QStringLiteral("\r\n") + isolatedPath(request.path);
  return body;
}

QFont kurdishBoxFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(13);
  font.setWeight(QFont::Medium);
  return font;
}

}  // namespace

ClassicMessageBox::ClassicMessageBox(const MessageBoxRequest& request, QWidget* parent)
    : QMessageBox(parent) {
  const bool kurdish = request.kind == MessageBoxKind::Kurdish;
  setStyleSheet(systemColoursStyle());
  setLayoutDirection(Qt::RightToLeft);
  setTextFormat(Qt::PlainText);
  setWindowTitle(titleToQString(request.title));
  setText(boxBody(request));

  const bool programIcon = (request.style & ms::kIconFromResources) || request.customIcon;
  if (programIcon && !QApplication::windowIcon().isNull()) {
    setIconPixmap(QApplication::windowIcon().pixmap(32, 32));
  } else {
    setIcon(iconFor(request.style));
  }

  QPushButton* cancel = nullptr;
  for (const BoxButton& shown : buttonsFor(request.style)) {
    QPushButton* added = QMessageBox::addButton(QString::fromUtf16(shown.caption), shown.role);
    added->setProperty(kResultIdProperty, shown.id);
    if (kurdish) added->setFont(kurdishBoxFont());
    if (shown.id == mr::kCancel) cancel = added;
    m_orderedButtons.append(added);
  }

  if (cancel) {
    setEscapeButton(cancel);
    m_canEscape = true;
  } else if (m_orderedButtons.size() == 1) {
    setEscapeButton(m_orderedButtons.front());
    m_canEscape = true;
  }
  const int defaultIndex = static_cast<int>((request.style & ms::kDefaultButtonMask) >> 8);
  if (defaultIndex < m_orderedButtons.size()) setDefaultButton(m_orderedButtons.at(defaultIndex));
  if (!m_canEscape) setWindowFlag(Qt::WindowCloseButtonHint, false);

  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label) {
    const Qt::Alignment side = (request.style & ms::kRightAligned) ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
    if (kurdish) label->setFont(kurdishBoxFont());
  }
  if (kurdish && !request.cursorFile.empty() && QFileInfo::exists(toQString(request.cursorFile))) {
    // Animated cursor files of the old format cannot be shown here; a busy
    // cursor over the icon takes their place.
    if (auto* iconLabel = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
      iconLabel->setCursor(Qt::BusyCursor);
  }
}

int ClassicMessageBox::resultId() const {
  QAbstractButton* clicked = clickedButton();
  return clicked ? clicked->property(kResultIdProperty).toInt() : message_result::kFailed;
}

void ClassicMessageBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && !m_canEscape) {
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void ClassicMessageBox::closeEvent(QCloseEvent* event) {
  if (!m_canEscape) {
    event->ignore();
    return;
  }
  QMessageBox::closeEvent(event);
}

int QtMessagePort::show(const MessageBoxRequest& request) {
  ClassicMessageBox box(request, QApplication::activeWindow());
  box.exec();
  return box.resultId();
}

}  // namespace kelvane
