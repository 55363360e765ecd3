/*
 * Lets card tests run the card scripts with no real clock or sound: frame() steps the engine by a
 * given time, and the longer runs are loops over it. matchCard() connects a new card to the
 * recording table, so what the scripts ask of the table can be read from its list of calls, mostly
 * stamped with engine time. SetUp() has to come first, since it gives the table its engine and
 * loads the scene the cards are added to.
 */
#pragma once

// A stage with cards in virtual time, a table that records what the cards ask of it, and a
// sound player that records the cues.

#include "engine/Engine.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardSoundCues.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardTable.h"
#include "presentation/cards/CardTemplate.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"
#include "presentation/effects/CardEffect.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vellomar::testing {

// Answers the cards' questions with fixed or settable values and notes the events.
// waitForCardToTurn is noted by its bare name with no time, so look for it in `calls` and not
// through timeOf().
struct RecordingTable : CardTable {
    CardTurnState state;
    std::vector<std::string> calls;
    // Set by the fixture's SetUp(); note() reads the time through it and must not run before.
    Engine* engine = nullptr;
    bool allowClicks = true;

    void note(const std::string& what) { calls.push_back(what + "@" + std::to_string(engine->time().count())); }
    CardTurnState& turnState() override { return state; }
    bool canClickCard() override { return allowClicks; }
    void flipCardCall(Card&) override { note("flipCardCall"); }
    void cardClicked(const QString& value) override { note("cardClicked " + value.toStdString()); }
    void firstCardShown() override { note("firstCardShown"); }
    void secondCardShown() override { note("secondCardShown"); }
    void compareCards() override { note("compareCards"); }
    Task waitForCardToTurn() override
    {
        calls.emplace_back("waitForCardToTurn");
        // Makes this a coroutine that waits for nothing, so a script awaiting it is not held up by
        // other cards.
        co_return;
    }
    bool canRevealCard() override { return true; }

    /// The time of the first call whose name starts with `name`, or -1.
    double timeOf(const std::string& name) const
    {
        // The "@" is part of the match, so a noted value belongs to the name: "cardClicked h11" is
        // found, "cardClicked" alone is not.
        for (const std::string& call : calls)
            if (call.rfind(name + "@", 0) == 0)
                return std::stod(call.substr(name.size() + 1));
        return -1;
    }
};

/// Notes the card sounds asked for by name: the flips' sequences and the match animations' sounds.
struct RecordingSounds : CardSoundCues {
    std::vector<std::string> flips;
    std::vector<std::string> matches;
    void playSoundEnlargeThenTurn() override { flips.emplace_back("EnlargeThenTurn"); }
    void playSoundHelicopter() override { flips.emplace_back("Helicopter"); }
    void playSoundEarlyCelebration() override { flips.emplace_back("EarlyCelebration"); }
    void playSoundTeleporter() override { flips.emplace_back("Teleporter"); }
    void playSoundCrumble() override { flips.emplace_back("Crumble"); }
    void playSoundVaporize() override { flips.emplace_back("Vaporize"); }
    void playSoundGlassBreaking() override { matches.emplace_back("GlassBreaking"); }
    void playSoundExplosion() override { matches.emplace_back("Explosion"); }
    void playSoundBurnAway() override { matches.emplace_back("BurnAway"); }
    void playSoundSplode() override { matches.emplace_back("Splode"); }
    void playSoundSparkler() override { matches.emplace_back("Sparkler"); }
    void playSoundAurora() override { matches.emplace_back("Aurora"); }
    void playSoundTornado() override { matches.emplace_back("Tornado"); }
    void playSoundAbducted() override { matches.emplace_back("Abducted"); }
    void playSoundFadeAway() override { matches.emplace_back("FadeAway"); }
    void playSoundFlyUp() override { matches.emplace_back("FlyUp"); }
    void playSoundPowerDown() override { matches.emplace_back("PowerDown"); }
};

class CardFixture : public ::testing::Test {
protected:
    Engine engine {7};
    Session session;
    CardStage stage;
    RecordingTable table;
    RecordingSounds sounds;
    Scene* scene = nullptr;

    void SetUp() override
    {
        table.engine = &engine;
        stage.setSounds(&sounds);
        stage.camera()->setPosition({0, -1.2F, -60});
        stage.setViewport({1080, 1920});
        engine.registerScene("VazaRezuPortrait", [this](Scene& s) { scene = &s; });
        engine.loadSceneNow("VazaRezuPortrait");
        setGame(4, 24);
    }

    // Replaces the whole game, so fields not set here return to their defaults instead of keeping
    // values from an earlier call.
    void setGame(int speed, int count, int flip = 1)
    {
        Game game;
        game.game_speed = speed;
        game.card_count = count;
        game.card_flip = flip;
        session.game = game;
    }

    /// A card of the match at a grid place, on the table, started.
    CardObject matchCard(QVector3D place = {2, 3, 0})
    {
        CardObject made = makeCard(*scene, session, stage);
        made.card->originalLocation = place;
        made.card->transform().setPosition(place);
        // Each card gets the same value and label, so any two of them make a pair.
        made.card->cardValue = QStringLiteral("h11");
        made.card->cardLabel = QStringLiteral("7");
        made.open->ppScript = &table;
        made.flip->table = &table;
        made.flip->zVar = -45;
        // The list lives in the table's state and grows with each card made in a test.
        table.state.cardList.emplace_back(made.card);
        // This frame starts the card's scripts, and it also moves the clock on by 1/60 s for each
        // card made.
        frame(1.0 / 60);
        return made;
    }

    void frame(double dt) { engine.step(Seconds(dt)); }
    /// Steps at `fps` until `done` holds or `limit` seconds pass; the time it took, or -1.
    double runUntil(double fps, const std::function<bool()>& done, double limit = 30)
    {
        // A frame runs before `done` is first asked, so the result is above 0 even if it held from
        // the start, and -1 stays free to mean a timeout.
        const double start = engine.time().count();
        while (engine.time().count() - start < limit) {
            frame(1.0 / fps);
            if (done())
                return engine.time().count() - start;
        }
        return -1;
    }
    void runFor(double fps, double seconds)
    {
        const double end = engine.time().count() + seconds;
        // The small slack absorbs rounding, so one second at 60 frames a second is 60 steps and
        // not 61. Other lengths round up to whole frames: 0.02 s takes two.
        while (engine.time().count() < end - 1e-9)
            frame(1.0 / fps);
    }
};

} // namespace vellomar::testing
