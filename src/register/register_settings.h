#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/observer.h"

// The arranging settings the register window carries and its announcement
// panel.
namespace kelvane::reg {

inline constexpr std::array<std::u16string_view, 6> kArrangeQualityItems = {
    u"1-خراپ", u"2- پهسهند", u"3-ناوهند", u"4-باش", u"5-زوَر باش", u"6-ناياب"};
inline constexpr std::u16string_view kSameDayRepeatCaption =
    u"دووباره بوونهوهى وانه له رِوَژيَكدا له ههر پوَليَك له كاتى دارِشتن    ";

enum class SettingsChange { ArrangeQuality, AllowSameDayRepeat, Announcement };

// ArrangeQuality (Form2.Combo1), AllowSameDayRepeat (Form2.Check3), the
// announcement switch (Form2.Check0) and its text (Form2.Text7), kept in the
// settings of "Velmorane", section "Settings".
class RegisterSettings {
 public:
  explicit RegisterSettings(SettingsStore& settings) : m_settings(settings) {}
  RegisterSettings(const RegisterSettings&) = delete;
  RegisterSettings& operator=(const RegisterSettings&) = delete;

  // The window's loading: a missing or too large "Inshaa" gives 5 (and is
  // stored back), a missing "Mulahaza" or "Mulahaza-Dars" gives ticked.
  void load();

  int ArrangeQuality() const { return m_quality; }
  // Every selection stores "Inshaa".
  void selectArrangeQuality(int index);
  // The chosen item without its first two characters, as the progress window shows it.
  std::u16string arrangeQualityCaption() const;
  // Repair budget of an arrangement run, in class-days.
  int qualityBudget() const { return (m_quality + 1) * 324; }

  bool AllowSameDayRepeat() const { return m_sameDayRepeat; }
  // Every click stores "Mulahaza-Dars".
  void setAllowSameDayRepeat(bool allowed);

  bool announcementSwitch() const { return m_announcement; }
  // Stored when the window closes (and by the arrange command).
  void setAnnouncementSwitch(bool ticked);
  const std::u16string& announcementText() const { return m_announcementText; }

  // "Mulahaza" and "Mulahaza-Dars" as "0"/"1".
  void storeSwitches();

  const Signal<SettingsChange>& changed() const { return m_changed; }

 private:
  void write(std::string_view key, std::u16string_view value);

  SettingsStore& m_settings;
  int m_quality = 5;
  bool m_sameDayRepeat = false;
  bool m_announcement = true;
  std::u16string m_announcementText;
  Signal<SettingsChange> m_changed;
};

// Whether the computer is online; the program's probe or a test's fake.
class ConnectivityProbe {
 public:
  virtual ~ConnectivityProbe() = default;
  virtual bool connected() const = 0;
};

// For a program that never asks: always offline, so the local page is the source.
class OfflineConnectivity final : public ConnectivityProbe {
 public:
  bool connected() const override { return false; }
};

enum class AnnouncementSource { None, Connect, NoConnect };

// The announcement panel (Form2.Picture1) and its 2-second check of the
// connection (Form2.Timer5). The program shows its own local page whatever
// the connection: nothing remote is ever loaded, so the source only records
// what the connection was. Installs the timer's handler and starts it.
class AnnouncementPanel {
 public:
  AnnouncementPanel(RegisterSettings& settings, Scheduler& scheduler,
                    const ConnectivityProbe& probe, std::filesystem::path localPage);
  ~AnnouncementPanel();
  AnnouncementPanel(const AnnouncementPanel&) = delete;
  AnnouncementPanel& operator=(const AnnouncementPanel&) = delete;

  bool panelVisible() const { return m_settings.announcementSwitch(); }
  const std::filesystem::path& localPage() const { return m_localPage; }
  AnnouncementSource source() const { return m_source; }
  // Counts every navigation and reload, so the view knows when to show the page again.
  int navigations() const { return m_navigations; }

  // A click on the switch (or its label): shows or hides the panel, waits
  // half a second and reloads the page when shown.
  void switchClicked(bool ticked);
  void Timer5();

  const Signal<>& changed() const { return m_changed; }

 private:
  void navigate(AnnouncementSource source);

  RegisterSettings& m_settings;
  Scheduler& m_scheduler;
  const ConnectivityProbe& m_probe;
  std::filesystem::path m_localPage;
  AnnouncementSource m_source = AnnouncementSource::None;
  int m_navigations = 1;  // the window's loading shows the local page
  Signal<> m_changed;
};

}  // namespace kelvane::reg
