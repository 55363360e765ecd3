/*
 * Runs a game's turns as changes to a ServerGame, beside a Presence that tells which devices
 * polled and read lately. Requests arrive through flip(), guess(), skip() and leave(), and the
 * passing of time through advance(), which also plays the computer seats. They meet in
 * recordFlip(), settleGuess() and endTurn(), so humans and computers score pairs and pass the turn
 * in the same way. start() has to set the turn order and first mover before that; outside the
 * Started phase no new flip or guess is taken. Time and randomness are passed in, and no state is
 * held here.
 */
#include "server/rules/Match.h"

#include "server/rules/Computer.h"
#include "server/rules/Deal.h"

#include <algorithm>

namespace vellomar::server::rules {

namespace {

// The deal gives a suit and value to just one pair, so these two identify the partner. Picture ids
// could not, as several pairs may share 0.
bool samePair(const CardData& a, const CardData& b)
{
    return a.value == b.value && a.suit == b.suit;
}

const PictureInfo* pictureOf(const ServerGame& game, std::int32_t pictureId)
{
    for (const PictureInfo& picture : game.pictures)
        if (picture.id == pictureId)
            return &picture;
    return nullptr;
}

// Seats without a team carry their own score as team score. In a team each member gets the same
// sum, and someone who left after the start still adds to it, because seatCounts() keeps such
// seats.
void updateTeamScores(ServerGame& game)
{
    for (Seat& seat : game.seats) {
        if (seat.data.team <= 0) {
            seat.data.team_score = seat.data.score;
            continue;
        }
        std::int32_t sum = 0;
        for (const Seat& other : game.seats)
            if (other.data.team == seat.data.team && seatCounts(game, other))
                sum += other.data.score;
        seat.data.team_score = sum;
    }
}

bool allFound(const ServerGame& game)
{
    // all_of is true for an empty range, so without the first test a game with no cards would
    // count as finished.
    return !game.grid.empty() && std::ranges::all_of(game.grid, [](const CardData& card) { return card.match_found; });
}

/// The seat that plays after `current`, passing over leavers; `current` itself when nobody else
/// can play.
std::int32_t nextMover(const ServerGame& game, std::int32_t current)
{
    std::vector<const Seat*> order;
    for (const Seat& seat : game.seats)
        if (seatCounts(game, seat))
            order.push_back(&seat);
    std::ranges::sort(order, {}, [](const Seat* seat) { return seat->data.turn_order; });
    if (order.empty())
        return current;
    const auto at = std::ranges::find_if(order, [&](const Seat* seat) { return seat->data.id == current; });
    // When `current` is not in the order, starting from the last place makes the first step land
    // on place 0. Otherwise the search starts one place on and wraps: from place 2 of three seats,
    // (2 + 1) % 3 is 0.
    const std::size_t from = at == order.end() ? order.size() - 1 : static_cast<std::size_t>(at - order.begin());
    // The last step comes back to `current`, so a lone remaining player keeps the turn.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        const Seat* candidate = order[(from + step) % order.size()];
        if (!candidate->left)
            return candidate->data.id;
    }
    return current;
}

void beginTurn(ServerGame& game, Presence& presence, std::int32_t mover, Millis now)
{
    // Resets the open cells, the guess and the computer's timer together. current_turn must
    // already be the new number here, because the list of readers is tagged with it.
    game.turn = TurnState {};
    game.turn.mover = mover;
    game.turn.startedAt = now;
    presence.readTurn = game.game.current_turn;
    presence.readers.clear();
    presence.moverReadsAfterSecond = 0;
}

void finish(ServerGame& game)
{
    game.phase = Phase::Over;
    game.game.active = 0;
    game.turn.mover = 0;
}

/// Ends the current turn: the turn number moves on in the same step, with the scores.
void endTurn(ServerGame& game, Presence& presence, bool keptPair, Millis now)
{
    const std::int32_t mover = game.turn.mover;
    // The number goes up whether or not a pair was found. Whatever must be filed under the old
    // turn, such as a verdict or a flip, has to be recorded before this call.
    game.game.current_turn += 1;
    updateTeamScores(game);
    if (allFound(game)) {
        finish(game);
        presence.readTurn = game.game.current_turn;
        presence.readers.clear();
        return;
    }
    const Seat* seat = findSeat(game, mover);
    // The same player goes on only after a kept pair, with extra turns switched on and the seat
    // not left. leave() therefore sets `left` before it ends the turn.
    const bool again = keptPair && game.game.extra_turn && seat && !seat->left;
    beginTurn(game, presence, again ? mover : nextMover(game, mover), now);
}

void findPair(ServerGame& game, std::int32_t bonus)
{
    CardData& first = game.grid[static_cast<std::size_t>(game.turn.firstCell)];
    CardData& second = game.grid[static_cast<std::size_t>(game.turn.secondCell)];
    first.match_found = true;
    second.match_found = true;
    game.game.matches_made += 1;
    // The card's value is scored along with the bonus: a king with the right caption brings 13 +
    // 10 = 23, an ace 14 + 11 = 25.
    if (Seat* seat = findSeat(game, game.turn.mover))
        seat->data.score += first.value + bonus;
}

void settleGuess(
    ServerGame& game, Presence& presence, bool right, const std::string& guessed, bool withBonus, Millis now)
{
    const CardData& card = game.grid[static_cast<std::size_t>(game.turn.firstCell)];
    const PictureInfo* picture = pictureOf(game, card.picture_id);
    server::Verdict verdict;
    // The turn and player are copied before endTurn() changes both. findPair() also has to come
    // first, so that endTurn() sees the last pair as found and closes the game.
    verdict.turn = game.game.current_turn;
    verdict.player = game.turn.mover;
    verdict.result.guessed_right = right;
    verdict.result.guessed_description = guessed;
    verdict.result.right_answer = picture ? picture->caption : std::string();
    game.verdicts.push_back(verdict);
    if (right)
        findPair(game, withBonus ? captionBonus(card.value) : 0);
    endTurn(game, presence, right, now);
}

void see(ServerGame& game, std::int32_t cell)
{
    // One sighting is kept per cell, and showing a card again renews its turn, so the computer's
    // memory of it starts afresh.
    const auto found = std::ranges::find(game.sightings, cell, &Sighting::cell);
    if (found != game.sightings.end())
        found->turn = game.game.current_turn;
    else
        game.sightings.push_back({cell, game.game.current_turn});
}

void recordFlip(
    ServerGame& game, std::int32_t selection, std::int32_t cell, Millis now, Presence& presence, CardFlipData* recorded)
{
    const CardData& card = game.grid[static_cast<std::size_t>(cell)];
    CardFlipData data {++game.lastFlipId, game.game.current_turn, selection, card.row, card.col, card.value, card.suit};
    game.flips.push_back(data);
    if (recorded)
        *recorded = data;
    see(game, cell);
    if (selection == 1) {
        game.turn.firstCell = cell;
        const Seat* seat = findSeat(game, game.turn.mover);
        // Remembers how often the mover had entered when the first card was opened. advance()
        // compares it later to notice that the player came back in the middle of a turn.
        game.turn.moverEntries = seat ? seat->enteredCount : 0;
        return;
    }
    game.turn.secondCell = cell;
    game.turn.secondAt = now;
    presence.moverReadsAfterSecond = 0;
    const CardData& first = game.grid[static_cast<std::size_t>(game.turn.firstCell)];
    // Three ways on from the second card: different cards end the turn, a pair without a known
    // picture is scored at once without bonus, and a pair with one keeps the turn open until
    // settleGuess().
    if (!samePair(first, card)) {
        endTurn(game, presence, false, now);
    } else if (first.picture_id == 0 || !pictureOf(game, first.picture_id)) {
        findPair(game, 0);
        endTurn(game, presence, true, now);
    } else {
        game.turn.awaitingGuess = true;
    }
}

// Someone who left is gone at once. Anyone else must have stopped being live, and the grace period
// runs from the later of `since` and the last poll, so a player who was already silent still gets
// the full time once the turn reaches them.
bool moverGone(const ServerGame& game, const Presence& presence, const Seat& seat, Millis since, Millis now)
{
    if (seat.left)
        return true;
    if (isLive(game, presence, seat.data.id, now))
        return false;
    return now >= std::max(since, presence.lastPollOf(seat.data.id)) + kPace.moverGone;
}

Millis guessWait(const ServerGame& game)
{
    const std::int32_t turnTime = game.game.player_turn_time;
    // With a turn time of 20, the wait is the time the pair shows plus 20,000 ms; without a limit
    // the fixed wait applies.
    return turnTime > 0 ? kPace.pairShows + Millis {turnTime} * 1000 : kPace.guessWait;
}

/// One step of a computer mover, when it is due. Returns whether it moved.
bool computerStep(ServerGame& game, Presence& presence, const Seat& seat, Millis now, Rng& rng)
{
    TurnState& turn = game.turn;
    if (!turn.computerStarted) {
        // A computer holds its first card back until the barrier opens, so devices still showing
        // the last turn are not overtaken. Starting the timer counts as a step and returns true
        // though no card was turned.
        if (!barrierOpen(game, presence, game.game.current_turn, now))
            return false;
        turn.computerStarted = true;
        turn.computerNextAt = now + kPace.computerThink;
        return true;
    }
    if (now < turn.computerNextAt)
        return false;
    const std::int32_t difficulty = seat.data.difficulty;
    if (turn.firstCell < 0) {
        const std::int32_t cell = chooseFirst(game, difficulty, rng);
        if (cell < 0)
            return false;
        recordFlip(game, 1, cell, now, presence, nullptr);
        game.turn.computerNextAt = now + kPace.computerSecond;
    } else if (turn.secondCell < 0) {
        const std::int32_t cell = chooseSecond(game, difficulty, turn.firstCell, rng);
        if (cell < 0)
            return false;
        recordFlip(game, 2, cell, now, presence, nullptr);
        // A second card that needs no guess has already ended the turn inside recordFlip(), and
        // game.turn then describes the next one. Setting the time without this test would write
        // into that new turn.
        if (game.turn.awaitingGuess)
            game.turn.computerNextAt = now + kPace.computerGuess;
    } else if (turn.awaitingGuess) {
        const std::int32_t picture = game.grid[static_cast<std::size_t>(turn.firstCell)].picture_id;
        const std::string caption
            = game.game.descriptions ? chooseCaption(game, difficulty, picture, rng) : std::string();
        const PictureInfo* info = pictureOf(game, picture);
        // With descriptions switched off there is nothing to guess, so the pair is kept and the
        // bonus is left out.
        const bool right = !game.game.descriptions || (info && caption == info->caption);
        settleGuess(game, presence, right, caption, game.game.descriptions, now);
    }
    return true;
}

} // namespace

