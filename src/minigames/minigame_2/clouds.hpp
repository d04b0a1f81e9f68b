#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

/// Up to five clouds that drift across the sky from left to right.
class Clouds : public Object {
public:
    Clouds(Group& parent, Core& core);

private:
    struct Cloud {
        Weak<Image> image;
        /// In points a frame.
        double speed;
    };

    enum class Entry { anywhere, from_the_left };

    void try_cloud(Entry entry);
    void drift();

    Random& chance_;
    std::vector<Cloud> clouds_;
};

}  // namespace zarvelo
