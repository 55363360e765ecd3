/*
 * Plays one scenario to its end and judges it. simulate() builds a Run, whose go() puts the
 * devices' lives, the server's restarts and a repeating check() on one virtual clock, then runs
 * events until a check finishes the match or the time limit is reached. check() watches for
 * progress and waits until the devices still in the match show the game over. finalChecks() then
 * compares them with the server's record. Failures gather in the Outcome, which report() turns
 * into text.
 */
#include "Simulation.h"

#include "SimDevice.h"
#include "SimServer.h"
#include "VirtualClock.h"
#include "match/PlayerList/Messages.h"
#include "match/VazaRezuScript.h"
#include "presentation/cards/Card.h"
#include "server/rules/Match.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
#include <tuple>

namespace vellomar::sim {

namespace {

/// How often the simulation looks at the devices, how long it lets the last roster polls settle
/// once every device is done, and when it calls a match stuck.
constexpr Micros kCheckEvery = 1'000'000;
// In virtual time these are 12 seconds, 10 minutes and 6 hours.
constexpr Micros kSettle = 12'000'000;
constexpr Micros kNoProgress = 600'000'000;
constexpr Micros kLongest = 21'600'000'000;

using Cell = std::tuple<int, int, std::string>; ///< column, row, face code

// The cards not yet matched, as a set, so that the order of the grid does not matter when it is
// compared with deviceTable().
std::set<Cell> serverTable(const server::ServerGame& game)
{
    std::set<Cell> cells;
    for (const CardData& card : game.grid)
        if (!card.match_found)
            cells.emplace(card.col, card.row, cardValueCode(card.suit, card.value).toStdString());
    return cells;
}

// The same cells as a device holds them. A card object may be gone already, which leaves its
// pointer null, and an inactive card counts as taken off the table.
std::set<Cell> deviceTable(VazaRezuScript& screen)
{
    std::set<Cell> cells;
    for (const QPointer<Card>& card : screen.table().cardList())
        if (card && card->isActive())
            cells.emplace(card->col, card->row, card->cardValue.toStdString());
    return cells;
}

// One match, played once: go() takes the devices down at its end, so a Run cannot be used again.
class Run {
public:
    Run(const Scenario& scenario, const Shared& shared)
        : m_scenario(scenario)
        , m_server(m_clock, scenario.seed)
    {
        m_outcome.scenario = scenario;
        m_rendezvous.sounds = shared.sounds;
        m_rendezvous.backs = shared.backs;
    }

