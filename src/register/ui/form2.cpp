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
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

#include "common/font_text.h"
#include "common/message_boxes.h"
#include "common/ui/kurdish_text_input.h"
#include "platform/qt_text.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/register_window_model.h"
#include "register/teacher_register.h"
#include "register/ui/announcement_area.h"
#include "register/ui/class_box_grid.h"
#include "register/ui/error_data.h"
#include "register/ui/register_table_model.h"
#include "register/ui/summary_panel.h"
#include "register/ui/widget_helpers.h"

namespace kelvane::reg::ui {
namespace {

constexpr std::u16string_view kWindowCaption = u"كليَشهى داخلكردنى ناوى ماموستاكان و بابهتهكانيان";

bool isEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

Form2::Form2(RegisterWindowModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_model(model) {
  setObjectName(QStringLiteral("Form2"));
  setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(toQString(kWindowCaption));
  build();
  connectModel();
  m_model.setDuplicateHandler([this](const DuplicateEntry& entry) { showDuplicate(entry); });
  showFields();
  showClassBoxes();
  showTotals();
  showEnteredTotalColor();
  showForm();
  showSummary();
  showSettings();
  showAnnouncement();
  showSelection();
}

Form2::~Form2() { m_model.setDuplicateHandler({}); }

QCheckBox* Form2::classBox(grid::ClassSlot slot) const { return m_classBoxGrid->box(slot); }

QTextBrowser* Form2::announcementBrowser() const { return m_announcementArea->browser(); }

void Form2::build() {
  setStyleSheet(QStringLiteral(
      "QWidget#Form2 { background: #33302B; }"
      "QWidget#Form2 QLabel, QWidget#Form2 QCheckBox, QWidget#Form2 QRadioButton { color: white; }"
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
  entryColumn->addWidget(buildEntryArea());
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
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->verticalHeader()->hide();
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_table->horizontalHeader()->setSectionResizeMode(RegisterTableModel::Serial,
                                                    QHeaderView::ResizeToContents);
  m_table->horizontalHeader()->setSectionsClickable(true);
  m_table->installEventFilter(this);
  tableLayout->addWidget(m_table);
  auto* options = new QHBoxLayout;
  const QString optionCaptions[] = {QStringLiteral("ريزكردنى ناو"), QStringLiteral("ريزكردنى وانه"),
                                    QStringLiteral("ريزكردنى پوّل"), QStringLiteral("ريزكردنى پشك")};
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
  m_label112->hide();
  options->addWidget(m_label112);
  tableLayout->addLayout(options);
  m_listArea->addWidget(tablePage);
  m_summaryPanel = new SummaryPanel(m_model.summary(), m_listArea);
  m_listArea->addWidget(m_summaryPanel);
  body->addWidget(m_listArea, 1);
  layout->addLayout(body, 1);
  m_announcementArea =
      new AnnouncementArea(m_model.announcement(), m_model.settings(), m_model.summary(), this);
  layout->addWidget(m_announcementArea);

  m_p12 = plainLabel(QStringLiteral("تكايه چاوهرِيَ بكه ..."), this);
  m_p12->setObjectName(QStringLiteral("P12"));
  m_p12->setStyleSheet(QStringLiteral("background: #FFFFC0; color: black; padding: 8px;"));
  m_p12->hide();
  resize(1350, 820);
}

QWidget* Form2::buildTitleBar() {
  auto* bar = new QWidget(this);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  m_label21 = plainLabel(toQString(kWindowCaption), bar);
  m_label21->setObjectName(QStringLiteral("Label21"));
  m_label21->installEventFilter(this);
  layout->addWidget(m_label21, 1);
  for (auto [label, name] : {std::pair{&m_label13, "Label13"}, std::pair{&m_label17, "Label17"},
                             std::pair{&m_label117, "Label117"}}) {
    *label = plainLabel(QString(), bar);
    (*label)->setObjectName(QString::fromLatin1(name));
    layout->addWidget(*label);
  }
  m_label14 = plainLabel(QStringLiteral("X"), bar);
  m_label14->setObjectName(QStringLiteral("Label14"));
  m_label14->installEventFilter(this);
  layout->addWidget(m_label14);
  return bar;
}

QWidget* Form2::buildEntryArea() {
  auto* area = new QWidget(this);
  auto* grid = new QGridLayout(area);
  MessageBoxes& boxes = m_model.messageBoxes();

  m_label23 = plainLabel(QStringLiteral("ناوى ماموستا"), area);
  m_text2 = new QLineEdit(area);
  m_text2->setObjectName(QStringLiteral("Text2"));
  m_nameInput = new KurdishTextInput(m_text2, KeyField::TeacherName, boxes, kNameMaxLength);
  m_nameInput->onEnter = [this] { m_model.entry().AddAssignment(); };
  // Installed after the key pipeline, so it sees each key first.
  m_text2->installEventFilter(this);

  m_label26 = plainLabel(QStringLiteral("بابه ت"), area);
  m_text3 = new QComboBox(area);
  m_text3->setObjectName(QStringLiteral("Text3"));
  m_text3->setEditable(true);
  m_text3->setInsertPolicy(QComboBox::NoInsert);
  // The register's own type-ahead completes the subject; the combo box's completer would
  // put a list item's shown form in place of its stored spelling.
  m_text3->setCompleter(nullptr);
  m_subjectInput =
      new KurdishTextInput(m_text3->lineEdit(), KeyField::Subject, boxes, kSubjectMaxLength);
  m_subjectInput->onEnter = [this] { m_model.entry().AddAssignment(); };
  m_text3->lineEdit()->installEventFilter(this);

  m_label28 = plainLabel(QStringLiteral("پشــك"), area);
  m_text4 = new QLineEdit(area);
  m_text4->setObjectName(QStringLiteral("Text4"));
  m_text4->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_text4));
  m_text4->installEventFilter(this);

  m_label12 = plainLabel(QStringLiteral("ژمارهى پشكى ماموستاكان"), area);
  m_text5 = new QLineEdit(area);
  m_text5->setObjectName(QStringLiteral("Text5"));
  m_text5->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_text5));
  m_text5->installEventFilter(this);

