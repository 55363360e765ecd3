/*
 * Checks how tasks, delayed calls, scene loads and pending results move on with the frames of an
 * Engine. The coroutines of a Probe write to a log owned by the fixture; the tests start them with
 * run(), step the engine by hand and compare the log with the expected order. No real time passes,
 * so a test decides exactly which frame it looks at.
 */
#include "engine/Engine.h"
#include "engine/Pending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace vellomar {
namespace {

// The log has to be set before a task starts, since the coroutines write through it unchecked. A
// coroutine here is either started with run() or awaited by another one.
class Probe : public Component {
    Q_OBJECT
public:
    using Component::Component;
    std::vector<std::string>* log = nullptr;

    // The name is taken by value because the coroutine keeps its parameters while it is suspended;
    // a reference to the caller's temporary would dangle after the first frame.
    Task steps(std::string name, int count)
    {
        for (int i = 0; i < count; ++i) {
            log->push_back(name + std::to_string(i));
            co_await nextFrame();
        }
        log->push_back(name + " done");
    }
    Task waits(Seconds duration)
    {
        co_await wait(duration);
        log->push_back("woke at " + std::to_string(std::lround(time().count() * 1000)));
    }
    Task fails()
    {
        // Waits a frame first, so the exception leaves a resumed task and not the call to run()
        // that started it.
        co_await nextFrame();
        throw std::runtime_error("broken");
    }
    Task awaitsFailure()
    {
        try {
            co_await fails();
        } catch (const std::runtime_error& e) {
            log->push_back(std::string("caught ") + e.what());
        }
    }
    Task awaitsChild()
    {
        log->push_back("parent before");
        co_await steps("child", 2);
        log->push_back("parent after");
    }
    Task stopsItself()
    {
        co_await nextFrame();
        // Stopping does not cut off the code that is running: the next line is still logged, and
        // the task ends at its next wait.
        stopAllTasks();
        log->push_back("ran on after stopping");
        co_await nextFrame();
        log->push_back("never");
    }
    Task advancesInside()
    {
        co_await nextFrame();
        engine().advance(1s); // as a frame timer firing in a nested event loop would
        log->push_back("after");
    }
    // Owns the pending result by value, so ending the task also lets go of the result, which is
    // how its producer learns of it.
    Task awaitsPending(Pending<int> pending)
    {
        const int value = co_await pending;
        log->push_back("got " + std::to_string(value));
    }
};

struct TaskTest : ::testing::Test {
    Engine engine {1};
    std::vector<std::string> log;
    // Belongs to the scene, so it must not be used once that scene has been replaced.
    Probe* probe = nullptr;

    void SetUp() override
    {
        // The builder runs within loadSceneNow(), so the probe and its log are ready when SetUp()
        // returns.
        engine.registerScene("Test", [this](Scene& scene) {
            probe = &scene.add<Probe>();
            probe->log = &log;
        });
        engine.loadSceneNow("Test");
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.step(1.0s / 60);
    }
};

TEST_F(TaskTest, StartsAtOnceAndResumesOncePerFrame)
{
    probe->run(probe->steps("a", 3));
    EXPECT_EQ(log, (std::vector<std::string> {"a0"}));
    frames(1);
    EXPECT_EQ(log.back(), "a1");
    frames(2);
    EXPECT_EQ(log.back(), "a done");
    EXPECT_EQ(probe->runningTasks(), 0U);
}

TEST_F(TaskTest, TasksOfOneFrameResumeInTheOrderTheyWaited)
{
    probe->run(probe->steps("a", 2));
    probe->run(probe->steps("b", 2));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string> {"a0", "b0", "a1", "b1"}));
}

TEST_F(TaskTest, TimedWaitEndsOnTheFirstFrameAtOrAfterItsTime)
{
    probe->run(probe->waits(0.1s));
    frames(5); // 83 ms
    EXPECT_TRUE(log.empty());
    frames(1); // 100 ms
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0], "woke at 100");
}

TEST_F(TaskTest, LongFrameIsCutIntoBoundedSteps)
{
    const auto before = engine.frameCount();
    engine.advance(0.5s);
    // Half a second in 15 frames makes steps of 1/30 s each. The time still adds up to 0.5 s, so
    // cutting a long frame loses nothing.
    EXPECT_EQ(engine.frameCount() - before, 15U);
    EXPECT_LE(engine.deltaTime(), kMaxStep);
    EXPECT_NEAR(engine.time().count(), 0.5, 1e-9);
}

TEST_F(TaskTest, AFrameStartedInsideAFrameIsSkipped)
{
    probe->run(probe->advancesInside());
    const auto before = engine.frameCount();
    engine.advance(1.0s / 60);
    EXPECT_EQ(log, (std::vector<std::string> {"after"}));
    // The task asks for a whole second from inside the frame. If that ran, many more frames would
    // be counted than this one.
    EXPECT_EQ(engine.frameCount() - before, 1U);
    engine.advance(1.0s / 60);
    EXPECT_EQ(engine.frameCount() - before, 2U);
}

TEST_F(TaskTest, AwaitingATaskWaitsForItsEnd)
{
    probe->run(probe->awaitsChild());
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string> {"parent before", "child0", "child1", "child done", "parent after"}));
}

TEST_F(TaskTest, FailurePassesToTheAwaiter)
{
    // The exception must reach the catch block in the awaiting task instead of ending that task.
    probe->run(probe->awaitsFailure());
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string> {"caught broken"}));
}

