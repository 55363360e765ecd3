/*
 * Runs the chip shop: its lists, purchases and previews. A purchase goes from confirmPurchase,
 * which remembers the item, through yesClicked, which sends the request, to purchaseResult, which
 * keeps the shop record that comes back. Flip and match previews hide the shop panel, play on one
 * shared demo card and then show the panel again, while a theme preview leaves the panel up and
 * counts down on the item's button. A flip preview also swaps the session's game for one of its
 * own; the real game waits in `m_heldGame` until leave or the destructor puts it back.
 */
#include "lobby/ShopScript.h"

#include "DataStructs/Json.h"
#include "DataStructs/ShopItems.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "com/AccountCom.h"
#include "lobby/Log.h"
#include "lobby/ShopItem.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/audio/UISounds.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"
#include "presentation/theme/ThemeHandler.h"
#include "session/Session.h"

#include <array>

namespace vellomar {

namespace {

// `name` and `blurb` are stored untranslated and go through tr when the constructor builds the
// button.
struct ItemLook {
    ItemID item;
    const char* name;
    const char* icon; ///< a colour emoji, drawn on the item's painted ground
    const char* blurb;
};

// Each item in kShopItems needs a row here, because the constructor builds its button from the row
// it finds. Rows are found by id, so their order is free; the array size has to grow with a new
// row.
constexpr std::array<ItemLook, 13> kLooks {{
    {ItemID::Chips, "Free Chips", "\U0001FA99", "100 chips to start you off, once"},
    {ItemID::NoAd, "No Ads", "\U0001F6AB", "Play without advertisements"},
    {ItemID::TeleportFlip, "Teleporter", "\u2728", "Cards vanish and appear before you"},
    {ItemID::CrumbleFlip, "Crumble", "\U0001F9F1", "Cards fall to dust and gather again"},
    {ItemID::VaporizeFlip, "Vaporize", "\U0001F4A8", "Cards drift away as vapour"},
    {ItemID::SplodeMatch, "'Splode", "\U0001F4A5", "Found pairs blow apart"},
    {ItemID::SparklerMatch, "Sparkler", "\U0001F387", "Found pairs burn down like sparklers"},
    {ItemID::AscendMatch, "Ascend", "\U0001F54A\uFE0F", "Found pairs rise into the light"},
    {ItemID::AuroraMatch, "Aurora", "\U0001F30C", "Found pairs fade behind a waving curtain"},
    {ItemID::TornadoMatch, "Tornado", "\U0001F32A\uFE0F", "A funnel whirls found pairs away"},
    {ItemID::AbductedMatch, "Abducted", "\U0001F6F8", "A saucer beams found pairs up"},
    {ItemID::CartoonTheme, "Cartoon Theme", "\U0001F3A8", "Sky, clouds and bold outlines"},
    {ItemID::ScifiTheme, "Sci-Fi Theme", "\U0001F680", "Stars and glowing edges"},
}};

/// How long the shop plays a match animation before it resets the card: as the new-game screen
/// does, but the 'splode keeps the server's retry wait (2.5 s) and then 2 s more.
Seconds shopMatchPreviewTime(int animation)
{
    constexpr Seconds kFailDelay {2.5};
    // For the 'splode this makes 2.5 s + 2 s = 4.5 s.
    if (animation == int(MatchAnimation::Splode))
        return kFailDelay + Seconds(2);
    return matchPreviewTime(animation);
}

} // namespace

ShopScript::ShopScript(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_shop(services.shop)
    , m_userData(services.userData)
    , m_th(&services.th)
    , m_sounds(services.sounds)
    , m_stage(&services.art)
{
    // The items keep the order of kShopItems, and listOf passes that order on to each list.
    for (const ShopItemPrice& price : kShopItems) {
        const auto look
            = std::find_if(kLooks.begin(), kLooks.end(), [&](const ItemLook& l) { return l.item == price.item; });
        // Made without a parent, because the ShopItem built next adopts it.
        auto* button = new ShopItemButton(tr(look->name), QString::fromUtf8(look->icon), tr(look->blurb), nullptr);
        m_items.push_back(new ShopItem(price.item, price.type, price.cost, button, this));
    }
    m_shopMenuSel.setText(tr("Add-Ons?"));
    // The theme restyles these by their tags, a previewed theme too.
    m_shopFilterDropdown.setTag(QStringLiteral("PopupPanel"));
    m_confirmPanel.setTag(QStringLiteral("PopupPanel"));
    m_purchaseResultPanel.setTag(QStringLiteral("PopupPanel2"));
    m_connectionWarning.setTag(QStringLiteral("ModalPanel"));
    m_stage.camera()->setPosition(kCameraPosition);

    m_card = makeCard(scene, m_session, m_stage);
    m_card.card->cardValue = QStringLiteral("s1");
    m_card.card->setCardFace(CardArtLibrary::faceKey(m_card.card->cardValue));
    m_card.card->changePicture(CardArtLibrary::demoKey(7));
    m_card.card->setCardBack(CardArtLibrary::backKey(kFirstBuiltInBack));
    // The demo card is set up once and reused by the flip and match previews; it stays inactive
    // until showCard turns it on.
    m_card.flip->customizeScreen = true;
    m_card.card->setActive(false);
}

// Covers a shop that is torn down without leave. After leave `m_heldGame` is empty and nothing
// happens here.
ShopScript::~ShopScript()
{
    if (m_heldGame)
        m_session.game = *m_heldGame;
}

QObject* ShopScript::soundsObject() const
{
    return &m_sounds;
}

ShopItem* ShopScript::itemFor(ItemID id) const
{
    for (ShopItem* item : m_items)
        if (item->item == id)
            return item;
    return nullptr;
}

QVariantList ShopScript::listOf(ItemType type) const
{
    QVariantList list;
    for (ShopItem* item : m_items)
        if (item->type == type)
            list.push_back(QVariant::fromValue(item));
    return list;
}

void ShopScript::onStart()
{
    m_card.open->setCustomizeMode();
    m_card.flip->resetCameraLocation();
    // The scale that matchPreview returns the card to.
    m_cardScale = m_card.card->transform().scale();
    qCDebug(lcLobby) << "Refresh shop items";
    for (ShopItem* item : m_items) {
        item->setOwned(item->item == ItemID::NoAd);
        // The look is set next to the ownership, since setOwned leaves the button alone.
        if (item->isOwned())
            item->button()->showAsPurchased();
        else
            item->button()->showAsAvailable();
    }
    refreshChipCount();
    run(hideListsLater());
    m_sounds.setButtonThemeSound(m_session.user);
}

Task ShopScript::hideListsLater()
{
    co_await wait(kHideListsDelay);
    // The add-on list is left out: it is the one shown first, matching the "Add-Ons?" title set in
    // the constructor.
    showPanel(m_shopFilterDropdown, false);
    showPanel(m_themeList, false);
    showPanel(m_cardFlipList, false);
    showPanel(m_cardMatchList, false);
}

void ShopScript::refreshChipCount()
{
    if (m_session.user)
        m_chipCount.setText(tr("%n Chips", nullptr, m_session.user->usershop.chip_count));
    else
        m_chipCount.setText(tr("Sign in to shop"));
}

// Both properties change together, so that a hidden panel is not left interactive.
void ShopScript::showPanel(Widget& panel, bool shown)
{
    panel.setVisible(shown);
    panel.setInteractable(shown);
}

void ShopScript::showShopFilterList()
{
    qCDebug(lcLobby) << "Show shop filter";
    showPanel(m_shopFilterDropdown, !m_shopFilterDropdown.isVisible());
}

void ShopScript::shopFilterClicked(int filter)
{
    showPanel(m_shopFilterDropdown, false);
    // All four lists are hidden first, so that one is left showing whichever was open before. A
    // filter of 2 shows the match animations; a number outside 1 to 3, such as 0, shows the
    // add-ons.
    for (Widget* list : {&m_addOnList, &m_themeList, &m_cardFlipList, &m_cardMatchList})
        showPanel(*list, false);
    switch (filter) {
    case 1:
        showPanel(m_themeList, true);
        m_shopMenuSel.setText(tr("Themes"));
        break;
    case 2:
        showPanel(m_cardMatchList, true);
        m_shopMenuSel.setText(tr("Match Animations"));
        break;
    case 3:
        showPanel(m_cardFlipList, true);
        m_shopMenuSel.setText(tr("Flip Animations"));
        break;
    default:
        showPanel(m_addOnList, true);
        m_shopMenuSel.setText(tr("Add-Ons?"));
        break;
    }
}

void ShopScript::confirmPurchase(ShopItem* item)
{
    // Owned items stop here, before a confirmation is shown or a request is made.
    if (!item || item->isOwned())
        return;
    m_confirmName.setText(item->getItemName());
    m_confirmCost.setText(QString::number(item->cost()) + QStringLiteral(" Chips?"));
    // Stays set after the panel closes: yesClicked builds the request from it, and purchaseResult
    // takes the item's name from it.
    currShopItem = item;
    m_confirmPanel.show();
}

void ShopScript::yesClicked()
{
    m_confirmPanel.close();
    if (!currShopItem)
        return;
    // An id of 0 is a user who has no account on the server yet and so cannot buy.
    if (!m_session.user || m_session.user->id == 0) {
        qCWarning(lcLobby) << "No user logged in...";
        return;
    }
    ShopPurchase purchase;
    purchase.session = m_session.user->current_session;
    purchase.cost = currShopItem->cost();
    // The enum's number is what the server receives, so renumbering ItemID would change which item
    // is bought.
    purchase.purchase_num = int(currShopItem->item);
    run(m_shop.buyShopItem(
        m_session.user->id, std::move(purchase),
        [this](const std::string& data, bool error, std::int64_t code) { return purchaseResult(data, error, code); },
        &m_connectionWarning));
}

// A success and code 412 both bring a shop record, which is kept; 500 and 417 only choose a
// message. With another error code the failure is logged and no panel opens.
bool ShopScript::purchaseResult(const std::string& data, bool error, std::int64_t code)
{
    const QString name = currShopItem ? currShopItem->getItemName() : QString();
    if (error)
        qCWarning(lcLobby) << "Error with purchase:" << code;
    auto keepShop = [&] {
        const std::optional<UserShop> shop = tryFromJson<UserShop>(data);
        // An answer that does not parse, or one that arrives with no user in the session, leaves
        // the user and the chip count untouched.
        if (!shop || !m_session.user) {
            qCWarning(lcLobby) << "The shop's answer is not a shop record";
            return;
        }
        // Memory is updated before the save, so the new chip count shows even when saving fails.
        m_session.user->usershop = *shop;
        try {
            m_userData.saveUserData(*m_session.user);
        } catch (const StoreError& failure) {
            qCWarning(lcLobby) << "The user was not saved:" << failure.what();
        }
        refreshChipCount();
    };
    if (!error) {
        keepShop();
        m_purcahseResultText.setText(tr("Enjoy your '%1'!").arg(name));
        m_purchaseResultPanel.show();
        // Only the success message closes by itself; the error messages below set no timer.
        invoke("closePurchaseResult", kSuccessShown, [this] { m_purchaseResultPanel.close(); });
        return true;
    }
    switch (code) {
    case 412:
        keepShop();
        m_purcahseResultText.setText(tr("You already own this item."));
        break;
    case 500:
        m_purcahseResultText.setText(
            tr("We're sorry! There appears to be a connection issue currently. Please try again later."));
        break;
    case 417:
        m_purcahseResultText.setText(tr("Woops! It looks like you don't have enough chips for '%1'.").arg(name));
        break;
    default:
        return true;
    }
    m_purchaseResultPanel.show();
    return true;
}

void ShopScript::setShopPanel(bool shown)
{
    // The panel's visibility also marks a running card preview: while it is hidden,
    // previewShopItem and the back key do nothing.
    m_shopPanel.setVisible(shown);
    emit previewChanged();
}

void ShopScript::showCard(bool shown)
{
    if (shown) {
        // A confetti burst hid the mesh; the next preview shows the whole card again.
        m_card.card->setMeshVisible(true);
        m_card.card->setPictureMeshVisible(true);
    }
    m_card.card->setActive(shown);
}

void ShopScript::previewShopItem(ShopItem* item)
{
    // `previewingTheme` needs a test of its own, because a theme preview leaves the panel visible.
    if (previewingTheme || !item || !m_shopPanel.isVisible())
        return;
    qCDebug(lcLobby) << "Preview item:" << item->getItemName() << int(item->item);
    switch (item->type) {
    case ItemType::Theme:
        run(themePreview(item));
        break;
    case ItemType::FlipAnim: {
        qCDebug(lcLobby) << "Run card flip";
        // The preview plays at full speed: a game of speed 0 would never turn the card. The
        // session's own game comes back when the shop closes.
        if (!m_heldGame)
            m_heldGame = m_session.game;
        Game preview;
        preview.card_count = kPreviewCardCount;
        preview.game_speed = kPreviewSpeed;
        // The session's own game has to be held by now. A second flip preview must not hold again,
        // since the session's game is then the preview game of the first.
        m_session.game = preview;
        m_card.flip->setCustomizeScreen();
        m_card.flip->resetCameraLocation();
        m_card.flip->setAnimation(item->getAnimNoForID());
        setShopPanel(false);
        showCard(true);
        run(flipPreview());
        break;
    }
    case ItemType::MatchAnim:
        setShopPanel(false);
        // The number alone picks the animation and its playing time; matchPreview does not see the
        // item.
        run(matchPreview(item->getAnimNoForID()));
        break;
    case ItemType::AddOn:
        break;
    }
}

// The item is held by a QPointer because it may be deleted during the waits. The countdown then
// goes on without a button to write to, and the theme is still put back.
Task ShopScript::themePreview(QPointer<ShopItem> item)
{
    previewingTheme = true;
    emit previewChanged();
    if (m_th)
        m_th->ChangeTheme(item->getThemeNoFromID());
    // Each number stands for one second: a start value of 3 would show 3, 2, 1 and end the preview
    // after three seconds.
    for (int left = kThemePreviewSeconds; left >= 1; --left) {
        if (item)
            item->changeCountdown(QString::number(left));
        co_await wait(Seconds(1));
    }
    if (item)
        item->changeCountdown(tr("Preview"));
    // Returns to the theme the settings hold at this moment, or to theme 0 when there are no
    // settings.
    if (m_th)
        m_th->ChangeTheme(m_session.settingsUser ? m_session.settingsUser->theme : 0);
    previewingTheme = false;
    emit previewChanged();
}

// Only starts the turn. The end is not awaited here: onUpdate polls getMoveCardBack and then runs
// closeAfterFlip, which brings the shop panel back.
Task ShopScript::flipPreview()
{
    co_await wait(kFlipDelay);
    // A card that was put away during the wait is not turned.
    if (!m_card.card->isActive())
        co_return;
    m_card.open->setTimeForCardFlipBack(kPreviewSpeed);
    m_card.open->startRotate();
    m_card.card->clicked = true;
}

void ShopScript::onUpdate()
{
    if (m_card.flip && m_card.flip->getMoveCardBack()) {
        // Cleared in the same frame in which it is seen, so that the following frames do not start
        // closeAfterFlip again.
        m_card.flip->hasRanMoveCardBack(false);
        run(closeAfterFlip());
    }
    if (engine().input().backKeyDown() && m_shopPanel.isVisible())
        backToMain();
}

Task ShopScript::closeAfterFlip()
{
    co_await wait(kTurnBackDelay);
    m_card.flip->closeCard();
    setShopPanel(true);
}

Task ShopScript::matchPreview(int animation)
{
    showCard(true);
    m_card.card->transform().setEulerAngles({0, 180, 0}); // face up, as a found pair lies
    co_await wait(kMatchDelay);
    qCDebug(lcLobby) << animation;
    // Waits for the whole animation, so the panel returns only after its playing time.
    co_await m_card.close->previewMatch(animation, shopMatchPreviewTime(animation));
    setShopPanel(true);
    co_await wait(kMatchDelay);
    // The card is hidden before the resets below, so that its jump back to place, size and angle
    // is not seen.
    showCard(false);
    // What an animation may have changed is undone here, because the next preview uses the same
    // card.
    m_card.close->resetBurn();
    m_card.close->resetRemoveVars();
    m_card.card->transform().setPosition({0, 0, 0});
    m_card.card->transform().setScale(m_cardScale); // a shrink left it small
    m_card.card->transform().setEulerAngles({0, 0, 0});
}

void ShopScript::backToMain()
{
    run(leave());
}

Task ShopScript::leave()
{
    co_await wait(kLeaveDelay);
    // Put back before the change of scene, so that the next scene finds the session's own game.
    // The reset then leaves the destructor nothing to restore, and a game set later is not
    // overwritten.
    if (m_heldGame) {
        m_session.game = *m_heldGame;
        m_heldGame.reset();
    }
    Utils::goToScene(*this, QString(SceneNames::StartScreen));
}

} // namespace vellomar
