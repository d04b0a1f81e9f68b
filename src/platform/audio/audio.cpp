/*
 * Runs a fixed set of channels on the frame clock, with an attached output that follows them if
 * there is one. Playing a sound finds its file, fills a slot with the time left and a new
 * generation number, then tells the output. Each step takes a frame off the slots that are not
 * paused, moves their fades, empties those that are over, and last runs the completion actions of
 * playings that have ended.
 */
#include "platform/audio/audio.hpp"

#include <cmath>

#include "platform/audio/ogg.hpp"
#include "platform/log.hpp"
#include "platform/loop/events.hpp"
#include "platform/storage/files.hpp"

namespace zarvelo {
namespace {

std::optional<SoundFile> probe(const Files& files, std::string name) {
    // "theme.caf" is looked up, and kept, as "theme.ogg".
    if (name.ends_with(".caf")) name.replace(name.rfind('.'), name.npos, ".ogg");
    const auto path = files.path(name, Directory::resources);
    const auto length = path ? ogg_length(*path) : std::nullopt;
    if (!length) return std::nullopt;
    return SoundFile{std::move(name), *path, *length};
}

bool is_channel(int number) {
    return number >= 1 && number <= Audio::channel_count;
}

}  // namespace

// Failures are kept too, under the name as asked, so a missing file is probed and logged once. The
// pointer stays good because map entries do not move.
const SoundFile* Audio::load(std::string_view name) {
    auto known = sounds_.find(name);
    if (known == sounds_.end()) {
        known = sounds_.emplace(name, probe(files_, std::string(name))).first;
        if (!known->second) log_.missing_asset(name);
    }
    return known->second ? &*known->second : nullptr;
}

void Audio::unload_all() {
    slots_.fill(std::nullopt);
    if (output_) output_->unload_all();
}

Channel Audio::play(std::string_view name, const PlayOptions& options) {
    const SoundFile* sound = load(name);
    // 0 when all are taken, which `is_channel` then turns down.
    const int number = options.channel.value_or(free_channel());
    if (!sound || !is_channel(number)) return {};

    const bool fades = options.fade_in > 0ms;
    // A 3 s sound with 2 loops has 9 s left. A 500 ms fade-in has a rate of 0.002, so it is at 0.5
    // after 250 ms.
    const Playback playback{
        .generation = ++generation_,
        .left = options.loops < 0 ? Millis{INFINITY} : sound->length * (options.loops + 1.0),
        .volume = std::clamp(options.volume, 0.0, 1.0),
        .fade = fades ? 0.0 : 1.0,
        .fade_rate = fades ? 1 / options.fade_in.count() : 0,
    };
    // Ends whatever the channel had: the new generation makes older handles idle, and their
    // completions fall due.
    slot(number) = playback;
    // A failed start is only logged. The slot runs on, so the game's timing does not depend on the
    // output.
    if (output_ && !output_->start(number, *sound, options.loops, gain(playback))) {
        log_.missing_asset(name);
    }
    // `start` was given no pause state, which matters when suspended.
    update_output(number);
    events_.dispatch(SoundStarted{sound->name, playback.volume, options.loops});
    return {*this, number, playback.generation};
}

Channel Audio::channel(int number) {
    if (!is_channel(number) || !slot(number)) return {};
    return {*this, number, slot(number)->generation};
}

int Audio::busy_channels() const {
    return static_cast<int>(std::ranges::count_if(slots_, &std::optional<Playback>::has_value));
}

int Audio::free_channel() const {
    const auto free = std::ranges::find_if_not(slots_, &std::optional<Playback>::has_value);
    return free == slots_.end() ? 0 : static_cast<int>(free - slots_.begin()) + 1;
}

// A free channel gives an empty handle, which ignores the call. Resuming also wakes channels that
// were paused one by one.
void Audio::pause_all(bool paused) {
    for (int number = 1; number <= channel_count; ++number) channel(number).pause(paused);
}

void Audio::set_master_volume(double volume) {
    master_volume_ = std::clamp(volume, 0.0, 1.0);
    for (int number = 1; number <= channel_count; ++number) update_output(number);
}

// Kept apart from each playing's own pause, which therefore outlasts it.
void Audio::set_suspended(bool suspended) {
    suspended_ = suspended;
    for (int number = 1; number <= channel_count; ++number) update_output(number);
}

void Audio::step() {
    if (output_) output_->step();
    for (int number = 1; number <= channel_count; ++number) {
        if (auto& playback = slot(number); playback && !playback->paused)
            advance(number, *playback);
    }
    // Comes after the channels have advanced, so a sound that ends in this frame is reported in
    // it. A paused one still counts as busy.
    completions_.for_each([this](Completion& completion) {
        if (completion.channel.busy()) return;
        completion.end();
        events_.guard("sound", completion.action);
    });
    completions_.sweep();
}

void Audio::advance(int number, Playback& playback) {
    // An endless loop stays at infinity.
    playback.left -= frame_period;
    // The output is not stopped: it is a little behind, and plays the sound to its end.
    if (reached(0ms, playback.left)) return slot(number).reset();
    if (playback.fade_rate == 0) return;

    playback.fade = std::min(playback.fade + playback.fade_rate * frame_period.count(), 1.0);
    // Rounding can leave a finished fade just above 0. Stopping empties the slot, so `playback`
    // must not be touched afterwards.
    if (playback.fade_rate < 0 && playback.fade < 1e-9) return channel(number).stop();
    if (playback.fade == 1) playback.fade_rate = 0;
    update_output(number);
}

// Master 0.5, volume 0.8 and a fade of 0.5 give 0.2.
double Audio::gain(const Playback& playback) const {
    return suspended_ ? 0 : master_volume_ * playback.volume * playback.fade;
}

void Audio::update_output(int number) {
    if (!output_) return;
    if (const auto& playback = slot(number)) {
        output_->set_gain(number, gain(*playback));
        output_->set_paused(number, playback->paused || suspended_);
    } else {
        output_->stop(number);
    }
}

}  // namespace zarvelo
