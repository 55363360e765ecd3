#include "Bot.h"

#include "engine/Scene.h"
#include "match/VazaRezuScript.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/OpenCard.h"
#include "session/Session.h"

#include <algorithm>

namespace vellomar::sim {

namespace {
/// A creator whose friends are late starts without them after this long.
constexpr Micros kCreatorPatience = 40'000'000;

std::pair<int, int> cellOf(const Card& card)
{
    return {card.col, card.row};
}
} // namespace

Bot::Bot(const Scenario& scenario, const DeviceSetup& setup, std::uint64_t seed)
    : m_scenario(scenario)
    , m_setup(setup)
    , m_random(seed)
{
}

double Bot::nextLook()
{
    return m_setup.reaction * std::uniform_real_distribution<double>(0.5, 1.5)(m_random);
}

void Bot::screenChanged()
{
    m_wasFaceUp.clear();
}

void Bot::watch(VazaRezuScript& screen)
{
    std::map<std::pair<int, int>, bool> now;
    for (const QPointer<Card>& card : screen.table().cardList()) {
        if (!card || !card->isActive())
            continue;
        const auto cell = cellOf(*card);
        now[cell] = card->flipped;
        if (!card->flipped)
            continue;
        const auto before = m_wasFaceUp.find(cell);
        if (before == m_wasFaceUp.end() || !before->second) {
            m_shown.push_back(cell);
            if (chance(m_setup.memory))
                m_remembered[cell] = card->cardValue;
        }
    }
    // A card that left the table is forgotten.
    std::erase_if(m_remembered, [&now](const auto& entry) { return !now.contains(entry.first); });
    m_wasFaceUp = std::move(now);
}

void Bot::act(Scene& scene, VazaRezuScript& screen, const Session& session, Micros now)
{
    // A modal covers everything: read it and answer it.
    if (screen.errorModal()->isVisible()) {
        ++m_presses;
        if (screen.warningButtons()->isVisible())
            screen.acceptWarning();
        else
            screen.hideError();
        return;
    }
    if (handleWaitingRoom(screen, session, now))
        return;
    tapCards(scene, screen);
}

bool Bot::handleWaitingRoom(VazaRezuScript& screen, const Session& session, Micros now)
{
    WaitingRoom& room = *screen.waitingRoom();
    if (room.gameIsStarted())
        return false;
    // In a team game a player taps the header of a team to join it, once.
    if (!m_pickedTeam && m_setup.plays && screen.playerListPanel()->isVisible()) {
        RosterModel& roster = *screen.roster();
        std::vector<int> headers;
        for (int line = 0; line < roster.rowCount(); ++line)
            if (roster.view().lines[static_cast<std::size_t>(line)].kind == RosterLine::Kind::TeamHeader)
                headers.push_back(line);
        if (!headers.empty()) {
            m_pickedTeam = true;
            ++m_presses;
            roster.tap(headers[std::uniform_int_distribution<std::size_t>(0, headers.size() - 1)(m_random)]);
            return true;
        }
    }
    if (!m_setup.creator || !room.startGameButton()->isVisible())
        return true;
    if (!m_startOffered)
        m_startOffered = now;
    // The creator waits for the friends it invited, or not for ever.
    const int seated = session.pld ? static_cast<int>(session.pld->players.size()) : 0;
    const bool allHere = seated >= m_scenario.humanSeats();
    const bool allReady
        = session.pld && std::ranges::all_of(session.pld->players, [](const PlayerData& p) { return p.uploaded; });
    if ((allHere && allReady) || now - *m_startOffered > kCreatorPatience) {
        ++m_presses;
        room.startGame();
    }
    return true;
}

void Bot::tapCards(Scene& scene, VazaRezuScript& screen)
{
    std::vector<Card*> faceDown;
    std::vector<Card*> faceUp;
    for (const QPointer<Card>& card : screen.table().cardList())
        if (card && card->isActive())
            (card->flipped ? faceUp : faceDown).push_back(card.data());
    if (faceDown.empty())
        return;
    // A person taps when the banner says it is their turn, and now and then at any moment.
    const bool myTurn = screen.playerTurn()->text().startsWith(QStringLiteral("Your Turn"));
    if (!myTurn && !chance(m_setup.strayTaps))
        return;
    if (Card* card = chooseCard(faceDown, faceUp))
        tap(scene, *card);
}

Card* Bot::chooseCard(const std::vector<Card*>& faceDown, const std::vector<Card*>& faceUp)
{
    auto remembered = [this](const Card* card) -> const QString* {
        const auto found = m_remembered.find(cellOf(*card));
        return found == m_remembered.end() ? nullptr : &found->second;
    };
    // The twin of a card lying open, when the person remembers where it is.
    for (const Card* open : faceUp)
        for (Card* candidate : faceDown)
            if (const QString* value = remembered(candidate); value && *value == open->cardValue)
                return candidate;
    if (faceUp.empty()) {
        // A pair the person has seen both halves of.
        for (Card* a : faceDown)
            for (const Card* b : faceDown)
                if (a != b && remembered(a) && remembered(b) && *remembered(a) == *remembered(b))
                    return a;
    }
    // Else a card never seen, else any.
    std::vector<Card*> unseen;
    std::ranges::copy_if(faceDown, std::back_inserter(unseen), [&](const Card* c) { return !remembered(c); });
    const std::vector<Card*>& from = unseen.empty() ? faceDown : unseen;
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(m_random)];
}

void Bot::tap(Scene& scene, Card& card)
{
    // The touch handler's part once its ray has hit the card: the card's own tap.
    for (const auto& component : scene.components())
        if (auto* open = qobject_cast<OpenCard*>(component.get()); open && &open->getCard() == &card) {
            ++m_taps;
            open->onMouseDown();
            return;
        }
}

} // namespace vellomar::sim
