#pragma once

#include <map>
#include <string>
#include <vector>

namespace zarvelo {

struct SoundDefinition {
    std::string filename;
    /// Used when whoever plays the sound gives none.
    double volume = 1;
};

using SoundDefinitions = std::map<std::string, SoundDefinition, std::less<>>;
/// Lists of sound names, by the first letter of a gender and an event: "g_hello".
using EventGroups = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Every effect and voice line by its name, in files that end in `extension`.
SoundDefinitions define_sounds(std::string_view extension);
EventGroups define_event_groups();

}  // namespace zarvelo
