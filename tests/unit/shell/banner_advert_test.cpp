/*
 * Checks when the advert banner is asked for, placed, shown and taken away, using a fake service
 * and a clock moved by hand. The advert loads a banner through the fake, the test fires the answer
 * itself, and the banner writes its position and visibility back to the fake. The test can thus
 * look at them although the advert owns the banner.
 */
#include "shell/banner_advert.h"

#include <gmock/gmock.h>

#include "platform/settings.h"

namespace shell {
namespace {

/// Stands for the advert service, and keeps what its latest banner was told.
struct Agency final : platform::Adverts {
    struct Banner final : platform::Banner {
        explicit Banner(Agency& owner) : agency(owner) {}
        // All banners share the agency's one signal, so firing it answers whichever are still
        // connected.
        base::Connection load(Done done) override { return agency.answer.connect(std::move(done)); }
        int width() const override { return 320; }
        void moveTo(QPoint to) override { agency.position = to; }
        void show() override { agency.shown = true; }
        void remove() override { agency.shown = false; }
        Agency& agency;
    };

    std::unique_ptr<platform::Banner> createBanner(const QString& adUnitId) override {
        units << adUnitId;
        return std::make_unique<Banner>(*this);
    }

    QStringList units;
    base::Signal<bool> answer;
    std::optional<QPoint> position;
    bool shown = false;
};

class Advert : public testing::Test {
protected:
    Agency agency_;
    platform::Device device_{.platformVersion = "IOS 17.2", .screenResolution = {1136, 640}};
    stage::Clock clock_;
    // Built last, from the members above. A test may change device_ afterwards, and the next load
    // goes by the new value.
    BannerAdvert advert_{agency_, device_, clock_};
};

TEST_F(Advert, OnlyPhonesWithAnAdUnitAskForABanner) {
    for (const char* system : {"LINUX 12", "QNX 10", "AND 14", "IOS 17.2"}) {
        device_.platformVersion = system;
        advert_.load();
        // Showing and removing are also called on systems that got no banner, and must then do
        // nothing.
        advert_.showBanner();
        advert_.removeBanner();
    }
    // In the order of the loop: nothing for the first two systems, then one unit for each phone.
    EXPECT_THAT(agency_.units, testing::ElementsAre(platform::settings().androidMoPub, platform::settings().iosMoPub));
}

TEST_F(Advert, ShowsOnlyOnRequestAndOnceABannerHasLoaded) {
    advert_.load();
    agency_.answer(false);
    advert_.showBanner();
    EXPECT_FALSE(agency_.shown);

    advert_.load();
    agency_.answer(true);
    // Centred along the top: (1136 - 320) / 2 = 408.
    EXPECT_EQ(agency_.position, QPoint(408, 0));
    // The request made after the failed load is not remembered, so a new one is needed.
    EXPECT_FALSE(agency_.shown);

    advert_.load();
    advert_.showBanner();
    EXPECT_TRUE(agency_.shown) << "a later banner need not have loaded itself";
}

TEST_F(Advert, GoesAFrameAfterItsScreenUnlessTheNextOneShowsIt) {
    advert_.load();
    agency_.answer(true);
    advert_.showBanner();
    advert_.removeOnNextFrame();
    // Asking to show it again calls off the removal, so a banner stays up when one screen hands
    // over to the next.
    advert_.showBanner();
    clock_.advanceTo(1s);
    EXPECT_TRUE(agency_.shown);

    advert_.removeOnNextFrame();
    EXPECT_TRUE(agency_.shown);
    clock_.advanceTo(1s + stage::Clock::kFrame);
    EXPECT_FALSE(agency_.shown);
    // No timer may be left behind once the banner is gone.
    EXPECT_EQ(clock_.nextDue(), std::nullopt);
}

}  // namespace
}  // namespace shell
