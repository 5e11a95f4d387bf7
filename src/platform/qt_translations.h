#pragma once

class QCoreApplication;

namespace kelvane {

// Qt's own texts (the file dialog's labels, the standard buttons) in the
// user's language where Qt ships a translation for it (Arabic, Persian, ...);
// otherwise Qt's defaults stay.
void installQtTranslations(QCoreApplication& application);

}  // namespace kelvane
