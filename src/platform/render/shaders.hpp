#pragma once

#include <map>

namespace zarvelo {

/// Where a triangle's colour comes from, before its tint and its masks.
enum class Fill { flat, picture, tiles, rounded };

struct Vertex {
    enum Attribute { position, source, tint, outline };

    /// In pixels.
    float x, y;
    /// In a picture, fractions of its size; in a rounded shape, pixels from its centre.
    float u, v;
    float r, g, b, a;
    /// Of a rounded shape, in pixels.
    float half_width, half_height, radius_x, radius_y;
};

/// The GPU's programs: one for each fill and number of masks, compiled when it is first needed.
/// A picture is read from texture unit 0, and the masks from the units after it.
class Shaders {
public:
    /// Every device has eight texture units.
    static constexpr std::size_t max_masks = 7;

    /// The places of its uniforms. Each is a 3 x 3 matrix from pixels: to the output, to the masks.
    struct Program {
        unsigned id;
        int to_output;
        int to_masks;
    };

    const Program& use(Fill fill, std::size_t masks);

private:
    std::map<std::pair<Fill, std::size_t>, Program> programs_;
};

}  // namespace zarvelo
