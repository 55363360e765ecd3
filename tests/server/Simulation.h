/*
 * Plays a match against one TestServer with simulated devices that share its clock. playOut moves
 * the clock and ticks the devices in vector order; a tick serves the roster timer and, once the
 * wait has run out, one step of a state machine, which picks the next step and wait. The mover
 * turns two cards while the others learn of them by polling, and both meet again in Reconcile,
 * which brings the new turn and grid. enter has to run before the first tick, as it loads
 * captions, turn and grid. Wrong answers during play are gathered in errors for the test to check.
 */
#pragma once

// Devices that play a match through the request function the way the game does: roster polls
// every 5 s, the turn state after every turn, may-I-go before an own turn, flip polls for the
// others' cards, caption guesses and verdict polls. Virtual time moves in steps of half a second.

#include "ServerFixture.h"

#include <map>
#include <random>

namespace vellomar::server::test {

struct TurnAnswer {
    std::int32_t current_turn = 0;
    std::int32_t current_player = 0;
    std::vector<PlayerData> players;
    std::vector<CardData> grid;
};

// One answer holds the turn, the players and the grid in a single object, so the same text is
// decoded three times, once as each type.
inline TurnAnswer readTurnAnswer(const std::string& text)
{
    struct Cursor {
        std::int32_t current_turn = 0;
        std::int32_t current_player = 0;
    };
    const TurnData cursor = fromJson<TurnData>(text);
    const PlayerListData players = fromJson<PlayerListData>(text);
    const CardGrid grid = fromJson<CardGrid>(text);
    return {cursor.current_turn, cursor.current_player, players.players, grid.grid};
}

/// How a simulated person plays.
struct Habit {
    double findsPair = 0.5; ///< chance to turn a pair on purpose
    double knowsCaption = 0.8; ///< chance to pick the right caption
};

// A watcher id of 0 makes this a player; any other value makes it a watcher, which follows the
// turns but neither turns cards nor guesses. The server is held by reference and must outlive the
// device.
class Device {
public:
    Device(TestServer& server, std::int32_t game, std::int32_t player, std::int32_t watcher, std::int32_t user,
        Habit habit, std::uint64_t seed)
        : m_server(server)
        , m_game(game)
        , m_player(player)
        , m_watcher(watcher)
        , m_user(user)
        , m_habit(habit)
        , m_random(seed)
    {
    }

    /// Enters the match: ready (or watch), pictures, the first state.
    void enter()
    {
        const std::string g = "/game/" + std::to_string(m_game);
        if (m_watcher == 0) {
            EXPECT_EQ(m_server.post("/player/" + std::to_string(m_player) + "/ready/").status, 200);
        }
        for (const PictureLink& link : m_server.listOf<PictureLink>(g + "/picture/" + std::to_string(m_player) + "/"))
            m_captions[link.id] = link.description;
        const TurnAnswer state = readTurnAnswer(
            m_server.get(g + "/player/" + std::to_string(device()) + "/turn/?watcher=" + (m_watcher ? "True" : "False"))
                .body);
        m_turn = state.current_turn;
        m_grid = state.grid;
        // The first turn opens without asking.
        m_step = state.current_player == m_player && m_watcher == 0 ? Step::FirstCard : Step::PollFirst;
        m_wait = 0;
    }

    void tick(Millis dt)
    {
        // The roster timer comes before the Done check, so a finished device still polls. It
        // starts at 0: with ticks of 500 ms the first tick polls, then every tenth one after it.
        m_rosterWait -= dt;
        if (m_rosterWait <= 0) {
            m_rosterWait = 5000;
            pollRoster();
        }
        m_wait -= dt;
        if (m_wait > 0 || m_step == Step::Done)
            return;
        step();
    }

    [[nodiscard]] bool done() const { return m_step == Step::Done; }
    [[nodiscard]] std::int32_t turnsPlayed() const { return m_ownTurns; }
    std::vector<std::string> errors;
    std::vector<ChatMessageIn> chat;

private:
    // A mover goes FirstCard, SecondCard, Reconcile; the others go PollFirst, PollSecond,
    // Reconcile. A pictured pair puts Guess and Verdict in between for the mover and Verdict alone
    // for the others. Reconcile then leads to AskGo, PollFirst or Done.
    enum class Step { Reconcile, AskGo, FirstCard, SecondCard, Guess, Verdict, PollFirst, PollSecond, Done };

    [[nodiscard]] std::int32_t device() const { return m_watcher ? m_watcher : m_player; }
    [[nodiscard]] std::string game() const { return "/game/" + std::to_string(m_game); }

