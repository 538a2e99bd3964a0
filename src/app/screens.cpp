#include "app/screens.h"

#include "dealership/estate/for_sale_screen.h"
#include "dealership/homes/home_screen.h"
#include "dealership/menus.h"
#include "dealership/showroom/showroom_screen.h"
#include "driver/editor/editor_screen.h"
#include "driver/wizard/gender_step.h"
#include "driver/wizard/looks_step.h"
#include "driver/wizard/name_step.h"
#include "racing/menus/race_menu.h"
#include "racing/menus/spots_screen.h"
#include "racing/race/race_loading_screen.h"
#include "racing/race/race_screen.h"
#include "racing/results/results_screen.h"
#include "racing/teams/roster_screen.h"
#include "racing/teams/team_menu.h"
#include "shell/hub/hub_screen.h"
#include "shell/purchases/exchange_screen.h"
#include "shell/purchases/purchases_screen.h"
#include "shell/settings/codes_screen.h"
#include "shell/settings/goals_screen.h"
#include "shell/settings/settings_screen.h"
#include "shell/start/loading_screen.h"
#include "shell/start/mode_screen.h"
#include "shell/start/title_screen.h"
#include "shop/decals/decal_screen.h"
#include "shop/engine/engine_screen.h"
#include "shop/fuel/fuel_screen.h"
#include "shop/paint/paint_screen.h"
#include "shop/parts/parts_screen.h"
#include "shop/shop_menu.h"
#include "tweak/tweak_screen.h"
#include "workshop/garage/garage_screen.h"
#include "workshop/install/install_screen.h"
#include "workshop/showoff/showoff_screen.h"
#include "workshop/tuning/tuning_screen.h"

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
        {CreateGender, screen<driver::GenderStep>()},
        {CreateName, screen<driver::NameStep>()},
        {CreateSkin, screen<driver::LooksStep>()},
        {CreateEyes, screen<driver::LooksStep>()},
        {CreateEyebrows, screen<driver::LooksStep>()},
        {CreateHair, screen<driver::LooksStep>()},
        {CreateFacialHair, screen<driver::LooksStep>()},
        {CreateClothing, screen<driver::LooksStep>()},
        {CharacterEditor, screen<driver::EditorScreen>()},

        // Dealers and homes
        {Dealership, screen<dealership::RegionMenu>()},
        {French, screen<dealership::ShowroomScreen>(career::Dealer::French)},
        {German, screen<dealership::ShowroomScreen>(career::Dealer::German)},
        {American, screen<dealership::ShowroomScreen>(career::Dealer::American)},
        {Japanese, screen<dealership::ShowroomScreen>(career::Dealer::Japanese)},
        {Korean, screen<dealership::ShowroomScreen>(career::Dealer::Korean)},
        {British, screen<dealership::ShowroomScreen>(career::Dealer::British)},
        {PurchasesCars, screen<dealership::ShowroomScreen>(career::Dealer::Premium)},
        {RealEstate, screen<dealership::RealEstateMenu>()},
        {Trailer, screen<dealership::ForSaleScreen>(career::HomeKind::Trailer)},
        {Apartment, screen<dealership::ForSaleScreen>(career::HomeKind::Apartment)},
        {House1, screen<dealership::ForSaleScreen>(career::HomeKind::House1)},
        {House2, screen<dealership::ForSaleScreen>(career::HomeKind::House2)},
        {Home, screen<dealership::HomeMenu>()},
        {TrailerHome, screen<dealership::HomeScreen>(career::HomeKind::Trailer)},
        {ApartmentHome, screen<dealership::HomeScreen>(career::HomeKind::Apartment)},
        {House1Home, screen<dealership::HomeScreen>(career::HomeKind::House1)},
        {House2Home, screen<dealership::HomeScreen>(career::HomeKind::House2)},

        // Racing
        {Race, screen<racing::RaceMenu>()},
        {RaceTeams, screen<racing::TeamMenu>()},
        {Teams, screen<racing::RosterScreen>()},
        {RaceSpots, screen<racing::SpotsScreen>()},
        {Racing, screen<racing::RaceLoadingScreen>()},
        {RacingLoaded, screen<racing::RaceScreen>()},
        {Results, screen<racing::ResultsScreen>()},

        // The shop
        {Shop, screen<shop::ShopMenu>()},
        {Paint, screen<shop::PaintScreen>()},
        {Parts, screen<shop::PartsScreen>()},
        {Engine, screen<shop::EngineScreen>()},
        {Decals, screen<shop::DecalScreen>()},
        {Fuel, screen<shop::FuelScreen>()},

        // The garage and the workshop
        {Garage, screen<workshop::GarageScreen>()},
        {Tweak, screen<workshop::InstallScreen>()},
        {Tune, screen<workshop::TuningScreen>()},
        {ShowOff, screen<workshop::ShowoffScreen>()},

        // Tweak mode
        {TweakMode, screen<tweak::TweakScreen>()},
    };
}

}  // namespace app
