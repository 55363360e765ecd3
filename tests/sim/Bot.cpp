#include "Bot.h"

#include "match/PlayerList/FriendCandidates.h"
#include "match/PlayerList/KickPlayer.h"
#include "match/PlayerList/Messages.h"
#include "match/VazaRezuScript.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "session/Session.h"

#include <QtMath>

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

Bot::Bot(const Scenario& scenario, const DeviceSetup& setup, std::uint64_t seed,
    std::function<std::string(int pictureId)> captionOf)
    : m_scenario(scenario)
    , m_setup(setup)
    , m_random(seed)
    , m_captionOf(std::move(captionOf))
    , m_chatRandom(seed ^ 0xc4a7)
{
}

double Bot::nextLook()
{
    return m_setup.reaction * std::uniform_real_distribution<double>(0.5, 1.5)(m_random);
}

void Bot::screenChanged()
{
    m_wasFaceUp.clear();
    m_seen.clear();
}

void Bot::watch(VazaRezuScript& screen)
{
    // Most frames show the table as the last one did: nothing to take in.
    m_seeing.clear();
    for (const QPointer<Card>& card : screen.table().cardList())
        if (card && card->isActive())
            m_seeing.emplace_back(cellOf(*card), card->flipped);
    if (m_seeing == m_seen)
        return;
    m_seen = m_seeing;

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

void Bot::act(VazaRezuScript& screen, const Session& session, Micros now)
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
    if (m_leaving) {
        // From the roster panel's quit button, past the offer of friend requests.
        ++m_presses;
        if (FriendCandidates* candidates = screen.friendCandidates();
            candidates && candidates->inviteToFriends()->isVisible())
            candidates->gotoMainNoFriends();
        else if (!screen.playerListPanel()->isVisible())
            screen.showPlayerList();
        else
            screen.gotoMain();
        return;
    }
    // The friend requests offered on the way out: a person who did not ask to leave was sent
    // out by an error, and goes past them.
    if (FriendCandidates* candidates = screen.friendCandidates();
        candidates && candidates->inviteToFriends()->isVisible()) {
        ++m_presses;
        candidates->gotoMainNoFriends();
        return;
    }
    if (handleWaitingRoom(screen, session, now))
        return;
    if (screen.state().gameIsOver)
        return;
    if (handleCaptionPanel(screen))
        return;
    if (chat(screen, session))
        return;
    tapCards(screen);
}

bool Bot::handleCaptionPanel(VazaRezuScript& screen)
{
    MatchCaption& caption = *screen.matchCaption();
    if (!caption.panel()->isVisible()) {
        m_idledAtCaption = m_idledAtCaption || m_idlingAtCaption;
        m_idlingAtCaption = false;
        return false;
    }
    // The person who put the phone down at the panel of a pair of their own, once: the game must
    // not wait for ever.
    if (m_setup.careless.idleAtCaption && !m_idledAtCaption && screen.state().isMyTurn)
        m_idlingAtCaption = true;
    if (m_idlingAtCaption)
        return true;
    if (caption.okButton()->isVisible()) {
        ++m_presses;
        caption.match();
        return true;
    }
    // The finder is asked to pick the caption of the pair's picture.
    if (caption.dropdownCaption()->text() != QStringLiteral("Select Caption") || caption.captions().isEmpty())
        return true;
    const QPointer<Card>& first = screen.state().cards.firstCard;
    int pick = std::uniform_int_distribution<int>(0, static_cast<int>(caption.captions().size()) - 1)(m_random);
    if (first && chance(m_setup.knowsCaption)) {
        const int right = static_cast<int>(
            caption.captions().indexOf(QString::fromStdString(m_captionOf(first->cardData.picture_id))));
        if (right >= 0)
            pick = right;
    }
    ++m_presses;
    caption.matchDropdownClick();
    caption.captionOnClick(pick);
    return true;
}

