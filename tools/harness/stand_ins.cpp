#include "harness/stand_ins.h"

#include <QTimer>

#include "platform/desktop/answer.h"

namespace harness {
namespace {

/// A service that reads and writes the world.
template <typename Service>
class StandIn : public Service {
public:
    explicit StandIn(World& world) : world_(world) {}

protected:
    /// Answers on the next turn of the event loop, as the real services do.
    template <typename Done, typename Result>
    base::Connection later(Done done, Result result) {
        const platform::Answer answer(std::move(done));
        QTimer::singleShot(0, &owner_, [answer, result] { answer(result); });
        return answer.connection();
    }

    World& world_;

private:
    QObject owner_;
};

class Links final : public StandIn<platform::Links> {
public:
    using StandIn::StandIn;
    void open(const QUrl& link) override { world_.links.push_back(link); }
};

class Calendar final : public StandIn<platform::Calendar> {
public:
    using StandIn::StandIn;
    // The time is read afresh at each call, so a running game sees it move as soon as the world's
    // date changes.
    QDateTime now() const override { return world_.now; }
};

class Picker final : public StandIn<platform::PicturePicker> {
public:
    using StandIn::StandIn;
    base::Connection pick(Done done) override {
        // A chosen file serves one request. The next one counts as cancelled unless another file
        // has been set by then.
        const auto file = std::exchange(world_.nextPick, std::nullopt);
        return later(std::move(done), file ? platform::pickFile(*file) : platform::Pick{});
    }
};

class Banner final : public StandIn<platform::Banner> {
public:
    using StandIn::StandIn;
    // A banner that is destroyed without remove() must not leave the flag set for the next run of
    // the game.
    ~Banner() override { world_.bannerShown = false; }

    base::Connection load(Done done) override { return later(std::move(done), true); }
    int width() const override { return 640; }
    void moveTo(QPoint /*position*/) override {}
    void show() override { world_.bannerShown = true; }
    void remove() override { world_.bannerShown = false; }
};

class Adverts final : public StandIn<platform::Adverts> {
public:
    using StandIn::StandIn;
    std::unique_ptr<platform::Banner> createBanner(const QString& /*adUnitId*/) override {
        return std::make_unique<Banner>(world_);
    }
};

class ShareSheet final : public StandIn<platform::ShareSheet> {
public:
    using StandIn::StandIn;
    bool compose(const platform::Post& post) override {
        // The post is only recorded. Whether it was shared or cancelled is signalled later by the
        // script's `event` step.
        world_.posts.push_back(post);
        return true;
    }
};

}  // namespace

void installStandIns(platform::Services& services, World& world) {
    services.links = std::make_unique<Links>(world);
    services.calendar = std::make_unique<Calendar>(world);
    services.picturePicker = std::make_unique<Picker>(world);
    // The sound service stays as it is, and a listener notes the name of each sound it starts.
    services.audio->started.listen([&world](const std::string& name) { world.sounds.push_back(name); });
    services.device = {.platformVersion = "LINUX 12", .architecture = "x86", .screenResolution = {960, 640}};
    // On a desktop the adverts and the share sheet stay as the platform made them.
    if (world.device == DeviceKind::Desktop) return;

    services.device.platformVersion = world.device == DeviceKind::IOS ? "IOS 17.2" : "AND 14";
    services.device.architecture = "ARM";
    services.adverts = std::make_unique<Adverts>(world);
    services.shareSheet = std::make_unique<ShareSheet>(world);
}

}  // namespace harness
