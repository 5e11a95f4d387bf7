/*
 * Builds the two modal pages shown when a data file cannot be written. showFailurePages beeps and
 * runs Form8; Form8's button runs Form9 as a nested modal dialog, and once Form9 returns, Form8
 * accepts and closes too. Both pages hold the same RestartNotice, but only Form9 calls it, from
 * done(), so every way Form9 closes reaches it. What follows the notice, including the end of the
 * program, is left to the notice itself.
 */
#include "startup/ui/failure_pages.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <string_view>

#include "common/twips.h"
#include "platform/qt_text.h"

namespace kelvane::startup::ui {
namespace {

constexpr std::u16string_view kForm8Caption = u"دروست كردنى بهياناتى خستهكان";
constexpr std::u16string_view kForm8Button = u"كليك كه";
constexpr std::u16string_view kForm9Caption = u"بهم شيوهيه بهكار بينه";

struct DataFileUse {
  std::u16string_view file;
  std::u16string_view use;
};

// The register files belong to the teacher lists, the snapshots to the tables.
constexpr std::array<DataFileUse, 10> kDataFileUses{{
    {u"ListData-1", u"1- ليستى يهكهم"},
    {u"ListData-2", u"2- ليستى دووهم"},
    {u"ListData-3", u"3- ليستى سييهم"},
    {u"ListData-4", u"4- ليستى چوارهم"},
    {u"ListData-5", u"5- ليستى پيَنجهم"},
    {u"DataBase-0", u"خشتهى 1"},
    {u"DataBase-1", u"خشتهى 2"},
    {u"DataBase-2", u"خشتهى 3"},
    {u"DataBase-3", u"خشتهى 4"},
    {u"DataBase-4", u"خشتهى 5"},
}};

// Without autofill the palette's Window colour is not painted behind the widget, and the dialog
// keeps the style's default background.
void paintBackground(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::WindowText, Qt::white);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// Each component is converted on its own, so width and height round independently instead of being
// taken from converted right and bottom edges.
QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

}  // namespace

Form9::Form9(RestartNotice& restart, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_restart(restart) {
  setWindowTitle(titleToQString(kForm9Caption));
  setLayoutDirection(Qt::RightToLeft);
  paintBackground(*this, Qt::black);
  setFixedSize(400, 300);

  // A flat push button rather than a label so it takes clicks; accept() leads into done(), which
  // gives the restart notice.
  auto* label1 = new QPushButton(fontTextToQString(kForm8Button), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setFlat(true);
  label1->setCursor(Qt::PointingHandCursor);
  label1->setGeometry(twipsRect(600, 2280, 735, 375));
  connect(label1, &QPushButton::clicked, this, &QDialog::accept);
}

// accept, reject and closing the window all end here. m_finished keeps the notice to one call if
// done() runs again. The dialog is hidden first so it is gone before the notice appears.
void Form9::done(int result) {
  if (!m_finished) {
    m_finished = true;
    hide();
    m_restart.restartNotice();
  }
  QDialog::done(result);
}

Form8::Form8(RestartNotice& restart, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_restart(restart) {
  setWindowTitle(titleToQString(kForm8Caption));
  setLayoutDirection(Qt::RightToLeft);
  paintBackground(*this, QColor(0x40, 0x40, 0x40));

  // One row per entry of kDataFileUses and two columns: the file name as written, and its use
  // converted through fontTextToQString.
  auto* table = new QTableWidget(static_cast<int>(kDataFileUses.size()), 2, this);
  table->setObjectName(QStringLiteral("DataFileTable"));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int row = 0; row < static_cast<int>(kDataFileUses.size()); ++row) {
    const DataFileUse& use = kDataFileUses[static_cast<std::size_t>(row)];
    table->setItem(row, 0, new QTableWidgetItem(toQString(use.file)));
    table->setItem(row, 1, new QTableWidgetItem(fontTextToQString(use.use)));
  }

  auto* button = new QPushButton(fontTextToQString(kForm8Button), this);
  button->setObjectName(QStringLiteral("Command1"));
  button->setDefault(true);
  // Form9 lives on the stack and runs its own modal loop, so accept() runs only after Form9 has
  // closed and given the restart notice.
  connect(button, &QPushButton::clicked, this, [this] {
    Form9 form9(m_restart, this);
    form9.exec();
    accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table);
  layout->addWidget(button);
  setFixedSize(360, 380);
}

void showFailurePages(RestartNotice& restart, QWidget* parent) {
  // Blocks until Form8 closes, which happens only after Form9 has closed.
  QApplication::beep();
  Form8 form8(restart, parent);
  form8.exec();
}

}  // namespace kelvane::startup::ui