  m_text6 = plainLabel(QString(), area);
  m_text6->setObjectName(QStringLiteral("Text6"));
  m_text1 = plainLabel(QString(), area);
  m_text1->setObjectName(QStringLiteral("Text1"));

  grid->addWidget(m_label23, 0, 0);
  grid->addWidget(m_text2, 0, 1);
  grid->addWidget(m_label26, 1, 0);
  grid->addWidget(m_text3, 1, 1);
  grid->addWidget(m_label28, 2, 0);
  grid->addWidget(m_text4, 2, 1);
  grid->addWidget(m_label12, 3, 0);
  grid->addWidget(m_text5, 3, 1);
  grid->addWidget(plainLabel(QStringLiteral("داخلكراو"), area), 4, 0);
  grid->addWidget(m_text6, 4, 1);
  grid->addWidget(plainLabel(QStringLiteral("ماوه"), area), 5, 0);
  grid->addWidget(m_text1, 5, 1);

  connect(m_nameInput, &KurdishTextInput::edited, this, &Form2::readName);
  connect(m_subjectInput, &KurdishTextInput::edited, this, &Form2::readSubject);
  connect(m_text3, &QComboBox::activated, this, [this](int index) {
    // The list shows the subjects' shown forms; the field takes the stored one.
    const std::vector<std::u16string>& subjects = m_model.form().subjectList();
    if (index >= 0 && index < static_cast<int>(subjects.size())) {
      const std::u16string& subject = subjects[static_cast<std::size_t>(index)];
      const int end = static_cast<int>(subject.size());
      m_model.entry().setSubject({subject, end, end, 0});
    }
    m_model.summary().untick();
  });
  connect(m_text4, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!m_syncing) m_model.entry().setShare(toU16(text));
  });
  connect(m_text5, &QLineEdit::textEdited, this, [this](const QString& text) {
    m_model.teacherRegister().setDeclaredTotalText(toU16(text));
  });
  return area;
}