TEST_F(TaskTest, FailureAtTheTopEndsTheTaskAndOthersGoOn)
{
    probe->run(probe->fails());
    probe->run(probe->steps("a", 2));
    frames(3);
    EXPECT_EQ(log.back(), "a done");
    EXPECT_EQ(probe->runningTasks(), 0U);
}

TEST_F(TaskTest, DestroyingTheOwnerEndsItsTasksWhereTheyStand)
{
    probe->run(probe->steps("a", 10));
    // One task waits for a frame and the other for a time, so both kinds of wait have to be
    // dropped with the owner.
    probe->run(probe->waits(1s));
    frames(1);
    probe->destroy();
    frames(1); // still runs this frame: destruction takes effect at its end
    const auto seen = log.size();
    frames(100);
    EXPECT_EQ(log.size(), seen);
    EXPECT_TRUE(engine.scheduler().empty());
}

TEST_F(TaskTest, StoppingFromInsideATaskTakesEffectAtOnce)
{
    probe->run(probe->stopsItself());
    probe->run(probe->steps("other", 5));
    frames(3);
    // "other1" is missing because the stopping task waited first and so resumes first, ending the
    // other before its turn in the same frame.
    EXPECT_EQ(log, (std::vector<std::string> {"other0", "ran on after stopping"}));
    EXPECT_TRUE(engine.scheduler().empty());
}

TEST_F(TaskTest, SceneChangeEndsTheTasksOfTheOldScene)
{
    probe->run(probe->steps("a", 10));
    engine.registerScene("Other", [](Scene&) {});
    engine.loadScene("other"); // any case
    frames(1);
    EXPECT_EQ(engine.activeScene()->name(), "Other");
    const auto seen = log.size();
    frames(10);
    EXPECT_EQ(log.size(), seen);
}

/// Destroys another component of its scene when it goes itself.
class TakesAlong : public Component {
    Q_OBJECT
public:
    TakesAlong(Scene& scene, Component& other)
        : Component(scene)
        , m_other(&other)
    {
    }

protected:
    void onDestroy() override
    {
        if (m_other)
            m_other->destroy();
    }

private:
    // Becomes null when the other component is deleted first, so onDestroy() does not reach a dead
    // object, whichever of the two goes first.
    QPointer<Component> m_other;
};

TEST_F(TaskTest, ComponentDestroyedWithItsSceneLeavesNothingBehind)
{
    // The older component is asked to go while the scene tears down, and goes with it.
    engine.activeScene()->add<TakesAlong>(*probe);
    engine.registerScene("Other", [](Scene&) {});
    engine.loadScene("Other");
    frames(1);
    frames(2); // the end of these frames must not reach the component that went
    EXPECT_EQ(engine.activeScene()->name(), "Other");
}

TEST_F(TaskTest, EveryLoadAskedForInOneFrameEnds)
{
    engine.registerScene("First", [](Scene&) {});
    engine.registerScene("Second", [](Scene&) {});
    const SceneLoad first = engine.loadScene("First");
    // Replaces the first request before it takes effect. The first must still report that it is
    // done, or a task waiting for it would hang.
    const SceneLoad second = engine.loadScene("Second");
    frames(1);
    EXPECT_EQ(engine.activeScene()->name(), "Second");
    EXPECT_TRUE(first.isDone());
    EXPECT_TRUE(second.isDone());
}

TEST_F(TaskTest, PendingResultResumesOnTheNextFrame)
{
    auto [pending, resolver] = makePending<int>(engine.scheduler());
    probe->run(probe->awaitsPending(std::move(pending)));
    frames(2);
    EXPECT_TRUE(log.empty());
    resolver.resolve(7);
    // Resolving does not run the waiting task inside the call; the task goes on in the next frame.
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string> {"got 7"}));
}

TEST_F(TaskTest, AbandonedPendingTellsItsProducer)
{
    auto [pending, resolver] = makePending<int>(engine.scheduler());
    bool aborted = false;
    resolver.onAbandon([&] { aborted = true; });
    probe->run(probe->awaitsPending(std::move(pending)));
    probe->destroy();
    // Destruction takes effect at the end of a frame, so the producer is told only after this
    // step.
    frames(1);
    EXPECT_TRUE(aborted);
    resolver.resolve(1); // too late: harmless
    frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TaskTest, DelayedCallsRunByNameAndCanBeCancelled)
{
    int once = 0;
    int repeated = 0;
    probe->invoke("once", 0.05s, [&] { ++once; });
    probe->invokeRepeating("tick", 0s, 0.1s, [&] { ++repeated; });
    probe->invoke("cancelled", 0.05s, [&] { once += 100; });
    // If cancelling failed, the call would add 100 and the count below would be 101.
    probe->cancelInvoke("cancelled");
    EXPECT_TRUE(probe->isInvoking("tick"));
    frames(30); // half a second
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 6); // at 0, 0.1, ... and 0.5 s
    EXPECT_FALSE(probe->isInvoking("once"));
}

TEST(Engines, SeveralRunSideBySideInTheirOwnTime)
{
    Engine a(1);
    Engine b(1);
    a.advance(1s);
    EXPECT_NEAR(a.time().count(), 1.0, 1e-9);
    EXPECT_EQ(b.time().count(), 0.0);
    // Holds only as long as neither engine has drawn a number on its own while a ran ahead by a
    // second.
    EXPECT_EQ(a.random().next(), b.random().next()); // the same seed draws the same numbers
}

} // namespace
} // namespace vellomar

#include "TaskTest.moc"
