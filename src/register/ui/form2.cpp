/*
 * Builds the register window and keeps it in step with RegisterWindowModel. build lays out the
 * title bar, the entry area, the class box grid, the command buttons and the settings, a stacked
 * list area holding either the register table with its sort options or the summary panel, and the
 * announcement area. connectModel subscribes to each part of the model and calls the matching show
 * method, while widget signals call into the model. m_syncing and signal blockers keep the show
 * methods' writes from looping back. openRegister shows the window modal; a close only asks the
 * commands to close the register, and their change signal hides the window.
 */
#include "register/ui/form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "common/message_boxes.h"
#include "common/twips.h"
#include "common/ui/click_filter.h"
#include "platform/qt_text.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/register_window_model.h"
#include "register/teacher_register.h"
#include "register/ui/announcement_area.h"
#include "register/ui/class_box_grid.h"
#include "register/ui/entry_area.h"
#include "register/ui/error_data.h"
#include "register/ui/register_table_model.h"
#include "register/ui/summary_panel.h"
#include "register/ui/widget_helpers.h"

namespace kelvane::reg::ui {
namespace {

// Used both as the window title and as the text of the title-bar label.
constexpr std::u16string_view kWindowCaption = u"كليَشهى داخلكردنى ناوى ماموستاكان و بابهتهكانيان";

bool isEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The window's full size; a smaller screen gets a window that fits it.
constexpr int kWindowWidth = 1350;
constexpr int kWindowHeight = 820;
// Hears every move of the pointer over one window, its controls included:
// a control that does not track the mouse never passes a move on to its
// window, but the application's filters see it.
class PointerWatcher : public QObject {
 public:
  PointerWatcher(QWidget& window, std::function<void()> moved)
      : QObject(&window), m_window(window), m_moved(std::move(moved)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only moves over widgets whose top-level window is this one count; returning false never
    // swallows the move.
    if (event->type() == QEvent::MouseMove && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &m_window) {
      m_moved();
    }
    return false;
  }

