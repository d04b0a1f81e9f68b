/*
 * Checks the sound channels: how long they stay busy, what their handles may touch, when an end is
 * reported and which gain reaches the output. Most tests run on the simulated clock of a
 * TestDevice, with a Meter in place of an output where the gains matter. Two tests open a real SDL
 * output: one records the mix to a file and looks for sound in it, the other asks for a driver
 * that does not exist.
 */
#include <cstdlib>
#include <thread>

#include "platform/audio/speaker.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* hum = "sfx/rentgen_hum.ogg";
constexpr Millis hum_length = 2s;
constexpr const char* music = "sfx/bg_music.ogg";

/// What each channel would sound like.
struct Meter : AudioOutput {
    bool start(int channel, const SoundFile&, int, double gain) override {
        gains[channel] = gain;
        return true;
    }
    void stop(int channel) override { gains.erase(channel); }
    // Throws for a channel that was not started or has been stopped, so a gain sent to a silent
    // channel fails the test.
    void set_gain(int channel, double gain) override { gains.at(channel) = gain; }
    void set_paused(int channel, bool pause) override { paused[channel] = pause; }
    void unload_all() override { gains.clear(); }

    std::map<int, double> gains;
    std::map<int, bool> paused;
};

// Being an Owner itself, the fixture can be handed to on_finished as an owner that outlives the
// test body.
class Channels : public testing::Test, public Owner {
protected:
    Meter& attach_meter() {
        auto meter = std::make_unique<Meter>();
        // Taken before the move; the meter itself stays where it is, now owned by the audio.
        Meter& attached = *meter;
        audio.attach(std::move(meter));
        return attached;
    }

    void expect_to_end_after(Millis time, Channel channel) {
        // Stops one frame short, so the end is pinned to a single frame. The channel is an
        // argument and therefore starts before the wait.
        device.wait(time - frame_period);
        EXPECT_TRUE(channel.busy());
        device.frame();
        EXPECT_FALSE(channel.busy());
    }

    TestDevice device;
    Audio& audio = device.platform.audio;
};

TEST_F(Channels, ASoundLastsAsLongAsItsFileTimesItsLoopsAndPausesDoNotCount) {
    // Asked for as .caf, the sound is found and listed as .ogg.
    expect_to_end_after(hum_length, audio.play("sfx/rentgen_hum.caf"));
    EXPECT_THAT(device.sounds, ElementsAre(hum));

    const Channel endless = audio.play(hum, {.loops = loop_forever});
    // Two loops are two repeats after the first pass, so the sound lasts 3 * 2 s = 6 s. The paused
    // second is not counted.
    const Channel thrice = audio.play(hum, {.loops = 2});
    audio.pause_all();
    device.wait(1s);
    audio.resume_all();
    expect_to_end_after(3 * hum_length, thrice);
    EXPECT_TRUE(endless.playing());
}

TEST_F(Channels, AStaleOrEmptyHandleAffectsNothing) {
    const Channel stale = audio.play(hum);
    stale.stop();
    const Channel heir = audio.play(hum);
    // The heir reuses the stale handle's number, so the number alone cannot tell whether a handle
    // still holds its channel.
    ASSERT_EQ(heir.number(), stale.number());
    while (audio.busy_channels() < Audio::channel_count) ASSERT_TRUE(audio.play(hum));
    // With every channel busy, a play without a channel number gets nothing, whereas naming
    // channel 32 below ousts the sound that plays there.
    const Channel empty = audio.play(hum);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(audio.play(hum, {.channel = Audio::channel_count + 1}));

    const Channel ousted = audio.channel(32);
    const Channel voice = audio.play(hum, {.channel = 32});
    for (const Channel& handle : {stale, empty, ousted}) {
        handle.set_volume(0);
        // Followed by a frame, this would end the channel if the handle still had a hold on it.
        handle.fade_out(1ms);
        device.frame();
        handle.pause();
        handle.stop();
    }
    EXPECT_EQ(audio.busy_channels(), Audio::channel_count);
    EXPECT_TRUE(heir.playing() && voice.playing());
    EXPECT_EQ(heir.volume() + voice.volume(), 2);
}

TEST_F(Channels, TheLoopReportsAnEndOnceAndOnlyToALivingOwner) {
    std::vector<std::string> heard;
    Group& owner = device.content().add<Group>();
    const Channel ends = audio.play(hum);
    ends.on_finished(owner, [&] {
        // Removing the owner in the first callback must silence the second, which was registered
        // for the same owner.
        owner.remove();
        heard.emplace_back("ended");
    });
    ends.on_finished(owner, [&] { heard.emplace_back("orphan"); });
    const Channel stopped = audio.play(hum);
    stopped.on_finished(*this, [&] { heard.emplace_back("stopped"); });

    stopped.stop();
    // The stopped channel is taken again before its end has been reported. The report must still
    // come, once, when the loop next runs.
    audio.play(hum, {.loops = loop_forever, .channel = stopped.number()});
    EXPECT_THAT(heard, IsEmpty());
    device.wait(2 * hum_length);
    EXPECT_THAT(heard, ElementsAre("stopped", "ended"));
}

