/*
 * Measures the sound files themselves: level, clicks, length and pitch. A file is read into one
 * wave per channel, stretches are cut from it as if it played in a loop, and these are compared by
 * loudness, sharpest bend or spectrum. Files are read from the sounds folder, and one that cannot
 * be opened throws and so fails its test.
 */
#include "shell/sounds.h"

#include <complex>
#include <numbers>
#include <numeric>

#include <QtEndian>
#include <gtest/gtest.h>

#include "platform/desktop.h"
#include "platform/sound_file.h"

namespace shell {
namespace {

using Wave = std::vector<double>;

constexpr double kRate = 44100;
// Exactly 641200 samples at 44100 a second.
constexpr double kSweepSeconds = 14.539682539682539;

platform::SoundFile fileOf(Sound sound) {
    const QString name = QString::fromUtf8(assetName(sound));
    const auto file = platform::SoundFile::open(platform::soundsFolder() + '/' + name + ".wav");
    if (!file) throw std::runtime_error("no playable file for " + name.toStdString());
    return *file;
}

/// One wave for each channel; full scale is 1.
std::vector<Wave> channelsOf(Sound sound) {
    const platform::SoundFile file = fileOf(sound);
    const QByteArray bytes = file.readSamples();
    std::vector<Wave> channels(file.channels);
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) {
        // Samples are 16 bits wide and the channels alternate: in stereo, sample 5 is at byte 10
        // and belongs to channel 1. Dividing by 32768 puts the lowest value at -1.
        channels[i % file.channels].push_back(qFromLittleEndian<qint16>(bytes.data() + 2 * i) / 32768.0);
    }
    return channels;
}

/// A stretch of the wave played as a loop; `from` may be negative.
Wave excerpt(const Wave& wave, double from, double seconds) {
    Wave part(std::lround(seconds * kRate));
    // The wave's own length is added so that a negative start stays above zero: -0.3 begins 13230
    // samples before the end. The start may lie at most one whole length before the wave.
    const auto first = static_cast<std::size_t>(std::ssize(wave) + std::lround(from * kRate));
    for (std::size_t i = 0; i < part.size(); ++i) part[i] = wave[(first + i) % wave.size()];
    return part;
}

double dot(const Wave& a, const Wave& b) {
    // Runs over the length of the first wave, so the second must be at least as long.
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

double decibels(const Wave& wave) {
    // The mean square against full scale: a constant 1 gives 0 dB, and silence gives minus
    // infinity.
    return 10 * std::log10(dot(wave, wave) / static_cast<double>(wave.size()));
}

/// A click is a bend in the wave sharper than the sound has anywhere else.
double sharpestBend(const Wave& wave) {
    double most = 0;
    for (std::size_t i = 2; i < wave.size(); ++i)
        most = std::max(most, std::abs(wave[i] - 2 * wave[i - 1] + wave[i - 2]));
    return most;
}

/// The engine's harmonics around `time`, scaled to a length of 1.
Wave spectrum(const Wave& wave, double time) {
    const Wave part = excerpt(wave, time - 0.1, 0.2);
    Wave levels;
    // From 100 to 896 Hz in steps of 4, which makes 200 levels.
    for (double hertz = 100; hertz < 900; hertz += 4) {
        std::complex<double> sum;
        // Every fourth sample is enough for pitches this low and saves three quarters of the work.
        for (int i = 0; i < std::ssize(part); i += 4)
            sum += part[i] * std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate);
        levels.push_back(std::abs(sum));
    }
    const double length = std::sqrt(dot(levels, levels));
    // At length 1, the dot product of two spectra measures likeness alone: 1 for the same mix of
    // pitches, however loud either one is.
    for (double& level : levels) level /= length;
    return levels;
}

TEST(Sounds, EachHasAnAudibleFileThatNeitherClipsNorClicks) {
    for (const auto& [sound, name] : kSoundAssets) {
        SCOPED_TRACE(name);
        const std::vector<Wave> channels = channelsOf(sound);
        EXPECT_EQ(channels.size(), sound == Sound::TweakTrack || sound == Sound::CareerTrack ? 2 : 1);
        for (const Wave& wave : channels) {
            const auto [lowest, highest] = std::ranges::minmax(wave);
            EXPECT_LT(std::max(-lowest, highest), 0.9);
            EXPECT_GT(decibels(wave), -30);
            // The mean must be near zero, so that the wave does not sit off centre.
            EXPECT_NEAR(std::reduce(wave.begin(), wave.end()) / static_cast<double>(wave.size()), 0, 0.001);
            EXPECT_NEAR(wave.front(), 0, 0.005);
        }
    }
}

TEST(Sounds, LoopsJoinWithoutAClickOrAGapAndTheRestEndInSilence) {
    constexpr std::array kLoops{Sound::EngineRunning, Sound::RedLining,  Sound::Acceleration2, Sound::Deceleration2,
                                Sound::GasFill,       Sound::TweakTrack, Sound::CareerTrack};
    for (const auto& [sound, name] : kSoundAssets) {
        SCOPED_TRACE(name);
        for (const Wave& wave : channelsOf(sound)) {
            if (std::ranges::count(kLoops, sound) == 0) {
                EXPECT_NEAR(wave.back(), 0, 0.0005);
                continue;
            }
            // The loop without 0.06 s at either end, as a measure of the sound away from its join.
            const Wave inside = excerpt(wave, 0.06, static_cast<double>(wave.size()) / kRate - 0.12);
            if (sound != Sound::GasFill) {  // its bell strikes on the join
                // These 0.12 s run from the end over into the start, so a jump at the join stands
                // out as a bend.
                EXPECT_LT(sharpestBend(excerpt(wave, -0.06, 0.12)), 1.2 * sharpestBend(inside));
            }
            // A gap would make the stretch around the join much quieter than the rest.
            EXPECT_GT(decibels(excerpt(wave, -0.04, 0.08)), decibels(inside) - 6);
        }
    }
}

TEST(Sounds, AreAsLongAsTheGameCountsOn) {
    // The tolerance is far below the length of one sample, so the count of samples has to match.
    EXPECT_NEAR(fileOf(Sound::Acceleration).length() / 1s, kSweepSeconds, 1e-9);
    EXPECT_NEAR(fileOf(Sound::Deceleration).length() / 1s, kSweepSeconds, 1e-9);
    EXPECT_NEAR(fileOf(Sound::RevTo).length() / 1ms, 1031, 0.02);
    EXPECT_GT(fileOf(Sound::EngineStart).length(), 800ms);
    EXPECT_LE(fileOf(Sound::GasFill).length(), 1200ms);
    EXPECT_GE(fileOf(Sound::TweakTrack).length(), 45s);
    EXPECT_GE(fileOf(Sound::CareerTrack).length(), 45s);
}

TEST(Sounds, TheSweepsMirrorEachOther) {
    const Wave rising = channelsOf(Sound::Acceleration).front();
    const Wave falling = channelsOf(Sound::Deceleration).front();
    for (const double time : {1.0, 3.0, 6.0, 9.0, 13.0}) {
        const Wave pitch = spectrum(rising, time);
        const auto likeness = [&](double off) { return dot(pitch, spectrum(falling, kSweepSeconds - time + off)); };
        // The falling sweep must match best at the mirrored time, better than 0.7 s to either
        // side. A high likeness alone could come from neighbouring pitches.
        EXPECT_GT(likeness(0), std::max({0.8, likeness(-0.7), likeness(0.7)})) << "at " << time << " s";
    }
}

TEST(Sounds, EachSweepHandsOverToItsLoopAtTheSamePitchAndLevel) {
    for (const auto& [first, second] :
         {std::pair{Sound::Acceleration, Sound::Acceleration2}, {Sound::Deceleration, Sound::Deceleration2}}) {
        SCOPED_TRACE(assetName(first));
        const Wave sweep = channelsOf(first).front();
        const Wave loop = channelsOf(second).front();
        // The last 0.3 s of the sweep against the first 0.3 s of its loop.
        EXPECT_NEAR(decibels(excerpt(sweep, -0.3, 0.3)), decibels(excerpt(loop, 0, 0.3)), 1.5);
        // Each spectrum spans 0.2 s around its time, so these cover the very end of the sweep and
        // the very start of the loop.
        EXPECT_GT(dot(spectrum(sweep, kSweepSeconds - 0.1), spectrum(loop, 0.1)), 0.6);
    }
}

}  // namespace
}  // namespace shell
