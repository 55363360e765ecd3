// The location helper: how long it waits for a fix, and what it keeps and answers.

#include "lobby/GeoLocator.h"

#include "PersistentData/UserDataLoader.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomar {
namespace {

/// A location service that the test moves through its states.
struct FakeLocation final : LocationService {
    bool enabled = true;
    // A service that stays in this state never gives a fix, which is what makes a set-up wait its
    // full time.
    Status state = Status::Initializing;
    Fix fix;
    int starts = 0;
    [[nodiscard]] bool isEnabledByUser() const override { return enabled; }
    // Only counts the call; the state changes when a test changes it.
    void start(float, float) override { ++starts; }
    [[nodiscard]] Status status() const override { return state; }
    [[nodiscard]] Fix lastFix() const override { return fix; }
    void stop() override { state = Status::Stopped; }
};

struct Locator : ::testing::Test {
    Engine engine {3};
    QTemporaryDir folder;
    RunSecretStore secrets;
    // Built from the folder and the secrets, so it must stay declared after both.
    UserDataLoader files {folder.path(), secrets};
    FakeLocation service;
    GeoLocator* locator = nullptr;

    Locator()
    {
        // The pointer is filled when the scene is built, that is, during loadSceneNow().
        engine.registerScene("Main", [this](Scene& scene) { locator = &scene.add<GeoLocator>(service, files); });
        engine.loadSceneNow("Main");
    }
    // The component refers to the service and the files, which are destroyed before the engine
    // because they are declared after it. Clearing the scenes first ends the component while both
    // still exist.
    ~Locator() override { engine.clearScenes(); }

    /// Runs a set-up to its end; how long it took and what it reported.
    std::pair<Seconds, std::optional<bool>> setUp(bool shorten)
    {
        // Stays empty if the set-up never reports, so a comparison with false also proves that the
        // callback ran.
        std::optional<bool> found;
        const Seconds start = engine.time();
        Task task = locator->startLocationSetup(shorten, [&found](bool got) {
            found = got;
            return true;
        });
        // The limit of 60 virtual seconds keeps a set-up that never ends from hanging the test.
        while (!task.done() && engine.time() - start < 60s)
            engine.step(1.0s / 30);
        return {engine.time() - start, found};
    }
};

TEST_F(Locator, GivesUpAfterItsWaits)
{
    engine.step(1.0s / 30); // the start's own set-up begins
    const auto [full, fullFound] = setUp(false);
    EXPECT_NEAR(full.count(), 20, 0.2);
    EXPECT_EQ(fullFound, false);
    const auto [shortened, shortFound] = setUp(true);
    EXPECT_NEAR(shortened.count(), 5, 0.2);
    EXPECT_EQ(shortFound, false);
}

TEST_F(Locator, WithNoServiceNothingWaits)
{
    NoLocation none;
    // The locator is already bound to the fake, so the fake takes over the answers of NoLocation.
    service.enabled = none.isEnabledByUser();
    service.state = none.status();
    const auto [took, found] = setUp(false);
    EXPECT_LT(took.count(), 0.1);
    EXPECT_EQ(found, false);
    EXPECT_FALSE(locator->locationServicesOn());
    EXPECT_FALSE(locator->HasLastLoc());
    const LastLoc answer = locator->getLocationInfo();
    EXPECT_EQ(answer.lat, 0);
    EXPECT_EQ(answer.lon, 0);
}

TEST_F(Locator, AFixOnTheEquatorIsAnsweredButNotCountedAsFound)
{
    service.state = LocationService::Status::Running;
    // Latitude 0 is a real place, but the set-up cannot tell it from an unset value.
    service.fix = {0, 12.5F};
    const auto [took, found] = setUp(false);
    EXPECT_EQ(found, false);
    EXPECT_FALSE(locator->HasLastLoc()) << "the set-up keeps only fixes off both zero lines";
    // Unlike the set-up, this call accepts the fix and also writes it to the file.
    const LastLoc answer = locator->getLocationInfo();
    EXPECT_EQ(answer.lon, 12.5F);
    ASSERT_TRUE(files.getLastLocation());
    EXPECT_EQ(files.getLastLocation()->lon, 12.5F);
}

TEST_F(Locator, AFixIsKeptAndOutlivesTheService)
{
    service.state = LocationService::Status::Running;
    service.fix = {48.2F, 16.4F};
    EXPECT_TRUE(locator->locationServicesOn());
    EXPECT_EQ(setUp(false).second, true);
    EXPECT_TRUE(locator->HasLastLoc());

    // With the service off and its fix zeroed, the answer can come only from what was kept.
    service.enabled = false;
    service.state = LocationService::Status::Stopped;
    service.fix = {};
    const LastLoc answer = locator->getLocationInfo();
    EXPECT_EQ(answer.lat, 48.2F);
    EXPECT_EQ(answer.lon, 16.4F);
}

TEST(FixedPosition, IsRunningAtTheSettingsPlace)
{
    FixedLocation fixed({51.5F, -0.1F});
    EXPECT_TRUE(fixed.isEnabledByUser());
    fixed.start(20000, 20000);
    EXPECT_EQ(fixed.status(), LocationService::Status::Running);
    EXPECT_EQ(fixed.lastFix().latitude, 51.5F);
}

TEST(FixedPosition, IsReadFromTheSettingsWhenItIsAPlace)
{
    struct Case {
        const char* text;
        bool place;
    };
    // A place is exactly two numbers, latitude within 90 and longitude within 180 degrees, with
    // spaces allowed around them. So "91,0" and "0,181" each fail on one number, and "1,2,3" on
    // the count.
    const Case cases[] = {{"48.2,16.4", true}, {" -33.9 , 151.2 ", true}, {"", false}, {"48.2", false}, {"91,0", false},
        {"0,181", false}, {"north,east", false}, {"1,2,3", false}};
    for (const Case& c : cases) {
        Settings settings;
        settings.fixedLocation = QString::fromLatin1(c.text);
        EXPECT_EQ(settings.fixedPosition().has_value(), c.place) << c.text;
    }
    Settings settings;
    settings.fixedLocation = QStringLiteral("48.2,16.4");
    EXPECT_FLOAT_EQ(settings.fixedPosition()->first, 48.2F);
    EXPECT_FLOAT_EQ(settings.fixedPosition()->second, 16.4F);
}

} // namespace
} // namespace vellomar