    Outcome go(double playOn)
    {
        const auto began = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < m_scenario.devices.size(); ++i)
            m_devices.push_back(std::make_unique<SimDevice>(
                m_scenario, i, m_clock, m_server, m_outcome.network, m_rendezvous, [this](int pictureId) {
                    // The game is looked up at each call rather than kept, since a restart
                    // replaces the Api that hands it out. Without a game or a matching picture the
                    // caption is empty.
                    if (const server::ServerGame* game = currentGame())
                        for (const server::PictureInfo& picture : game->pictures)
                            if (picture.id == pictureId)
                                return picture.caption;
                    return std::string();
                }));
        for (auto& device : m_devices)
            device->schedule();
        for (const Micros at : m_scenario.faults.restarts)
            m_clock.at(at, [this] { m_server.restart(); });
        // Only the first check is scheduled here; each one that reaches no verdict schedules the
        // next.
        m_clock.at(kCheckEvery, [this] { check(); });
        // A verdict in check() sets m_finished and ends the loop. If runNext() returns false
        // first, no verdict was reached, and that counts as a failure.
        while (!m_finished && m_clock.runNext(kLongest)) { }
        if (!m_finished)
            fail("the match did not end within " + std::to_string(kLongest / 60'000'000) + " virtual minutes");
        // Both times are taken before any playing on, so they cover the match alone.
        m_outcome.virtualSeconds = toSeconds(m_clock.now());
        m_outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // Playing on measures pace only: the check that finished the match scheduled no successor,
        // so nothing is judged in this stretch.
        if (playOn > 0 && m_outcome.passed()) {
            const auto from = std::chrono::steady_clock::now();
            const Micros until = m_clock.now() + fromSeconds(playOn);
            while (m_clock.runNext(until)) { }
            m_outcome.playOnVirtualSeconds = playOn;
            m_outcome.playOnWallSeconds
                = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        }
        // The states must be read while the applications still exist, before the devices are
        // cleared below.
        for (auto& device : m_devices)
            m_outcome.devices.push_back(device->state());
        if (const server::ServerGame* game = currentGame()) {
            m_outcome.flips = static_cast<int>(game->flips.size());
            std::ostringstream out;
            out << "server: game " << game->game.id << " phase " << static_cast<int>(game->phase) << " turn "
                << game->game.current_turn << " (mover " << game->turn.mover << ", cells " << game->turn.firstCell
                << " and " << game->turn.secondCell << (game->turn.awaitingGuess ? ", awaiting a guess" : "") << "), "
                << game->grid.size() << " cards;";
            for (const server::Seat& seat : game->seats)
                out << " [" << seat.data.id << " " << seat.data.name << (seat.data.ai_player ? " computer" : "")
                    << (seat.data.uploaded ? " uploaded" : "") << (seat.entered ? " entered" : "")
                    << (seat.left ? " left" : "") << (seat.removed ? " removed" : "") << " score " << seat.data.score
                    << "]";
            m_outcome.server = out.str();
        }
        // The devices go before the clock's pending deliveries and the server.
        m_devices.clear();
        return m_outcome;
    }

private:
    // Records a failure that ends the run. The event loop stops only after the current event, so a
    // caller must return at once. finalChecks() mostly adds to the failures directly instead, so
    // that one pass reports every difference.
    void fail(std::string failure)
    {
        m_outcome.failures.push_back(std::move(failure));
        m_finished = true;
    }

    // Null until the creator's game is known, and whenever the server does not know its id, so
    // callers must test it. The pointer should not be kept across events, because a restart may
    // come between.
    [[nodiscard]] const server::ServerGame* currentGame() const
    {
        return m_rendezvous.game ? m_server.game(m_rendezvous.game->id) : nullptr;
    }

    /// Whether a device has come to the match's end.
    [[nodiscard]] static bool reachedGoal(SimDevice& device)
    {
        // A device that shows no match screen has not reached the end, whatever it showed before.
        VazaRezuScript* screen = device.matchScreen();
        return screen && screen->state().gameIsOver;
    }

    /// What changes while a match moves: the server's record of it and how far each device is.
    [[nodiscard]] std::string progress()
    {
        // For example, "3/12/5/2e/0-|00|10" means phase 3, current turn 12 and 5 flips, then a
        // seat with score 2 that has entered and one with score 0 that has not. The first device
        // is still playing, the second shows the game over, and neither was thrown out. A 2 in the
        // device's first place means it is no longer in the match. Traffic that changes none of
        // this does not count as movement.
        std::ostringstream out;
        if (const server::ServerGame* game = currentGame()) {
            out << static_cast<int>(game->phase) << '/' << game->game.current_turn << '/' << game->flips.size();
            for (const server::Seat& seat : game->seats)
                out << '/' << seat.data.score << (seat.entered ? 'e' : '-');
        }
        for (auto& device : m_devices)
            out << '|' << (device->inMatch() ? reachedGoal(*device) : 2) << device->detours().thrownOut;
        return out.str();
    }

