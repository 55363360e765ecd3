/*
 * Builds a one-scene engine with the card, game and UI sound components, all reading one session
 * and sharing one sound bank on a recording device. Tests change the session or call a component,
 * step the engine if time matters, and read back the names of the clips played.
 */
#pragma once

// A scene with the three sound components on a device that writes down what plays, and a
// signed-in user whose sound effects are on.

#include "engine/Engine.h"
#include "presentation/audio/CardSounds.h"
#include "presentation/audio/GameSounds.h"
#include "presentation/audio/UISounds.h"
#include "session/Session.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

namespace vellomar::testing {

struct SoundFixture : ::testing::Test {
    Engine engine {1};
    // Reads the clock at each call, so a recording carries the engine time at which it was made.
    RecordingAudio audio {[this] { return engine.time(); }};
    SoundBank sounds {audio};
    Session session;
    // These three are set while the scene loads and belong to the scene.
    CardSounds* cardSounds = nullptr;
    GameSounds* gameSounds = nullptr;
    UISounds* uiSounds = nullptr;

    SoundFixture()
    {
        session.user = UserData {};
        session.settingsUser = UserSettings {};
        session.settingsUser->soundEffects = true;
        session.game = Game {};
        session.game->game_speed = 4;
        engine.registerScene("Table", [this](Scene& scene) {
            cardSounds = &scene.add<CardSounds>(session, sounds);
            gameSounds = &scene.add<GameSounds>(session, sounds);
            uiSounds = &scene.add<UISounds>(session, sounds);
        });
        engine.loadSceneNow("Table");
        // Forgets anything recorded while loading, so tests start from an empty list.
        audio.played.clear();
    }

    void setSoundEffects(bool on) { session.settingsUser->soundEffects = on; }

    /// Runs `seconds` of frames at `fps`.
    void run(double seconds, double fps = 60)
    {
        // Rounds to the nearest frame: 0.29 s at 100 fps comes out as 28.999... and would
        // otherwise lose a frame.
        const int frames = int(seconds * fps + 0.5);
        for (int i = 0; i < frames; ++i)
            engine.step(Seconds(1.0 / fps));
    }

    [[nodiscard]] std::vector<std::string> clipsPlayed() const
    {
        std::vector<std::string> names;
        for (const PlayedSound& p : audio.played)
            names.push_back(p.clip);
        return names;
    }
};

} // namespace vellomar::testing