bool Bot::chat(VazaRezuScript& screen, const Session& session)
{
    // Only in matches without faults: a request more would move every fault that follows.
    Messages* messages = screen.chat();
    if (m_scenario.faulty() || !m_setup.plays || !messages || !m_sentLine.isEmpty())
        return false;
    const bool open = messages->panel()->isVisible();
    const QString greeting = QStringLiteral("Good luck from %1").arg(QString::fromStdString(m_setup.name));
    if (m_sending) {
        // On its way until the send button is back; a refused line stays in the field, and the
        // person writes the greeting instead.
        if (!messages->sendButton()->isVisible())
            return false;
        m_sending = false;
        if (messages->textToSend()->text().isEmpty()) {
            m_sentLine = m_typed;
            if (session.pd)
                m_sentAs = QString::fromStdString(session.pd->name);
            return false;
        }
        if (++m_chatRefusals > 2)
            return false;
        m_typed = greeting;
    }
    if (m_typed.isEmpty()) {
        // Now and then, while another player moves, a word to everyone.
        if (open || screen.playerTurn()->text().startsWith(QStringLiteral("Your Turn"))
            || std::uniform_real_distribution<double>(0, 1)(m_chatRandom) >= 0.05)
            return false;
        const std::string& careless = m_setup.careless.typedChat;
        m_typed = careless.empty() ? greeting : QString::fromStdString(careless);
        ++m_presses;
        screen.toggleChatScreen();
        return true;
    }
    // The panel closes by itself when the person's turn comes; the line is written again then.
    if (!open) {
        ++m_presses;
        screen.toggleChatScreen();
        return true;
    }
    ++m_presses;
    messages->textToSend()->setText(m_typed);
    // What the field took is what goes.
    m_typed = messages->textToSend()->text();
    messages->sendMessage();
    m_sending = true;
    screen.toggleChatScreen();
    return true;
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
    if (m_setup.careless.kicksAndStarts && !m_kicked && kickAndStart(screen))
        return true;
    // The creator waits for the friends it invited, or not for ever.
    const int seated = session.pld ? static_cast<int>(session.pld->players.size()) : 0;
    const bool allHere = seated >= m_scenario.humanSeats();
    const bool allReady
        = session.pld && std::ranges::all_of(session.pld->players, [](const PlayerData& p) { return p.uploaded; });
    if (allHere && allReady) {
        ++m_presses;
        room.startGame();
        return true;
    }
    if (now - *m_startOffered <= kCreatorPatience)
        return true;
    // Tired of waiting: a player who never got ready is taken out of the room, then the game
    // starts with whoever is there.
    if (KickPlayer* kick = screen.kickPlayer(); kick && kick->panel()->isVisible()) {
        ++m_presses;
        kick->kick();
        return true;
    }
    RosterModel& roster = *screen.roster();
    for (int line = 0; line < roster.rowCount(); ++line) {
        const RosterLine& row = roster.view().lines[static_cast<std::size_t>(line)];
        if (row.kind == RosterLine::Kind::Player && !row.readyMark.isEmpty() && screen.kickPlayer()) {
            ++m_presses;
            if (!screen.playerListPanel()->isVisible())
                screen.showPlayerList();
            else
                roster.tap(line);
            return true;
        }
    }
    ++m_presses;
    room.startGame();
    return true;
}

bool Bot::kickAndStart(VazaRezuScript& screen)
{
    // Once another player sits in the room: the row, the kick, and Start in one go.
    RosterModel& roster = *screen.roster();
    KickPlayer* kick = screen.kickPlayer();
    if (!kick || !screen.playerListPanel()->isVisible())
        return false;
    for (int line = 0; line < roster.rowCount(); ++line) {
        const RosterLine& row = roster.view().lines[static_cast<std::size_t>(line)];
        if (row.kind != RosterLine::Kind::Player)
            continue;
        roster.tap(line);
        if (!kick->panel()->isVisible())
            continue;
        m_kicked = true;
        m_presses += 3;
        kick->kick();
        screen.waitingRoom()->startGame();
        return true;
    }
    return false;
}

void Bot::tapCards(VazaRezuScript& screen)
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
        tap(screen, *card);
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

void Bot::tap(VazaRezuScript& screen, Card& card)
{
    // A finger on the card's centre as the screen shows it: the camera looks along +z.
    const QSizeF view = screen.portrait() ? QSizeF(540, 960) : QSizeF(960, 540);
    const QVector3D seen = card.transform().position() - screen.stage()->cameraPosition();
    if (seen.z() <= 0)
        return;
    const float halfHeight = std::tan(qDegreesToRadians(CardStage::kFieldOfView) / 2);
    const auto aspect = static_cast<float>(view.width() / view.height());
    const float ndcX = seen.x() / seen.z() / (halfHeight * aspect);
    const float ndcY = seen.y() / seen.z() / halfHeight;
    ++m_taps;
    screen.touch((ndcX + 1) / 2 * view.width(), (1 - ndcY) / 2 * view.height(), view.width(), view.height());
}

} // namespace vellomar::sim