    void pollRoster()
    {
        // A watcher is named by its user id here, but by its watcher id when it asks for the turn
        // state.
        const std::string who
            = m_watcher ? std::to_string(m_user) + "/?watcher=true" : std::to_string(m_player) + "/?watcher=false";
        const Response roster = m_server.get(game() + "/players/" + who + "&last_id=" + std::to_string(m_lastChat));
        if (roster.status != 200) {
            errors.push_back("roster " + std::to_string(roster.status));
            return;
        }
        for (const ChatMessageIn& line : fromJson<PlayerListData>(roster.body).chat) {
            chat.push_back(line);
            m_lastChat = line.id;
        }
    }

    void expect(const Response& response, int status, const std::string& what)
    {
        if (response.status != status)
            errors.push_back(what + " answered " + std::to_string(response.status) + " " + response.body);
    }

    std::vector<std::int32_t> openCells() const
    {
        std::vector<std::int32_t> cells;
        for (std::int32_t i = 0; i < std::ssize(m_grid); ++i)
            if (!m_grid[static_cast<std::size_t>(i)].match_found)
                cells.push_back(i);
        return cells;
    }

    std::int32_t pick(const std::vector<std::int32_t>& from)
    {
        // The list must not be empty: size() - 1 is unsigned and would wrap to a huge upper bound.
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(m_random)];
    }

