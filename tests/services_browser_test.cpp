#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "services/browser.h"

namespace wq {
namespace {

TEST(RecordingBrowser, RecordsAndLogsEveryLinkAndHandsItOnOnceWhenTheWindowAsks) {
  engine::Log log;
  services::RecordingBrowser browser(&log);
  browser.open("https://example.org/a");
  std::vector<std::string> handed;
  // The opener gets links opened from now on; the first link stays recorded but is not replayed to
  // it.
  browser.set_opener([&](const std::string& address) { handed.push_back(address); });
  browser.open("https://example.org/b");
  EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
  EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/b"}));
  EXPECT_TRUE(log.contains("browser opens https://example.org/a"));
  EXPECT_TRUE(log.contains("browser opens https://example.org/b"));
}

}  // namespace
}  // namespace wq
