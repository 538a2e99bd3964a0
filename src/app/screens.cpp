#include "app/screens.h"

#include "racing/race/race_loading_screen.h"
#include "racing/race/race_screen.h"
#include "shell/hub/hub_screen.h"
#include "shell/purchases/exchange_screen.h"
#include "shell/purchases/purchases_screen.h"
#include "shell/settings/codes_screen.h"
#include "shell/settings/goals_screen.h"
#include "shell/settings/settings_screen.h"
#include "shell/start/loading_screen.h"
#include "shell/start/mode_screen.h"
#include "shell/start/title_screen.h"

namespace app {
namespace {

/// Makes a `T` from the root and `args`.
template <typename T, typename... Args>
shell::ScreenFactory screen(Args... args) {
    return [args...](shell::GameRoot& root) { return std::make_unique<T>(root, args...); };
}

}  // namespace

shell::ScreenTable allScreens() {
    using enum shell::ScreenId;
    return {
        // The way in
        {Title, screen<shell::TitleScreen>()},
        {Modes, screen<shell::ModeScreen>()},
        {Loading, screen<shell::LoadingScreen>()},

        // The career's shell
        {Loading2, screen<shell::CareerStartScreen>()},
        {MainMenu, screen<shell::HubScreen>()},
        {Purchases, screen<shell::PurchasesScreen>()},
        {PurchasesExchange, screen<shell::ExchangeScreen>()},
        {Settings, screen<shell::SettingsScreen>()},
        {SettingsGoals, screen<shell::GoalsScreen>()},
        {Codes, screen<shell::CodesScreen>()},

        // The driver

        // Dealers and homes

        // Racing
        {Racing, screen<racing::RaceLoadingScreen>()},
        {RacingLoaded, screen<racing::RaceScreen>()},

        // The shop

        // The garage and the workshop

        // Tweak mode
    };
}

}  // namespace app
