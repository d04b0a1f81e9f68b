/*
 * Drives the sound side of `Core` on a simulated device and checks which channels end up busy,
 * paused or silent. The fixture offers the device's audio, a `Core` and one scene object, and
 * sounds start through `core.sounds`, the object or a `ChannelSlot`. Handles returned by earlier
 * calls are kept and asked again later, because what a new sound does to an older one is what most
 * tests are about. Time moves on through `wait` and `frame`, so fades and loop ends are checked
 * just before and just after they are due.
 */
#include "core/channel_slot.hpp"
#include "core/core.hpp"
#include "core/lib_object.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

struct Sound : testing::Test, TestDevice {
    // `TestDevice` is a base class, so the platform exists before this member is built and
    // outlives it.
    Core core{platform};
    Audio& audio = platform.audio;
    Object& object = content().add<Object>(core);
};

TEST_F(Sound, EveryDefinitionHasAFileOfItsOwnAndEveryGroupMemberADefinition) {
    std::set<std::string> files;
    for (const auto& [name, definition] : core.sounds.sounds_def) {
        EXPECT_TRUE(audio.load(definition.filename)) << name;
        files.insert(definition.filename);
    }
    // The set drops duplicates, so two definitions sharing a file would lower the count. A
    // definition added with a new file raises it, and this number must follow.
    EXPECT_EQ(files.size(), 196u);
    for (const auto& [group, members] : core.sounds.event_groups) {
        for (const auto& member : members) EXPECT_TRUE(core.sounds.load_sound(member)) << member;
    }
}

TEST_F(Sound, PlaysByNameAtTheDefinedVolume) {
    EXPECT_EQ(core.sounds.play_sound("fruit_05").volume(), 0.5);
    EXPECT_EQ(core.sounds.play_sound("bee_01", {.volume = 1}).volume(), 1);
    EXPECT_FALSE(core.sounds.play_sound("pay_stars"));
    EXPECT_EQ(core.sounds.play_sound("pay_stars", {.channel = 7}).number(), 7);
    // The two "pay_stars" calls came to nothing, so no file of theirs is in the list, although the
    // second handle still reports channel 7.
    EXPECT_THAT(sounds, ElementsAre("sfx/note_05.ogg", "sfx/bee_01b.ogg"));
}

TEST(SoundFiles, HaveTheExtensionOfTheirEdition) {
    TestDevice device;
    Core core{device.platform, make_settings({.edition = Edition::itunes}, device.platform)};
    EXPECT_EQ(core.sounds.sounds_def.at("b_no").filename, "sfx/animations/s_no_wrong.caf");
    EXPECT_TRUE(core.sounds.play_sound("b_no").playing());
}

TEST_F(Sound, AVoiceCutsTheOneBeforeItEvenWithSoundOff) {
    const Channel first = core.sounds.play_event_sound("g_hello");
    // Neither this call nor the next may take the voice away from `first`.
    core.sounds.play_event_sound("b_hello", true);
    core.sounds.play_event_sound("g_unknown");
    EXPECT_TRUE(first.playing());

    const Channel second = core.sounds.play_event_sound("b_d_random_04");
    EXPECT_FALSE(first.busy());
    EXPECT_EQ(sounds.back(), "sfx/animations/s_d_rnd_03.ogg");

    core.sounds.toggleSound(false);
    EXPECT_TRUE(second.playing());
    // Switching sound off left `second` running. It is this next voice that cuts it, although the
    // new one stays silent itself: its handle names the event channel but tests false.
    const Channel silent = core.sounds.play_event_sound("g_no");
    EXPECT_EQ(silent.number(), Sounds::event_channel);
    EXPECT_FALSE(silent);
    EXPECT_FALSE(second.busy());
    EXPECT_FALSE(load_session(core).sound);
    const Channel effect = core.sounds.play_sound("bee_02", {.channel = 5});
    EXPECT_EQ(effect.number(), 5);
    EXPECT_FALSE(effect);

    core.sounds.toggleSound(true);
    const Channel third = core.sounds.play_event_sound("g_no");
    // `silent` came from the event channel that later voices use too. Stopping it must not reach
    // whatever voice plays there now.
    silent.stop();
    EXPECT_TRUE(third.playing()) << "a voice that never started stopped a later one";
}

