/*
 * Checks the base object's registries of items, groups, layers, timers and transitions, and what
 * destroying, cancelling and pausing do to their contents. The fixture puts a probe on the stage
 * whose hook records how many items were left when it ran. Tests file things under a name and then
 * act through that name or on the whole object.
 */
#include "core/lib_object.hpp"

#include "core/core.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

struct Probe : Object {
    using Object::Object;
    // The vector's length counts the calls, and each entry tells whether the items were still
    // there at that call.
    void on_destroy() override { items_at_destroy.push_back(items.size()); }
    std::vector<std::size_t> items_at_destroy;
};

struct BaseObject : testing::Test, TestDevice {
    // A destructor's body runs before the members are destroyed, so the platform shuts down while
    // core still exists.
    ~BaseObject() override { platform.shut_down(); }

    Core core{platform};
    Probe& object = content().add<Probe>(core);
};

TEST_F(BaseObject, DestroyTakesWhatIsFiledElsewhereAndCallsTheHookOnceAndFirst) {
    // The rectangle is a child of the content and not of the object, so only the registry can lead
    // destroy() to it.
    const Weak<Rect> far_away = object.add_item("far_away", content().add<Rect>(Size{1, 1}));
    // The timer belongs to the fixture, which lives on. If destroy() did not cancel it, it would
    // fire during the wait at the end.
    object.timers["tick"] = platform.timers.every(*this, 10ms, [] { FAIL(); });

    object.destroy();
    object.destroy();
    // One entry for two calls of destroy(), and its value of 1 shows that the hook ran before the
    // items were cleared.
    EXPECT_THAT(object.items_at_destroy, testing::ElementsAre(1));
    EXPECT_FALSE(far_away);
    wait(100ms);
}

TEST_F(BaseObject, TheFirstRegistryThatHoldsANameDecidesWhatIsCancelled) {
    Group& group = object.add_group("twin", "front");
    EXPECT_EQ(group.parent(), object.layers["front"].get());
    group.transition = animate(group).to({.x = 1}, 1s);
    object.add_item("twin", object.add<Rect>(Size{1, 1}));

    // The item is found first and has no transition, so the group of the same name keeps moving
    // until the item is gone.
    object.cancel_transition("twin");
    EXPECT_TRUE(group.transition.running());
    object.destroy_item("twin");
    object.cancel_transition("twin");
    EXPECT_FALSE(group.transition.running());
}

TEST_F(BaseObject, AnEmptyNameMakesNoLayerOrGroup) {
    Core debug{platform, make_settings({.debug = true}, platform)};
    auto& logged = content().add<Object>(debug);
    // Callers get a usable node even on an error: the object itself, or the parent if one was
    // passed.
    EXPECT_EQ(&logged.add_layer(""), &logged);
    EXPECT_EQ(&logged.add_group("", "front"), &logged);
    EXPECT_EQ(&logged.add_group("", content()), &content());
    EXPECT_TRUE(logged.children().empty());
    EXPECT_TRUE(logged.layers.empty() && logged.groups.empty());
    EXPECT_THAT(std::vector(log_lines().end() - 3, log_lines().end()),
                testing::ElementsAre("OBJECT (1800000000): ERROR - add_layer: missing parameters",
                                     "OBJECT (1800000000): ERROR - add_group: missing parameters",
                                     "OBJECT (1800000000): ERROR - add_group: missing parameters"));
}

TEST_F(BaseObject, APauseReachesNestedObjectsUnlessTheyIgnoreIt) {
    auto& nested = object.add_item("nested", object.add<Object>(core));
    auto& runner = object.add_item("runner", object.add<Object>(core));
    // The exemption is by registered name, so the runner must have been added as an item under it.
    object.ignore_pause("runner");
    nested.transitions["slide"] = animate(nested).to({.x = 100}, 1s);
    runner.transition = animate(runner).to({.x = 100}, 1s);

    object.pause(true);
    wait(1s);
    EXPECT_EQ(nested.x, 0);
    EXPECT_EQ(runner.x, 100);
    // The pause used up none of the slide's time, so a full second is still needed to reach 100.
    object.pause(false);
    wait(1s);
    EXPECT_EQ(nested.x, 100);
}

}  // namespace
}  // namespace zarvelo