TEST_F(Channels, TheOutputFollowsFadesVolumesAndSuspension) {
    Meter& meter = attach_meter();
    const Channel tune = audio.play(music, {.volume = 0.4, .fade_in = 3s});
    const int number = tune.number();
    EXPECT_EQ(meter.gains.at(number), 0);
    device.wait(1500ms);
    audio.set_master_volume(0.5);
    // Half of the 3 s fade gives 0.4 / 2 = 0.2, and the master volume halves that to 0.1. With the
    // fade complete it is 0.4 * 0.5 = 0.2.
    EXPECT_NEAR(meter.gains.at(number), 0.1, 1e-9);
    device.wait(3s);
    EXPECT_NEAR(meter.gains.at(number), 0.2, 1e-9);

    const Channel held = audio.play(hum);
    held.pause();
    device.platform.suspend();
    // A sound started during the suspension must begin paused, and resume must wake it.
    const Channel late = audio.play(hum);
    EXPECT_TRUE(meter.paused[number] && meter.paused[late.number()]);
    device.platform.resume();
    EXPECT_FALSE(meter.paused[number] || meter.paused[late.number()]);
    // Paused by its own handle, this channel is not woken by the resume.
    EXPECT_TRUE(meter.paused[held.number()]);

    tune.fade_out(1s);
    device.wait(500ms);
    EXPECT_NEAR(meter.gains.at(number), 0.1, 1e-9);
    expect_to_end_after(500ms, tune);
    EXPECT_FALSE(meter.gains.contains(number));
}

TEST_F(Channels, AMissingOrDamagedSoundIsLoggedOnceAndLeftOut) {
    const std::string whole = device.platform.files.read(hum, Directory::resources).value();
    // The first device's documents serve as the second one's resources, so files written there can
    // be played here.
    TestDevice other({.resources = device.platform.setup.documents});
    other.expects_missing_assets = true;
    const std::map<std::string, std::string> damaged{
        {"empty.ogg", ""},
        {"text.ogg", std::string(100, 'x')},
        {"head.ogg", whole.substr(0, 58)},
        {"cut.ogg", whole.substr(0, whole.size() - 1)}};
    for (const auto& [name, bytes] : damaged) {
        ASSERT_TRUE(device.platform.files.write(name, bytes));
        EXPECT_FALSE(other.platform.audio.play(name)) << name;
    }
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(other.platform.audio.play("absent.ogg"));
    // One line for each damaged file and one for the absent sound, although that was asked for
    // twice.
    EXPECT_EQ(other.log_lines().size(), damaged.size() + 1);
    EXPECT_THAT(other.sounds, IsEmpty());
}

/// SDL's "disk" driver writes to a file what a device would have played.
class RealMixer : public Channels {
protected:
    // 17640 bytes, at 44100 frames of four bytes a second.
    static constexpr std::size_t tenth_of_a_second = 44100 * 4 / 10;

    ~RealMixer() override {
        // The environment belongs to the whole process, so the driver choice must not carry over
        // to later tests.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    std::unique_ptr<AudioOutput> open(const char* driver) {
        // SDL reads these variables when it opens the audio, so they must be set first.
        setenv("SDL_AUDIODRIVER", driver, true);
        setenv("SDL_DISKAUDIOFILE", (device.platform.setup.documents + "/heard").c_str(), true);
        return open_speaker(device.platform.log);
    }

    /// Listens to what is mixed from now on.
    bool audible() {
        const auto recording = [this] { return device.platform.files.read("heard").value_or(""); };
        // Skips a tenth of a second, which may have been mixed before the call, and judges the
        // next. From 40000 bytes it starts at 57640 and waits for 75280. Silence is all zero
        // bytes.
        const std::size_t start = recording().size() + tenth_of_a_second;
        while (recording().size() < start + tenth_of_a_second) {
            // The mixer runs in real time, so real sleep is needed beside the simulated frames.
            std::this_thread::sleep_for(10ms);
            device.frame();
        }
        return recording().find_first_not_of('\0', start) != std::string::npos;
    }
};

TEST_F(RealMixer, StreamedAndDecodedSoundsAreHeardUnlessSuspendedOrStopped) {
    auto speaker = open("disk");
    ASSERT_TRUE(speaker);
    audio.attach(std::move(speaker));
    for (const char* name : {music, hum}) {
        SCOPED_TRACE(name);
        // Endless, so that silence can only come from the suspension or the stop.
        const Channel channel = audio.play(name, {.loops = loop_forever});
        device.platform.suspend();
        EXPECT_FALSE(audible());
        device.platform.resume();
        EXPECT_TRUE(audible());
        channel.stop();
        EXPECT_FALSE(audible());
    }
}

TEST_F(RealMixer, WithoutADeviceTheChannelsRunAllTheSame) {
    audio.attach(open("no_such_driver"));
    EXPECT_THAT(device.log_lines(), ElementsAre(testing::HasSubstr("without sound")));
    // The channel still ends after 2 s, so its length does not depend on a working output.
    expect_to_end_after(hum_length, audio.play(hum));
}

}  // namespace
}  // namespace zarvelo