TEST_F(Sound, MusicWaitsForItsSwitchAndFadesOverTheMusicBefore) {
    core.sounds.toggleMusic(false);
    EXPECT_FALSE(load_session(core).music);
    const Channel first = core.sounds.bgMusic("bg_music", 0.4);
    // Music requested while the switch is off still gets a channel, held paused, so that switching
    // on can resume it.
    EXPECT_TRUE(first.paused());
    core.sounds.toggleMusic(true);
    wait(3s);

    const Channel second = core.sounds.bgMusic("bg_music");
    // The fade takes about a second: the old music is still heard at 900 ms and has given up its
    // channel at 1100 ms.
    wait(900ms);
    EXPECT_TRUE(first.playing());
    wait(200ms);
    EXPECT_FALSE(first.busy());
    EXPECT_TRUE(second.playing());
    core.sounds.destroy();
    EXPECT_EQ(audio.busy_channels(), 0);
}

TEST_F(Sound, WithNoChannelFreeNothingElseChanges) {
    for (int i = 0; i < Audio::channel_count; ++i) core.sounds.play_sound("drill_teeth");
    const Channel none = core.sounds.play_sound("bee_02", {.volume = 0.1});
    EXPECT_FALSE(none);
    EXPECT_FALSE(object.play_sound("bee_02"));
    none.stop();
    core.sounds.bgMusic("bg_music", 0.4);
    // With the channels full, the music had none to start on. Neither its 0.4, the 0.1 above nor
    // this switch may land on a channel that belongs to another sound.
    core.sounds.toggleMusic(false);
    // Channels are numbered from 1, so the last number is `channel_count` itself.
    for (int number = 1; number <= Audio::channel_count; ++number) {
        EXPECT_TRUE(audio.channel(number).playing());
        EXPECT_EQ(audio.channel(number).volume(), 1);
    }
}

TEST_F(Sound, AnObjectKeepsItsLastSoundThroughTheEndOfAnEarlierOne) {
    int finished = 0;
    object.play_sound("drill_teeth", {.callback = [&] { ++finished; }});
    // The fade ends the first sound after 100 ms, while the loop already plays. Its end must not
    // make the object forget the loop, or the pause below would miss it.
    object.fade_sound(100ms);
    const Channel loop = object.play_sound("bee_02", {.loops = loop_forever});
    wait(150ms);
    EXPECT_EQ(finished, 1);

    object.pause(true);
    EXPECT_TRUE(loop.paused());
    object.pause(false);
    EXPECT_TRUE(loop.playing());
    object.destroy();
    EXPECT_FALSE(loop.busy());
}

TEST_F(Sound, NoLoopOutlastsItsNode) {
    ChannelSlot slot{object, core};
    slot.start("rentgen_hum");
    slot.start("rentgen_hum");
    add_sound_functions(object.add<Group>(), core)->play_sound("bee_02", {.loops = loop_forever});
    // One channel for the slot, whose second start added none, and one for the group inside the
    // object.
    EXPECT_EQ(audio.busy_channels(), 2);

    object.destroy();
    // After the node is destroyed, neither the slot nor the node may start a loop that nothing
    // would end.
    slot.start("rentgen_hum");
    object.play_sound("bee_02", {.loops = loop_forever});
    EXPECT_EQ(audio.busy_channels(), 0);
}

TEST_F(Sound, ASustainedLoopEndsWithTheTurnOfItsLastStroke) {
    // A stroke every frame. The 25th falls in the last frame of the first turn: as the last stroke,
    // it ends the sound with that turn; when strokes keep coming, the sound runs on unbroken.
    const std::pair<int, Millis> runs[] = {{25, 409ms}, {30, 818ms}};
    for (const auto& [strokes, end] : runs) {
        ChannelSlot slot{object, core};
        const Millis begun = platform.clock.now();
        for (int stroke = 0; stroke < strokes; ++stroke) {
            slot.sustain("glue_01", 409ms);
            frame();
        }
        ASSERT_TRUE(wait_until([&] { return !slot.playing(); }, 1s));
        // `wait_until` and the strokes advance in frames, so the end is accepted within two frames
        // either way.
        EXPECT_NEAR((platform.clock.now() - begun - end).count(), 0, 2 * frame_period.count())
            << strokes;
    }
    // One start per run: the 25 and 30 calls of `sustain` prolonged a sound and did not restart
    // it.
    EXPECT_EQ(sounds.size(), 2u);
}

}  // namespace
}  // namespace zarvelo
