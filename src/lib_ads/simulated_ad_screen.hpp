#pragma once

#include "core/lib_object.hpp"
#include "lib_ads/hook.hpp"

namespace zarvelo {

class Text;

/// A fake full-screen ad: coloured shapes, which move if it is a video.
class SimulatedAdScreen : public Object {
public:
    /// Hears whether a video ran to its end. The screen goes right afterwards.
    using Finish = std::function<void(bool success)>;

    SimulatedAdScreen(Group& parent, Core& core, AdType ad_type,
                      const std::optional<std::string>& provider, Finish on_finish);

private:
    /// What the shapes of one burst have in common.
    struct Mould {
        int radius;
        Point centre;
        double rotation;
        bool square;
    };

    Text& add_label(const std::string& key, std::string text, double font_size, Point position);
    void play();
    void load_video_content();
    void load_static_content();
    Mould next_mould();
    Figure& add_shape(const Mould& mould);
    Color random_color() const;
    void finish(bool success);

    Finish on_finish_;
    const Bounds area_ = Bounds::around({}, screen().size());
    Rect& creative = add_item("creative", add<Rect>(area_.size(), random_color()));
    Group& content = add_layer("content");
    int play_time = 3;
    int moulds_ = 0, shapes_ = 0;
};

}  // namespace zarvelo
