#include "LobbyBot.h"

#include "SimDevice.h"
#include "app/Application.h"
#include "creation/CardBackPicker.h"
#include "creation/CustomizeGameScript.h"
#include "creation/Images.h"
#include "creation/InitGameScipt.h"
#include "engine/Scene.h"
#include "lobby/Accounts.h"
#include "lobby/GameInProgress.h"
#include "lobby/GameInfoScript.h"
#include "lobby/LobbyPanels.h"
#include "lobby/MainScreen.h"
#include "lobby/NewGameEntry.h"
#include "lobby/ReviewPrompt.h"

#include <sstream>

namespace vellomar::sim {

namespace {

/// A screen is looked at once it has settled: the options check their teams after 2.5 s.
constexpr Micros kSettleOptions = 3'000'000;
constexpr Micros kSettle = 1'000'000;
/// A card back that has not come in this long is left as it is.
constexpr Micros kBackWait = 10'000'000;
/// A friend whose invitation led nowhere opens the link again after this long.
constexpr Micros kLinkAgain = 30'000'000;
/// Refused joins after which the friend stops trying: the game has begun without them.
constexpr int kRefusalsToGiveUp = 3;
/// Fresh starts of the game after which a person offered nothing stops trying.
constexpr int kRestarts = 3;

/// Taps a toggle of a row, when a person could: shown and not dimmed.
void choose(Toggle* toggle)
{
    if (toggle && toggle->interactable() && !toggle->isOn())
        toggle->setIsOn(true);
}

/// Sets a toggle of its own to `on`, by a tap when it differs.
void tick(Toggle& toggle, bool on)
{
    if (toggle.interactable() && toggle.isOn() != on)
        toggle.setIsOn(on);
}

/// The link in an invitation text: its last word.
QString linkIn(const QString& invitation)
{
    const qsizetype space = invitation.lastIndexOf(QLatin1Char(' '));
    return space < 0 ? invitation : invitation.mid(space + 1);
}

template <class T> T* panel(const MainScreen& main, QObject* LobbyPanels::*member)
{
    auto* panels = qobject_cast<LobbyPanels*>(main.panels);
    return panels ? qobject_cast<T*>(panels->*member) : nullptr;
}

} // namespace

LobbyBot::LobbyBot(const Scenario& scenario, const DeviceSetup& setup)
    : m_scenario(scenario)
    , m_setup(setup)
{
}

void LobbyBot::screenChanged(Micros now)
{
    m_screenSince = now;
    m_stepSince = now;
    m_customizeStep = 0;
    m_optionsSet = false;
}

void LobbyBot::comeBack(Micros now)
{
    m_comingBack = true;
    m_linkOpenedAt.reset();
    m_refusedJoins = 0;
    m_restarts = 0;
    m_screenSince = now;
}

void LobbyBot::act(Application& app, Rendezvous& rendezvous, Detours& detours, Micros now)
{
    if (detours.gaveUp || detours.left || detours.doneAfterEnd)
        return;
    Scene* scene = app.engine().activeScene();
    if (!scene)
        return;
    if (auto* main = scene->find<MainScreen>())
        onMainScreen(app, *main, rendezvous, detours, now);
    else if (auto* options = scene->find<InitGameScipt>())
        onOptions(*options, now);
    else if (auto* customize = scene->find<CustomizeGameScript>())
        onCustomize(*customize, now);
    else if (auto* pictures = scene->find<Images>())
        onPictures(*pictures);
}

void LobbyBot::onMainScreen(Application& app, MainScreen& main, Rendezvous& rendezvous, Detours& detours, Micros now)
{
    if (answerDialogs(main) || takeInvitation(main, detours, now))
        return;
    // The unfinished game that the main screen offers on the way back.
    if (auto* offer = panel<GameInfoScript>(main, &LobbyPanels::inProgress); offer && offer->fullyShown()) {
        if (offer->buttons()->isVisible())
            offer->rejoinGame();
        return;
    }
    NewGameEntry& entry = *main.newGame();
    if (entry.createGamePanel()->isVisible()) {
        // A careless creator's name goes first; asked again, the person types the usual one.
        const auto& careless = m_setup.careless.typedGameName;
        entry.gameName()->setText(
            QString::fromStdString(careless && m_gameNames++ == 0 ? *careless : m_scenario.game.name));
        entry.createGameClick();
        m_gameStarted = true;
        return;
    }
    if (!main.gameButtons()->isVisible())
        return;
    if (m_setup.creator && !m_gameStarted && !m_comingBack && rendezvous.invitation.isEmpty()) {
        main.createButton()->click();
        return;
    }
    // Back from the match, the person waits for the main screen's offer of the game (a creator
    // who only watches is offered the watched game). When the server could not say, the person
    // closes the game and starts it again, which looks again; a friend whose seat is gone takes
    // the invitation's link again; a creator whose seat is gone has no way back.
    const auto* resume = panel<GameInProgress>(main, &LobbyPanels::resume);
    const auto outcome = resume ? resume->outcome() : GameInProgress::Outcome::Nothing;
    if (outcome != GameInProgress::Outcome::Nothing && outcome != GameInProgress::Outcome::Cleared)
        return;
    if (now - m_screenSince < kSettle)
        return;
    if (m_comingBack && outcome == GameInProgress::Outcome::Nothing && m_setup.plays && m_restarts < kRestarts) {
        ++m_restarts;
        m_restartWanted = true;
        return;
    }
    if (m_setup.creator) {
        if (m_comingBack)
            detours.gaveUp = true;
        return;
    }
    if (!rendezvous.invitation.isEmpty() && (!m_linkOpenedAt || now - *m_linkOpenedAt > kLinkAgain))
        openInvitation(app, rendezvous, now);
}

bool LobbyBot::answerDialogs(MainScreen& main)
{
    Accounts& accounts = *main.accounts();
    if (accounts.errorPanel()->isVisible()) {
        accounts.closeErrorPanel();
        return true;
    }
    if (accounts.userNameSelModal()->isVisible()) {
        // The name, the terms ticked, OK. A careless name goes first; asked again, the person
        // types a plain one.
        const std::string& careless = m_setup.careless.typedName;
        accounts.playerName()->setText(
            QString::fromStdString(!careless.empty() && m_names++ == 0 ? careless : m_setup.name));
        tick(*accounts.termsOfUseToggle(), true);
        accounts.savePlayerData();
        return true;
    }
    // The account suggestion and the signed-in dialog are left as they came.
    if (accounts.settingsPasswordPanel()->isVisible()) {
        accounts.closeLoginPanel();
        return true;
    }
    if (accounts.loggedInAs()->isVisible()) {
        accounts.closeLoggedInAsPanel();
        return true;
    }
    if (main.review()->reviewCheckPanel()->isVisible()) {
        main.review()->reviewCheckNoClick();
        return true;
    }
    return false;
}

bool LobbyBot::takeInvitation(MainScreen& main, Detours& detours, Micros now)
{
    auto* invitation = panel<GameInfoScript>(main, &LobbyPanels::invitation);
    if (!invitation || !invitation->fullyShown())
        return false;
    if (invitation->errorPanel()->isVisible()) {
        // "This game is no longer available": a few tries, then the person gives up.
        invitation->errorPanel()->close();
        if (++m_refusedJoins >= kRefusalsToGiveUp) {
            invitation->laterJoinGame();
            detours.gaveUp = true;
        }
        return true;
    }
    if (invitation->buttons()->isVisible()) {
        invitation->joinGame();
        m_linkOpenedAt = now;
    }
    return true;
}

void LobbyBot::openInvitation(Application& app, const Rendezvous& rendezvous, Micros now)
{
    // The friend opens the link of the creator's message, which brings the game to the front.
    m_linkOpenedAt = now;
    app.links().activate(linkIn(rendezvous.invitation));
}

void LobbyBot::onOptions(InitGameScipt& options, Micros now)
{
    if (now - m_screenSince < kSettleOptions)
        return;
    if (m_optionsSet) {
        options.StartCustomizationGame();
        return;
    }
    const Game& g = m_scenario.game;
    choose(options.numCardToggles()->forCount(g.card_count));
    choose(options.numPlayerToggles()->forCount(g.player_count));
    choose(options.numTeamsToggles()->forCount(g.team_count));
    tick(*options.picsReq(), g.pics_required);
    tick(*options.descReq(), g.descriptions);
    tick(*options.extraTurn(), !g.include_creator);
    m_optionsSet = true;
}

void LobbyBot::onCustomize(CustomizeGameScript& customize, Micros now)
{
    if (now - m_screenSince < kSettle)
        return;
    const Game& g = m_scenario.game;
    const auto next = [this, now] {
        ++m_customizeStep;
        m_stepSince = now;
    };
    switch (m_customizeStep) {
    case 0:
        customize.openFlipStyles();
        next();
        return;
    case 1:
        // A tap on the style plays it on the preview card; the list comes back after.
        choose(customize.animToggles()->forCount(g.card_flip == 0 ? 1 : g.card_flip));
        next();
        return;
    case 2:
        if (customize.cardFlipPanel()->isVisible()) {
            customize.selectAnimation();
            next();
        }
        return;
    case 3:
        customize.openMatchStyles();
        next();
        return;
    case 4:
        choose(customize.matchToggles()->forCount(g.match_animation));
        next();
        return;
    case 5:
        if (customize.cardMatchPanel()->isVisible()) {
            customize.selectMatchAnim();
            next();
        }
        return;
    case 6:
        choose(customize.gameSpeedToggles()->forCount(g.game_speed));
        choose(customize.playerTurnToggles()->forCount(g.player_turn_time));
        tick(*customize.numberCardBacks(), g.number_card_backs);
        next();
        return;
    case 7:
        customize.openCardBacks();
        next();
        return;
    case 8: {
        const CardBackPicker& backs = *customize.cardBacks();
        for (const auto& [style, tile] : backs.backList())
            if (style == g.card_style) {
                choose(tile->toggle());
                next();
                return;
            }
        if (now - m_stepSince > kBackWait)
            next();
        return;
    }
    case 9:
        customize.selectCardBack();
        next();
        return;
    default:
        customize.saveOptionsClick();
        return;
    }
}

void LobbyBot::onPictures(Images& pictures)
{
    if (pictures.errorPanel()->isVisible()) {
        pictures.errorPanel()->close();
        return;
    }
    if (pictures.captions()->cantReadFiles()->isVisible()) {
        pictures.captions()->cantReadFiles()->close();
        return;
    }
    if (pictures.confirmPanel()->isVisible()) {
        pictures.jumpToVazaRezu();
        return;
    }
    if (pictures.pleaseWaitPanel()->isVisible())
        return;
    if (pictures.captions()->selectImagePanel()->isVisible()) {
        if (pictures.descriptions())
            pictures.captions()->captionField()->setText(
                QStringLiteral("%1 picture %2").arg(QString::fromStdString(m_setup.name)).arg(++m_pictures));
        pictures.captions()->applySelectedImageToThumb();
        return;
    }
    if (!pictures.imagePanel()->isVisible())
        return;
    // The first empty slot opens the gallery for all the empty ones; then Next.
    for (int i = 0; i < pictures.picsCount(); ++i)
        if (!pictures.slot(i).filled()) {
            pictures.slot(i).selectImage();
            return;
        }
    pictures.GotoNext();
}

std::string LobbyBot::state(Application& app) const
{
    std::ostringstream out;
    out << "lobby: customise step " << m_customizeStep << (m_optionsSet ? ", options set" : "")
        << (m_gameStarted ? ", new game begun" : "") << (m_comingBack ? ", coming back" : "") << ", " << m_refusedJoins
        << " refused joins, " << m_restarts << " fresh starts, " << m_pictures << " captions";
    const Scene* scene = app.engine().activeScene();
    if (MainScreen* shown = scene ? scene->find<MainScreen>() : nullptr) {
        MainScreen& main = *shown;
        out << "; main screen:" << (main.gameButtons()->isVisible() ? " buttons" : "")
            << (main.accounts()->userNameSelModal()->isVisible() ? " name entry" : "")
            << (main.accounts()->errorPanel()->isVisible() ? " error" : "")
            << (main.accounts()->settingsPasswordPanel()->isVisible() ? " login" : "");
        if (const auto* resume = panel<GameInProgress>(main, &LobbyPanels::resume))
            out << ", unfinished game " << static_cast<int>(resume->outcome());
        if (auto* invitation = panel<GameInfoScript>(main, &LobbyPanels::invitation);
            invitation && invitation->fullyShown())
            out << ", invitation shown" << (invitation->buttons()->isVisible() ? " with buttons" : "");
        if (m_linkOpenedAt)
            out << ", link opened at " << toSeconds(*m_linkOpenedAt) << " s";
    }
    return out.str();
}

} // namespace vellomar::sim
