#pragma once

#include "platform/lifetime.hpp"

namespace zarvelo {

struct Platform;
struct Settings;

/// The event that asks for immersive mode to be applied again.
struct SetAndroidSystemUiVisibility {};

/// Keeps Android's system bars hidden: they come back with every resume and every alert.
class SystemUi : public Owner {
public:
    SystemUi(Platform& platform, const Settings& settings);
};

}  // namespace zarvelo
