/*
 * Tests sounds in two ways: by a clock that the test moves forward itself, and by the samples that
 * a mixer renders on an OpenAL loopback device. A tenth of a second of steady level is written to
 * a temporary folder, which makes both ends and loudness easy to work out. Playing returns a
 * channel, and its end is reported while advanceTo runs, so nothing here waits for real time. The
 * connection from onEnd has to be kept for as long as the report is wanted.
 */
#include "platform/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <QDataStream>
#include <QTemporaryDir>

#include "platform/desktop/mixer.h"
#include "support.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr qint16 kLevel = 16000;

/// A tenth of a second of one steady level in stereo, behind a chunk of odd length that must be stepped over.
QByteArray tenthOfASecond() {
    // A frame is two channels of two bytes, so a tenth of a second is 4410 frames or 17640 bytes.
    constexpr quint32 kBytes = kRate / 10 * 4;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The length is passed because the text contains zero bytes. The extra chunk has one byte of
    // data and one of padding, as RIFF chunks start at even offsets; a reader that ignores the
    // padding misses the format chunk.
    out.writeRawData("RIFF\0\0\0\0WAVEnote\1\0\0\0!\0fmt ", 26);
    out << quint32{16} << quint16{1} << quint16{2} << kRate << kRate * 4 << quint16{4} << quint16{16};
    out.writeRawData("data", 4);
    out << kBytes;
    for (quint32 sample = 0; sample < kBytes / 2; ++sample) out << kLevel;
    return file;
}

class AudioTest : public testing::Test {
protected:
    // The members are made before this body runs, so audio exists before its file does and cannot
    // rely on having seen the file at the start.
    AudioTest() { writeFile(folder.filePath("beep.wav"), tenthOfASecond()); }

    QTemporaryDir folder;
    Audio audio{folder.path()};
    std::vector<double> ends;
    std::function<void()> noteEnd = [this] { ends.push_back(audio.now().count()); };
};

TEST_F(AudioTest, PositionAndEndFollowTheClockThroughLoops) {
    audio.advanceTo(1000ms);
    Channel channel = audio.play("beep", {.loops = 3, .start = 40ms});
    const auto listening = channel.onEnd(noteEnd);
    // Three loops of 100 ms less the 40 ms skipped leave 260 ms, counted from 1000.
    EXPECT_EQ(audio.nextDue(), 1260ms);

    audio.advanceTo(1070ms);
    // After 70 ms the sound has covered 40 + 70 = 110 ms, which is 10 ms into the second loop.
    EXPECT_EQ(channel.position(), 10ms);
    audio.advanceTo(5000ms);
    // The clock jumped to 5000, yet the callback saw the time at which the sound was due to end.
    EXPECT_THAT(ends, testing::ElementsAre(1260));
    EXPECT_FALSE(channel.playing());
    EXPECT_FALSE(audio.nextDue());
}

TEST_F(AudioTest, AChainOfSoundsKeepsTimeHoweverLateTheClockIs) {
    base::Connections chain;
    // The second sound starts inside the first one's end, at 100 and not at 1000, so it ends at
    // 200 although a single advance covers both.
    chain += audio.play("beep").onEnd([&] { chain += audio.play("beep").onEnd(noteEnd); });
    audio.advanceTo(1000ms);
    EXPECT_THAT(ends, testing::ElementsAre(200));
}

TEST_F(AudioTest, AStoppedSoundKeepsItsPositionAndReportsNoEnd) {
    Channel channel = audio.play("beep", {.loops = Audio::kForever});
    const auto listening = channel.onEnd(noteEnd);
    audio.advanceTo(1030ms);
    // Stops through a copy, which must act on the same sound as the original channel.
    Channel(channel).stop();
    audio.advanceTo(base::Millis(1e12));
    EXPECT_EQ(channel.position(), 30ms);
    EXPECT_TRUE(ends.empty());
}

TEST_F(AudioTest, EmptyAndOrphanedChannelsAreHarmless) {
    // The first channel never had a sound, and the second comes from an Audio that no variable
    // holds.
    for (Channel channel : {Channel(), Audio(folder.path()).play("beep")}) {
        channel.stop();
        channel.setVolume(0.5);
        EXPECT_EQ(channel.position(), 0ms);
        EXPECT_FALSE(channel.onEnd(noteEnd).connected());
    }
}

TEST_F(AudioTest, AMissingSoundEndsAtOnceAndCannotHoldTheClock) {
    base::Connection listening;
    // Starts the sound again each time it ends. One start comes from the direct call and one from
    // the advance; if the advance also handled the end of that second start, it would never
    // return.
    std::function<void()> again = [&] { listening = audio.play("missing").onEnd(again); };
    int starts = 0;
    audio.started.listen([&](const std::string& name) { starts += name == "missing" ? 1 : 0; });
    again();
    audio.advanceTo(10ms);
    EXPECT_EQ(starts, 2);
}

TEST_F(AudioTest, TheMixerPlaysLoopsFromTheStartPositionAtTheVolumeAsked) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    const std::array format{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, kRate, 0};
    Audio heard(folder.path(), std::make_unique<Mixer>(device, format.data()));
    const auto levelAfter = [&](int millis) {
        // Two samples per frame, so 80 ms are 7056 samples. The last one is taken as the level,
        // relative to the file's and rounded to one decimal, since mixing need not be exact.
        std::vector<qint16> samples(2UL * kRate * millis / 1000);
        alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
        return std::round(samples.back() * 10.0 / kLevel) / 10;
    };

    // Two loops less 60 ms leave 140 ms. The renders of 80 and 40 ms fall within them, and the
    // third ends at 160 ms, when there is silence.
    Channel channel = heard.play("beep", {.loops = 2, .start = 60ms, .volume = 0.5});
    EXPECT_EQ(levelAfter(80), 0.5);
    channel.setVolume(1);
    EXPECT_EQ(levelAfter(40), 1);
    EXPECT_EQ(levelAfter(40), 0);

    channel = heard.play("beep", {.loops = Audio::kForever});
    EXPECT_EQ(levelAfter(1000), 1);
    channel.stop();
    EXPECT_EQ(levelAfter(100), 0);
}

}  // namespace
}  // namespace platform
