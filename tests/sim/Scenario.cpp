/*
 * Turns a seed into one simulated match and puts the result into words. Scenario::fromSeed takes
 * the options, then the devices, then the faults from one random stream, so each value depends on
 * how many draws came before it. The careless habits come last, from a second stream derived from
 * the same seed. The finished Scenario can then be asked for its playing seats and whether
 * anything is set to go wrong, and describe() prints it for a report.
 */
#include "Scenario.h"

#include "DataStructs/TextLimits.h"

#include <array>
#include <random>
#include <sstream>

namespace vellomar::sim {

namespace {

/// Card counts, the small ones more often: most seeds should finish quickly.
constexpr std::array kCardCounts {6, 6, 12, 12, 12, 20, 20, 24, 30, 42, 48, 56};
// An entry listed twice is drawn twice as often: 0 comes up in two draws of five.
constexpr std::array kTurnTimes {0, 0, 10, 20, 30};
constexpr std::array kFrameRates {60.0, 60.0, 30.0, 24.0, 15.0, 10.0};
constexpr std::array kCardBacks {-18, -19, -20};

// One random stream behind a few kinds of draw. Every draw moves the shared engine on, so adding,
// removing or reordering a call changes whatever is drawn after it for the same seed.
class Draw {
public:
    explicit Draw(std::uint64_t seed)
        : m_random(seed)
    {
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    // Both ends are included, and lo must not exceed hi.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }
    Micros seconds(double lo, double hi) { return fromSeconds(real(lo, hi)); }
    template <class T, std::size_t N> T pick(const std::array<T, N>& from)
    {
        // The upper index is N - 1 because between() can return its upper end.
        return from[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937_64 m_random;
};

/// Texts typed at and over a limit, in several scripts: each unit is one character.
constexpr std::array<std::string_view, 6> kScripts {
    "a", "\xc3\xa9", "\xd0\xb6", "\xd7\xa9", "\xe6\xbc\xa2", "\xf0\x9f\x91\x8d"};

// Half of the texts have exactly limit characters, the others 1 to 40 more. A unit takes one to
// four bytes, so the byte length can be far greater: 10 units of a three-byte character make 30
// bytes.
std::string typedAround(Draw& draw, std::size_t limit)
{
    const std::string_view unit = draw.pick(kScripts);
    const std::size_t over = draw.chance(0.5) ? 0 : static_cast<std::size_t>(draw.between(1, 40));
    std::string text;
    for (std::size_t i = 0; i < limit + over; ++i)
        text += unit;
    return text;
}

/// The careless habits, from draws of their own: a seed's options, devices and faults stay as
/// they were without them.
void drawCareless(Scenario& s, bool withDetours)
{
    // Needs s.seed and the finished device list; the changed seed gives a stream that shares
    // nothing with the draws in fromSeed.
    Draw draw(s.seed ^ 0xca4e1e55d00dULL);
    for (DeviceSetup& d : s.devices) {
        Careless& c = d.careless;
        c.idleAtCaption = d.plays && draw.chance(0.12);
        if (draw.chance(0.15))
            c.typedName = typedAround(draw, kTextLimits.loginName);
        // An empty string here is a choice of its own, a name field left blank, while an unset
        // optional means that the creator has no such habit.
        if (d.creator && draw.chance(0.2))
            c.typedGameName = draw.chance(0.5) ? std::string() : typedAround(draw, kTextLimits.gameName);
        if (draw.chance(0.3))
            c.typedChat = typedAround(draw, kTextLimits.chatLine);
        // Without detours the test stops before its draw, and the flag stays unset, which faulty()
        // relies on.
        if (withDetours && draw.chance(0.1))
            c.leavesAndComesBackAt = draw.seconds(10, 200);
        // Asks for at least three devices, so that one besides the creator remains after the kick.
        if (withDetours && d.creator && s.devices.size() > 2 && draw.chance(0.1))
            c.kicksAndStarts = true;
    }
}

} // namespace

// Counts what breaks the normal course of a match. An unanswered caption or an overlong text does
// not count, so a scenario with only such habits must still show every move.
bool Scenario::faulty() const
{
    if (faults.any())
        return true;
    for (const DeviceSetup& device : devices)
        if (!device.pauses.empty() || device.diesAt || device.turnsAt || device.leavesAt
            || device.careless.leavesAndComesBackAt || device.careless.kicksAndStarts)
            return true;
    return false;
}

// A creator who only watches has a device but no seat; computer players are not included.
int Scenario::humanSeats() const
{
    int seats = 0;
    for (const DeviceSetup& device : devices)
        seats += device.plays ? 1 : 0;
    return seats;
}

Scenario Scenario::fromSeed(std::uint64_t seed, Shape shape)
{
    Draw draw(seed);
    Scenario s;
    s.seed = seed;
    s.careless = shape.careless;

    // A fixed device count skips this draw, so the same seed then gives other options as well.
    const int deviceCount = shape.devices > 0 ? shape.devices : draw.between(2, 4);
    Game& g = s.game;
    g.name = "Sim " + std::to_string(seed);
    g.card_count = draw.pick(kCardCounts);
    g.card_range = CardSelection::RANDOM;
    // Without faults the creator always plays and no draw is taken.
    g.include_creator = !shape.faults || draw.chance(0.85);
    g.pics_required = draw.chance(0.5);
    g.descriptions = g.pics_required && draw.chance(0.6);
    g.player_turn_time = draw.pick(kTurnTimes);
    g.game_speed = draw.between(0, 4);
    g.card_flip = draw.between(0, 9);
    g.match_animation = draw.between(0, 13);
    g.number_card_backs = draw.chance(0.5);
    g.card_style = draw.pick(kCardBacks);
    s.computerSeats = draw.chance(0.3) ? draw.between(1, 2) : 0;
    // Drawn here but applied only after the devices are known, since the split depends on the
    // number of seats.
    const bool teams = draw.chance(0.25);

    for (int i = 0; i < deviceCount; ++i) {
        DeviceSetup d;
        d.name = i == 0 ? "Creator" : "Player" + std::to_string(i);
        d.creator = i == 0;
        d.plays = i != 0 || g.include_creator;
        d.framePeriod = fromSeconds(1.0 / draw.pick(kFrameRates));
        d.latency = draw.seconds(0.01, 0.3);
        d.joinAt = i == 0 ? 0 : draw.seconds(0.5, 8);
        d.reaction = draw.real(0.2, 1.5);
        d.memory = draw.real(0.3, 1.0);
        d.knowsCaption = draw.real(0.3, 1.0);
        d.strayTaps = draw.real(0, 0.15);
        s.devices.push_back(d);
    }
    // Has to follow the loop, because humanSeats() counts the devices already added.
    g.player_count = s.humanSeats() + s.computerSeats;
    // Teams of equal size only.
    if (teams)
        for (const int count : {3, 2})
            if (g.player_count % count == 0 && g.player_count > count)
                g.team_count = count;
    // With 5 seats neither 3 nor 2 divides the count, so a seed that drew teams still plays
    // without them.
    g.team = g.team_count > 0;
    if (shape.pictures) {
        // Set after every draw, so that the rest of the seed plays as it would.
        g.card_count = 56;
        g.pics_required = true;
    }

    // Leaves before any fault is drawn and asks for habits without detours, which keeps faulty()
    // false for this scenario.
    if (!shape.faults) {
        if (shape.careless)
            drawCareless(s, false);
        return s;
    }

    // Faults, each in some of the seeds, at times that fall in the waiting room or the match.
    Faults& f = s.faults;
    // A rate that is not drawn stays 0, which Faults::any() reads as no such fault.
    if (draw.chance(0.4))
        f.loseRequest = draw.real(0.002, 0.03);
    if (draw.chance(0.4))
        f.loseAnswer = draw.real(0.002, 0.03);
    if (draw.chance(0.3))
        f.stray500 = draw.real(0.002, 0.02);
    if (g.pics_required && draw.chance(0.3))
        f.pictureFails = draw.real(0.05, 0.5);
    // The count is drawn once, in the loop's start. The braces fix the order of the two draws,
    // start before length; as plain function arguments their order would be unspecified.
    for (int n = draw.chance(0.3) ? draw.between(1, 2) : 0; n > 0; --n)
        f.outages.push_back({draw.seconds(5, 300), draw.seconds(2, 90)});
    for (int n = draw.chance(0.25) ? draw.between(1, 2) : 0; n > 0; --n)
        f.restarts.push_back(draw.seconds(5, 300));

    for (DeviceSetup& d : s.devices) {
        // Two pauses may overlap: SimDevice ignores one that begins while the game is already
        // paused.
        for (int n = draw.chance(0.2) ? draw.between(1, 2) : 0; n > 0; --n)
            d.pauses.push_back({draw.seconds(20, 300), draw.seconds(1, 45)});
        if (draw.chance(0.1))
            d.turnsAt = draw.seconds(20, 200);
    }
    // A phone that dies, never the creator's (nobody else can start the game), and only once the
    // match is likely under way.
    if (deviceCount > 2 && draw.chance(0.15))
        s.devices[static_cast<std::size_t>(draw.between(1, deviceCount - 1))].diesAt = draw.seconds(40, 200);
    // And one whose person leaves.
    if (deviceCount > 2 && draw.chance(0.15)) {
        // Index 0, the creator, is left out. The pick may fall on the phone that dies, which then
        // keeps its death and gets no leaving time.
        DeviceSetup& leaver = s.devices[static_cast<std::size_t>(draw.between(1, deviceCount - 1))];
        if (!leaver.diesAt)
            leaver.leavesAt = draw.seconds(30, 200);
    }
    if (shape.careless)
        drawCareless(s, true);
    return s;
}

// Optional parts appear only when set, so a short line means a plain device.
std::string Scenario::describe() const
{
    std::ostringstream out;
    out << "seed " << seed << ": " << game.card_count << " cards, " << devices.size() << " devices (" << humanSeats()
        << " playing) and " << computerSeats << " computer players;"
        << (game.pics_required ? " pictures" : " no pictures") << (game.descriptions ? " with captions" : "")
        << ", turn time " << game.player_turn_time << ", speed " << game.game_speed << ", flip " << game.card_flip
        << ", match animation " << game.match_animation;
    if (game.team_count > 0)
        out << ", " << game.team_count << " teams";
    out << "\n";
    for (const DeviceSetup& d : devices) {
        // The frame rate is worked back from the stored period, which must not be 0: a period of
        // 0.1 s prints as 10.
        out << "  " << d.name << (d.plays ? "" : " (watches)") << ": " << 1.0 / toSeconds(d.framePeriod)
            << " frames/s, latency " << toSeconds(d.latency) << " s, joins at " << toSeconds(d.joinAt) << " s";
        for (const Span& p : d.pauses)
            out << ", paused at " << toSeconds(p.start) << " s for " << toSeconds(p.length) << " s";
        if (d.turnsAt)
            out << ", turned at " << toSeconds(*d.turnsAt) << " s";
        if (d.diesAt)
            out << ", dies at " << toSeconds(*d.diesAt) << " s";
        if (d.leavesAt)
            out << ", leaves at " << toSeconds(*d.leavesAt) << " s";
        const Careless& c = d.careless;
        if (c.idleAtCaption)
            out << ", leaves a caption unanswered";
        if (!c.typedName.empty())
            out << ", types a name of " << textLength(c.typedName) << " characters";
        // Tests the optional and not the text, so a name left blank is reported with 0 characters.
        if (c.typedGameName)
            out << ", names the game with " << textLength(*c.typedGameName) << " characters";
        if (!c.typedChat.empty())
            out << ", writes a chat line of " << textLength(c.typedChat) << " characters";
        if (c.leavesAndComesBackAt)
            out << ", closes the game at " << toSeconds(*c.leavesAndComesBackAt) << " s and comes back";
        if (c.kicksAndStarts)
            out << ", kicks a player and starts at once";
        out << "\n";
    }
    const Faults& f = faults;
    // Covers the network and server only; pauses, deaths and departures stand on the device lines
    // above.
    if (f.any()) {
        out << "  network: lost requests " << f.loseRequest << ", lost answers " << f.loseAnswer << ", stray 500 "
            << f.stray500 << ", failing pictures " << f.pictureFails;
        for (const Span& o : f.outages)
            out << ", outage at " << toSeconds(o.start) << " s for " << toSeconds(o.length) << " s";
        for (const Micros r : f.restarts)
            out << ", server restart at " << toSeconds(r) << " s";
        out << "\n";
    }
    return out.str();
}

} // namespace vellomar::sim