Seat* findSeat(ServerGame& game, std::int32_t seatId)
{
    for (Seat& seat : game.seats)
        if (seat.data.id == seatId)
            return &seat;
    return nullptr;
}

const Seat* findSeat(const ServerGame& game, std::int32_t seatId)
{
    // Shares the search with the other overload. The cast does no harm, as the loop writes nothing
    // and the result is const again.
    return findSeat(const_cast<ServerGame&>(game), seatId);
}

const Watcher* findWatcher(const ServerGame& game, std::int32_t watcherId)
{
    for (const Watcher& watcher : game.watchers)
        if (watcher.id == watcherId)
            return &watcher;
    return nullptr;
}

const Watcher* findWatcherByUser(const ServerGame& game, std::int32_t userId)
{
    // User 0 matches nobody, so watchers without a user are not taken for one another.
    for (const Watcher& watcher : game.watchers)
        if (watcher.user == userId && userId != 0)
            return &watcher;
    return nullptr;
}

bool seatCounts(const ServerGame& game, const Seat& seat)
{
    if (seat.removed || seat.leftWaiting)
        return false;
    // Outside Waiting and Closed, a seat that was left still counts: it keeps its score and its
    // place in the order, and nextMover() passes over it. Before the start, leaving gives the seat
    // up.
    return game.phase != Phase::Waiting && game.phase != Phase::Closed ? true : !seat.left;
}

