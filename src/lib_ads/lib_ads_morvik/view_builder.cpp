#include "lib_ads/lib_ads_morvik/view_builder.hpp"

#include "lib_ads/lib_ads_morvik/arithmetic.hpp"
#include "lib_ads/lib_ads_morvik/cache.hpp"
#include "lib_ads/lib_ads_morvik/rating_widget.hpp"
#include "platform/platform.hpp"

namespace zarvelo::house_ads {
namespace {

/// Of all the picture files that one view shows, in square points: each has to be held decoded.
constexpr double max_picture_area = 8e6;

/// An object of the view, by as much of its kind as matters. Without a figure it is a group.
struct Drawn {
    Node& node;
    Figure* figure = nullptr;
    Image* image = nullptr;
};

/// An empty group counts as a point.
Bounds bounds_of(const Node& node) {
    return node.local_bounds().empty() ? Bounds::around(node.to_content(), {})
                                       : node.content_bounds();
}

void apply(const Look& look, const Drawn& object) {
    object.node.set(look.props);
    if (look.visible) object.node.visible = *look.visible;
    if (look.hit_testable) object.node.hit_testable = *look.hit_testable;
    if (look.color && object.figure) object.figure->color = *look.color;
    // A blur would leave a rectangle's even fill as it is.
    if (look.blur && object.image) object.image->blur = *look.blur;
}

class Builder {
public:
    Builder(CreativeView& view, Size size, const CreativeData& data, const Layout& layout)
        : view_(view),
          data_(data),
          area_(Bounds::around({}, size)),
          blocks_(blocks_of(layout, area_)) {}

    void add(const Item& item, const std::string& index) {
        Group& home = home_of(item);
        const auto object =
            std::visit([&](const auto& content) { return make(content, home); }, item.content);
        if (!object) return;

        put_in_place(*object, item.placement);
        if (item.touch_id) view_.route_touches(object->node, *item.touch_id);
        apply(item.look, *object);
        if (std::holds_alternative<Item::Control>(item.content)) return;
        view_.add_item(index, object->node);
        items_.emplace(index, *object);
    }

private:
    using Made = std::optional<Drawn>;

    /// Every item moves its layer and its group, so the last one decides where they lie.
    Group& home_of(const Item& item) {
        Group& layer = found_or_made(view_.layers, item.layer, view_);
        layer.set_position(item.layer_position);
        if (!item.group) return layer;

        Group& group = found_or_made(view_.groups, *item.group, layer);
        group.set_position(item.group_position);
        return group;
    }

    /// The group of that name, made in `parent` if need be. A template may give any name, also
    /// an empty one, which the view's own add_layer and add_group refuse.
    static Group& found_or_made(Object::Registry<Weak<Group>>& registry, const std::string& name,
                                Group& parent) {
        if (Group* group = registry[name].get()) return *group;
        Group& group = parent.add<Group>();
        group.name = name;
        registry[name] = group;
        return group;
    }

    Made make(std::monostate, Group&) { return std::nullopt; }

    Made make(const Item::Picture& picture, Group& home) {
        const auto url = picture.asset ? data_.assets->find(*picture.asset) : data_.assets->end();
        // Without its suffix: the display picks the variant.
        const auto cached = cache::picture_at(url == data_.assets->end() ? "" : url->second);
        if (!cached) return std::nullopt;

        auto& image = home.add<Image>(cached->filename, size_of(picture), Directory::documents);
        if (image.file() && has_room_for(*image.file())) return Drawn{image, &image, &image};
        image.remove();
        return std::nullopt;
    }

    Made make(const Item::Box& box, Group& home) {
        auto& rect = home.add<Rect>(size_of(box), box.color);
        return Drawn{rect, &rect};
    }

    Made make(const RatingStyle& style, Group& home) {
        return Drawn{home.add<RatingWidget>(view_.core, data_.rating, style)};
    }

    Made make(const Item::Control& control, Group&) {
        using enum Item::Control::Registry;
        if (control.object == items) {
            const auto item = items_.find(control.object_id);
            return item == items_.end() ? Made{} : item->second;
        }
        const auto& registry = control.object == layers ? view_.layers : view_.groups;
        const auto group = registry.find(control.object_id);
        return group == registry.end() ? Made{} : Drawn{*group->second};
    }

    Size size_of(const auto& content) const {
        return {content.w.value_or(area_.width()), content.h.value_or(area_.height())};
    }

    bool has_room_for(const ImageFile& file) {
        const double area = file.size.width * file.size.height;
        if (area > picture_area_left_) return false;
        picture_area_left_ -= area;
        return true;
    }

    void put_in_place(const Drawn& object, const Placement& placement) const {
        Node& node = object.node;
        const bool in_block = placement.block >= 1 && placement.block <= std::ssize(blocks_);
        node.set(place(placement, in_block ? blocks_[placement.block - 1] : area_,
                       {node.position(), bounds_of(node), !object.figure}));
        if (placement.fix_coords) {
            node.set_position(node.position() + move_inside(bounds_of(node), area_));
        }
    }

    CreativeView& view_;
    const CreativeData& data_;
    const Bounds area_;
    const std::vector<Bounds> blocks_;
    std::map<std::string, Drawn> items_;
    double picture_area_left_ = max_picture_area;
};

}  // namespace

void draw_layout(CreativeView& view, Size size, const CreativeData& data, const Layout& layout) {
    Builder builder(view, size, data, layout);
    int index = 0;
    for (const Item& item : layout.items) builder.add(item, std::to_string(++index));
}

}  // namespace zarvelo::house_ads
