#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace shell {

/// Every sound of the game. tools/sound makes them at build time.
enum class Sound {
    // Interface
    Select,    ///< a tap on a button
    Mode,      ///< the title's and the mode screen's buttons; a change of panel in tweak mode
    Part,      ///< choosing a category; a page of the phone; folding the paint panel
    Menu,      ///< the main menu opens; a screen's own menu leaves
    Menu2,     ///< the main menu leaves; a screen's own menu arrives
    Goal,      ///< the goal banner
    Item,      ///< tweak mode: stepping through models, variants and adjusters
    Category,  ///< tweak mode: view buttons, category arrows, the music panel
    Beep,      ///< tweak mode: save, load, settings, the pump's buttons
    RaceWin,   ///< the results of a won race
    RaceLost,  ///< the results of a lost race

    // Shops, garage and mini-games
    Spray,       ///< paint is bought or applied
    GasFill,     ///< the fuel pump: once for each unit bought, looped in the gas game
    Garage,      ///< the garage door lifts
    Accelerate,  ///< a car pulls away: the show car, the reaction-time game
    Decelerate,  ///< the reaction-time car rolls back in
    Plop,        ///< a pigeon hits the car

    // The race and the dyno
    EngineStart,    ///< the starter turns and the engine catches
    EngineRunning,  ///< loop: idling
    Shifting,       ///< a gear change
    Turbo,          ///< the blow-off valve, on a gear change
    RevTo,          ///< the pedal is pressed in neutral; 1031 ms
    RevFrom,        ///< the pedal is released in neutral; the end of a redline
    RedLining,      ///< loop: on the rev limiter
    Acceleration,   ///< the rising sweep; 14539.68 ms
    Acceleration2,  ///< loop: flat out, after the rising sweep
    Deceleration,   ///< the falling sweep, the mirror image of the rising one
    Deceleration2,  ///< loop: coasting, after the falling sweep
    Tires,          ///< wheel spin
    Nitrous,        ///< the surge of a nitrous shot
    NitrousSpray,   ///< its hiss, played twice over
    Blown,          ///< the engine blows up

    // Music, looped
    TweakTrack,
    CareerTrack,
};

struct SoundAsset {
    Sound sound;
    std::string_view name;  ///< the file is sounds/NAME.wav
};

inline constexpr std::array kSoundAssets{
    SoundAsset{Sound::Select, "Sound_Select"},
    SoundAsset{Sound::Mode, "sceneSelection"},
    SoundAsset{Sound::Part, "minmax"},
    SoundAsset{Sound::Menu, "Sound_Menu"},
    SoundAsset{Sound::Menu2, "Sound_Menu2"},
    SoundAsset{Sound::Goal, "Sound_Goal"},
    SoundAsset{Sound::Item, "itemSound"},
    SoundAsset{Sound::Category, "categorySound"},
    SoundAsset{Sound::Beep, "beep"},
    SoundAsset{Sound::RaceWin, "Sound_RaceWin"},
    SoundAsset{Sound::RaceLost, "Sound_RaceLost"},
    SoundAsset{Sound::Spray, "spray"},
    SoundAsset{Sound::GasFill, "gasfill"},
    SoundAsset{Sound::Garage, "Sound_Garage"},
    SoundAsset{Sound::Accelerate, "accelerateSound"},
    SoundAsset{Sound::Decelerate, "deccelerateSound"},
    SoundAsset{Sound::Plop, "plopSound"},
    SoundAsset{Sound::EngineStart, "Sound_EngineStart"},
    SoundAsset{Sound::EngineRunning, "Sound_EngineRunning"},
    SoundAsset{Sound::Shifting, "Sound_Shifting"},
    SoundAsset{Sound::Turbo, "Sound_Turbo"},
    SoundAsset{Sound::RevTo, "Sound_RevTo"},
    SoundAsset{Sound::RevFrom, "Sound_RevFrom"},
    SoundAsset{Sound::RedLining, "Sound_RedLining"},
    SoundAsset{Sound::Acceleration, "Sound_Acceleration"},
    SoundAsset{Sound::Acceleration2, "Sound_Acceleration2"},
    SoundAsset{Sound::Deceleration, "Sound_Deceleration"},
    SoundAsset{Sound::Deceleration2, "Sound_Deceleration2"},
    SoundAsset{Sound::Tires, "Sound_Tires"},
    SoundAsset{Sound::Nitrous, "Sound_Nitrous"},
    SoundAsset{Sound::NitrousSpray, "Sound_NitrousSpray"},
    SoundAsset{Sound::Blown, "Sound_Blown"},
    SoundAsset{Sound::TweakTrack, "QV_TRACK1"},
    SoundAsset{Sound::CareerTrack, "QV_TRACK2"},
};

static_assert(
    [] {
        for (std::size_t row = 0; row < kSoundAssets.size(); ++row) {
            if (kSoundAssets[row].sound != static_cast<Sound>(row)) return false;
        }
        return kSoundAssets.back().sound == Sound::CareerTrack;
    }(),
    "The table has one row for each Sound, in the same order.");

constexpr std::string_view assetName(Sound sound) {
    return kSoundAssets[static_cast<std::size_t>(sound)].name;
}

}  // namespace shell