std::int32_t seatedCount(const ServerGame& game)
{
    return static_cast<std::int32_t>(
        std::ranges::count_if(game.seats, [&](const Seat& seat) { return seatCounts(game, seat); }));
}

std::vector<PlayerData> roster(const ServerGame& game)
{
    std::vector<PlayerData> players;
    for (const Seat& seat : game.seats)
        if (seatCounts(game, seat))
            players.push_back(seat.data);
    return players;
}

bool isLive(const ServerGame& game, const Presence& presence, std::int32_t device, Millis now)
{
    if (const Seat* seat = findSeat(game, device)) {
        // Computer seats are never live, as no device polls for them. The barrier therefore does
        // not wait for them, and they do not keep a game moving by themselves.
        if (!seat->entered || seat->left || seat->removed || seat->data.ai_player)
            return false;
    } else if (!findWatcher(game, device)) {
        return false;
    }
    // A device that has not polled has no entry and is not live; a poll exactly kPace.live ago
    // still counts.
    const auto found = presence.lastPoll.find(device);
    return found != presence.lastPoll.end() && now - found->second <= kPace.live;
}

bool anyLive(const ServerGame& game, const Presence& presence, Millis now)
{
    for (const Seat& seat : game.seats)
        if (isLive(game, presence, seat.data.id, now))
            return true;
    for (const Watcher& watcher : game.watchers)
        if (isLive(game, presence, watcher.id, now))
            return true;
    return false;
}

