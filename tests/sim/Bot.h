#pragma once

// The person behind a simulated phone. It looks at what the screen shows (the banner, the
// panels, the cards lying face up) and acts only as a person could: it presses the screen's
// buttons through the controllers' handlers and taps cards on the table. It also keeps a record
// of every card it saw turn face up, for the checks.

#include "Scenario.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace vellomar {
class Card;
class VazaRezuScript;
struct Session;
} // namespace vellomar

namespace vellomar::sim {

class Bot {
public:
    /// `captionOf` tells what a picture shows, which a person who knows it would answer.
    Bot(const Scenario& scenario, const DeviceSetup& setup, std::uint64_t seed,
        std::function<std::string(int pictureId)> captionOf);

    /// Every frame: what the eyes see.
    void watch(VazaRezuScript& screen);
    /// At the person's pace: one thing done, if any.
    void act(VazaRezuScript& screen, const Session& session, Micros now);
    /// Seconds until the person looks again.
    [[nodiscard]] double nextLook();

    /// The cells (column, row) that this device showed turning face up, in order.
    [[nodiscard]] const std::vector<std::pair<int, int>>& shown() const { return m_shown; }
    [[nodiscard]] int taps() const { return m_taps; }
    [[nodiscard]] int presses() const { return m_presses; }
    /// The chat line this person sent to everyone, once it went; empty before.
    [[nodiscard]] const QString& sentLine() const { return m_sentLine; }
    /// The name the line went under: the player's name in this game.
    [[nodiscard]] const QString& sentAs() const { return m_sentAs; }

    /// A new screen: what was on the old table is gone from view.
    void screenChanged();
    /// From now on the person wants out of the match.
    void leave() { m_leaving = true; }
    [[nodiscard]] bool leaving() const { return m_leaving; }

private:
    [[nodiscard]] bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    bool handleWaitingRoom(VazaRezuScript& screen, const Session& session, Micros now);
    bool handleCaptionPanel(VazaRezuScript& screen);
    bool chat(VazaRezuScript& screen, const Session& session);
    bool kickAndStart(VazaRezuScript& screen);
    void tapCards(VazaRezuScript& screen);
    [[nodiscard]] Card* chooseCard(const std::vector<Card*>& faceDown, const std::vector<Card*>& faceUp);
    void tap(VazaRezuScript& screen, Card& card);

    const Scenario& m_scenario;
    const DeviceSetup& m_setup;
    std::mt19937_64 m_random;
    std::function<std::string(int)> m_captionOf;
    std::map<std::pair<int, int>, QString> m_remembered; ///< face codes by cell
    std::map<std::pair<int, int>, bool> m_wasFaceUp; ///< by cell, on the table now
    /// The table's cells and whether each lies face up, in the table's order, as the last look
    /// that changed something saw them, and as this frame shows them.
    std::vector<std::pair<std::pair<int, int>, bool>> m_seen;
    std::vector<std::pair<std::pair<int, int>, bool>> m_seeing;
    std::vector<std::pair<int, int>> m_shown;
    std::optional<Micros> m_startOffered; ///< when the creator first saw the start button
    bool m_pickedTeam = false;
    bool m_leaving = false;
    /// The chat's own draws: a match with faults plays exactly as it would without the chat.
    std::mt19937_64 m_chatRandom;
    QString m_typed; ///< the line being written to everyone
    bool m_sending = false; ///< the line went and its answer is awaited
    int m_chatRefusals = 0;
    QString m_sentLine;
    QString m_sentAs;
    bool m_kicked = false;
    bool m_idlingAtCaption = false;
    bool m_idledAtCaption = false;
    int m_taps = 0;
    int m_presses = 0;
};

} // namespace vellomar::sim
