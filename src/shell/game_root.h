#pragma once

#include "base/random.h"
#include "platform/services.h"
#include "shell/banner_advert.h"
#include "shell/navigator.h"
#include "shell/sounds.h"
#include "shell/visit_state.h"
#include "stage/stage.h"

namespace shell {

/// What every screen can reach: the stage, the machine's services, the way to other screens and the state of the mode.
class GameRoot {
public:
    /// Starts on the title screen.
    GameRoot(platform::Services& services, std::uint32_t seed, ScreenTable screens);
    ~GameRoot();

    stage::Stage& stage() { return stage_; }
    platform::Services& services() { return services_; }
    base::Random& random() { return random_; }
    BannerAdvert& banner() { return banner_; }
    QDateTime now() const { return services_.calendar->now(); }
    platform::OS getOS() const { return services_.device.getOS(); }
    /// The career store, "VUZudov".
    platform::Store& qv() { return qv_; }

    Navigator& navigator() { return navigator_; }
    void go(ScreenId screen) { navigator_.go(screen); }

    /// The one `T` of this stay in a mode. The title and the mode screen end the stay, and empty the three layers.
    template <typename T>
    T& visit() {
        return visit_.get<T>();
    }
    /// Beneath the screen.
    stage::Node& backdrop() { return backdrop_; }
    /// Above the screen: the status bar, the main menu and the goal banner.
    stage::Node& chrome() { return chrome_; }
    /// Above all else: alerts, dialogs and help, which stay across screen changes. A later one lies above an earlier
    /// one.
    stage::Node& overlays() { return overlays_; }

    platform::Channel play(Sound sound, const platform::PlayOptions& options = {});
    /// Starts the career soundtrack from its beginning, to play for ever.
    void startSoundtrack();
    void stopSoundtrack() { soundtrackChannel_.stop(); }

private:
    void endVisit();

    platform::Services& services_;
    platform::Store& qv_;
    base::Random random_;
    stage::Stage stage_;
    stage::Node& backdrop_;
    stage::Node& screens_;
    stage::Node& chrome_;
    stage::Node& overlays_;
    BannerAdvert banner_;
    platform::Channel soundtrackChannel_;
    VisitState visit_{*this};
    Navigator navigator_;
};

}  // namespace shell
