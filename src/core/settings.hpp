#pragma once

namespace zarvelo {

struct Settings {
    bool debug = false;
};

}  // namespace zarvelo
