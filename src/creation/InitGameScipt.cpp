/*
 * Fills the new-game controls from the session's game and writes the player's changes back into
 * it. onStart copies the stored values into the rows, switches and steppers while m_mirroring
 * holds back the team check. Later changes of the player count go through updateTeamToggles, which
 * drops a team count that no longer fits. The card back preview works by request: setGameData and
 * selectCardBack raise updateCardBack, and onUpdate serves it once the styles are loaded. The
 * three ways out share m_leaving, so only the first click counts, and each changes the scene after
 * kLeaveTime.
 */
#include "creation/InitGameScipt.h"

#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "UtilsClasses/widgets/Toggles.h"
#include "creation/CardBackPicker.h"
#include "creation/Log.h"
#include "engine/Scene.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/audio/UISounds.h"
#include "session/Session.h"

namespace vellomar {

namespace {

std::vector<ToggleRow::Entry> cardEntries()
{
    std::vector<ToggleRow::Entry> entries;
    for (const int count : GameCounts::cards)
        entries.push_back({count, QString::number(count)});
    return entries;
}

std::vector<ToggleRow::Entry> teamEntries()
{
    std::vector<ToggleRow::Entry> entries;
    for (const int count : GameCounts::teams)
        entries.push_back({count, count == 0 ? QObject::tr("None") : QString::number(count)});
    return entries;
}

// The counts run from 1 without gaps, so a count sits at index count - 1; setGameData relies on
// this when it picks the player toggle.
std::vector<int> playerCounts()
{
    std::vector<int> counts;
    for (int count = 1; count <= GameCounts::maxPlayers; ++count)
        counts.push_back(count);
    return counts;
}

std::vector<ToggleRow::Entry> playerEntries()
{
    std::vector<ToggleRow::Entry> entries;
    for (const int count : playerCounts())
        entries.push_back({count, QString::number(count)});
    return entries;
}

std::vector<int> listOf(auto values)
{
    // The braces pick the vector's range constructor, because iterators do not convert to int and
    // so cannot be read as a list of two numbers.
    return {std::begin(values), std::end(values)};
}

} // namespace

InitGameScipt::InitGameScipt(Scene& scene, Session& session, PrevGameDataLoader& prevGame, UserDataLoader& userData,
    CardBackPicker& cardBacks, UISounds& sounds)
    : Component(scene)
    , m_session(session)
    , m_prevGame(prevGame)
    , m_userData(userData)
    , m_cardBacks(&cardBacks)
    , m_sounds(sounds)
    , m_cards(scene, cardEntries())
    , m_players(scene, playerEntries())
    , m_teams(scene, teamEntries())
    , m_cardStepper(listOf(GameCounts::cards), false)
    , m_playerStepper(playerCounts(), false)
    , m_teamStepper(listOf(GameCounts::teams), true)
{
    // The handlers are attached before onStart runs setGameData, so they are in place while the
    // stored game is being shown. The stepper callbacks ignore the number passed to them, as their
    // handlers read it from the stepper.
    m_cards.onChange([this](std::size_t i, bool on) { updateCardCount(i, on); });
    m_players.onChange([this](std::size_t i, bool on) { updatePlayerCount(i, on); });
    m_teams.onChange([this](std::size_t i, bool on) { updateTeamCount(i, on); });
    m_picsReq.onValueChanged([this](bool on) { picsReqChange(on); });
    m_onlyCreator.onValueChanged([this](bool on) { onlyCreatorChange(on); });
    m_descReq.onValueChanged([this](bool on) { descReqChange(on); });
    m_extraTurn.onValueChanged([this](bool on) { extraTurnChange(on); });
    m_cardStepper.onChange([this](int) { cardStepperUpdate(); });
    m_playerStepper.onChange([this](int) { playerStepperUpdate(); });
    m_teamStepper.onChange([this](int) { teamStepperUpdate(); });
    m_picsReq.setText(tr("Pictures"));
    m_onlyCreator.setText(tr("Only I add pictures"));
    m_descReq.setText(tr("Captions"));
    m_extraTurn.setText(tr("I only watch"));
    // Each switch says "Yes" or "No" on its track.
    scene.add<ToggleYesNo>(m_picsReqYesNo, m_picsReq);
    scene.add<ToggleYesNo>(m_onlyCreatorYesNo, m_onlyCreator);
    scene.add<ToggleYesNo>(m_descReqYesNo, m_descReq);
    scene.add<ToggleYesNo>(m_extraTurnYesNo, m_extraTurn);
    m_cardBackText.setVisible(false);
}

// Defined here and not in the header, where UISounds is only declared: turning it into a QObject
// pointer needs the full class.
QObject* InitGameScipt::soundsObject() const
{
    return &m_sounds;
}

// Null while the session has no game, so callers test the result before they use it. The pointer
// leads to the session's own game, not to a copy.
Game* InitGameScipt::game() const
{
    return m_session.game ? &*m_session.game : nullptr;
}

void InitGameScipt::onStart()
{
    // Pictures are switched on in the game before setGameData reads it, so the screen starts with
    // them on whatever was stored.
    if (Game* g = game())
        g->pics_required = true;
    setGameData();
    m_sounds.setButtonThemeSound(m_session.user);
    if (m_cardBacks)
        m_cardBacks->hasShownCardBacks = false;
}

void InitGameScipt::setGameData()
{
    Game* g = game();
    if (!g)
        return;
    m_mirroring = true;
    // Style 0 stands for the server's back, so a game that arrives with it is moved to the first
    // built-in one before the preview is requested.
    if (g->card_style == 0)
        g->card_style = kFirstBuiltInBack;
    // A stored count that is not in the row gives no toggle, and the row is then left as it is.
    if (Toggle* cards = m_cards.forCount(g->card_count))
        cards->setIsOn(true);
    updateCardBack = true;
    const int players = g->player_count;
    // Guards the index: a count of 0 or one above the row's size selects nothing, while 4 players
    // select index 3.
    if (players >= 1 && std::size_t(players) <= m_players.size())
        m_players.at(std::size_t(players - 1)).setIsOn(true);
    const int teams = g->team_count;
    // The team row has no entry for 1, so a count k of 2 or more sits at index k - 1: 2 teams give
    // index 1 and 5 give index 4. Counts of 1 and below all fall on index 0, no teams.
    const std::size_t teamIndex = teams <= 0 ? 0 : std::size_t(teams - 1);
    if (teamIndex < m_teams.size())
        m_teams.at(teamIndex).setIsOn(true);
    // The counts that cannot be played are dimmed at once; a stored count that no longer fits
    // is reset a moment later, once the screen is in view.
    dimTeamToggles();
    invoke("updateTeamToggles", kTeamCheckDelay, [this] { updateTeamToggles(); });
    m_picsReq.setIsOn(g->pics_required);
    // Called directly so that the two dependent switches get the right state even if setting the
    // switch above did not run its handler.
    picsReqViewChange();
    m_onlyCreator.setIsOn(g->only_creator_uploads);
    m_descReq.setIsOn(g->descriptions);
    m_extraTurn.setIsOn(!g->include_creator);
    m_cardStepper.setNumber(g->card_count);
    m_playerStepper.setNumber(g->player_count);
    // This must come before setNumber, since it moves the team stepper back to its first entry.
    // Neither call reports a change, so the steppers write nothing into the game here.
    m_teamStepper.adjustTeamsForPlayerCount(g->player_count);
    m_teamStepper.setNumber(g->team_count);
    m_mirroring = false;
}

void InitGameScipt::updateCardCount(std::size_t index, bool on)
{
    if (Game* g = game(); g && on)
        g->card_count = m_cards.countAt(index);
}

void InitGameScipt::updatePlayerCount(std::size_t index, bool on)
{
    Game* g = game();
    if (!g)
        return;
    // The toggle being switched off reports too; only the one switched on carries the new count.
    if (on)
        g->player_count = m_players.countAt(index);
    // While the stored game is being shown, the check would reset a misfitting team count at once
    // instead of after kTeamCheckDelay.
    if (!m_mirroring)
        updateTeamToggles();
}

void InitGameScipt::updateTeamCount(std::size_t index, bool on)
{
    Game* g = game();
    if (!g || !on)
        return;
    g->team_count = m_teams.countAt(index);
    // "No teams" is count 0 without teams, whichever control chose it.
    g->team = g->team_count > 0;
}

void InitGameScipt::picsReqChange(bool on)
{
    if (Game* g = game())
        g->pics_required = on;
    // Who adds pictures and whether they have captions mean nothing without pictures, so both
    // switches go off first and are then locked by picsReqViewChange.
    if (!on) {
        m_onlyCreator.setIsOn(false);
        m_descReq.setIsOn(false);
    }
    picsReqViewChange();
    logEvent("Subscribe");
}

void InitGameScipt::picsReqViewChange()
{
    const bool on = m_picsReq.isOn();
    m_onlyCreatorBox.setInteractable(on);
    m_descReqBox.setInteractable(on);
    m_onlyCreator.setInteractable(on);
    m_descReq.setInteractable(on);
}

float InitGameScipt::alphaOf(const Widget& widget, float dimmed)
{
    return widget.interactable() ? 1.0F : dimmed;
}

void InitGameScipt::onlyCreatorChange(bool on)
{
    if (Game* g = game())
        g->only_creator_uploads = on;
}

void InitGameScipt::descReqChange(bool on)
{
    if (Game* g = game())
        g->descriptions = on;
    logEvent("Donate");
}

void InitGameScipt::extraTurnChange(bool on)
{
    if (Game* g = game())
        g->include_creator = !on;
}

void InitGameScipt::cardStepperUpdate()
{
    if (Game* g = game())
        g->card_count = m_cardStepper.getNumber();
}

void InitGameScipt::playerStepperUpdate()
{
    Game* g = game();
    if (!g)
        return;
    g->player_count = m_playerStepper.getNumber();
    // The team stepper falls back to its first entry here, so the game's team count is cleared
    // with it to keep the two in step. With the count at 0, updateTeamToggles has nothing to reset
    // and only dims the row.
    m_teamStepper.adjustTeamsForPlayerCount(g->player_count);
    g->team_count = 0;
    g->team = false;
    updateTeamToggles();
}

void InitGameScipt::teamStepperUpdate()
{
    if (Game* g = game()) {
        g->team_count = m_teamStepper.getNumber();
        g->team = g->team_count != 0;
    }
}

void InitGameScipt::updateTeamToggles()
{
    Game* g = game();
    if (!g)
        return;
    // With 6 players and 4 teams, 6 % 4 is 2, so the count is reset; 6 players in 3 teams stay. As
    // many teams as players is refused too, because each team would have one member.
    if (g->team_count > 0 && !teamsFit(g->player_count, g->team_count)) {
        m_teams.at(0).setIsOn(true); // switches the chosen count off
        // Written directly as well, so the game ends up without teams whether or not the toggle
        // above reported a change.
        g->team_count = 0;
        g->team = false;
    }
    dimTeamToggles();
}

void InitGameScipt::dimTeamToggles()
{
    const int players = game() ? game()->player_count : 0;
    // Starts at 1 because entry 0, no teams, suits any player count and must stay selectable. With
    // 8 players, 2 and 4 teams stay enabled while 3 and 5 are dimmed.
    for (std::size_t i = 1; i < m_teams.size(); ++i)
        m_teams.at(i).setInteractable(teamsFit(players, m_teams.countAt(i)));
    m_teams.at(0).setInteractable(true);
}

void InitGameScipt::onUpdate()
{
    // The request stays pending frame after frame until the styles are loaded; m_cardBacks is a
    // QPointer and turns null if the picker is destroyed.
    if (updateCardBack && m_cardBacks && m_cardBacks->stylesLoaded())
        refreshCardBackPreview();
}

void InitGameScipt::refreshCardBackPreview()
{
    // Cleared first, so each request is served once and not on every frame.
    updateCardBack = false;
    Game* g = game();
    if (!g)
        return;
    if (g->card_style != 0 && m_cardBacks->registerBack(g->card_style)) {
        m_cardBackImage.setSource(CardBackPicker::backSource(g->card_style));
        m_cardBackText.setVisible(false);
        return;
    }
    // Reached when the style is 0 or its back could not be registered. The game is set to 0 as
    // well, so that it matches the server back shown in the preview.
    g->card_style = 0;
    m_cardBackImage.setSource(m_cardBacks->serverBackSource(m_userData.getAdSprite()));
    m_cardBackText.setVisible(false);
}

void InitGameScipt::openCardBacks()
{
    if (!m_cardBacks)
        return;
    showingMain = false;
    m_anims.setTrigger(QStringLiteral("FlyOut"));
    m_cardBacks->cardBackPanel()->show();
    logEvent("Customize Product");
}

void InitGameScipt::selectCardBack()
{
    if (!m_cardBacks)
        return;
    const int chosen = m_cardBacks->chosenStyle();
    m_cardBacks->cardBackPanel()->close();
    showingMain = true;
    m_anims.setTrigger(QStringLiteral("FlyIn"));
    if (Game* g = game())
        g->card_style = chosen;
    // The preview is not redrawn here; onUpdate does it with the style just stored.
    updateCardBack = true;
}

void InitGameScipt::fireLeave()
{
    m_anims.setTrigger(QStringLiteral("Leave"));
}

void InitGameScipt::saveGame()
{
    Game* g = game();
    if (!g)
        return;
    // Whoever leaves here creates the game: the waiting room names its creator from these.
    if (m_session.user) {
        g->creator_name = m_session.user->login_name;
        g->creator = m_session.user->id;
    }
    // A failed save is only logged, so the player still moves on with the settings held in the
    // session's game.
    try {
        m_prevGame.saveGameData(*g);
    } catch (const StoreError& error) {
        qCWarning(lcCreation) << "The game's settings could not be kept:" << error.what();
    }
}

void InitGameScipt::StartCustomizationGame()
{
    if (m_leaving)
        return;
    m_leaving = true;
    if (Game* g = game())
        g->card_range = CardSelection::RANDOM;
    fireLeave();
    run(leaveForCustomizing());
}

Task InitGameScipt::leaveForCustomizing()
{
    co_await wait(kLeaveTime);
    // Saved after the wait, so changes made while the panels leave are kept too; saveClick saves
    // before it.
    saveGame();
    Task load = Utils::goToScene(engine(), QString(SceneNames::CustomizeGame));
    co_await load;
}

void InitGameScipt::saveClick()
{
    if (m_leaving)
        return;
    m_leaving = true;
    fireLeave();
    saveGame();
    run(leaveAfter(QString(SceneNames::Images)));
}

// Leaves without calling saveGame; what the controls have already written stays in the session's
// game.
void InitGameScipt::backClick()
{
    if (m_leaving)
        return;
    m_leaving = true;
    fireLeave();
    m_fadePanel.setTrigger(QStringLiteral("Back"));
    run(leaveAfter(QString(SceneNames::StartScreen)));
}

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's temporary string is gone.
Task InitGameScipt::leaveAfter(QString sceneName)
{
    co_await wait(kLeaveTime);
    Task load = Utils::goToScene(engine(), sceneName);
    co_await load;
}

} // namespace vellomar
