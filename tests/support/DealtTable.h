#pragma once

// A table of cards with no match behind it, for the programs that film or time the card view
// (tests/gallery/CardFilm.cpp, bench/CardTableBench.cpp): an engine, a session and a stage of its
// own, and cards laid face down and numbered as the match lays them. Stepped in virtual time.

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardTemplate.h"
#include "presentation/cards/FlipScript.h"
#include "session/Session.h"

#include <QString>
#include <QVector3D>

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace vellomar::testing {

class DealtTable {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// What one card shows: its place on the table, its face ("h12"), and the art keys of its
    /// back and picture.
    struct Look {
        QVector3D place;
        QString value;
        QString back;
        QString picture;
    };

    /// A game of `cards` cards at the fastest speed, with numbered backs, seen from `cameraZ`.
    DealtTable(int cards, float cameraZ)
        : m_stage(&m_art)
    {
        Game game;
        game.card_count = cards;
        game.game_speed = 4;
        game.number_card_backs = true;
        m_session.game = game;
        m_stage.camera()->setPosition({0, -0.8F, cameraZ});
        m_engine.registerScene(QStringLiteral("VazaRezuPortrait"), [this](Scene& scene) { m_scene = &scene; });
    }

    CardStage& stage() { return m_stage; }
    Engine& engine() { return m_engine; }
    CardArtLibrary& art() { return m_art; }

    /// Lays a fresh table of the game's cards, the i-th as `look(i)` has it, numbered from 1.
    void lay(const std::function<Look(int i)>& look)
    {
        m_engine.loadSceneNow(QStringLiteral("VazaRezuPortrait"));
        m_cards.clear();
        for (int i = 0; i < m_session.game->card_count; ++i) {
            const Look shown = look(i);
            CardObject c = makeCard(*m_scene, m_session, m_stage);
            c.card->originalLocation = shown.place;
            c.card->transform().setPosition(shown.place);
            c.card->cardValue = shown.value;
            c.card->setCardFace(CardArtLibrary::faceKey(c.card->cardValue));
            c.card->setCardBack(shown.back);
            c.card->changePicture(shown.picture);
            c.card->cardLabel = QString::number(i + 1);
            c.card->setLabel(c.card->cardLabel);
            c.flip->zVar = -22;
            m_cards.push_back(c);
        }
        step(0.1);
    }

    /// Advances the game by `seconds` in frames of a sixtieth, without waiting.
    void step(double seconds)
    {
        for (long i = 0; i < std::lround(seconds / kFrame); ++i)
            m_engine.step(Seconds(kFrame));
    }

    CardObject& card(int i) { return m_cards[std::size_t(i)]; }

private:
    Engine m_engine {5};
    Session m_session;
    CardArtLibrary m_art;
    CardStage m_stage;
    Scene* m_scene = nullptr;
    std::vector<CardObject> m_cards;
};

} // namespace vellomar::testing
