#pragma once

#include "base/time.h"
#include "stage/input.h"
#include "stage/text.h"

/// The game's look: a neon night, with plates and headings that lean forward.
namespace ui {

// Surfaces, darkest first.
inline constexpr QColor kInk{0x07, 0x09, 0x18};
inline constexpr QColor kNight{0x12, 0x16, 0x37};
inline constexpr QColor kSteel{0x26, 0x2D, 0x62};
inline constexpr QColor kSlate{0x4F, 0x5A, 0xA0};

// Text.
inline constexpr QColor kMist{0xAE, 0xB8, 0xE8};
inline constexpr QColor kWhite{0xF5, 0xF6, 0xFF};

// Accents. Each has one meaning.
inline constexpr QColor kSodium{0xFF, 0xB5, 0x2B};  ///< chosen
inline constexpr QColor kFlare{0xFF, 0x2F, 0x6D};   ///< the main action
inline constexpr QColor kIon{0x35, 0xE3, 0xF5};     ///< pressed, focused
inline constexpr QColor kCash{0x6D, 0xF2, 0x96};    ///< money, success
inline constexpr QColor kGold{0xFF, 0xD6, 0x66};    ///< coins
inline constexpr QColor kViolet{0x7A, 0x3C, 0xF0};  ///< atmosphere

// The three channels of a colour mixer.
inline constexpr QColor kRed{0xFF, 0x3B, 0x4E};
inline constexpr QColor kGreen{0x3B, 0xE3, 0x7A};
inline constexpr QColor kBlue{0x3D, 0x8B, 0xFF};

inline constexpr double kLeanDegrees = 12;
/// How far a leaning edge moves right for each unit up.
inline constexpr double kLean = 0.21256;
/// No control is harder to hit than a square of this side.
inline constexpr double kTouchTarget = 44;
/// How long a dialog that has just opened takes no press: the gap of a double tap, shorter than a hand needs to aim at
/// something new.
inline constexpr base::Millis kSettleTime = stage::kDoubleTapGap;

/// `from` moved towards `to` by `amount`, 0 to 1.
QColor mix(const QColor& from, const QColor& to, double amount);
QColor faded(QColor colour, double alpha);

/// Leaning capitals: titles 36 to 44, buttons 27 to 31.
stage::TextStyle headingStyle(double size = 30, const QColor& colour = kWhite);
/// The same capitals, upright and centred: under an icon.
stage::TextStyle tileStyle(double size = 18, const QColor& colour = kWhite);
/// One line of running text; `.wrapped()` for more.
stage::TextStyle bodyStyle(double size = 19, const QColor& colour = kWhite);
stage::TextStyle boldStyle(double size = 19, const QColor& colour = kWhite);
/// Small spaced capitals that name a value.
stage::TextStyle captionStyle(double size = 12, const QColor& colour = kMist);
/// Seven-segment digits, right-aligned.
stage::TextStyle digitStyle(double size = 17, const QColor& colour = kIon);

/// The width of one line in that style, unshrunk.
double textWidth(const QString& text, const stage::TextStyle& style);

}  // namespace ui