void dealIfNeeded(ServerGame& game, Rng& rng)
{
    // An existing grid is kept, so a repeated call cannot reshuffle cards, and pictures added
    // after the deal have no effect on it.
    if (!game.grid.empty())
        return;
    std::vector<std::int32_t> pictureIds;
    for (const PictureInfo& picture : game.pictures)
        pictureIds.push_back(picture.id);
    game.grid = deal(game.game, pictureIds, rng);
}

Outcome start(ServerGame& game, Presence& presence, Millis now, Rng& rng)
{
    // Repeat tells a second start request that the game is already running or over, and leaves the
    // order and the turn untouched.
    if (game.phase == Phase::Started || game.phase == Phase::Over)
        return Outcome::Repeat;
    if (game.phase == Phase::Closed || seatedCount(game) == 0)
        return Outcome::Refused;
    dealIfNeeded(game, rng);

    std::vector<Seat*> seats;
    for (Seat& seat : game.seats)
        if (seatCounts(game, seat))
            seats.push_back(&seat);

    // Unassigned players fill the smallest teams, humans first, so that teams are even.
    const std::int32_t teams = game.game.team_count;
    if (teams > 0) {
        // One entry more than there are teams, so that the team number is the index and entry 0
        // stays unused.
        std::vector<std::int32_t> sizes(static_cast<std::size_t>(teams) + 1, 0);
        for (const Seat* seat : seats)
            if (seat->data.team >= 1 && seat->data.team <= teams)
                sizes[static_cast<std::size_t>(seat->data.team)] += 1;
        for (Seat* seat : seats) {
            if (seat->data.team >= 1 && seat->data.team <= teams)
                continue;
            // The search skips entry 0 and takes the lowest number on a tie: sizes of 1 and 0 for
            // teams 1 and 2 send the next player to team 2, and the one after that to team 1.
            const auto smallest = std::min_element(sizes.begin() + 1, sizes.end());
            seat->data.team = static_cast<std::int32_t>(smallest - sizes.begin());
            *smallest += 1;
        }
    }

    // Turn order alternates between the teams; the first seat is a human where there is one.
    std::stable_sort(seats.begin(), seats.end(),
        [](const Seat* a, const Seat* b) { return !a->data.ai_player && b->data.ai_player; });
    std::vector<Seat*> order;
    if (teams > 0) {
        // Seats go in with humans first, so the front of a team is a human if it has one. The loop
        // above has given each seat a team from 1 to `teams`, which keeps the index in range.
        std::vector<std::vector<Seat*>> byTeam(static_cast<std::size_t>(teams));
        for (Seat* seat : seats)
            byTeam[static_cast<std::size_t>(seat->data.team - 1)].push_back(seat);
        // The team of the first human plays first.
        std::size_t firstTeam = 0;
        for (std::size_t t = 0; t < byTeam.size(); ++t)
            if (!byTeam[t].empty() && !byTeam[t].front()->data.ai_player) {
                firstTeam = t;
                break;
            }
        // Takes one player per team in each round. Team 1 with A and B and team 2 with C gives A,
        // C, B: a team that has run out is passed over, and the loop ends when all seats are
        // placed.
        for (std::size_t round = 0; order.size() < seats.size(); ++round)
            for (std::size_t step = 0; step < byTeam.size(); ++step) {
                const auto& team = byTeam[(firstTeam + step) % byTeam.size()];
                if (round < team.size())
                    order.push_back(team[round]);
            }
    } else {
        order = seats;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->data.turn_order = static_cast<std::int32_t>(i);
        order[i]->data.uploaded = order[i]->data.uploaded || order[i]->data.ai_player;
    }
    // Seats that are gone keep a turn order past the others.
    std::int32_t past = static_cast<std::int32_t>(order.size());
    // A unique number past the players' own keeps turn_order free of duplicates over all seats.
    for (Seat& seat : game.seats)
        if (!seatCounts(game, seat))
            seat.data.turn_order = past++;

    game.phase = Phase::Started;
    game.game.current_turn = 0;
    game.game.players_in = static_cast<std::int32_t>(order.size());
    updateTeamScores(game);
    // Comes after current_turn was set to 0, which beginTurn() copies. order.front() exists
    // because a game without seated players was refused above.
    beginTurn(game, presence, order.front()->data.id, now);
    presence.firstFlipPolled = false;
    return Outcome::Done;
}

