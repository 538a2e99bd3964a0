/*
 * Covers small services that hand work to the system: links for mail and sharing, and telling
 * which system a version text belongs to. Links are built or caught here and never opened.
 */
#include <QUrlQuery>
#include <gmock/gmock.h>

#include "platform/desktop.h"

namespace platform {
namespace {

// Notes a link in the caller's variable, which has to outlive this object.
struct LastLink final : Links {
    explicit LastLink(QUrl& last) : last(last) {}
    void open(const QUrl& link) override { last = link; }
    QUrl& last;
};

TEST(Links, NoTextEscapesItsFieldOfAMail) {
    // The body carries characters that would start a new field, a fragment or an escape. All must
    // arrive as text, so even the percent sign of %41 is encoded.
    const QUrl link = mailLink("a@example.com", "QV bug", "x&bcc=b@example.com#\n%41");
    EXPECT_EQ(link.toEncoded(), "mailto:a@example.com?subject=QV%20bug&body=x%26bcc%3Db%40example.com%23%0A%2541");
}

TEST(Desktop, AShareFallsBackOnAWebPageAndDoesNotCountAsOpened) {
    const auto services = desktopServices({.audible = false});
    QUrl opened;
    // Replaced before compose is called, or the test would open a real browser.
    services->links = std::make_unique<LastLink>(opened);
    EXPECT_FALSE(services->shareSheet->compose({ShareService::Twitter, "#Quelvane on iOS & Android"}));
    EXPECT_EQ(QUrlQuery(opened).queryItemValue("text", QUrl::FullyDecoded), "#Quelvane on iOS & Android");
}

TEST(Device, TellsTheSystemFromThePlatformVersion) {
    const std::map<QString, OS> systems{{"IOS 17", OS::IOS},
                                        {"QNX AND", OS::BB},
                                        {"AND 14", OS::Android},
                                        {Device::current().platformVersion, OS::CPU}};
    for (const auto& [version, system] : systems) EXPECT_EQ(Device{version}.getOS(), system);
}

}  // namespace
}  // namespace platform