QWidget* Form2::buildCommands() {
  auto* area = new QWidget(this);
  auto* layout = new QGridLayout(area);
  m_command1 = commandButton(QStringLiteral("زيادكردن"), QStringLiteral("Command1"), area);
  m_command2 = commandButton(QStringLiteral("سرِينهوه"), QStringLiteral("Command2"), area);
  m_label7 = commandButton(QStringLiteral("رِاستكردن"), QStringLiteral("Label7"), area);
  m_label8 = commandButton(QStringLiteral("سرينهوهىكليَشه"), QStringLiteral("Label8"), area);
  m_label9 = commandButton(QStringLiteral("خاويَنكردن"), QStringLiteral("Label9"), area);
  m_label10 = commandButton(QStringLiteral("نيشاندانى\nوانهكانى ماموستاو\nههر پوَليك"),
                            QStringLiteral("Label10"), area);
  layout->addWidget(m_command1, 0, 0);
  layout->addWidget(m_command2, 0, 1);
  layout->addWidget(m_label7, 0, 2);
  layout->addWidget(m_label9, 1, 0);
  layout->addWidget(m_label8, 1, 1);
  layout->addWidget(m_label10, 1, 2);
  connect(m_command1, &QPushButton::clicked, this, [this] { m_model.entry().AddAssignment(); });
  connect(m_command2, &QPushButton::clicked, this,
          [this] { m_model.commands().DeleteAssignment(); });
  connect(m_label7, &QPushButton::clicked, this, [this] { m_model.entry().EditAssignment(); });
  connect(m_label8, &QPushButton::clicked, this, [this] { m_model.commands().ClearRegister(); });
  connect(m_label9, &QPushButton::clicked, this, [this] { m_model.entry().clearFields(); });
  connect(m_label10, &QPushButton::clicked, this,
          [this] { m_model.summary().setSwitch(!m_model.summary().switchTicked()); });
  return area;
}

QWidget* Form2::buildSettings() {
  auto* area = new QWidget(this);
  auto* layout = new QHBoxLayout(area);
  m_combo1 = new QComboBox(area);
  m_combo1->setObjectName(QStringLiteral("Combo1"));
  for (std::u16string_view item : kArrangeQualityItems) m_combo1->addItem(toQString(item));
  connect(m_combo1, &QComboBox::activated, this,
          [this](int index) { m_model.settings().selectArrangeQuality(index); });
  m_check3 = new QCheckBox(toQString(kSameDayRepeatCaption), area);
  m_check3->setObjectName(QStringLiteral("Check3"));
  connect(m_check3, &QCheckBox::clicked, this,
          [this](bool ticked) { m_model.settings().setAllowSameDayRepeat(ticked); });
  layout->addWidget(m_combo1);
  layout->addWidget(m_check3, 1);
  return area;
}

void Form2::connectModel() {
  m_connections.push_back(
      m_model.teacherRegister().changed().connect([this](RegisterChange change) {
        if (change == RegisterChange::Totals) showTotals();
        if (change == RegisterChange::Rows) {
          showTotals();
          showSelection();
        }
      }));
  m_connections.push_back(m_model.form().changed().connect([this](FormChange change) {
    if (change == FormChange::ClassBoxes) showClassBoxes();
    if (change == FormChange::SubjectList) showFields();
    if (change == FormChange::EnteredTotalColor) {
      showEnteredTotalColor();
      return;
    }
    showForm();
  }));
  m_connections.push_back(m_model.entry().changed().connect([this](EntryChange change) {
    switch (change) {
      case EntryChange::Fields:
        showFields();
        break;
      case EntryChange::FieldLook:
        showFieldLook();
        break;
      case EntryChange::Selection:
        showSelection();
        break;
      case EntryChange::Focus:
        showFocus();
        break;
      case EntryChange::Blink:
        showBlink();
        break;
    }
  }));
  m_connections.push_back(m_model.summary().changed().connect([this](SummaryChange change) {
    if (change == SummaryChange::ClassTotalColors) {
      m_summaryPanel->showClassTotalColors();
    } else {
      showSummary();
    }
  }));
  m_connections.push_back(
      m_model.settings().changed().connect([this](SettingsChange) { showSettings(); }));
  m_connections.push_back(m_model.announcement().changed().connect([this] { showAnnouncement(); }));
  m_connections.push_back(m_model.commands().changed().connect([this](CommandsChange) {
    if (!m_model.commands().shown() && isVisible()) {
      hide();
      emit registerClosed();
    }
  }));
  connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (m_syncing) return;
            m_model.entry().selectRow(current.isValid() ? current.row() : -1);
          });
  connect(m_table, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { m_model.entry().loadRowForEditing(index.row()); });
  connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (auto option = RegisterTableModel::headingSortOption(column))
      m_model.sorter().headingClicked(*option);
  });
}