Outcome flip(ServerGame& game, Presence& presence, const FlipRequest& request, Millis now, CardFlipData* recorded)
{
    // Looked up before anything else, so a request sent again gets the recorded flip and Repeat
    // even when its turn has ended since. The checks below would refuse it.
    for (const CardFlipData& made : game.flips)
        if (made.turn == request.turn && made.selection_id == request.selection && made.col == request.col
            && made.row == request.row) {
            if (recorded)
                *recorded = made;
            return Outcome::Repeat;
        }
    if (request.selection != 1 && request.selection != 2)
        return Outcome::Malformed;
    const auto shape = gridShape(game.game.card_count);
    // The column needs its own limit: with 4 columns, row 0 and column 5 would give cell 5, which
    // is really row 1, column 1.
    if (!shape || request.col < 0 || request.row < 0 || request.col >= shape->cols || request.row >= shape->rows)
        return Outcome::Malformed;
    if (game.phase != Phase::Started || request.turn != game.game.current_turn || request.seat != game.turn.mover)
        return Outcome::Refused;
    const std::int32_t cell = request.row * shape->cols + request.col;
    if (cell >= std::ssize(game.grid) || game.grid[static_cast<std::size_t>(cell)].match_found)
        return Outcome::Refused;
    const TurnState& turn = game.turn;
    if (request.selection == 1 && turn.firstCell >= 0)
        return Outcome::Refused;
    // The second card needs an open first one and must be another cell, or a card would be paired
    // with itself.
    if (request.selection == 2 && (turn.firstCell < 0 || turn.secondCell >= 0 || cell == turn.firstCell))
        return Outcome::Refused;
    recordFlip(game, request.selection, cell, now, presence, recorded);
    return Outcome::Done;
}

