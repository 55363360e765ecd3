#pragma once

// A whole match screen against the real server, played by taps on its cards.

#include "MatchFixture.h"
#include "com/AccountCom.h"
#include "match/VazaRezuScript.h"
#include "platform/ScreenSleep.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/OpenCard.h"

#include <QBuffer>
#include <QImage>

#include <memory>

namespace vellomar::testing {

struct PlayTest : MatchTest {
    CardArtLibrary art;
    PlayerCom players {frame, kAddress};
    PlayerListLoader* loader = nullptr;
    QPointer<VazaRezuScript> screen;
    std::vector<QString> banners;
    int statsSaved = 0;
    int quits = 0; ///< times the match asked the application to quit
    int savedBacks = 0;
    QString shownScene;
    UnmanagedScreenSleep screenSleep;

    // The match scene goes before the art library that its table drew from.
    ~PlayTest() override { engine.clearScenes(); }

    PlayTest()
    {
        loader = &engine.persistentScene().add<PlayerListLoader>(session, games);
        engine.registerScene("VazaRezuPortrait", [this](Scene& scene) {
            screen = &scene.add<VazaRezuScript>(VazaRezuScript::Services {.session = session,
                .games = games,
                .pictures = pictures,
                .loader = *loader,
                .art = art,
                .saveAdImage = [this](const QImage&) { ++savedBacks; },
                .friends = &friends,
                .players = &players,
                .saveStats = [this](const UserStats&) { ++statsSaved; },
                .quit = [this] { ++quits; },
                .now = [] { return DateTime {638'000'000'000'000'000}; },
                .screenSleep = &screenSleep});
            QObject::connect(screen->playerTurn(), &Label::textChanged, screen,
                [this] { banners.push_back(screen->playerTurn()->text()); });
        });
        engine.registerScene("StartScreenPortrait", [this](Scene&) { shownScene = "main"; });
    }

    static Game settings(int seats, int cards)
    {
        Game game = fridayGame(seats, cards);
        game.card_style = -18;
        game.game_speed = 4;
        return game;
    }

    /// Answers the first request whose address holds `part` with `status` in place of the server.
    void failOnce(std::string part, int status, std::string body = "refused")
    {
        auto done = std::make_shared<bool>(false);
        http.fault = [part = std::move(part), status, body = std::move(body), done](
                         const std::string& target) -> std::optional<HttpReply> {
            if (*done || target.find(part) == std::string::npos)
                return std::nullopt;
            *done = true;
            return HttpReply {.status = status, .body = body};
        };
    }

    /// Runs frames until `done` holds; false when `limit` passes first.
    bool advanceUntil(const std::function<bool()>& done, Seconds limit = 60s)
    {
        for (Seconds spent = 0s; spent < limit; spent += 1.0s / 60) {
            if (done())
                return true;
            engine.step(1.0s / 60);
        }
        return done();
    }

    /// Enters the match as the creator, starts it (computers fill the free seats) and waits for
    /// the deal.
    void enterAndStart()
    {
        engine.loadSceneNow("VazaRezuPortrait");
        ASSERT_TRUE(screen);
        ASSERT_TRUE(advanceUntil([&] { return screen->waitingRoom()->startGameButton()->isVisible(); }));
        advance(5.1s); // the roster poll shows the player ready
        screen->waitingRoom()->startGame();
        screen->acceptWarning();
        ASSERT_TRUE(advanceUntil([&] { return screen->state().readyToPlay; }, 30s));
    }

    [[nodiscard]] Card* cardAt(int col, int row) const { return screen->table().findCard(col, row); }
    [[nodiscard]] std::vector<Card*> tableCards() const
    {
        std::vector<Card*> cards;
        for (const QPointer<Card>& card : screen->table().cardList())
            if (card && card->isActive())
                cards.push_back(card);
        return cards;
    }

    /// Two cards of one face, or of two faces with `pair` false.
    std::pair<Card*, Card*> pick(bool pair) const
    {
        const auto cards = tableCards();
        for (Card* a : cards)
            for (Card* b : cards)
                if (a != b && (a->cardValue == b->cardValue) == pair)
                    return {a, b};
        return {nullptr, nullptr};
    }

    void tap(Card* card) { screen->table().openCardOf(card)->onMouseDown(); }

    /// Taps `a`, waits until it is back in its place, and taps `b`.
    void playTurn(Card* a, Card* b)
    {
        ASSERT_TRUE(screen->canClickCard());
        tap(a);
        ASSERT_TRUE(advanceUntil(
            [&] { return screen->state().cards.firstCard == a && !screen->state().cards.cardTransforming; }));
        const MatchState& st = screen->state();
        ASSERT_TRUE(screen->canClickCard())
            << "open " << st.openCardCount << ", prevented " << st.preventCardClick << ", flipping "
            << st.isCardFlipping << ", panel " << st.isPanelUp << ", mine " << st.isMyTurn;
        tap(b);
        ASSERT_TRUE(b->clicked) << "clicked " << st.cards.isCardClicked << ", second " << bool(st.cards.secondCard)
                                << ", transforming " << st.cards.cardTransforming << ", flipped " << b->flipped
                                << ", rotating " << screen->table().flipOf(b)->getRotate() << ", active "
                                << b->isActive();
        ASSERT_TRUE(b->clicked) << "the second tap turns the card";
    }

    [[nodiscard]] int serverTurn() const
    {
        return const_cast<PlayTest*>(this)
            ->server.getAs<Game>("/game/" + std::to_string(session.game->id) + "/")
            .current_turn;
    }

    static Bytes jpeg(QColor colour)
    {
        QImage image(64, 96, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return Bytes(buffer.data().begin(), buffer.data().end());
    }
};

} // namespace vellomar::testing
