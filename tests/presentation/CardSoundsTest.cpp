#include "SoundFixture.h"

namespace vellomar::testing {
namespace {

struct Expected {
    double at;
    std::string clip;
    float pitch;
    double startShare = 0; ///< start time as a share of the clip's length
};

struct Sequence {
    const char* name;
    FlipSound flip;
    int speed;
    std::vector<Expected> plays;
};

using CardSoundsTest = SoundFixture;

constexpr FlipSound kFlipSounds[] = {FlipSound::EnlargeThenTurn, FlipSound::Helicopter, FlipSound::EarlyCelebration,
    FlipSound::Teleporter, FlipSound::Crumble, FlipSound::Vaporize};

const std::pair<MatchSound, std::string> kMatchSounds[]
    = {{MatchSound::GlassBreaking, "glassBreaking"}, {MatchSound::Explosion, "explosion"},
        {MatchSound::BurnAway, "burnAway"}, {MatchSound::Splode, "splode"}, {MatchSound::Sparkler, "sparkler"},
        {MatchSound::Aurora, "aurora"}, {MatchSound::Tornado, "tornado"}, {MatchSound::Abducted, "abducted"},
        {MatchSound::FadeAway, "fadeAway"}, {MatchSound::FlyUp, "flyUp"}, {MatchSound::PowerDown, "powerDown"}};

// The helicopter clip's start is a share of its length; the others start at the beginning.
double clipLength(SoundBank& sounds, const std::string& name)
{
    for (int i = 0; i < kSoundCount; ++i)
        if (soundName(Sound(i)) == name)
            return sounds.clip(Sound(i))->length().count();
    return 0;
}

TEST_F(CardSoundsTest, EachFlipStylePlaysItsSequenceOnTimeAtAnyFrameRate)
{
    const std::vector<Sequence> sequences = {
        {"Default at speed 4", FlipSound::EnlargeThenTurn, 4, {{0, "lowWhoosh", 0.7f}, {1.2, "flipCard", 1.2f}}},
        {"Default at speed 1", FlipSound::EnlargeThenTurn, 1, {{0, "lowWhoosh", 0.7f}, {1.8, "flipCard", 0.2f}}},
        {"Front Flip at speed 2", FlipSound::EnlargeThenTurn, 2, {{0, "lowWhoosh", 0.7f}, {1.6, "flipCard", 0.7f}}},
        {"Back Flip at speed 3", FlipSound::EnlargeThenTurn, 3, {{0, "lowWhoosh", 0.7f}, {1.4, "flipCard", 1.0f}}},
        {"Early Celebration at speed 2", FlipSound::EarlyCelebration, 2,
            {{0, "glassBreaking", 1}, {0.5, "lowWhoosh", 1}, {1.75, "flipCard", 0.9f}}},
        {"Helicopter at speed 1", FlipSound::Helicopter, 1, {{0, "helicopter", 0.2f, 0.5}, {5.8, "flipCard", 0.2f}}},
        {"Helicopter at speed 2", FlipSound::Helicopter, 2, {{0, "helicopter", 0.45f, 0.5}, {3.5, "flipCard", 0.7f}}},
        {"Helicopter at speed 4", FlipSound::Helicopter, 4, {{0, "helicopter", 1.0f, 0.4}, {2.0, "flipCard", 1.2f}}},
        {"Teleporter at speed 3", FlipSound::Teleporter, 3,
            {{0, "explosion", 1}, {0.5, "lowWhoosh", 1}, {2.2, "flipCard", 1.1f}}},
        {"Crumble at speed 4", FlipSound::Crumble, 4,
            {{0, "powerDown", 0.8f}, {1.5, "powerUp", 1}, {4.0, "flipCard", 1.5f}}},
        {"Vaporize at speed 1", FlipSound::Vaporize, 1,
            {{0, "vaporizeDisappear", 1}, {1.5, "vaporizeReappear", 1}, {4.0, "flipCard", 0.7f}}},
        // A speed the game does not have plays as the fastest, as the flip does.
        {"Default at speed 0", FlipSound::EnlargeThenTurn, 0, {{0, "lowWhoosh", 0.7f}, {1.2, "flipCard", 1.2f}}},
        {"Helicopter at speed 9", FlipSound::Helicopter, 9, {{0, "helicopter", 1.0f, 0.4}, {2.0, "flipCard", 1.2f}}},
    };
    for (const double fps : {30.0, 60.0, 144.0}) {
        for (const Sequence& sequence : sequences) {
            SCOPED_TRACE(std::string(sequence.name) + " at " + std::to_string(int(fps)) + " frames a second");
            session.game->game_speed = sequence.speed;
            run(10, fps); // what an earlier case started has ended
            audio.played.clear();
            const double start = engine.time().count();
            cardSounds->playFlipSound(sequence.flip);
            run(7, fps);
            ASSERT_EQ(audio.played.size(), sequence.plays.size());
            for (std::size_t i = 0; i < sequence.plays.size(); ++i) {
                const Expected& want = sequence.plays[i];
                const PlayedSound& got = audio.played[i];
                EXPECT_EQ(got.clip, want.clip);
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
    for (const FlipSound flip : kFlipSounds)
        cardSounds->playFlipSound(flip);
    for (const auto& [sound, clip] : kMatchSounds)
        cardSounds->playMatchSound(sound);
    EXPECT_EQ(cardSounds->runningTasks(), 0U);
    run(8);
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(CardSoundsTest, NoSignedInUserIsSilentToo)
{
    session.user.reset();
    cardSounds->playFlipSound(FlipSound::EnlargeThenTurn);
    cardSounds->playMatchSound(MatchSound::GlassBreaking);
    run(3);
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(CardSoundsTest, ASequenceOnceStartedFinishesWhenSoundIsSwitchedOff)
{
    cardSounds->playFlipSound(FlipSound::Crumble);
    setSoundEffects(false);
    run(5);
    EXPECT_EQ(clipsPlayed(), (std::vector<std::string> {"powerDown", "powerUp", "flipCard"}));
}

TEST_F(CardSoundsTest, EachMatchSoundPlaysItsClip)
{
    for (const auto& [sound, clip] : kMatchSounds) {
        audio.played.clear();
        cardSounds->playMatchSound(sound);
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

TEST_F(CardSoundsTest, WithoutAGameTheFlipSoundFollowsAtOnceAtItsLastPitch)
{
    session.game.reset();
    cardSounds->playFlipSound(FlipSound::EnlargeThenTurn);
    ASSERT_EQ(audio.played.size(), 2U);
    EXPECT_EQ(audio.played[1].clip, "flipCard");
    EXPECT_DOUBLE_EQ(audio.played[1].at, audio.played[0].at);
    EXPECT_FLOAT_EQ(audio.played[1].pitch, 1.0f);
}

} // namespace
} // namespace vellomar::testing