Outcome guess(
    ServerGame& game, Presence& presence, std::int32_t seat, std::int32_t turn, const std::string& caption, Millis now)
{
    // A turn is judged once. The same player asking again gets Repeat and the first verdict
    // stands, while another seat is refused.
    if (const server::Verdict* made = verdictOf(game, turn))
        return made->player == seat ? Outcome::Repeat : Outcome::Refused;
    if (game.phase != Phase::Started || !game.turn.awaitingGuess || turn != game.game.current_turn
        || seat != game.turn.mover)
        return Outcome::Refused;
    const CardData& card = game.grid[static_cast<std::size_t>(game.turn.firstCell)];
    const PictureInfo* picture = pictureOf(game, card.picture_id);
    // The caption must match exactly, letter case included. When descriptions are off any text is
    // right, but settleGuess() then gives no bonus.
    const bool right = !game.game.descriptions || (picture && caption == picture->caption);
    settleGuess(game, presence, right, caption, game.game.descriptions, now);
    return Outcome::Done;
}

bool skip(ServerGame& game, Presence& presence, std::int32_t turn, Millis now)
{
    // A turn can be skipped before its first card or with one card open. Once the second is open
    // it has to end through a guess or through advance().
    if (game.phase != Phase::Started || turn != game.game.current_turn || game.turn.secondCell >= 0)
        return false;
    endTurn(game, presence, false, now);
    return true;
}

Outcome leave(ServerGame& game, Presence& presence, std::int32_t seatId, bool kicked, Millis now)
{
    Seat* seat = findSeat(game, seatId);
    if (!seat)
        return Outcome::Refused;
    if (seat->left || seat->removed)
        return Outcome::Repeat;
    // Before the start the seat is freed for good: leftWaiting keeps it out of seatCounts() even
    // when the phase changes, and players_in is counted again after the flags are set.
    if (game.phase == Phase::Waiting || game.phase == Phase::Closed) {
        seat->left = true;
        seat->leftWaiting = true;
        seat->removed = kicked;
        game.game.players_in = seatedCount(game);
        return Outcome::Done;
    }
    seat->left = true;
    presence.lastPoll.erase(seatId);
    if (game.phase == Phase::Started && game.turn.mover == seatId) {
        // A leaver who had just found a pair keeps it, as a right guess without bonus; a turn with
        // at most one card open ends without a pair.
        if (game.turn.awaitingGuess)
            settleGuess(game, presence, true, std::string(), false, now);
        else
            endTurn(game, presence, false, now);
    }
    return Outcome::Done;
}

void enter(ServerGame& game, Presence& presence, std::int32_t device, Millis now)
{
    if (Seat* seat = findSeat(game, device)) {
        seat->entered = true;
        // Goes up on each entry, also for a seat that is already in, since it is the change in
        // this number that tells advance() about a reload.
        seat->enteredCount += 1;
        seat->data.uploaded = true;
    }
    presence.polled(device, now);
}

void readTurnState(ServerGame& game, Presence& presence, std::int32_t device)
{
    if (!findSeat(game, device) && !findWatcher(game, device))
        return;
    // The list holds the readers of one turn, so the first read in a new turn empties it. A device
    // is listed once, however often it reads.
    if (presence.readTurn != game.game.current_turn) {
        presence.readTurn = game.game.current_turn;
        presence.readers.clear();
    }
    if (std::ranges::find(presence.readers, device) == presence.readers.end())
        presence.readers.push_back(device);
    // After a mismatch or a pair without a picture the second cell is reset at once, so this
    // counts the mover's reads while a guess is awaited. Two of them make advance() settle the
    // pair without one.
    if (game.phase == Phase::Started && device == game.turn.mover && game.turn.secondCell >= 0)
        presence.moverReadsAfterSecond += 1;
}

bool barrierOpen(const ServerGame& game, const Presence& presence, std::int32_t turn, Millis now)
{
    // Past turns and a finished game are open at once; a turn still to come, or a game that is not
    // running, stays closed.
    if (game.phase == Phase::Over || turn < game.game.current_turn)
        return true;
    if (game.phase != Phase::Started || turn > game.game.current_turn)
        return false;
    // Turn 0 has no earlier turn to catch up with. It waits for the first poll for a flip, which
    // start() marks as not yet made, or for the cap.
    if (turn == 0)
        return presence.firstFlipPolled || now >= game.turn.startedAt + kPace.barrierCap;
    if (now >= game.turn.startedAt + kPace.barrierCap)
        return true;
    auto hasRead = [&](std::int32_t device) {
        // The turn is compared too, because readers left from another turn say nothing about this
        // one.
        return presence.readTurn == turn && std::ranges::find(presence.readers, device) != presence.readers.end();
    };
    // Devices that stopped polling are not waited for, and the cap above bounds the wait for those
    // that poll but do not read.
    for (const Seat& seat : game.seats)
        if (isLive(game, presence, seat.data.id, now) && !hasRead(seat.data.id))
            return false;
    for (const Watcher& watcher : game.watchers)
        if (isLive(game, presence, watcher.id, now) && !hasRead(watcher.id))
            return false;
    return true;
}

