#include "common/ui/typed_digit_keys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

#include "common/text_input.h"

namespace kelvane {
namespace {

// Hands a key press that types Arabic-Indic or Extended Arabic-Indic digits on as the press
// of the ASCII digits, and swallows the original.
class TypedDigitKeys final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    QString digits = key->text();
    for (QChar& ch : digits) ch = QChar(asciiDigit(ch.unicode()));
    if (digits == key->text()) return false;
    const int code = digits.size() == 1 && digits.front().isDigit()
                         ? Qt::Key_0 + digits.front().digitValue()
                         : key->key();
    QKeyEvent ascii(QEvent::KeyPress, code, key->modifiers(), digits, key->isAutoRepeat(),
                    static_cast<quint16>(key->count()));
    QCoreApplication::sendEvent(watched, &ascii);
    return true;
  }
};

}  // namespace

void searchWithTypedDigits(QComboBox& combo) {
  auto* filter = new TypedDigitKeys(&combo);
  combo.installEventFilter(filter);
  combo.view()->installEventFilter(filter);
}

}  // namespace kelvane
