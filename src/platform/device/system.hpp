#pragma once

#include <string>
#include <string_view>

namespace zarvelo {

class Events;

/// Asks the host to show a page. The address has been checked.
struct OpenUrl {
    std::string url;
};

enum class SystemUiVisibility { normal, immersive_sticky };

/// The operating system around the game. A desktop has no bars and no badge, and only keeps what
/// it was told.
class System {
public:
    explicit System(Events& events) : events_(events) {}

    /// Opens a web or app-store page. Any other address is refused: some come from a server.
    bool open_url(std::string_view url);

    bool status_bar_hidden = false;
    SystemUiVisibility ui_visibility = SystemUiVisibility::normal;
    int icon_badge = 0;

private:
    Events& events_;
};

}  // namespace zarvelo