 private:
  QWidget& m_window;
  std::function<void()> m_moved;
};

}  // namespace

Form2::Form2(RegisterWindowModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_model(model) {
  setObjectName(QStringLiteral("Form2"));
  setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(titleToQString(kWindowCaption));
  // build comes first: the loops, connectModel and the show calls below all use the widgets it
  // creates.
  build();
  // Their boxes and circles keep the system's colours, so that a tick shows.
  for (QCheckBox* box : findChildren<QCheckBox*>()) lightTextOnDark(*box);
  for (QRadioButton* option : findChildren<QRadioButton*>()) lightTextOnDark(*option);
  connectModel();
  // The handler is cleared in the destructor, so the model does not call a destroyed window.
  m_model.setDuplicateHandler([this](const DuplicateEntry& entry) { showDuplicate(entry); });
  // Every part is drawn once here, because the change signals report only later changes.
  m_entryArea->showFields();
  showClassBoxes();
  m_entryArea->showTotals();
  m_entryArea->showEnteredTotalColor();
  showForm();
  showSummary();
  showSettings();
  showAnnouncement();
  showSelection();
  m_entryArea->showCaptions();
  m_pointerWatcher = new PointerWatcher(*this, [this] { m_model.form().pointerMoved(); });
}

Form2::~Form2() {
  // Removing the filter here also covers a window destroyed while its filter is still installed.
  qApp->removeEventFilter(m_pointerWatcher);
  m_model.setDuplicateHandler({});
}

QCheckBox* Form2::announcementSwitch() const { return m_announcementArea->switchBox(); }
QLineEdit* Form2::nameField() const { return m_entryArea->nameField(); }
QComboBox* Form2::subjectField() const { return m_entryArea->subjectField(); }
QLineEdit* Form2::shareField() const { return m_entryArea->shareField(); }
QLineEdit* Form2::declaredTotalField() const { return m_entryArea->declaredTotalField(); }

QCheckBox* Form2::classBox(grid::ClassSlot slot) const { return m_classBoxGrid->box(slot); }

QTextBrowser* Form2::announcementBrowser() const { return m_announcementArea->browser(); }

void Form2::build() {
  setStyleSheet(QStringLiteral(
      "QWidget#Form2 { background: #33302B; }"
      "QWidget#Form2 QLabel { color: white; }"
      "QPushButton { background: #33302B; color: white; border: 2px outset #C0C0C0; padding: 4px "
      "10px; }"
      "QPushButton:hover { color: #FFC080; }"
      "QPushButton:pressed { border-style: inset; }"
      "QHeaderView::section { background: #33302B; color: white; }"
      "QHeaderView::section:hover { background: #00C0C0; }"
      "QHeaderView::section:pressed { background: #804000; }"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildTitleBar());

  auto* body = new QHBoxLayout;
  auto* entryColumn = new QVBoxLayout;
  m_entryArea = new EntryArea(m_model, this);
  entryColumn->addWidget(m_entryArea);
  m_classBoxGrid = new ClassBoxGrid(m_model.form(), m_model.entry(), this);
  entryColumn->addWidget(m_classBoxGrid);
  entryColumn->addWidget(buildCommands());
  entryColumn->addWidget(buildSettings());
  entryColumn->addStretch();
  body->addLayout(entryColumn);

  m_listArea = new QStackedWidget(this);
  auto* tablePage = new QWidget(m_listArea);
  auto* tableLayout = new QVBoxLayout(tablePage);
  m_tableModel = new RegisterTableModel(m_model.teacherRegister(), this);
  m_table = new QTableView(tablePage);
  m_table->setObjectName(QStringLiteral("registerTable"));
  m_table->setModel(m_tableModel);
  // One whole row is selected at a time, and cells are never edited in place.
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->verticalHeader()->hide();
  // Every column stretches except the serial column, which is sized to its contents.
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_table->horizontalHeader()->setSectionResizeMode(RegisterTableModel::Serial,
                                                    QHeaderView::ResizeToContents);
  m_table->horizontalHeader()->setSectionsClickable(true);
  // The table is filtered so Enter on it adds an assignment.
  m_table->installEventFilter(this);
  tableLayout->addWidget(m_table);
  auto* options = new QHBoxLayout;
  const QString optionCaptions[] = {
      fontTextToQString(u"ريزكردنى ناو"), fontTextToQString(u"ريزكردنى وانه"),
      fontTextToQString(u"ريزكردنى پوّل"), fontTextToQString(u"ريزكردنى پشك")};
  for (int i = 0; i < 4; ++i) {
    m_options[static_cast<std::size_t>(i)] = new QRadioButton(optionCaptions[i], tablePage);
    m_options[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    connect(m_options[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { m_model.form().tickSortOption(static_cast<SortOption>(i)); });
    options->addWidget(m_options[static_cast<std::size_t>(i)]);
  }
  m_label112 = plainLabel(QStringLiteral("-------"), tablePage);
  m_label112->setObjectName(QStringLiteral("Label112"));
  m_label112->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
  // The stream tag label stays hidden until showStreamTag finds a tag for the selected row.
  m_label112->hide();
  options->addWidget(m_label112);
  tableLayout->addLayout(options);
  m_listArea->addWidget(tablePage);
  m_summaryPanel = new SummaryPanel(m_model.summary(), m_listArea);
  // The table page is index 0 and the summary panel index 1, the indexes showSummary switches
  // between.
  m_listArea->addWidget(m_summaryPanel);
  body->addWidget(m_listArea, 1);
  layout->addLayout(body, 1);
  m_announcementArea =
      new AnnouncementArea(m_model.announcement(), m_model.settings(), m_model.summary(), this);
  // The switch's keys go through filterKey.
  m_announcementArea->switchBox()->installEventFilter(this);
  layout->addWidget(m_announcementArea);

  m_p12 = plainLabel(fontTextToQString(u"تكايه چاوهرِيَ بكه ..."), this);
  m_p12->setObjectName(QStringLiteral("P12"));
  m_p12->setStyleSheet(QStringLiteral("background: #FFFFC0; color: black; padding: 8px;"));
  // P12 is in no layout; showForm sizes it and places it at the window's centre when it is shown.
  m_p12->hide();
  // The full size, which placeOnScreen shrinks to fit the screen.
  resize(kWindowWidth, kWindowHeight);
}

QWidget* Form2::buildTitleBar() {
  auto* bar = new QWidget(this);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  m_label21 = plainLabel(fontTextToQString(kWindowCaption), bar);
  m_label21->setObjectName(QStringLiteral("Label21"));
  // The title label's presses start a window move in eventFilter.
  m_label21->installEventFilter(this);
  layout->addWidget(m_label21, 1);
  m_label14 = plainLabel(QStringLiteral("X"), bar);
  m_label14->setObjectName(QStringLiteral("Label14"));
  // The X goes through close(), so it reaches closeEvent like any other close.
  runOnClick(*m_label14, [this] { close(); });
  layout->addWidget(m_label14);
  return bar;
}

QWidget* Form2::buildCommands() {
  auto* area = new QWidget(this);
  auto* layout = new QGridLayout(area);
  m_command1 = commandButton(fontTextToQString(u"زيادكردن"), QStringLiteral("Command1"), area);
  m_command2 = commandButton(fontTextToQString(u"سرِينهوه"), QStringLiteral("Command2"), area);
  m_label7 = commandButton(fontTextToQString(u"رِاستكردن"), QStringLiteral("Label7"), area);
  m_label8 = commandButton(fontTextToQString(u"سرينهوهىكليَشه"), QStringLiteral("Label8"), area);
  m_label9 = commandButton(fontTextToQString(u"خاويَنكردن"), QStringLiteral("Label9"), area);
  m_label10 = commandButton(fontTextToQString(u"نيشاندانى\nوانهكانى ماموستاو\nههر پوَليك"),
                            QStringLiteral("Label10"), area);
  layout->addWidget(m_command1, 0, 0);
  layout->addWidget(m_command2, 0, 1);
  layout->addWidget(m_label7, 0, 2);
  layout->addWidget(m_label9, 1, 0);
  layout->addWidget(m_label8, 1, 1);
  layout->addWidget(m_label10, 1, 2);
  m_cm2 = commandButton(fontTextToQString(u"دارِشتنى وانهكان"), QStringLiteral("CM2"), area);
  layout->addWidget(m_cm2, 2, 0, 1, 3);
  // Add, edit and clearing the fields go to the entry; delete and clearing the register go to the
  // commands.
  connect(m_command1, &QPushButton::clicked, this, [this] { m_model.entry().AddAssignment(); });
  connect(m_command2, &QPushButton::clicked, this,
          [this] { m_model.commands().DeleteAssignment(); });
  connect(m_label7, &QPushButton::clicked, this, [this] { m_model.entry().EditAssignment(); });
  connect(m_label8, &QPushButton::clicked, this, [this] { m_model.commands().ClearRegister(); });
  connect(m_label9, &QPushButton::clicked, this, [this] { m_model.entry().clearFields(); });
  connect(m_cm2, &QPushButton::clicked, this, &Form2::arrangeClicked);
  connect(m_label10, &QPushButton::clicked, this, [this] { m_model.summary().Label10_Click(); });
  return area;
}

QWidget* Form2::buildSettings() {
  auto* area = new QWidget(this);
  auto* layout = new QHBoxLayout(area);
  m_combo1 = new QComboBox(area);
  m_combo1->setObjectName(QStringLiteral("Combo1"));
  m_combo1->installEventFilter(this);
  for (std::u16string_view item : kArrangeQualityItems) m_combo1->addItem(fontTextToQString(item));
  connect(m_combo1, &QComboBox::activated, this,
          [this](int index) { m_model.settings().selectArrangeQuality(index); });
  m_check3 = new QCheckBox(fontTextToQString(kSameDayRepeatCaption), area);
  m_check3->setObjectName(QStringLiteral("Check3"));
  // clicked fires only on a user's click, not on showSettings' setChecked.
  connect(m_check3, &QCheckBox::clicked, this,
          [this](bool ticked) { m_model.settings().setAllowSameDayRepeat(ticked); });
  layout->addWidget(m_combo1);
  layout->addWidget(m_check3, 1);
  return area;
}

void Form2::connectModel() {
  m_connections.push_back(
      m_model.teacherRegister().changed().connect([this](RegisterChange change) {
        // Any register change refreshes the totals; only a change of rows reapplies the selection.
        m_entryArea->showTotals();
        if (change == RegisterChange::Rows) showSelection();
      }));
  m_connections.push_back(m_model.form().changed().connect([this](FormChange change) {
    if (change == FormChange::ClassBoxes) showClassBoxes();
    if (change == FormChange::SubjectList) m_entryArea->showFields();
    // An entered-total colour change only recolours that label and returns before showForm; a
    // class box or subject list change redraws its part and then still runs showForm.
    if (change == FormChange::EnteredTotalColor) {
      m_entryArea->showEnteredTotalColor();
      return;
    }
    showForm();
  }));
  m_connections.push_back(m_model.entry().changed().connect([this](EntryChange change) {
    switch (change) {
      case EntryChange::Fields:
        m_entryArea->showFields();
        break;
      case EntryChange::FieldLook:
        m_entryArea->showFieldLook();
        break;
      case EntryChange::Selection:
        showSelection();
        break;
      case EntryChange::Focus:
        m_entryArea->showFocus();
        break;
      case EntryChange::Numbers:
        m_entryArea->showNumbersSelected();
        break;
      case EntryChange::Blink:
        showBlink();
        break;
    }
  }));
  m_connections.push_back(m_model.summary().changed().connect([this](SummaryChange change) {
    // Only the class totals' colours are redrawn on their own; any other summary change redraws
    // the whole summary.
    if (change == SummaryChange::ClassTotalColors) {
      m_summaryPanel->showClassTotalColors();
    } else {
      showSummary();
    }
  }));
  m_connections.push_back(
      m_model.settings().changed().connect([this](SettingsChange) { showSettings(); }));
  m_connections.push_back(m_model.announcement().changed().connect([this] { showAnnouncement(); }));
  m_connections.push_back(
      m_model.captionsChanged().connect([this] { m_entryArea->showCaptions(); }));
  m_connections.push_back(m_model.commands().changed().connect([this](CommandsChange) {
    // The window is hidden once the commands no longer show the register; isVisible() then turns
    // false, so registerClosed is emitted once for each hide.
    if (!m_model.commands().shown() && isVisible()) {
      hide();
      emit registerClosed();
    }
  }));
  connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // showSelection sets m_syncing, so its own selectRow is not reported back to the
            // entry.
            if (m_syncing) return;
            // An invalid current index is sent as row -1.
            m_model.entry().selectRow(current.isValid() ? current.row() : -1);
          });
  connect(m_table, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { m_model.entry().loadRowForEditing(index.row()); });
  connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // A heading with no sort option does nothing on a click.
    if (auto option = RegisterTableModel::headingSortOption(column))
      m_model.sorter().headingClicked(*option);
  });
}

bool Form2::openRegister() {
  // When the commands refuse to open the register, the window stays hidden and false is returned.
  if (!m_model.commands().OpenRegister()) return false;
  m_classBoxGrid->showGradeCaptions();
  // Modality is set before show().
  setWindowModality(Qt::ApplicationModal);
  placeOnScreen();
  show();
  raise();
  activateWindow();
  // The declared total gets the focus with its text selected.
  declaredTotalField()->setFocus();
  declaredTotalField()->selectAll();
  return true;
}

void Form2::placeOnScreen() {
  // Without a screen of its own, the window uses the primary screen; with none at all it is not
  // placed.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect whole = screen->geometry();
  const QRect available = screen->availableGeometry();
  // The size is clamped to the available area: with 1280 by 720 available, the window becomes 1280
  // by 720.
  resize(std::min(kWindowWidth, available.width()), std::min(kWindowHeight, available.height()));
  // The place is worked out in twips from the window's size and the whole screen's size, then
  // turned back into pixels and offset by the screen's origin.
  const ScreenPlace place =
      raisedCentredPlace(width() * kTwipsPerPixel, height() * kTwipsPerPixel,
                         whole.width() * kTwipsPerPixel, whole.height() * kTwipsPerPixel);
  move(whole.left() + twipsToPixels(place.left), whole.top() + twipsToPixels(place.top));
}

void Form2::showEvent(QShowEvent* event) {
  // The pointer watcher is active only while the window is shown.
  qApp->installEventFilter(m_pointerWatcher);
  QWidget::showEvent(event);
}

void Form2::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(m_pointerWatcher);
  QWidget::hideEvent(event);
}

