/*
 * Checks how long a sprite holds on to a texture prepared in the background: until it is asked for
 * once, or until another size is prepared, after which trimming may drop it.
 */
#include "engine/render/sprite.h"

#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "engine/core/worker.h"

namespace engine {
namespace {

TEST(Sprite, KeepsWhatItPreparedUntilItIsAskedForOrAnotherSizeIsPrepared) {
    const Sprite sprite("map.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30">
        <rect width="40" height="30" fill="#f00"/></svg>)");
    Worker worker;
    const Object owner;
    const auto prepare = [&](int width, int height) {
        sprite.Prepare(worker, &owner, width, height);
        Worker::WaitUntilAllIdle();
        Worker::DeliverResults();
    };
    // Long enough for a large raster that is not drawn to be forgotten.
    const auto forget = [] {
        for (int frame = 0; frame < 600; ++frame) Sprite::TrimCaches();
    };

    prepare(400, 300);
    // Weak, so that the test itself does not keep the texture alive.
    const std::weak_ptr<Texture> first = sprite.TextureAt(400, 300);
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(first.lock()->Width(), 400);
    // Holds it again after the request above used up the first hold.
    prepare(400, 300);
    forget();
    EXPECT_EQ(sprite.TextureAt(400, 300), first.lock());
    forget();
    EXPECT_TRUE(first.expired()) << "once asked for, it goes like any other";

    prepare(400, 300);
    const std::weak_ptr<Texture> second = sprite.TextureAt(400, 300);
    prepare(400, 300);
    // Another size takes over the hold, so the first one goes although nobody asked for it again.
    prepare(800, 600);
    forget();
    EXPECT_TRUE(second.expired());
}

}  // namespace
}  // namespace engine
