#pragma once

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Scrapes the coat off the tongue.
class TongueScraper : public Tool {
public:
    TongueScraper(Group& parent, Surgery& room);

    /// The tongue joins in, to show where the scraper goes.
    void beckon() override;

private:
    void on_pick_up() override { bounce_tongue(); }
    void on_move() override;
    void bounce_tongue();

    Emitter& crumbs_;
};

}  // namespace zarvelo