    // Runs once per virtual second. Each early return ends the chain of checks, so it must follow
    // a verdict.
    void check()
    {
        // Without faults nothing may send a player out of the match.
        if (!m_scenario.faulty())
            for (auto& device : m_devices)
                if (device->detours().thrownOut > 0 || device->detours().gaveUp) {
                    fail(device->name() + " was sent out of the match in a match without faults");
                    return;
                }

        const std::string now = progress();
        if (now != m_lastProgress) {
            // With the last change seen at second 100, the check at 700 still passes, as 600
            // seconds is not more than the limit, and the one at 701 fails the match.
            m_lastProgress = now;
            m_lastChange = m_clock.now();
        } else if (m_clock.now() - m_lastChange > kNoProgress) {
            fail("nothing moved for " + std::to_string(kNoProgress / 60'000'000) + " virtual minutes");
            return;
        }

        // Devices out of the match hold nothing up. If all of them are out, this stays true and
        // the match goes on to settle.
        bool allThere = true;
        for (auto& device : m_devices)
            if (device->inMatch() && !reachedGoal(*device))
                allThere = false;
        if (!allThere) {
            // A device that falls back from the game over starts the settling again from zero.
            // Otherwise, if all are done at second 300, the final checks run at 312.
            m_doneAt.reset();
        } else if (!m_doneAt) {
            m_doneAt = m_clock.now();
        } else if (m_clock.now() - *m_doneAt >= kSettle) {
            finalChecks();
            m_finished = true;
            return;
        }
        m_clock.after(kCheckEvery, [this] { check(); });
    }

    // Compares every device with the server once all is settled. The device loop first checks the
    // statistics of people who left, then skips whoever is not in the match, and holds the rest to
    // the server's table, game, roster, moves and chat.
    void finalChecks()
    {
        const server::ServerGame* game = currentGame();
        if (!game) {
            fail("the server has no game");
            return;
        }
        // A match that nobody is left in cannot end; one that someone still plays must.
        const bool anyoneIn = std::ranges::any_of(m_devices, [](const auto& device) { return device->inMatch(); });
        // The phase is compared only if someone is left, and the remaining checks still run after
        // a mismatch.
        if (game->phase != server::Phase::Over && anyoneIn)
            m_outcome.failures.push_back("every device shows the game over, and the server's game is not over");
        // A player's application quits when it has had no turn for half an hour: only when
        // nobody else is left to play.
        for (auto& device : m_devices)
            if (device->quit() && device->setup().plays)
                for (auto& other : m_devices)
                    if (other != device && other->setup().plays && other->inMatch())
                        m_outcome.failures.push_back(
                            device->name() + "'s application quit while " + other->name() + " played on");
        // Without faults every device showed every move the server recorded, in its order.
        std::vector<std::pair<int, int>> moves;
        // A list and not a set, because the order of the moves and repeated flips of one card both
        // count.
        for (const CardFlipData& flip : game->flips)
            moves.emplace_back(flip.col, flip.row);
        const std::set<Cell> table = serverTable(*game);
        for (auto& device : m_devices) {
            // A match left before its end is not recorded; one that ended is, once.
            if (device->alive() && (device->detours().doneAfterEnd || device->detours().left)) {
                // Someone who saw the game over before leaving must have one match recorded;
                // someone who left earlier must have none.
                const auto recorded = device->app()->files().userData.getStatData().games.size();
                const std::size_t expected = device->detours().sawGameOver ? 1 : 0;
                if (recorded != expected)
                    m_outcome.failures.push_back(device->name() + "'s statistics hold " + std::to_string(recorded)
                        + " matches, not " + std::to_string(expected));
            }
            if (!device->inMatch())
                continue;
            // The screen cannot be null here: check() comes this far only when each device in the
            // match has reached its goal, and that needs a match screen.
            VazaRezuScript& screen = *device->matchScreen();
            const Session& session = device->app()->session();
            const std::string& name = device->name();
            // The landscape screen lays the whole table face up at the end.
            if (!device->landscape() && deviceTable(screen) != table)
                m_outcome.failures.push_back(name + "'s table differs from the server's grid");
            if (!session.game || session.game->id != game->game.id)
                m_outcome.failures.push_back(name + " plays another game than the server's");
            // The roster shows the server's players, their scores and teams; a seat given up in
            // the waiting room has no part in the match.
            std::set<std::tuple<int, std::string, int, int>> shown;
            // Without player data the shown set stays empty and so differs from any seated
            // players.
            if (session.pld)
                for (const PlayerData& p : session.pld->players)
                    shown.emplace(p.id, p.name, p.score, p.team);
            std::set<std::tuple<int, std::string, int, int>> seated;
            for (const server::Seat& seat : game->seats)
                if (server::rules::seatCounts(*game, seat))
                    seated.emplace(seat.data.id, seat.data.name, seat.data.score, seat.data.team);
            if (shown != seated)
                m_outcome.failures.push_back(name + "'s roster differs from the server's seats");
            // The match is in the statistics once, on the device and in its file.
            const auto recorded = device->app()->files().userData.getStatData().games.size();
            if (recorded != 1)
                m_outcome.failures.push_back(
                    name + "'s statistics hold " + std::to_string(recorded) + " matches, not 1");
            if (!m_scenario.faulty() && device->bot().shown() != moves)
                m_outcome.failures.push_back(name + " showed " + std::to_string(device->bot().shown().size())
                    + " cards turning of the server's " + std::to_string(moves.size()) + " moves");
            // Without faults every line another player sent to everyone shows here once under
            // their name, and the sender's own once, as sent: two players may type the same line.
            if (!m_scenario.faulty() && screen.chat())
                for (auto& sender : m_devices) {
                    // An empty line means that this sender has nothing to look for, and a device
                    // that does not play is not held to the chat.
                    const QString& line = sender->bot().sentLine();
                    if (line.isEmpty() || !device->setup().plays)
                        continue;
                    const bool own = sender == device;
                    const auto& lines = screen.chat()->log()->lines();
                    // The sender's own line is matched by text and direction. On the other devices
                    // the name must match as well, which keeps equal lines from two players apart.
                    const auto times = std::ranges::count_if(lines, [&](const ChatLog::Line& l) {
                        return l.text == line && l.outgoing == own && (own || l.name == sender->bot().sentAs());
                    });
                    if (times != 1)
                        m_outcome.failures.push_back(name + " shows \"" + line.toStdString() + "\" from "
                            + sender->name() + " " + std::to_string(times) + " times");
                }
        }
    }

