/*
 * Keeps the arrangement quality, the same-day-repeat flag, and the announcement switch and text in
 * memory, mirrors them to the settings store and announces each real change through changed().
 * Quality and same-day repeat are written on every call, even when unchanged; the announcement
 * switch is written only by storeSwitches. AnnouncementPanel owns a scheduler timer for its
 * lifetime. While the switch is on, the timer re-probes connectivity every
 * kConnectionCheckInterval and bumps a navigation counter that the view watches.
 */
#include "register/register_settings.h"

#include <algorithm>
#include <utility>

#include "common/program_settings_keys.h"
#include "common/scheduler.h"
#include "common/settings_store.h"
#include "common/text_value.h"
#include "common/timer_id.h"

namespace kelvane::reg {
namespace {

using program_settings::kAnnouncementKey;
using program_settings::kAnnouncementTextKey;
using program_settings::kQualityKey;
using program_settings::kSameDayRepeatKey;
// Highest item index: 5 for the six items.
constexpr int kLastQuality = static_cast<int>(kArrangeQualityItems.size()) - 1;
constexpr int kConnectionCheckInterval = 2000;
constexpr double kSwitchWait = 0.5;

// Switches are stored as "1" or "0".
std::u16string bit(bool value) { return value ? u"1" : u"0"; }

}  // namespace

void RegisterSettings::write(std::string_view key, std::u16string_view value) {
  program_settings::write(m_settings, key, value);
}

void RegisterSettings::load() {
  const std::u16string quality = program_settings::read(m_settings, kQualityKey);
  // An empty value selects the last item; "9" clamps to 5 and "-1" to 0.
  const long long index = quality.empty() ? kLastQuality : valueOfText(quality);
  selectArrangeQuality(static_cast<int>(std::clamp<long long>(index, 0, kLastQuality)));

  const std::u16string announcement = program_settings::read(m_settings, kAnnouncementKey);
  // An empty value counts as ticked; only a stored value of 0 unticks.
  setAnnouncementSwitch(announcement.empty() || valueOfText(announcement) != 0);

  const std::u16string repeat = program_settings::read(m_settings, kSameDayRepeatKey);
  setAllowSameDayRepeat(repeat.empty() || valueOfText(repeat) != 0);

  m_announcementText = program_settings::read(m_settings, kAnnouncementTextKey);
  // Announcement is notified even if the switch did not change, so listeners pick up the freshly
  // read text.
  m_changed.notify(SettingsChange::Announcement);
}

void RegisterSettings::selectArrangeQuality(int index) {
  index = std::clamp(index, 0, kLastQuality);
  // Stored as a single digit character: index 3 becomes "3".
  write(kQualityKey, std::u16string(1, static_cast<char16_t>(u'0' + index)));
  if (index == m_quality) return;
  m_quality = index;
  m_changed.notify(SettingsChange::ArrangeQuality);
}

std::u16string RegisterSettings::arrangeQualityCaption() const {
  return std::u16string(kArrangeQualityItems[static_cast<std::size_t>(m_quality)].substr(2));
}

void RegisterSettings::setAllowSameDayRepeat(bool allowed) {
  write(kSameDayRepeatKey, bit(allowed));
  if (allowed == m_sameDayRepeat) return;
  m_sameDayRepeat = allowed;
  m_changed.notify(SettingsChange::AllowSameDayRepeat);
}

void RegisterSettings::setAnnouncementSwitch(bool ticked) {
  // Nothing is written here; storeSwitches persists the switch.
  if (ticked == m_announcement) return;
  m_announcement = ticked;
  m_changed.notify(SettingsChange::Announcement);
}

void RegisterSettings::storeSwitches() {
  write(kAnnouncementKey, bit(m_announcement));
  write(kSameDayRepeatKey, bit(m_sameDayRepeat));
}

AnnouncementPanel::AnnouncementPanel(RegisterSettings& settings, Scheduler& scheduler,
                                     const ConnectivityProbe& probe,
                                     std::filesystem::path localPage)
    : m_settings(settings),
      m_scheduler(scheduler),
      m_probe(probe),
      m_localPage(std::move(localPage)) {
  // The handler is installed before the interval starts the timer.
  m_scheduler.setHandler(TimerId::Form2Timer5, [this] { Timer5(); });
  m_scheduler.setInterval(TimerId::Form2Timer5, kConnectionCheckInterval);
}

AnnouncementPanel::~AnnouncementPanel() {
  // The timer is stopped before its handler is cleared, so no tick reaches a destroyed panel.
  m_scheduler.setInterval(TimerId::Form2Timer5, 0);
  m_scheduler.setHandler(TimerId::Form2Timer5, {});
}

void AnnouncementPanel::navigate(AnnouncementSource source) {
  m_source = source;
  // Each navigation bumps the counter, so the view reloads even when the source is unchanged.
  ++m_navigations;
  m_changed.notify();
}

void AnnouncementPanel::switchClicked(bool ticked) {
  m_settings.setAnnouncementSwitch(ticked);
  // Listeners hear of the visibility change before the half-second wait. The reload counts only if
  // the switch is still on after it.
  m_changed.notify();
  m_scheduler.wait(kSwitchWait);
  if (m_settings.announcementSwitch()) {
    ++m_navigations;
    m_changed.notify();
  }
}

void AnnouncementPanel::Timer5() {
  // Nothing is probed while the panel is hidden.
  if (!m_settings.announcementSwitch()) return;
  const AnnouncementSource now =
      m_probe.connected() ? AnnouncementSource::Connect : AnnouncementSource::NoConnect;
  // Navigates only when the probed state differs from the last source, so a steady connection
  // causes no reload. The first probe always navigates, because the source starts as None.
  if (now != m_source) navigate(now);
}

}  // namespace kelvane::reg
