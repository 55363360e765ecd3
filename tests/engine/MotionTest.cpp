#include "engine/Engine.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

TEST(Tweens, EaseOverTheirTimeAfterTheirDelayAndComplete)
{
    Engine engine(1);
    QObject owner;
    std::vector<float> seen;
    bool completed = false;
    engine.tweens().start({.owner = &owner,
        .duration = 0.5s,
        .delay = 0.25s,
        .curve = Ease::Linear,
        .update = [&](float t) { seen.push_back(t); },
        .complete = [&] { completed = true; }});
    engine.advance(0.25s);
    EXPECT_TRUE(seen.empty() || seen.back() == 0.0F);
    engine.advance(0.25s);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.5F, 1e-4);
    EXPECT_FALSE(completed);
    engine.advance(0.3s);
    EXPECT_EQ(seen.back(), 1.0F);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(engine.tweens().empty());
}

TEST(Tweens, EndWithoutCompletingWhenTheirOwnerGoes)
{
    Engine engine(1);
    auto owner = std::make_unique<QObject>();
    bool completed = false;
    engine.tweens().start({.owner = owner.get(), .duration = 1s, .complete = [&] { completed = true; }});
    engine.advance(0.5s);
    owner.reset();
    engine.advance(1s);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(engine.tweens().empty());
}

TEST(Tweens, EveryCurveRunsFromZeroToOne)
{
    for (Ease curve : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
             Ease::InOutCubic, Ease::OutBack, Ease::InBack, Ease::InOutSine}) {
        EXPECT_NEAR(ease(curve, 0), 0, 1e-5);
        EXPECT_NEAR(ease(curve, 1), 1, 1e-5);
    }
    EXPECT_GT(ease(Ease::OutBack, 0.8F), 1.0F); // overshoots before settling
}

TEST(Transforms, EulerAnglesApplyZThenXThenY)
{
    // z 90 turns x onto y; x 90 then turns y onto z; y 90 then turns z onto x.
    const QQuaternion q = Transform::tableRotation({90, 90, 90});
    const QVector3D v = q.rotatedVector({1, 0, 0});
    EXPECT_NEAR(v.x(), 1, 1e-5);
    EXPECT_NEAR(v.y(), 0, 1e-5);
    EXPECT_NEAR(v.z(), 0, 1e-5);
    const QVector3D onlyZ = Transform::tableRotation({0, 0, 90}).rotatedVector({1, 0, 0});
    EXPECT_NEAR(onlyZ.y(), 1, 1e-5);
}

TEST(Transforms, RendererSpaceMirrorsDepth)
{
    Transform t;
    t.setPosition({1, 2, -10}); // the camera side of the table
    EXPECT_EQ(t.rendererPosition(), QVector3D(1, 2, 10));
    // A turn about y keeps its look: a point ahead on the table turns to the same side on screen.
    t.setEulerAngles({0, 30, 0});
    const QVector3D table = t.rotation().rotatedVector({0, 0, 1});
    const QVector3D renderer = t.rendererRotation().rotatedVector({0, 0, -1});
    EXPECT_NEAR(Transform::toRenderer(table).x(), renderer.x(), 1e-5);
    EXPECT_NEAR(Transform::toRenderer(table).z(), renderer.z(), 1e-5);
}

} // namespace
} // namespace vellomar
