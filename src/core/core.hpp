#pragma once

#include "core/console.hpp"
#include "core/key_block.hpp"
#include "core/languages/language.hpp"
#include "core/lib_notification.hpp"
#include "core/lib_remote_config.hpp"
#include "core/load_save.hpp"
#include "core/osd.hpp"
#include "core/parental_gate.hpp"
#include "core/session.hpp"
#include "core/settings.hpp"
#include "core/sounds.hpp"
#include "core/utils/analytics.hpp"
#include "core/utils/debug_aids.hpp"
#include "core/utils/errors.hpp"
#include "core/utils/memory_meter.hpp"
#include "platform/platform.hpp"

namespace zarvelo {

/// The core's services and state, which live for the whole run. The constructor starts those that
/// the edition has, in the order in which they stand here: each reads what those above have
/// prepared.
struct Core : Owner {
    /// With the settings of the shipped edition.
    explicit Core(Platform& platform);
    Core(Platform& platform, Settings settings);
    /// Shuts the platform down, so that no node outlasts the services that it uses.
    ~Core();

    /// The period of the scenes' per-frame timers: a little under a frame, so that none is missed.
    static constexpr Millis frame_time{15.666666666666668};
    /// How scenes change, forwards and back.
    static constexpr SceneEffect effect_next = SceneEffect::cross_fade;
    static constexpr SceneEffect effect_back = SceneEffect::cross_fade;
    static constexpr Millis effect_time{250};

    Platform& platform;
    Settings morvik_settings;
    DebugAids debug_aids;
    MemoryMeter memory_meter{platform};
    Console console{platform};
    Osd osd{platform};
    ParentalGate parental_gate{*this};
    Session session = load_session(*this);
    RemoteConfig remote_config{*this};
    /// Null in editions that do not follow the device's language.
    const Language* curr_lang = nullptr;
    /// Absent in editions without reminders.
    std::optional<Reminders> lib_notification;
    Analytics analytics;
    Sounds sounds{*this};
    ErrorHandler error_handler;

    KeyBlock KEY_EVENT_BLOCKED;
    /// The "Loading..." text, while it is shown.
    Weak<Node> loading_img;
    /// A patient has left happy, so the rate prompt may be shown.
    bool showRateDialog = false;
    /// "options.data" as it was last set, while the file cannot take it.
    std::optional<load_save::Table> unsaved_options;
};

}  // namespace zarvelo