void Form2::closeEvent(QCloseEvent* event) {
  // Only ever hidden: the register and its fields live on.
  event->ignore();
  m_model.commands().CloseRegister();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) return filterKey(watched, static_cast<QKeyEvent*>(event));
  // A left press on the title label starts a system move and is consumed.
  if (type == QEvent::MouseButtonPress && watched == m_label21 && windowHandle()) {
    windowHandle()->startSystemMove();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool Form2::filterKey(QObject* watched, QKeyEvent* key) {
  QCheckBox* const check0 = announcementSwitch();
  if (watched == m_combo1 || watched == check0) {
    // The switch's space bar still ticks it.
    if (watched == check0 && key->key() == Qt::Key_Space) return false;
    const std::optional<char16_t> code = ruleKeyOf(*key);
    // Keys on the quality combo and the switch are judged by digitKeyAllowed; a refused key is
    // consumed, and a key with no character passes on.
    return code && !m_model.entry().digitKeyAllowed(*code);
  }
  if (watched == m_table && isEnter(*key)) {
    // Enter on the table adds the assignment, as the add button does.
    m_model.entry().AddAssignment();
    return true;
  }
  return false;
}

void Form2::showSelection() {
  m_syncing = true;
  const int row = m_model.entry().selectedRow();
  // A row out of the table's range clears the selection instead.
  if (row >= 0 && row < m_tableModel->rowCount()) {
    m_table->selectRow(row);
    // NoUpdate moves the current index without changing the selection just made.
    m_table->selectionModel()->setCurrentIndex(m_tableModel->index(row, 0),
                                               QItemSelectionModel::NoUpdate);
    m_table->scrollTo(m_tableModel->index(row, 0));
  } else {
    m_table->clearSelection();
  }
  m_syncing = false;
  // The stream tag follows the selection, so it is redrawn on each call.
  showStreamTag();
}

void Form2::showStreamTag() {
  const int row = m_model.entry().selectedRow();
  const std::u16string_view tag =
      row >= 0 ? streamTag(m_model.teacherRegister().row(row).classText) : std::u16string_view();
  m_label112->setVisible(!tag.empty());
  if (!tag.empty()) m_label112->setText(fontTextToQString(tag));
}

void Form2::showBlink() {
  m_entryArea->showBlinkingCaptions();
  m_classBoxGrid->showFrameLines(m_model.entry().frameLinesVisible());
}

void Form2::showClassBoxes() { m_classBoxGrid->showBoxes(); }

void Form2::showForm() {
  const RegisterForm& form = m_model.form();
  // The whole window, children included, is enabled or disabled.
  setEnabled(form.enabled());
  m_table->setVisible(form.columnsVisible());
  m_p12->setVisible(form.pleaseWaitVisible());
  if (form.pleaseWaitVisible()) {
    m_p12->adjustSize();
    // The label is centred: a 1350-pixel window and a 200-pixel label put it at x = 575.
    m_p12->move((width() - m_p12->width()) / 2, (height() - m_p12->height()) / 2);
    m_p12->raise();
  }
  for (int i = 0; i < 4; ++i) {
    // The blocker keeps setChecked from emitting the option's signals.
    const QSignalBlocker blocker(m_options[static_cast<std::size_t>(i)]);
    m_options[static_cast<std::size_t>(i)]->setChecked(static_cast<int>(form.sortOption()) == i);
  }
}

void Form2::showSummary() {
  m_listArea->setCurrentIndex(m_model.summary().panelsVisible() ? 1 : 0);
  m_summaryPanel->showSummary();
  // The announcement is redrawn after the summary, since the announcement area reads the summary.
  showAnnouncement();
}

void Form2::showSettings() {
  const RegisterSettings& settings = m_model.settings();
  {
    const QSignalBlocker blocker(m_combo1);
    m_combo1->setCurrentIndex(settings.ArrangeQuality());
  }
  {
    const QSignalBlocker blocker(m_check3);
    m_check3->setChecked(settings.AllowSameDayRepeat());
  }
  m_announcementArea->showSwitch();
  // The announcement is redrawn after the settings, which the announcement area also reads.
  showAnnouncement();
}

void Form2::showAnnouncement() { m_announcementArea->showAnnouncement(); }

void Form2::showDuplicate(const DuplicateEntry& entry) {
  // A beep, then a modal box; the ErrorData deletes itself once closed.
  QApplication::beep();
  auto* box = new ErrorData(entry, this);
  box->exec();
}

}  // namespace kelvane::reg::ui
