/*
 * Tests how RegisterSettings loads values from the settings store and writes them back.
 * AnnouncementPanel is tested inside the window fixture, where the virtual clock and a fake
 * connection probe decide when it checks and what it finds.
 */
#include "register/register_settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "fakes/fake_settings_store.h"
#include "register_window_fixture.h"

namespace kelvane::reg {
namespace {

using namespace std::chrono_literals;

struct QualityCase {
  // nullopt means the key is never written to the store.
  std::optional<std::u16string> stored;
  int index;
};

TEST(RegisterSettingsTest, QualityIsHeldToTheList) {
  // A missing, empty or too-large value gives 5, and a negative one gives 0. Loading writes the
  // index back as one digit, so a stored "-3" becomes "0".
  const QualityCase cases[] = {{std::nullopt, 5}, {u"9", 5}, {u"2", 2}, {u"-3", 0}, {u"", 5}};
  for (const QualityCase& c : cases) {
    testing::FakeSettingsStore store;
    if (c.stored) store.write("Velmorane", "Settings", "Inshaa", *c.stored);
    RegisterSettings settings(store);
    settings.load();
    EXPECT_EQ(settings.ArrangeQuality(), c.index);
    EXPECT_EQ(store.read("Velmorane", "Settings", "Inshaa").value_or(u"<none>"),
              std::u16string(1, static_cast<char16_t>(u'0' + c.index)));
  }
}

TEST(RegisterSettingsTest, SwitchesDefaultToTickedAndStoreAsBits) {
  testing::FakeSettingsStore store;
  RegisterSettings settings(store);
  settings.load();
  EXPECT_TRUE(settings.announcementSwitch());
  EXPECT_TRUE(settings.AllowSameDayRepeat());

  // "0" turns each switch off, and "Mulahaza-Web" supplies the announcement text.
  store.write("Velmorane", "Settings", "Mulahaza", u"0");
  store.write("Velmorane", "Settings", "Mulahaza-Dars", u"0");
  store.write("Velmorane", "Settings", "Mulahaza-Web", u"text");
  settings.load();
  EXPECT_FALSE(settings.announcementSwitch());
  EXPECT_FALSE(settings.AllowSameDayRepeat());
  EXPECT_EQ(settings.announcementText(), u"text");

  settings.selectArrangeQuality(1);
  EXPECT_EQ(settings.arrangeQualityCaption(), u" پهسهند");
  // Quality 1 carries its own caption and a budget of 648.
  EXPECT_EQ(settings.qualityBudget(), 648);
}

class AnnouncementPanelTest : public testing::RegisterWindowFixture {};

TEST_F(AnnouncementPanelTest, FollowsTheConnectionButShowsOnlyTheLocalPage) {
  AnnouncementPanel& panel = m_model->announcement();
  EXPECT_EQ(panel.localPage(), m_paths.programFolder() / "Data" / "index.htm");
  const int first = panel.navigations();
  // The panel checks every two seconds. The first check, while offline, moves it to NoConnect and
  // navigates once.
  m_clock.advance(2s);
  EXPECT_EQ(panel.source(), AnnouncementSource::NoConnect);
  EXPECT_EQ(panel.navigations(), first + 1);
  m_clock.advance(2s);
  EXPECT_EQ(panel.navigations(), first + 1);  // no change, no navigation
  // Going online switches the source to Connect at the next check.
  m_probe.online = true;
  m_clock.advance(2s);
  EXPECT_EQ(panel.source(), AnnouncementSource::Connect);
}

TEST_F(AnnouncementPanelTest, SwitchedOffTheTimerDoesNothing) {
  AnnouncementPanel& panel = m_model->announcement();
  // Switching off hides the panel. For six seconds the timer then neither navigates nor changes
  // the source, even online.
  panel.switchClicked(false);
  EXPECT_FALSE(panel.panelVisible());
  const int navigations = panel.navigations();
  m_probe.online = true;
  m_clock.advance(6s);
  EXPECT_EQ(panel.navigations(), navigations);
  EXPECT_EQ(panel.source(), AnnouncementSource::None);

  panel.switchClicked(true);
  EXPECT_TRUE(panel.panelVisible());
  EXPECT_GT(panel.navigations(), navigations);  // reloaded after the half second
}

}  // namespace
}  // namespace kelvane::reg