bool Form2::openRegister() {
  if (!m_model.commands().OpenRegister()) return false;
  m_classBoxGrid->showGradeCaptions();
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  m_text5->setFocus();
  m_text5->selectAll();
  return true;
}

void Form2::showMainWindowCaptions(const RegisterWindowCaptions& captions) {
  m_label13->setText(toQString(FontTextToUnicode(captions.Label13)));
  m_label17->setText(toQString(FontTextToUnicode(captions.Label17)));
  m_label117->setText(toQString(captions.Label117));
  m_label117->setToolTip(toQString(FontTextToUnicode(captions.Label117ToolTip)));
}

QLabel* Form2::mainWindowCaption(int label) const {
  switch (label) {
    case 13:
      return m_label13;
    case 17:
      return m_label17;
    default:
      return m_label117;
  }
}

void Form2::closeEvent(QCloseEvent* event) {
  // Only ever hidden: the register and its fields live on.
  event->ignore();
  m_model.commands().CloseRegister();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_text2 || watched == m_text3->lineEdit()) {
      const KeyField field = watched == m_text2 ? KeyField::TeacherName : KeyField::Subject;
      m_model.typeAhead().keyTyped(field,
                                   toU16(isEnter(*key) ? QStringLiteral("\r") : key->text()));
      if (field == KeyField::Subject && !m_text2->text().isEmpty()) m_text2->selectAll();
      return false;
    }
    if (watched == m_text4 || watched == m_text5) {
      const QString text = key->text();
      char16_t code = 0;
      if (isEnter(*key))
        code = u'\r';
      else if (key->key() == Qt::Key_Backspace)
        code = u'\b';
      else if (!text.isEmpty())
        code = text.front().unicode();
      // A key without a character (an arrow) reaches the field untouched.
      if (code == 0) return false;
      RegisterEntry& entry = m_model.entry();
      return watched == m_text4 ? !entry.shareKeyAllowed(code)
                                : !entry.declaredTotalKeyAllowed(code);
    }
    if (watched == m_table && isEnter(*key)) {
      m_model.entry().AddAssignment();
      return true;
    }
  }
  if (type == QEvent::MouseButtonRelease && watched == m_label14) {
    close();
    return true;
  }
  if (type == QEvent::MouseButtonPress && watched == m_label21 && windowHandle()) {
    windowHandle()->startSystemMove();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form2::readName() {
  if (!m_syncing) m_model.entry().setName(m_nameInput->stored());
}

void Form2::readSubject() {
  if (!m_syncing) m_model.entry().setSubject(m_subjectInput->stored());
}

void Form2::showFields() {
  m_syncing = true;
  const RegisterEntry& entry = m_model.entry();
  m_nameInput->show(entry.name());
  const std::vector<std::u16string>& subjects = m_model.form().subjectList();
  if (m_text3->count() != static_cast<int>(subjects.size())) {
    m_text3->clear();
    for (const std::u16string& subject : subjects) {
      m_text3->addItem(toQString(FontTextToUnicode(subject)));
    }
  }
  m_subjectInput->show(entry.subject());
  if (m_text4->text() != toQString(entry.share())) m_text4->setText(toQString(entry.share()));
  m_syncing = false;
}

void Form2::showFieldLook() {
  const QString style = m_model.entry().fieldsCyan() ? QStringLiteral("background: cyan;")
                                                     : QStringLiteral("background: white;");
  m_text2->setStyleSheet(style);
  m_text3->setStyleSheet(style);
  m_text4->setStyleSheet(style);
}

void Form2::showSelection() {
  m_syncing = true;
  const int row = m_model.entry().selectedRow();
  if (row >= 0 && row < m_tableModel->rowCount()) {
    m_table->selectRow(row);
    m_table->selectionModel()->setCurrentIndex(m_tableModel->index(row, 0),
                                               QItemSelectionModel::NoUpdate);
    m_table->scrollTo(m_tableModel->index(row, 0));
  } else {
    m_table->clearSelection();
  }
  m_syncing = false;
  showStreamTag();
}

void Form2::showStreamTag() {
  const int row = m_model.entry().selectedRow();
  const std::u16string_view tag =
      row >= 0 ? streamTag(m_model.teacherRegister().row(row).classText) : std::u16string_view();
  m_label112->setVisible(!tag.empty());
  if (!tag.empty()) m_label112->setText(toQString(FontTextToUnicode(tag)));
}

void Form2::showFocus() {
  QLineEdit* field = nullptr;
  switch (m_model.entry().focusRequest()) {
    case EntryField::Name:
      field = m_text2;
      break;
    case EntryField::Subject:
      field = m_text3->lineEdit();
      break;
    case EntryField::Share:
      field = m_text4;
      break;
    case EntryField::DeclaredTotal:
      field = m_text5;
      break;
    case EntryField::None:
      return;
  }
  field->setFocus();
  if (m_model.entry().focusSelectAll()) field->selectAll();
}

void Form2::showBlink() {
  const RegisterEntry& entry = m_model.entry();
  const std::pair<QLabel*, BlinkTarget> captions[] = {{m_label23, BlinkTarget::Name},
                                                      {m_label26, BlinkTarget::Subject},
                                                      {m_label28, BlinkTarget::Share},
                                                      {m_label12, BlinkTarget::DeclaredTotal}};
  for (const auto& [label, target] : captions) {
    const CaptionLook& look = entry.captionLook(target);
    label->setStyleSheet(colorStyle(look.back, look.fore));
  }
  m_classBoxGrid->showFrameLines(entry.frameLinesVisible());
}

void Form2::showClassBoxes() { m_classBoxGrid->showBoxes(); }

void Form2::showTotals() {
  const TeacherRegister& reg = m_model.teacherRegister();
  const QString declared = toQString(reg.declaredTotalText());
  if (m_text5->text() != declared) {
    const int caret = m_text5->cursorPosition();
    m_text5->setText(declared);
    m_text5->setCursorPosition(std::min(caret, static_cast<int>(declared.size())));
  }
  m_text6->setText(toQString(reg.enteredTotalText()));
  m_text1->setText(toQString(reg.remainingTotalText()));
}

void Form2::showEnteredTotalColor() {
  m_text6->setStyleSheet(colorStyle(m_model.form().enteredTotalBackColor(), 0x000000));
}

void Form2::showForm() {
  const RegisterForm& form = m_model.form();
  setEnabled(form.enabled());
  m_table->setVisible(form.columnsVisible());
  m_p12->setVisible(form.pleaseWaitVisible());
  if (form.pleaseWaitVisible()) {
    m_p12->adjustSize();
    m_p12->move((width() - m_p12->width()) / 2, (height() - m_p12->height()) / 2);
    m_p12->raise();
  }
  for (int i = 0; i < 4; ++i) {
    const QSignalBlocker blocker(m_options[static_cast<std::size_t>(i)]);
    m_options[static_cast<std::size_t>(i)]->setChecked(static_cast<int>(form.sortOption()) == i);
  }
}

void Form2::showSummary() {
  m_listArea->setCurrentIndex(m_model.summary().panelsVisible() ? 1 : 0);
  m_summaryPanel->showSummary();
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
  showAnnouncement();
}

void Form2::showAnnouncement() { m_announcementArea->showAnnouncement(); }

void Form2::showDuplicate(const DuplicateEntry& entry) {
  QApplication::beep();
  auto* box = new ErrorData(entry, this);
  box->exec();
}

}  // namespace kelvane::reg::ui
