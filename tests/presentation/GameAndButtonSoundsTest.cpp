/*
 * Tests the game event sounds and the themed button and toggle clicks by calling the fixture's
 * components directly and comparing the names of the clips the recording device wrote down. No
 * test here steps the engine, so the recorded order is simply the order of the calls. Event sounds
 * read the sound setting at the moment of play. Clicks depend on two moments: setButtonThemeSound
 * picks them for the user's theme, and the setting is looked at again when a click is played.
 */
#include "SoundFixture.h"
#include "engine/Widgets.h"

namespace vellomar::testing {
namespace {

using GameSoundsTest = SoundFixture;
using UISoundsTest = SoundFixture;

TEST_F(GameSoundsTest, EachEventPlaysItsClipWhileSoundEffectsAreOn)
{
    gameSounds->playSoundDealCard();
    gameSounds->playSoundYourTurn();
    gameSounds->playSoundGuessCorrect();
    gameSounds->playSoundGuessIncorrect();
    gameSounds->playSoundGameWinner();
    gameSounds->playSoundGameLoser();
    gameSounds->playSoundAlert();
    EXPECT_EQ(clipsPlayed(),
        (std::vector<std::string> {
            "dealCardWhoosh", "playerTurn", "guessCorrect", "guessIncorrect", "gameWinner", "gameLoser", "alert"}));
    for (const PlayedSound& played : audio.played)
        EXPECT_FLOAT_EQ(played.volume, 0.7f);
}

TEST_F(GameSoundsTest, TheSettingIsReadAtEveryPlay)
{
    setSoundEffects(false);
    gameSounds->playSoundYourTurn();
    gameSounds->playSoundAlert();
    EXPECT_TRUE(audio.played.empty());
    setSoundEffects(true);
    gameSounds->playSoundAlert();
    EXPECT_EQ(clipsPlayed(), std::vector<std::string> {"alert"});
}

TEST_F(UISoundsTest, ClicksSoundLikeTheUsersTheme)
{
    const struct {
        int theme;
        const char* button;
        const char* toggle;
    } themes[] = {{0, "buttonStone", "toggleStone"}, {1, "buttonCartoon", "toggleCartoon"},
        {2, "buttonWood", "toggleWood"}, {3, "buttonSciFi", "toggleSciFi"}};
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.theme);
        // Cleared each round, so the comparison below sees this theme's two clips and none from
        // the theme before.
        audio.played.clear();
        session.settingsUser->theme = theme.theme;
        // Changing the theme number does not change the clicks by itself; this call picks them
        // anew.
        uiSounds->setButtonThemeSound(session.user);
        uiSounds->buttonPressSound();
        uiSounds->togglePressSound();
        EXPECT_EQ(clipsPlayed(), (std::vector<std::string> {theme.button, theme.toggle}));
    }
    // 7 is outside the four themes. The sci-fi clicks chosen in the last round must not linger, so
    // both presses are silent.
    session.settingsUser->theme = 7;
    uiSounds->setButtonThemeSound(session.user);
    audio.played.clear();
    uiSounds->buttonPressSound();
    uiSounds->togglePressSound();
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(UISoundsTest, SoundOffAtTheStartMakesNoClicksUntilTheyAreMadeAgain)
{
    setSoundEffects(false);
    uiSounds->setButtonThemeSound(session.user);
    EXPECT_EQ(uiSounds->audioButtonPress(), nullptr);
    EXPECT_EQ(uiSounds->audioTogglePress(), nullptr);
    setSoundEffects(true);
    // Switching the setting back on is not enough: no clicks were made while it was off, so there
    // is nothing to play until setButtonThemeSound runs again.
    uiSounds->buttonPressSound();
    uiSounds->togglePressSound();
    EXPECT_TRUE(audio.played.empty());
    uiSounds->setButtonThemeSound(session.user);
    uiSounds->buttonPressSound();
    EXPECT_EQ(clipsPlayed(), std::vector<std::string> {"buttonStone"});
}

TEST_F(UISoundsTest, WithoutAUserNoClicksAreMade)
{
    uiSounds->setButtonThemeSound(std::nullopt);
    EXPECT_EQ(uiSounds->audioButtonPress(), nullptr);
    // Passing no user also replaces the user the component remembers.
    EXPECT_FALSE(uiSounds->user().has_value());
}

TEST_F(UISoundsTest, SwitchingOffSilencesTheNextClick)
{
    uiSounds->setButtonThemeSound(session.user);
    // The clicks already exist here, so the silence comes from the check made at the press.
    setSoundEffects(false);
    uiSounds->buttonPressSound();
    uiSounds->togglePressSound();
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(UISoundsTest, AToggleGroupClicksOncePerChange)
{
    uiSounds->setButtonThemeSound(session.user);
    // Declared before the toggles and so destroyed after them, which keeps the pointer they hold
    // valid.
    ToggleGroup group;
    Toggle toggles[3];
    for (Toggle& toggle : toggles) {
        toggle.setGroup(&group);
        toggle.onValueChanged([this, &toggle](bool) { uiSounds->togglePressSound(&toggle); });
    }
    // Sets the starting choice without running the handler, so that only the change below can be
    // heard.
    toggles[0].setIsOnWithoutNotify(true);
    toggles[1].setIsOn(true);
    EXPECT_EQ(clipsPlayed(), std::vector<std::string> {"toggleStone"});

    Toggle single; // outside a group it clicks both ways
    single.onValueChanged([this, &single](bool) { uiSounds->togglePressSound(&single); });
    single.setIsOn(true);
    single.setIsOn(false);
    // The list was not cleared: one click from the group and two from the single toggle make 3.
    EXPECT_EQ(audio.played.size(), 3U);
}

TEST_F(UISoundsTest, ThemePreviewClicksWhateverTheSetting)
{
    setSoundEffects(false);
    uiSounds->buttonSpecificPressSound(9); // nothing chosen yet: a silent source
    uiSounds->buttonSpecificPressSound(2);
    uiSounds->buttonSpecificPressSound(3);
    // An out-of-range number leaves the last choice in place, so the sci-fi button of the call
    // before sounds again.
    uiSounds->buttonSpecificPressSound(-1);
    EXPECT_EQ(clipsPlayed(), (std::vector<std::string> {"", "buttonWood", "buttonSciFi", "buttonSciFi"}));
}

} // namespace
} // namespace vellomar::testing
