/*
 * Calls the CardSounds methods through member pointers and compares what arrives in audio.played
 * with tables of expected clips, times, pitches and start points. A flip sound is a sequence: its
 * first clip is due at once and the later ones follow as run() moves the engine's clock. A match
 * sound is a single clip that plays within the call. Both need sound effects switched on and a
 * signed-in user at the moment of the call. audio.played keeps growing, so a test that runs
 * several cases clears it before each one.
 */
#include "SoundFixture.h"

namespace vellomar::testing {
namespace {

// One play a sequence must produce, with `at` in seconds after the flip method was called, not on
// the engine's clock.
struct Expected {
    double at;
    std::string clip;
    float pitch;
    double startShare = 0; ///< start time as a share of the clip's length
};

// One case of the timing test: `speed` goes into the game before `flip` is called, because the
// delays and pitches depend on it.
struct Sequence {
    const char* name;
    void (CardSounds::*flip)();
    int speed;
    std::vector<Expected> plays;
};

using CardSoundsTest = SoundFixture;

constexpr void (CardSounds::*kFlipSounds[])()
    = {&CardSounds::playSoundEnlargeThenTurn, &CardSounds::playSoundHelicopter, &CardSounds::playSoundEarlyCelebration,
        &CardSounds::playSoundTeleporter, &CardSounds::playSoundCrumble, &CardSounds::playSoundVaporize};

// Each method is paired with the clip it must play. The table is const and not constexpr because
// it holds std::string.
const std::pair<void (CardSounds::*)(), std::string> kMatchSounds[]
    = {{&CardSounds::playSoundGlassBreaking, "glassBreaking"}, {&CardSounds::playSoundExplosion, "explosion"},
        {&CardSounds::playSoundBurnAway, "burnAway"}, {&CardSounds::playSoundSplode, "splode"},
        {&CardSounds::playSoundSparkler, "sparkler"}, {&CardSounds::playSoundAurora, "aurora"},
        {&CardSounds::playSoundTornado, "tornado"}, {&CardSounds::playSoundAbducted, "abducted"},
        {&CardSounds::playSoundFadeAway, "fadeAway"}, {&CardSounds::playSoundFlyUp, "flyUp"},
        {&CardSounds::playSoundPowerDown, "powerDown"}};

// The helicopter clip's start is a share of its length; the others start at the beginning.
double clipLength(SoundBank& sounds, const std::string& name)
{
    for (int i = 0; i < kSoundCount; ++i)
        if (soundName(Sound(i)) == name)
            return sounds.clip(Sound(i))->length().count();
    // An unknown name gives length 0, so a start share of it expects a start at 0.
    return 0;
}

TEST_F(CardSoundsTest, EachFlipStylePlaysItsSequenceOnTimeAtAnyFrameRate)
{
    // The enlarge-then-turn rows share one method and differ only in speed. Their flipCard delay
    // is 2.0 - 0.2 * speed seconds: 1.8 at speed 1, 1.6 at 2, 1.4 at 3 and 1.2 at 4.
    const std::vector<Sequence> sequences = {
        {"Default at speed 4", &CardSounds::playSoundEnlargeThenTurn, 4,
            {{0, "lowWhoosh", 0.7f}, {1.2, "flipCard", 1.2f}}},
        {"Default at speed 1", &CardSounds::playSoundEnlargeThenTurn, 1,
            {{0, "lowWhoosh", 0.7f}, {1.8, "flipCard", 0.2f}}},
        {"Front Flip at speed 2", &CardSounds::playSoundEnlargeThenTurn, 2,
            {{0, "lowWhoosh", 0.7f}, {1.6, "flipCard", 0.7f}}},
        {"Back Flip at speed 3", &CardSounds::playSoundEnlargeThenTurn, 3,
            {{0, "lowWhoosh", 0.7f}, {1.4, "flipCard", 1.0f}}},
        {"Early Celebration at speed 2", &CardSounds::playSoundEarlyCelebration, 2,
            {{0, "glassBreaking", 1}, {0.5, "lowWhoosh", 1}, {1.75, "flipCard", 0.9f}}},
        {"Helicopter at speed 1", &CardSounds::playSoundHelicopter, 1,
            {{0, "helicopter", 0.2f, 0.5}, {5.8, "flipCard", 0.2f}}},
        {"Helicopter at speed 2", &CardSounds::playSoundHelicopter, 2,
            {{0, "helicopter", 0.45f, 0.5}, {3.5, "flipCard", 0.7f}}},
        {"Helicopter at speed 4", &CardSounds::playSoundHelicopter, 4,
            {{0, "helicopter", 1.0f, 0.4}, {2.0, "flipCard", 1.2f}}},
        {"Teleporter at speed 3", &CardSounds::playSoundTeleporter, 3,
            {{0, "explosion", 1}, {0.5, "lowWhoosh", 1}, {2.2, "flipCard", 1.1f}}},
        {"Crumble at speed 4", &CardSounds::playSoundCrumble, 4,
            {{0, "powerDown", 0.8f}, {1.5, "powerUp", 1}, {4.0, "flipCard", 1.5f}}},
        {"Vaporize at speed 1", &CardSounds::playSoundVaporize, 1,
            {{0, "vaporizeDisappear", 1}, {1.5, "vaporizeReappear", 1}, {4.0, "flipCard", 0.7f}}},
        // A speed the game does not have plays as the fastest, as the flip does.
        {"Default at speed 0", &CardSounds::playSoundEnlargeThenTurn, 0,
            {{0, "lowWhoosh", 0.7f}, {1.2, "flipCard", 1.2f}}},
        {"Helicopter at speed 9", &CardSounds::playSoundHelicopter, 9,
            {{0, "helicopter", 1.0f, 0.4}, {2.0, "flipCard", 1.2f}}},
    };
    for (const double fps : {30.0, 60.0, 144.0}) {
        for (const Sequence& sequence : sequences) {
            SCOPED_TRACE(std::string(sequence.name) + " at " + std::to_string(int(fps)) + " frames a second");
            session.game->game_speed = sequence.speed;
            run(10, fps); // what an earlier case started has ended
            audio.played.clear();
            // The clock runs on from case to case, so times are compared relative to this start.
            const double start = engine.time().count();
            (cardSounds->*sequence.flip)();
            // Seven seconds outlast the longest sequence, the Helicopter at speed 1, whose last
            // part is due at 5.8 s.
            run(7, fps);
            // This has to be an ASSERT: the loop below indexes audio.played by the expected count
            // and would read past the end if a clip were absent.
            ASSERT_EQ(audio.played.size(), sequence.plays.size());
            for (std::size_t i = 0; i < sequence.plays.size(); ++i) {
                const Expected& want = sequence.plays[i];
                const PlayedSound& got = audio.played[i];
                EXPECT_EQ(got.clip, want.clip);
                // A part may not play early, apart from rounding, and must play within one frame
                // of its due time. At 30 frames a second, a clip due at 1.2 s has to come before
                // about 1.233 s.
                EXPECT_GE(got.at - start, want.at - 1e-6);
                EXPECT_LT(got.at - start, want.at + 1.0 / fps);
                EXPECT_FLOAT_EQ(got.pitch, want.pitch);
                EXPECT_NEAR(got.startTime, want.startShare * clipLength(sounds, want.clip), 1e-9);
                EXPECT_FLOAT_EQ(got.volume, 0.7f);
            }
        }
    }
}

TEST_F(CardSoundsTest, SoundEffectsOffSilenceEveryStyleAndNoPartFollows)
{
    setSoundEffects(false);
    for (const auto flip : kFlipSounds)
        (cardSounds->*flip)();
    for (const auto& [sound, clip] : kMatchSounds)
        (cardSounds->*sound)();
    // Checked before any frame runs: a silenced call must not even start a task, or its later
    // parts could still sound.
    EXPECT_EQ(cardSounds->runningTasks(), 0U);
    run(8);
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(CardSoundsTest, NoSignedInUserIsSilentToo)
{
    session.user.reset();
    cardSounds->playSoundEnlargeThenTurn();
    cardSounds->playSoundGlassBreaking();
    // Three seconds are longer than the slowest enlarge-then-turn delay in the table above, 1.8 s,
    // so a flipCard that was wrongly scheduled would show up.
    run(3);
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(CardSoundsTest, ASequenceOnceStartedFinishesWhenSoundIsSwitchedOff)
{
    cardSounds->playSoundCrumble();
    // The setting is switched off after the call and before the later parts are due, so this fails
    // if it is read again for each part.
    setSoundEffects(false);
    run(5);
    EXPECT_EQ(clipsPlayed(), (std::vector<std::string> {"powerDown", "powerUp", "flipCard"}));
}

TEST_F(CardSoundsTest, EachMatchSoundPlaysItsClip)
{
    for (const auto& [sound, clip] : kMatchSounds) {
        audio.played.clear();
        (cardSounds->*sound)();
        // No frame has run since the call, so the clip must have been played by the call itself.
        EXPECT_EQ(clipsPlayed(), std::vector<std::string> {clip});
    }
    EXPECT_EQ(cardSounds->runningTasks(), 0U);
}

TEST_F(CardSoundsTest, AuroraStartsPartWayInAndPowerDownIsLower)
{
    cardSounds->playSoundAurora();
    cardSounds->playSoundPowerDown();
    ASSERT_EQ(audio.played.size(), 2U);
    EXPECT_NEAR(audio.played[0].startTime, 0.4 * clipLength(sounds, "aurora"), 1e-9);
    EXPECT_FLOAT_EQ(audio.played[1].pitch, 0.8f);
}

// With no game there is no speed to take a delay from, so both parts play inside the call and no
// run() is needed. This differs from a speed out of range, which keeps the delay and pitch of
// speed 4: the pitch here is 1.0, not 1.2.
TEST_F(CardSoundsTest, WithoutAGameTheFlipSoundFollowsAtOnceAtItsLastPitch)
{
    session.game.reset();
    cardSounds->playSoundEnlargeThenTurn();
    ASSERT_EQ(audio.played.size(), 2U);
    EXPECT_EQ(audio.played[1].clip, "flipCard");
    EXPECT_DOUBLE_EQ(audio.played[1].at, audio.played[0].at);
    EXPECT_FLOAT_EQ(audio.played[1].pitch, 1.0f);
}

} // namespace
} // namespace vellomar::testing