bool advance(ServerGame& game, Presence& presence, Millis now, Rng& rng)
{
    bool changed = false;
    // Each pass settles at most one step; a bound keeps a broken state from spinning.
    for (int pass = 0; pass < 64; ++pass) {
        // With nobody live the game stands still, so computers do not play on at a deserted table.
        // The mover is looked up again in each pass, as the step before may have passed the turn
        // on.
        if (game.phase != Phase::Started || game.paused || !anyLive(game, presence, now))
            return changed;
        const Seat* seat = findSeat(game, game.turn.mover);
        if (!seat)
            return changed;
        if (seat->data.ai_player) {
            if (!computerStep(game, presence, *seat, now, rng))
                return changed;
            changed = true;
            continue;
        }
        TurnState& turn = game.turn;
        if (turn.awaitingGuess) {
            const bool reentered = seat->enteredCount != turn.moverEntries;
            // The pair counts as right, without bonus, when the finder is gone, has entered again
            // or has read the turn twice since the second card. It was found fairly, and just the
            // caption is missing.
            if (moverGone(game, presence, *seat, turn.secondAt, now) || reentered
                || presence.moverReadsAfterSecond >= 2) {
                settleGuess(game, presence, true, std::string(), false, now);
                changed = true;
                continue;
            }
            // A finder who is there but never answers holds every device: the wait is bounded,
            // and then counts as a wrong guess.
            if (now >= turn.secondAt + guessWait(game)) {
                settleGuess(game, presence, false, std::string(), false, now);
                changed = true;
                continue;
            }
            return changed;
        }
        // Entering again matters only with a card open; before that the player has lost nothing
        // and keeps the turn.
        const bool reentered = turn.firstCell >= 0 && seat->enteredCount != turn.moverEntries;
        if (moverGone(game, presence, *seat, turn.startedAt, now) || reentered) {
            endTurn(game, presence, false, now);
            changed = true;
            continue;
        }
        return changed;
    }
    return changed;
}

const server::Verdict* verdictOf(const ServerGame& game, std::int32_t turn)
{
    for (const server::Verdict& verdict : game.verdicts)
        if (verdict.turn == turn)
            return &verdict;
    return nullptr;
}

const CardFlipData* flipOf(const ServerGame& game, std::int32_t turn, std::int32_t selection)
{
    // Searched from the newest flip back, as requests tend to concern the current turn. Flips are
    // stored in turn order, so the first one of an earlier turn ends the search: looking for turn
    // 4, it stops at turn 3.
    for (auto it = game.flips.rbegin(); it != game.flips.rend(); ++it) {
        if (it->turn == turn && it->selection_id == selection)
            return &*it;
        if (it->turn < turn)
            break;
    }
    return nullptr;
}

std::vector<PlayerData> winners(const ServerGame& game)
{
    const bool teams = game.game.team_count > 0;
    // Ties give several winners, and with teams all counted members of the best team are listed.
    // If nobody scored, the best is 0 and everyone with 0 is returned.
    std::int32_t best = 0;
    for (const Seat& seat : game.seats)
        if (seatCounts(game, seat))
            best = std::max(best, teams ? seat.data.team_score : seat.data.score);
    std::vector<PlayerData> result;
    for (const Seat& seat : game.seats)
        if (seatCounts(game, seat) && (teams ? seat.data.team_score : seat.data.score) == best)
            result.push_back(seat.data);
    return result;
}

} // namespace vellomar::server::rules