    void flipCard(int selection, std::int32_t cell)
    {
        const CardData& card = m_grid[static_cast<std::size_t>(cell)];
        const std::string body = "{\"col\":" + std::to_string(card.col) + ", \"row\":" + std::to_string(card.row)
            + ", \"selection\": " + std::to_string(selection) + "}";
        expect(m_server.post(
                   game() + "/player/" + std::to_string(m_player) + "/turn/" + std::to_string(m_turn) + "/", body),
            200, "flip");
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    void afterSecond(const CardData& first, const CardData& second)
    {
        // Value and suit must both agree. A picture_id of 0 stands for no picture, and such a pair
        // skips the guess just as a miss does.
        const bool pair = first.value == second.value && first.suit == second.suit;
        m_pictured = pair && first.picture_id != 0 && m_captions.contains(first.picture_id);
        m_pairPicture = first.picture_id;
        if (!m_pictured) {
            m_step = Step::Reconcile;
            m_wait = 3000; // the cards are compared on the table first
        } else {
            m_step = m_isMover ? Step::Guess : Step::Verdict;
            m_wait = 4000;
        }
    }

    void step()
    {
        switch (m_step) {
        case Step::Reconcile: {
            const Response answer = m_server.get(
                game() + "/player/" + std::to_string(device()) + "/turn/?watcher=" + (m_watcher ? "True" : "False"));
            expect(answer, 200, "turn state");
            const TurnAnswer state = readTurnAnswer(answer.body);
            if (state.current_turn == m_turn) {
                m_wait = 1000;
                return;
            }
            m_turn = state.current_turn;
            m_grid = state.grid;
            // The end is tested before a mover is chosen, so a turn that starts from here has at
            // least one open cell to pick.
            if (openCells().empty()) {
                m_step = Step::Done;
                return;
            }
            m_isMover = m_watcher == 0 && state.current_player == m_player;
            m_step = m_isMover ? Step::AskGo : Step::PollFirst;
            m_wait = 1000;
            return;
        }
        case Step::AskGo: {
            const Response answer = m_server.get(game() + "/" + std::to_string(m_turn) + "/");
            expect(answer, 200, "may I go");
            // Only the exact body "false" keeps the device asking; anything else lets it turn its
            // first card.
            m_step = answer.body == "false" ? Step::AskGo : Step::FirstCard;
            m_wait = 1000;
            return;
        }
        case Step::FirstCard: {
            // enter can lead straight here without setting m_isMover, and afterSecond needs it to
            // choose Guess over Verdict.
            m_isMover = true;
            ++m_ownTurns;
            const auto cells = openCells();
            m_first = pick(cells);
            flipCard(1, m_first);
            m_step = Step::SecondCard;
            m_wait = 1500;
            return;
        }
        case Step::SecondCard: {
            std::vector<std::int32_t> others;
            std::int32_t twin = -1;
            for (const std::int32_t cell : openCells()) {
                if (cell == m_first)
                    continue;
                others.push_back(cell);
                const CardData& a = m_grid[static_cast<std::size_t>(cell)];
                const CardData& b = m_grid[static_cast<std::size_t>(m_first)];
                if (a.value == b.value && a.suit == b.suit)
                    twin = cell;
            }
            // The list of others still holds the twin, so a random pick can find it too. With six
            // open cells and findsPair at 0.5, the chance of a pair is 0.5 + 0.5 * 1/5 = 0.6.
            // Without a twin, chance is not called and spends no random number.
            const std::int32_t second = twin >= 0 && chance(m_habit.findsPair) ? twin : pick(others);
            flipCard(2, second);
            afterSecond(m_grid[static_cast<std::size_t>(m_first)], m_grid[static_cast<std::size_t>(second)]);
            return;
        }
        case Step::Guess: {
            std::string caption = m_captions[m_pairPicture];
            // The caption is a copy, so the suffix spoils this guess and leaves m_captions right.
            // With knowsCaption at 0.8, about one guess in five is spoiled.
            if (!chance(m_habit.knowsCaption))
                caption += " (wrong)";
            PictureGuess guess {m_pairPicture, caption, 0};
            expect(m_server.post(
                       "/game/player/" + std::to_string(m_player) + "/turn/" + std::to_string(m_turn) + "/description/",
                       toJson(guess)),
                200, "guess");
            m_step = Step::Verdict;
            m_wait = 300;
            return;
        }
        case Step::Verdict: {
            const Response answer = m_server.get(game() + "/turn/" + std::to_string(m_turn) + "/description/");
            // 409 is taken as no verdict yet, so it is not noted as an error and the poll repeats
            // after two seconds.
            if (answer.status == 409) {
                m_wait = 2000;
                return;
            }
            expect(answer, 200, "verdict");
            m_step = Step::Reconcile;
            m_wait = 3000;
            return;
        }
        case Step::PollFirst:
        case Step::PollSecond: {
            const int selection = m_step == Step::PollFirst ? 1 : 2;
            const Response answer
                = m_server.get(game() + "/turn/" + std::to_string(m_turn) + "/" + std::to_string(selection) + "/0/");
            // 417 ends the polling for this turn: the awaited card is given up and the turn state
            // is asked for at the next tick.
            if (answer.status == 417) {
                m_step = Step::Reconcile;
                m_wait = 0;
                return;
            }
            expect(answer, 200, "flip poll");
            if (answer.body.empty()) {
                m_wait = selection == 1 ? 3000 : 1000;
                return;
            }
            const CardFlipData flip = fromJson<CardFlipData>(answer.body);
            // m_lastFlip is not reset between turns, so the ids have to rise over the whole match;
            // an equal id would be the same flip read twice.
            if (flip.id <= m_lastFlip)
                errors.push_back("flip ids must rise");
            m_lastFlip = flip.id;
            // The grid is taken to run row by row and to end in the last column. If the last card
            // has col 2, cols is 3, and a flip at row 1, col 1 is cell 1 * 3 + 1 = 4.
            const auto cols = m_grid.empty() ? 1 : m_grid.back().col + 1;
            const std::int32_t cell = flip.row * cols + flip.col;
            if (selection == 1) {
                m_first = cell;
                m_step = Step::PollSecond;
                m_wait = 1000;
            } else {
                m_isMover = false;
                afterSecond(m_grid[static_cast<std::size_t>(m_first)], m_grid[static_cast<std::size_t>(cell)]);
            }
            return;
        }
        case Step::Done:
            return;
        }
    }

    TestServer& m_server;
    std::int32_t m_game;
    std::int32_t m_player;
    std::int32_t m_watcher;
    std::int32_t m_user;
    Habit m_habit;
    std::mt19937_64 m_random;
    std::map<std::int32_t, std::string> m_captions;
    std::vector<CardData> m_grid;
    std::int32_t m_turn = 0;
    Step m_step = Step::Reconcile;
    Millis m_wait = 0;
    Millis m_rosterWait = 0;
    std::int32_t m_first = -1;
    std::int32_t m_pairPicture = 0;
    bool m_pictured = false;
    bool m_isMover = false;
    std::int32_t m_lastChat = 0;
    std::int32_t m_lastFlip = 0;
    std::int32_t m_ownTurns = 0;
};

/// Runs the devices until every one has seen the end, or the time runs out.
inline bool playOut(TestServer& server, std::vector<Device>& devices, Millis limit)
{
    constexpr Millis kStep = 500;
    for (Millis spent = 0; spent < limit; spent += kStep) {
        // The clock moves before the ticks, so the devices of one round see the same time. A limit
        // of 1200 gives rounds at 0, 500 and 1000, so up to 1500 ms pass.
        server.now += kStep;
        bool all = true;
        for (Device& device : devices) {
            device.tick(kStep);
            all = all && device.done();
        }
        if (all)
            return true;
    }
    return false;
}

} // namespace vellomar::server::test
