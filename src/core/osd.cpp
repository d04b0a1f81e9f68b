/*
 * Shows short-lived texts and images. Each call sets one timer per copy; when it fires, the figure
 * is added, and its own animation removes it at the end. The timers share one owner and the
 * figures are held weakly, so `destroy` can end both kinds at once.
 */
#include "core/osd.hpp"

#include "platform/platform.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {
namespace {

Node& add_figure(Group& parent, const PopUp& params) {
    if (params.image.empty()) {
        return parent.add<Text>(params.text, TextStyle{params.font, params.size, params.color});
    }
    return parent.add<Image>(params.image, Size{params.width, params.height});
}

}  // namespace

void Osd::show(const PopUp& params) {
    for (int copy = 0; copy < params.cnt; ++copy) {
        platform_.timers.after(*pending_, copy * params.cnt_delay,
                               [this, params] { pop_up(params); });
    }
}

void Osd::destroy() {
    pending_.emplace();
    for (const Weak<Node>& node : std::exchange(shown_, {})) {
        if (node) node->remove();
    }
}

void Osd::pop_up(const PopUp& params) {
    const Weak<Group> parent = params.group.value_or(platform_.stage.content());
    // The chosen group may have gone while the timer ran; then nothing is shown.
    if (!parent) return;

    Node& node = placed(add_figure(*parent, params), {.x = params.x, .y = params.y, .scale = 0.01});
    node.visible = false;
    std::erase_if(shown_, std::logical_not{});
    shown_.emplace_back(node);

    // The rise runs beside the steps below and lasts as long as they do: by default 250 + 100 +
    // 250 = 600 ms.
    if (!params.fixed) {
        const Millis life = params.scalein_time + params.fadeout_delay + params.fadeout_time;
        animate(node).wait(params.delay).by({.y = -params.distance}, life);
    }
    animate(node)
        .wait(params.delay)
        .show()
        .to({.scale = 1}, params.scalein_time)
        .wait(params.fadeout_delay)
        .to({.alpha = 0}, params.fadeout_time)
        .remove();
}

}  // namespace zarvelo
