/*
 * Runs the screen on which a new game gets its look and its rules, and plays the picked flip or
 * match animation on a preview card. onStart makes sure the session has a game and setGameData
 * copies it into the controls; after that the handlers write changes back through game(). Flip and
 * match picks are held in currCardFlip and currMatchAnim until they are confirmed. Previews are
 * coroutines that hide their panel, play, and bring it back, while onUpdate links the steps that
 * wait for something: loaded card backs, a finished flip, the back key. Both ways out save the
 * game and share m_leaving, so the screen is left once.
 */
#include "creation/CustomizeGameScript.h"

#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "UtilsClasses/widgets/Toggles.h"
#include "creation/CardBackPicker.h"
#include "creation/Log.h"
#include "engine/Engine.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/audio/UISounds.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"
#include "session/Session.h"

#include <algorithm>
#include <array>

namespace vellomar {

namespace {

std::vector<ToggleRow::Entry> flipEntries()
{
    // Style 0 plays as "Default" (1): one tile stands for both.
    std::vector<ToggleRow::Entry> entries;
    // Starts at 1, so the tile at index 0 stands for style 1; handlers must go through countAt and
    // not use the index as the style.
    for (int style = 1; style < kFlipStyleCount; ++style)
        entries.push_back({style, flipStyleName(style)});
    return entries;
}

std::vector<ToggleRow::Entry> matchEntries()
{
    std::vector<ToggleRow::Entry> entries;
    // Unlike the flips, animation 0 has a tile of its own.
    for (int anim = 0; anim < kMatchAnimationCount; ++anim)
        entries.push_back({anim, matchAnimationName(anim)});
    return entries;
}

std::vector<ToggleRow::Entry> speedEntries()
{
    return {{1, QObject::tr("Slow")}, {2, QObject::tr("Steady")}, {3, QObject::tr("Quick")}, {4, QObject::tr("Fast")}};
}

std::vector<ToggleRow::Entry> turnTimeEntries()
{
    // The last entry stores 0 for a game without a turn limit. setGameData relies on exactly these
    // four values when it looks up a tile.
    return {{10, QObject::tr("10 s")}, {20, QObject::tr("20 s")}, {30, QObject::tr("30 s")}, {0, QObject::tr("None")}};
}

} // namespace

CustomizeGameScript::CustomizeGameScript(Scene& scene, Session& session, PrevGameDataLoader& prevGame,
    CardBackPicker& cardBacks, UISounds& sounds, CardArtLibrary& art)
    : Component(scene)
    , m_session(session)
    , m_prevGame(prevGame)
    , m_cardBacks(&cardBacks)
    , m_sounds(sounds)
    , m_stage(&art)
    , m_flips(scene, flipEntries())
    , m_matches(scene, matchEntries())
    , m_speeds(scene, speedEntries())
    , m_turnTimes(scene, turnTimeEntries())
{
    m_stage.camera()->setPosition(kCameraPosition);
    // The theme restyles these by their tags.
    m_cardFlipPanel.setTag(QStringLiteral("PopupPanel"));
    m_cardMatchPanel.setTag(QStringLiteral("PopupPanel"));
    m_privateGamePopup.setTag(QStringLiteral("PopupPanel2"));
    // The rows report a tile's index, and the handlers turn it into a value with countAt. They are
    // attached here, before onStart, because setGameData relies on some of them running when it
    // switches the toggles.
    m_flips.onChange([this](std::size_t i, bool on) { flipToggleChange(i, on); });
    m_matches.onChange([this](std::size_t i, bool on) { matchToggleChange(i, on); });
    m_speeds.onChange([this](std::size_t i, bool on) { gameSpeedClick(i, on); });
    m_turnTimes.onChange([this](std::size_t i, bool on) { playerTurnSpeedClick(i, on); });
    m_privateGame.onValueChanged([this](bool on) { privateGameChange(on); });
    m_myLocationOnly.onValueChanged([this](bool on) {
        if (Game* g = game())
            g->limit_by_location = on;
    });
    m_numberCardBacks.onValueChanged([this](bool on) {
        if (Game* g = game())
            g->number_card_backs = on;
    });
    m_playerCountIncCreator.onValueChanged([this](bool on) {
        if (Game* g = game())
            g->extra_turn = on;
    });
    m_privateGame.setText(tr("Private game"));
    m_myLocationOnly.setText(tr("Players near me only"));
    m_numberCardBacks.setText(tr("Numbers on the card backs"));
    m_playerCountIncCreator.setText(tr("Extra turn for me"));
    m_delayPic.setText(tr("Pictures shown late"));
    // Each switch says "Yes" or "No" on its track.
    scene.add<ToggleYesNo>(m_privateGameYesNo, m_privateGame);
    scene.add<ToggleYesNo>(m_myLocationOnlyYesNo, m_myLocationOnly);
    scene.add<ToggleYesNo>(m_numberCardBacksYesNo, m_numberCardBacks);
    scene.add<ToggleYesNo>(m_playerCountIncCreatorYesNo, m_playerCountIncCreator);
    m_backButton.setText(tr("Back"));
    m_cardBackText.setVisible(false);
    // The chosen style and animation fit their buttons, and the app sizes the two as one group.
    for (Label* chosen : {&m_currentAnimation, &m_currentMatchAnimation}) {
        chosen->setTag(QStringLiteral("TextHeader"));
        chosen->setBestFitRange(5, kChoiceTextSize);
        chosen->setBestFit(true);
    }
    m_backButton.onClick([this] { backToCreateScreen(); });

    // The preview card: a face with its picture, the game's back, hidden until it plays.
    m_card = makeCard(scene, session, m_stage);
    m_card.card->cardValue = QStringLiteral("h1");
    m_card.card->setCardFace(CardArtLibrary::faceKey(m_card.card->cardValue));
    m_card.card->changePicture(CardArtLibrary::demoKey(4));
    m_card.card->setCardBack(CardArtLibrary::backKey(kFirstBuiltInBack));
    m_card.flip->customizeScreen = true;
    // flipPreview gives up on an inactive card, so showCard(true) has to come before a flip
    // preview.
    m_card.card->setActive(false);
}

QObject* CustomizeGameScript::soundsObject() const
{
    return &m_sounds;
}

Game* CustomizeGameScript::game() const
{
    // Points into the session's own game, so a write through it changes the session at once. It is
    // null while the session has no game, which is why the handlers test it.
    return m_session.game ? &*m_session.game : nullptr;
}

void CustomizeGameScript::onStart()
{
    m_card.open->setCustomizeMode();
    m_card.card->setImageFadeAlpha(0);
    // Kept before a preview can change the size; placeCardBack restores this scale.
    m_cardScale = m_card.card->transform().scale();
    // setGameData uses the game without a null check, so one must exist by now. Without one from
    // the session, a generic game with the first built-in back is put there.
    if (!m_session.game) {
        Game testing = PrevGameDataLoader::makeGenericGameData("testing");
        testing.card_style = kFirstBuiltInBack;
        m_session.game = testing;
    }
    setGameData();
    m_card.flip->resetCameraLocation();
    m_sounds.setButtonThemeSound(m_session.user);
}

void CustomizeGameScript::showFlipName(int style)
{
    m_currentAnimation.setText(flipStyleName(style));
    // Random never starts a preview, so the flag may be set before setGameData switches that tile
    // on. With another style it stays false, and that first switch is silent.
    if (style == int(FlipStyle::Random))
        flipToggleEnabled = true;
}

void CustomizeGameScript::showMatchName(int animation)
{
    m_currentMatchAnimation.setText(matchAnimationName(animation));
    if (animation == int(MatchAnimation::Random))
        matchToggleEnabled = true;
}

void CustomizeGameScript::setGameData()
{
    // Precondition: the session has a game. onStart sees to that before it calls this.
    Game& g = *game();
    // The screen opens with a real back: style 0 is replaced in the game itself, not just on the
    // display.
    if (g.card_style == 0)
        g.card_style = kFirstBuiltInBack;
    currCardBack = g.card_style;
    showFlipName(g.card_flip);
    showMatchName(g.match_animation);
    // A game with flip 0 lights the tile of style 1. The switch runs flipToggleChange, which fills
    // currCardFlip and sets the card's animation; the game keeps its 0 until a style is confirmed.
    if (Toggle* flip = m_flips.forCount(g.card_flip == 0 ? 1 : g.card_flip))
        flip->setIsOn(true);
    // Set by hand, because the toggle below is switched without its handler. matchToggleEnabled
    // starts out true, so the handler would play a preview as the screen opens.
    currMatchAnim = g.match_animation;
    if (Toggle* match = m_matches.forCount(g.match_animation))
        match->setIsOnWithoutNotify(true);
    // Just a request: the pictures may not be loaded yet, so onUpdate does the work when they are.
    updateCardBack = true;
    m_playerCountIncCreator.setIsOn(g.extra_turn);
    m_privateGame.setIsOn(g.password_needed);
    // Called directly for a public game, whose switch may have nothing to change. The first call
    // opens no popup, as doPrivateGamePopup starts false; it sets the flag, so later changes do.
    if (!g.password_needed)
        privateGameChange(false); // the text shows either way
    m_myLocationOnly.setIsOn(g.limit_by_location);
    if (Toggle* speed = m_speeds.forCount(normalisedGameSpeed(g.game_speed)))
        speed->setIsOn(true);
    // Another value becomes 30, for instance 45, and the new value stays in the game. This is also
    // what makes the unchecked tile lookup below valid.
    if (g.player_turn_time != 10 && g.player_turn_time != 20 && g.player_turn_time != 0)
        g.player_turn_time = 30;
    m_turnTimes.forCount(g.player_turn_time)->setIsOn(true);
    m_delayPic.setIsOnWithoutNotify(g.delay_pic_display);
    m_numberCardBacks.setIsOn(g.number_card_backs);
}

void CustomizeGameScript::onUpdate()
{
    if (createTheGame)
        return;
    // The wait for the styles matters: with an empty table refreshCardBack would find no picture
    // and set the game's style to 0, losing the chosen back.
    if (updateCardBack && m_cardBacks && m_cardBacks->stylesLoaded()) {
        updateCardBack = false;
        if (Game* g = game())
            refreshCardBack(g->card_style);
    }
    // The preview card's flip raises this when the card is to be turned back. It is lowered before
    // the coroutine starts, so that one flip leads to one closeAfterFlip.
    if (m_card.flip && m_card.flip->getMoveCardBack()) {
        m_card.flip->hasRanMoveCardBack(false);
        run(closeAfterFlip());
    }
    // flyOut clears showingMain, so with a style panel or the card backs open the key does not
    // leave the screen.
    if (engine().input().backKeyDown() && showingMain)
        m_backButton.click();
}

void CustomizeGameScript::refreshCardBack(int styleId)
{
    Game* g = game();
    // Style 0 skips the lookup and takes the same path as a back without a picture: the text is
    // shown in place of the image.
    if (styleId != 0 && m_cardBacks->registerBack(styleId)) {
        m_cardBackImage.setSource(CardBackPicker::backSource(styleId));
        m_cardBackImage.setVisible(true);
        m_cardBackText.setVisible(false);
        if (m_card.card)
            m_card.card->setCardBack(CardArtLibrary::backKey(styleId));
        return;
    }
    if (g)
        g->card_style = 0;
    m_cardBackText.setText(tr("The server chooses the card back"));
    m_cardBackText.setVisible(true);
    m_cardBackImage.setVisible(false);
    m_cardBackImage.setSource({});
}

void CustomizeGameScript::showCard(bool shown)
{
    if (!m_card.card)
        return;
    if (shown) {
        // A confetti burst hid the mesh; the next preview shows the whole card again.
        m_card.card->setMeshVisible(true);
        m_card.card->setPictureMeshVisible(true);
    }
    m_card.card->setActive(shown);
}

void CustomizeGameScript::flyOut()
{
    showingMain = false;
    m_anims.setTrigger(QStringLiteral("FlyOut"));
}

void CustomizeGameScript::flyIn()
{
    showingMain = true;
    m_anims.setTrigger(QStringLiteral("FlyIn"));
}

void CustomizeGameScript::openFlipStyles()
{
    flyOut();
    m_cardFlipPanel.show();
    // The flip preview starts unturned; openMatchStyles starts the card half a turn round the
    // vertical axis instead.
    if (m_card.card)
        m_card.card->transform().setEulerAngles({0, 0, 0});
}

void CustomizeGameScript::openMatchStyles()
{
    flyOut();
    m_cardMatchPanel.show();
    if (m_card.card)
        m_card.card->transform().setEulerAngles({0, 180, 0});
}

void CustomizeGameScript::flipToggleChange(std::size_t index, bool on)
{
    // A toggle that goes off also reports here, as when another tile is picked; just the one going
    // on counts.
    if (!on || !m_card.flip)
        return;
    m_card.flip->setCustomizeScreen();
    m_card.flip->resetCameraLocation();
    currCardFlip = m_flips.countAt(index);
    m_card.flip->setAnimation(currCardFlip);
    // A preview needs a real style and an earlier pass through here. The first pass normally comes
    // from setGameData, and the line after this block arms the next one.
    if (currCardFlip != int(FlipStyle::Random) && flipToggleEnabled) {
        showCard(true);
        m_cardFlipPanel.close();
        run(flipPreview());
    }
    flipToggleEnabled = true;
}

Task CustomizeGameScript::flipPreview()
{
    // The card may have been hidden since the pick, and then there is nothing to turn.
    if (!m_card.card || !m_card.card->isActive())
        co_return;
    co_await wait(kPreviewDelay);
    // Without a game the preview runs at 4, the fastest of the speeds on offer.
    const int speed = game() ? game()->game_speed : 4;
    m_card.open->setTimeForCardFlipBack(speed);
    // Starts the turn and returns. The rest follows from onUpdate, which sees the card ask to be
    // turned back and runs closeAfterFlip.
    m_card.open->startRotate();
    m_card.card->clicked = true;
}

Task CustomizeGameScript::closeAfterFlip()
{
    // The open card stays for 1 s and then turns back. The panel returns at once, and the card is
    // hidden 0.3 s later, 1.3 s after the start.
    co_await wait(kTurnBackDelay);
    if (m_card.flip)
        m_card.flip->closeCard();
    m_cardFlipPanel.show();
    co_await wait(kHideAfterTurnBack);
    showCard(false);
}

void CustomizeGameScript::matchToggleChange(std::size_t index, bool on)
{
    if (!on)
        return;
    currMatchAnim = m_matches.countAt(index);
    if (currMatchAnim != int(MatchAnimation::Random) && matchToggleEnabled) {
        showCard(true);
        m_cardMatchPanel.close();
        run(matchPreview(currMatchAnim));
    }
    matchToggleEnabled = true;
}

Task CustomizeGameScript::matchPreview(int animation)
{
    if (!isEnabled() || !m_card.close)
        co_return;
    co_await wait(kPreviewDelay);
    // Waits for the whole animation, because hiding the card and resetting its state below would
    // cut it short.
    co_await m_card.close->previewMatch(animation, matchPreviewTime(animation));
    showCard(false);
    // Clears what the burn and the removal left on the card, so the next preview starts from a
    // whole one.
    m_card.close->resetBurn();
    m_card.close->resetRemoveVars();
    m_cardMatchPanel.show();
    run(placeCardBack());
}

Task CustomizeGameScript::placeCardBack()
{
    // The card is already hidden, so its jump back to the centre is not seen.
    co_await wait(kPlaceAfterMatch);
    if (!m_card.card)
        co_return;
    m_card.card->transform().setPosition({0, 0, 0});
    m_card.card->transform().setScale(m_cardScale); // a shrink left it small
}

void CustomizeGameScript::selectAnimation()
{
    showCard(false);
    // Until this point a pick was just a trial; here it reaches the game.
    if (Game* g = game())
        g->card_flip = currCardFlip;
    showFlipName(currCardFlip);
    m_cardFlipPanel.close();
    flyIn();
}

void CustomizeGameScript::selectMatchAnim()
{
    showCard(false);
    if (Game* g = game())
        g->match_animation = currMatchAnim;
    showMatchName(currMatchAnim);
    m_cardMatchPanel.close();
    flyIn();
}

void CustomizeGameScript::openCardBacks()
{
    if (!m_cardBacks)
        return;
    flyOut();
    m_cardBacks->cardBackPanel()->show();
    logEvent("Customize Product");
}

void CustomizeGameScript::selectCardBack()
{
    if (!m_cardBacks)
        return;
    // 0 means that no back with a style of its own is on. It is stored as it is, and the next
    // update then shows the text that the server chooses.
    const int chosen = m_cardBacks->chosenStyle();
    m_cardBacks->cardBackPanel()->close();
    flyIn();
    if (Game* g = game())
        g->card_style = chosen;
    currCardBack = chosen;
    // The image and the preview card follow on the next update, through refreshCardBack.
    updateCardBack = true;
}

void CustomizeGameScript::gameSpeedClick(std::size_t index, bool on)
{
    if (!on)
        return;
    if (Game* g = game())
        g->game_speed = m_speeds.countAt(index);
    if (m_card.flip)
        m_card.flip->updateCardFlipSpeed();
}

void CustomizeGameScript::playerTurnSpeedClick(std::size_t index, bool on)
{
    if (Game* g = game(); g && on)
        g->player_turn_time = m_turnTimes.countAt(index);
}

void CustomizeGameScript::privateGameChange(bool on)
{
    if (Game* g = game())
        g->password_needed = on;
    m_privateGameText.setText(on ? tr("Game will not be searchable by the general public")
                                 : tr("Game will be searchable by the general public"));
    if (doPrivateGamePopup)
        m_privateGamePopup.show();
    doPrivateGamePopup = true;
}

void CustomizeGameScript::cycleCardClick()
{
    // Only the backs whose pictures are loaded: the chosen back is never lost to an empty id.
    if (!m_cardBacks)
        return;
    std::vector<int> loaded;
    for (const auto& [id, sprite] : m_session.cardStyleSprites)
        if (!sprite.isNull())
            loaded.push_back(id);
    if (loaded.empty())
        return;
    const auto at = std::find(loaded.begin(), loaded.end(), currCardBack);
    // Steps to the next loaded back and wraps round. With 3, 7 and 9 loaded, 7 leads to 9 and 9 to
    // 3; a current back that is not among them, such as 5, leads to 3.
    currCardBack = at == loaded.end() || std::next(at) == loaded.end() ? loaded.front() : *std::next(at);
    refreshCardBack(currCardBack);
    // The back tried is the game's back from now on, here, in the grid and on the options screen.
    if (Game* g = game())
        g->card_style = currCardBack;
    // Keeps the grid in step. Otherwise confirming the grid later without a new pick would bring
    // the old back into the game.
    m_cardBacks->choose(currCardBack);
}

void CustomizeGameScript::saveGame()
{
    Game* g = game();
    if (!g)
        return;
    try {
        m_prevGame.saveGameData(*g);
    } catch (const StoreError& error) {
        // A failed save does not hold the player here: the settings are still in the session's
        // game, and the way out goes on.
        qCWarning(lcCreation) << "The game's settings could not be kept:" << error.what();
    }
}

void CustomizeGameScript::saveOptionsClick()
{
    if (createTheGame || m_leaving)
        return;
    m_leaving = true;
    // Stops the next round of custom backs, as the grid is no longer needed here.
    if (m_cardBacks)
        m_cardBacks->loadCustom = false;
    // From now on onUpdate returns at once, so neither a late card-back refresh nor the back key
    // can act during the exit.
    createTheGame = true;
    updateCardBack = false;
    showingMain = false;
    m_anims.setTrigger(QStringLiteral("Leave"));
    saveGame();
    Utils::goToScene(*this, QString(SceneNames::Images));
}

void CustomizeGameScript::backToCreateScreen()
{
    if (m_leaving)
        return;
    // Shared with saveOptionsClick: whichever way out is taken first shuts the other, and a second
    // press does nothing.
    m_leaving = true;
    m_anims.setTrigger(QStringLiteral("Leave"));
    saveGame();
    run(leaveForOptions());
}

Task CustomizeGameScript::leaveForOptions()
{
    // Gives the "Leave" animation its second before the options scene is loaded.
    co_await wait(kLeaveTime);
    Task load = Utils::goToScene(engine(), QString(SceneNames::CreateGame));
    co_await load;
}

} // namespace vellomar