    const Scenario& m_scenario;
    // The order of these members matters. The server reads the clock, and the devices hold
    // references to the clock, the server, the rendezvous and the outcome's counters, so the
    // devices are declared after them and are destroyed first.
    VirtualClock m_clock;
    SimServer m_server;
    Rendezvous m_rendezvous;
    Outcome m_outcome;
    std::vector<std::unique_ptr<SimDevice>> m_devices;
    bool m_finished = false;
    std::string m_lastProgress;
    Micros m_lastChange = 0;
    // Since when all devices still in the match have shown the game over; empty while one of them
    // does not.
    std::optional<Micros> m_doneAt;
};

} // namespace

// The scenario is used by reference during the run, while the outcome carries its own copy and can
// outlive it.
Outcome simulate(const Scenario& scenario, double playOn, const Shared& shared)
{
    Run run(scenario, shared);
    return run.go(playOn);
}

std::string Outcome::report() const
{
    std::ostringstream out;
    out << (passed() ? "passed" : "FAILED") << " " << scenario.describe();
    for (const std::string& failure : failures)
        out << "  failure: " << failure << "\n";
    for (const std::string& device : devices)
        out << "  " << device << "\n";
    // Empty when the match ended without a game on the server, for instance when no request got
    // through.
    if (!server.empty())
        out << "  " << server << "\n";
    out << "  " << virtualSeconds << " virtual seconds in " << wallSeconds << " s; " << flips << " flips; "
        << network.sent << " requests (" << network.lostRequests << " lost, " << network.lostAnswers
        << " answers lost, " << network.stray500s << " stray 500s, " << network.refused << " refused, "
        << network.brokenPictures << " broken pictures)\n";
    // The flag has to follow the scenario's habits, because a replay without it builds careless
    // people from the same seed and so plays another match.
    if (!passed())
        out << "  replay: sim_tests --seed " << scenario.seed << (scenario.careless ? "" : " --careful") << "\n";
    return out.str();
}

} // namespace vellomar::sim
