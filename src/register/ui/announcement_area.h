#pragma once

#include <QWidget>

#include "register/fwd.h"

class QCheckBox;
class QLabel;
class QTextBrowser;

namespace kelvane::reg::ui {

// The announcement switch and the panel it shows: the program's page and the
// school's own announcement text beside it.
class AnnouncementArea : public QWidget {
  Q_OBJECT
 public:
  AnnouncementArea(AnnouncementPanel& panel, const RegisterSettings& settings,
                   const WorkloadSummary& summary, QWidget* parent);

  QTextBrowser* browser() const { return m_webBrowser1; }
  QCheckBox* switchBox() const { return m_check0; }
  QLabel* announcementText() const { return m_text7; }

  void showSwitch();
  // Opens the page again only when the panel has navigated since last shown.
  void showAnnouncement();

 private:
  AnnouncementPanel& m_panel;
  const RegisterSettings& m_settings;
  const WorkloadSummary& m_summary;
  QCheckBox* m_check0 = nullptr;
  QWidget* m_picture1 = nullptr;
  QTextBrowser* m_webBrowser1 = nullptr;
  QLabel* m_text7 = nullptr;
  int m_shownNavigations = 0;
};

}  // namespace kelvane::reg::ui
