// Opening web pages: only http and https addresses reach the system's opener.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/services/sdl_services.h"

namespace {

TEST(SdlServices, SdlServicesOpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"", false},
      {"example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    eng::Log log;
    log.setQuiet(true);
    log.setCapture(true);
    std::vector<std::string> opened;
    // Takes the place of the system's opener, so no browser starts. It notes each address that
    // gets through and returns 0 for success.
    eng::SdlServices services(&log, [&](const char* url) {
      opened.emplace_back(url);
      return 0;
    });
    EXPECT_EQ(services.openUrl(c.url), c.opened);
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
    if (!c.opened) {
      ASSERT_EQ(log.captured().size(), 1u);
      EXPECT_NE(log.captured()[0].find("refused"), std::string::npos);
    }
  }
}

TEST(SdlServices, SdlServicesReportsAFailedOpen) {
  eng::Log log;
  log.setQuiet(true);
  log.setCapture(true);
  // The address passes the check and the opener itself fails, so the log must give a different
  // message from the refusal above.
  eng::SdlServices services(&log, [](const char*) { return -1; });
  EXPECT_FALSE(services.openUrl("https://example.org"));
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_NE(log.captured()[0].find("could not open https://example.org"), std::string::npos);
}

}  // namespace
