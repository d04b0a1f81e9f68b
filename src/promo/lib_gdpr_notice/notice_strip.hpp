#pragma once

#include "core/lib_object.hpp"
#include "promo/lib_gdpr_notice/notice.hpp"

namespace zarvelo {

/// A dark strip across the top of the screen, in front of every scene and dialog. A tap on it leads
/// to the privacy policy.
class NoticeStrip : public Object {
public:
    /// `on_shown` is called when it has faded in.
    NoticeStrip(Group& parent, Core& core, const Notice& notice, Callback on_shown);

    /// Fades out and goes.
    void close();

private:
    void place(double y_offset);
    void add_background(const std::string& privacy_url);
    void add_close_button();
    void add_lines(const std::vector<std::string>& lines);

    const Size size_;
    /// The close button was pressed.
    bool clicked_ = false;
};

}  // namespace zarvelo
