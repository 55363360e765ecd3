#pragma once

// The person behind a simulated phone on the screens around the match: the name entry and the
// main screen, the new game's options, its customisation and its pictures, and the invitation
// that a friend passed on. Like the match's Bot it acts only on what shows: it finds the
// screens' controllers in the scene, reads their widgets and presses their buttons through the
// controllers' handlers, one thing at each look.

#include "Scenario.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace vellomar {
class Application;
class CustomizeGameScript;
class Images;
class InitGameScipt;
class MainScreen;
} // namespace vellomar

namespace vellomar::sim {

struct Detours;
struct Rendezvous;

class LobbyBot {
public:
    LobbyBot(const Scenario& scenario, const DeviceSetup& setup);

    /// At the person's pace, on any screen but the match's: one thing done, if any.
    void act(Application& app, Rendezvous& rendezvous, Detours& detours, Micros now);
    /// A new screen has opened.
    void screenChanged(Micros now);
    /// Sent out of the match: the person finds the way back in from the main screen.
    void comeBack(Micros now);
    /// The game has started again: a new game that was not made yet is begun anew.
    void restarted() { m_gameStarted = false; }

    /// Whether the person has closed the game to start it again; asked once.
    [[nodiscard]] bool takeRestart() { return std::exchange(m_restartWanted, false); }

    /// What the person is about, for a failure report.
    [[nodiscard]] std::string state(Application& app) const;

private:
    void onMainScreen(Application& app, MainScreen& main, Rendezvous& rendezvous, Detours& detours, Micros now);
    bool answerDialogs(MainScreen& main);
    bool takeInvitation(MainScreen& main, Detours& detours, Micros now);
    void openInvitation(Application& app, const Rendezvous& rendezvous, Micros now);
    void onOptions(InitGameScipt& options, Micros now);
    void onCustomize(CustomizeGameScript& customize, Micros now);
    void onPictures(Images& pictures);

    const Scenario& m_scenario;
    const DeviceSetup& m_setup;
    Micros m_screenSince = 0;
    /// Where the customisation has come to, and when its step began.
    int m_customizeStep = 0;
    Micros m_stepSince = 0;
    bool m_optionsSet = false;
    bool m_gameStarted = false; ///< the creator has left the main screen for the new game
    bool m_comingBack = false;
    std::optional<Micros> m_linkOpenedAt;
    int m_refusedJoins = 0;
    int m_restarts = 0;
    bool m_restartWanted = false;
    int m_pictures = 0; ///< captions written
    int m_names = 0; ///< times the name entry was filled in
    int m_gameNames = 0; ///< times the new game was named
};

} // namespace vellomar::sim
