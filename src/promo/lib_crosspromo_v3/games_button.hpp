#pragma once

#include "core/lib_object.hpp"
#include "promo/lib_crosspromo_v3.hpp"

namespace zarvelo::more_games {

/// Opens the more-games screen from the bottom right corner. It shows only while the setting
/// `more_morvik_games` is true, and wears a badge while new games wait.
class GamesButton : public Object {
public:
    enum class Variant { normal, mini };

    GamesButton(Group& parent, Crosspromo& crosspromo, Variant variant = Variant::normal);

private:
    void touch(const Touch& touch);
    void remote_config_event();
    void new_crosspromo_apps(bool status);
    void on_destroy() override;

    Crosspromo& crosspromo_;
    const Variant variant_;
    bool enabled_ = true;
    /// Unlike `visible`, already false while the button shrinks away.
    bool wanted_;
    Weak<Node> exclamation_;
};

}  // namespace zarvelo::more_games
