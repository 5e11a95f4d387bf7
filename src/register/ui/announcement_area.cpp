/*
 * Lays out the announcement area: a switch check box beside a panel that holds a text browser and
 * a wrapped label. Clicks on the switch go to the AnnouncementPanel, while showSwitch and
 * showAnnouncement pull state back from the settings, the panel and the summary. The browser
 * reloads its page only when the panel's navigation count has changed since it last showed.
 */
#include "register/ui/announcement_area.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QUrl>

#include <filesystem>
#include <system_error>

#include "platform/qt_text.h"
#include "register/register_settings.h"
#include "register/ui/widget_helpers.h"
#include "register/workload_summary.h"

namespace kelvane::reg::ui {

AnnouncementArea::AnnouncementArea(AnnouncementPanel& panel, const RegisterSettings& settings,
                                   const WorkloadSummary& summary, QWidget* parent)
    : QWidget(parent), m_panel(panel), m_settings(settings), m_summary(summary) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_check0 = new QCheckBox(fontTextToQString(u"رِاگهياندن"), this);
  m_check0->setObjectName(QStringLiteral("Check0"));
  connect(m_check0, &QCheckBox::clicked, this,
          [this](bool ticked) { m_panel.switchClicked(ticked); });
  layout->addWidget(m_check0, 0, Qt::AlignTop);
  m_picture1 = new QWidget(this);
  m_picture1->setObjectName(QStringLiteral("Picture1"));
  auto* row = new QHBoxLayout(m_picture1);
  row->setContentsMargins(0, 0, 0, 0);
  m_webBrowser1 = new QTextBrowser(m_picture1);
  m_webBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  // Shows the program's own page only: a link opens nothing here.
  m_webBrowser1->setOpenLinks(false);
  m_webBrowser1->setOpenExternalLinks(false);
  m_webBrowser1->setMaximumHeight(110);
  row->addWidget(m_webBrowser1, 1);
  m_text7 = plainLabel(QString(), m_picture1);
  m_text7->setObjectName(QStringLiteral("Text7"));
  m_text7->setWordWrap(true);
  m_text7->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
  row->addWidget(m_text7);
  layout->addWidget(m_picture1, 1);
}

void AnnouncementArea::showSwitch() {
  // Signals are blocked so that setting the tick from the settings emits nothing to connected
  // slots.
  const QSignalBlocker blocker(m_check0);
  m_check0->setChecked(m_settings.announcementSwitch());
}

void AnnouncementArea::showAnnouncement() {
  m_picture1->setVisible(m_panel.panelVisible());
  const std::u16string& text = m_settings.announcementText();
  m_text7->setText(fontTextToQString(text));
  m_text7->setVisible(!text.empty() && !m_summary.switchTicked());
  if (m_panel.navigations() != m_shownNavigations) {
    // The count is recorded before loading, so a page that is missing now is not tried again until
    // the panel navigates again.
    m_shownNavigations = m_panel.navigations();
    std::error_code error;
    // A missing file, or a check that fails and sets the error, returns false and clears the
    // browser instead of loading.
    if (std::filesystem::is_regular_file(m_panel.localPage(), error)) {
      m_webBrowser1->setSource(QUrl::fromLocalFile(pathToQString(m_panel.localPage())));
    } else {
      m_webBrowser1->clear();
    }
  }
}

}  // namespace kelvane::reg::ui
