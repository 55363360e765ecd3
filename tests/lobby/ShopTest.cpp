/*
 * Exercises the shop over a fake network whose answers the test gives by hand. SetUp() fills the
 * session with 320 chips, theme 2 and a held game before the scene opens, so the shop starts from
 * these values. buy() leaves a request waiting; the test then answers it and steps again before
 * reading the text, the chip count and the stored user. Previews borrow the theme, the held game
 * and the card for a while, so their tests check both the borrowed state and its return.
 */
#include "DataStructs/Json.h"
#include "com/ComFixture.h"
#include "lobby/LobbyFixture.h"
#include "lobby/ShopItem.h"
#include "lobby/ShopScript.h"
#include "presentation/audio/UISounds.h"
#include "presentation/cards/Card.h"
#include "presentation/theme/ThemeHandler.h"

namespace vellomar::testing {
namespace {

class ShopTest : public LobbyFixture {
protected:
    FakeHttp* http = nullptr;
    ShopScript* shop = nullptr;
    ThemeHandler* th = nullptr;

    void SetUp() override
    {
        startOverFakeHttp(http);
        engine().registerScene(QStringLiteral("StartScreenPortrait"), [](Scene&) {});
        signIn();
        session().user->usershop.chip_count = 320;
        session().settingsUser->theme = 2;
        Game held;
        // The id and speed differ from those of a preview's game, so a test can tell whether this
        // one came back.
        held.id = 77;
        held.game_speed = 2;
        session().game = held;
        openScene("ShopScene", [this](Scene& scene) {
            // The theme handler and the sounds are added first because the shop's services take
            // references to them.
            auto& theme = scene.add<ThemeHandler>(session(), app->theme());
            auto& sounds = scene.add<UISounds>(session(), app->sounds());
            scene.add<ShopScript>(ShopScript::Services {
                session(), app->server().shop, app->files().userData, theme, sounds, app->cardArt()});
        });
        // The scene owns both components, so these pointers hold as long as the shop scene is
        // loaded.
        shop = &find<ShopScript>();
        th = &find<ThemeHandler>();
    }
    // The result is dereferenced unchecked, so the id must belong to an item on offer.
    ShopItem& item(ItemID id) { return *shop->itemFor(id); }
    void buy(ItemID id)
    {
        // Confirming picks the item and yesClicked() buys the picked one, so the order matters.
        // The short step lets the request reach the fake network, where it stays unanswered.
        shop->confirmPurchase(&item(id));
        shop->yesClicked();
        step(0.05);
    }
};

TEST_F(ShopTest, OffersEveryItemWithItsLookAndOnlyTheAdFreeOneOwned)
{
    EXPECT_EQ(shop->shopItems().size(), 13U);
    // The four lists together hold as many entries as the shop has items.
    EXPECT_EQ(shop->addOns().size() + shop->themes().size() + shop->flips().size() + shop->matches().size(), 13);
    for (ShopItem* i : shop->shopItems()) {
        EXPECT_FALSE(i->button()->icon().isEmpty());
        EXPECT_EQ(i->isOwned(), i->item == ItemID::NoAd);
        EXPECT_EQ(i->button()->alpha(), i->item == ItemID::NoAd ? 0.25 : 1.0);
    }
    EXPECT_EQ(shop->chipCount()->text(), "320 Chips");
    // An item that is already owned opens no confirmation, so it cannot be bought twice from here.
    shop->confirmPurchase(&item(ItemID::NoAd));
    EXPECT_FALSE(shop->confirmPanel()->isVisible());
    shop->confirmPurchase(&item(ItemID::TeleportFlip));
    EXPECT_TRUE(shop->confirmPanel()->isVisible());
    EXPECT_EQ(shop->confirmCost()->text(), "150 Chips?");
    EXPECT_EQ(shop->confirmName()->text(), "Teleporter");

    step(0.5);
    EXPECT_FALSE(shop->themeList()->isVisible());
    // Filter 2 is the match animations; it hides the add-ons, which were open at first.
    shop->shopFilterClicked(2);
    EXPECT_TRUE(shop->cardMatchList()->isVisible());
    EXPECT_FALSE(shop->addOnList()->isVisible());
    EXPECT_EQ(shop->shopMenuSel()->text(), "Match Animations");
}

TEST_F(ShopTest, APurchaseSendsTheSessionAndKeepsTheNewChipCount)
{
    buy(ItemID::AuroraMatch);
    ASSERT_EQ(http->count(), 1U);
    const auto sent = fromJson<ShopPurchase>(http->last().body);
    EXPECT_EQ(sent.session, "session-value");
    EXPECT_EQ(sent.cost, 200);
    EXPECT_EQ(sent.purchase_num, int(ItemID::AuroraMatch));
    // The new count is the one in the answer, here 320 - 200 = 120. It goes to the session, the
    // file and the label.
    http->answer(200, R"({"id":3,"user":7,"chip_count":120})");
    step(0.1);
    EXPECT_EQ(session().user->usershop.chip_count, 120);
    EXPECT_EQ(app->files().userData.getUserData()->usershop.chip_count, 120);
    EXPECT_EQ(shop->chipCount()->text(), "120 Chips");
    EXPECT_EQ(shop->purcahseResultText()->text(), "Enjoy your 'Aurora'!");
    EXPECT_TRUE(shop->purchaseResultPanel()->isVisible());
    // The result panel closes by itself about two seconds after it opens.
    step(2.1);
    EXPECT_FALSE(shop->purchaseResultPanel()->isVisible());
}

TEST_F(ShopTest, RefusalsSayWhyAndAnUnknownStatusSaysNothing)
{
    struct Case {
        std::int64_t status;
        const char* body;
        const char* text;
        int chips;
    };
    // The cases share one session, so their order matters. The 412 answer carries a count of 90,
    // which is taken over although the purchase is refused; the other answers carry none and leave
    // it at 90.
    for (const Case& c : {Case {412, R"({"id":3,"user":7,"chip_count":90})", "You already own this item.", 90},
             Case {417, "Not enough chips.", "Woops! It looks like you don't have enough chips for 'Tornado'.", 90},
             Case {
                 500, "", "We're sorry! There appears to be a connection issue currently. Please try again later.", 90},
             Case {403, "Sign in again to shop.", "", 90}}) {
        SCOPED_TRACE(c.status);
        // Panel and text are cleared so that a message from the case before cannot pass for this
        // one. The 403 case relies on it, as it expects no text at all.
        shop->purchaseResultPanel()->close();
        shop->purcahseResultText()->setText({});
        buy(ItemID::TornadoMatch);
        http->answer(c.status, c.body);
        step(0.1);
        EXPECT_EQ(shop->purcahseResultText()->text(), c.text);
        EXPECT_EQ(shop->purchaseResultPanel()->isVisible(), c.status != 403);
        EXPECT_EQ(session().user->usershop.chip_count, c.chips);
    }
}

TEST_F(ShopTest, WithoutAServerUserNothingIsSent)
{
    // The user is still in the session, but id 0 means that the server does not know it.
    session().user->id = 0;
    buy(ItemID::ScifiTheme);
    EXPECT_EQ(http->count(), 0U);
}

TEST_F(ShopTest, AThemePreviewCountsDownAndBlocksOtherPreviews)
{
    ShopItem& cartoon = item(ItemID::CartoonTheme);
    shop->previewShopItem(&cartoon);
    EXPECT_EQ(th->shown().number, 1);
    EXPECT_EQ(cartoon.button()->previewText(), "5");
    // A second preview during the first is ignored: after 2.05 s the cartoon theme still shows,
    // and its countdown has gone from 5 to 3.
    shop->previewShopItem(&item(ItemID::ScifiTheme));
    step(2.05);
    EXPECT_EQ(cartoon.button()->previewText(), "3");
    EXPECT_EQ(th->shown().number, 1);
    // 5.05 s have now passed, just over the five that a theme preview lasts.
    step(3);
    EXPECT_EQ(cartoon.button()->previewText(), "Preview");
    EXPECT_EQ(th->shown().number, 2); // the user's own
    EXPECT_FALSE(shop->previewingTheme);
    shop->previewShopItem(&item(ItemID::ScifiTheme));
    EXPECT_EQ(th->shown().number, 3);
}

TEST_F(ShopTest, AFlipPreviewTurnsTheCardAndTheHeldGameComesBack)
{
    // The preview puts a game of its own into the session, with speed 4 and six cards, because the
    // session's held game is what the card display goes by.
    shop->previewShopItem(&item(ItemID::CrumbleFlip));
    EXPECT_TRUE(shop->isPreviewing());
    ASSERT_TRUE(session().game);
    EXPECT_EQ(session().game->game_speed, 4);
    EXPECT_EQ(session().game->card_count, 6);
    // The card turns up, holds, goes back, and the shop returns.
    double waited = 0;
    // The limit of 20 s turns a preview that never ends into a failed check instead of an endless
    // loop.
    while (shop->isPreviewing() && waited < 20) {
        step(0.1);
        waited += 0.1;
    }
    EXPECT_FALSE(shop->isPreviewing());
    EXPECT_LT(waited, 20);
    shop->backToMain();
    step(1.1);
    ASSERT_TRUE(session().game);
    EXPECT_EQ(session().game->id, 77);
    EXPECT_EQ(session().game->game_speed, 2);
}

TEST_F(ShopTest, AnAbductionPreviewGivesTheShopBackAfterItsTime)
{
    shop->previewShopItem(&item(ItemID::AbductedMatch));
    // The preview lasts 1.2 + 3 = 4.2 s. The checks at 4.15 s and 4.25 s lie just before and just
    // after its end.
    step(1.2 + 3 - 0.05);
    EXPECT_TRUE(shop->isPreviewing());
    step(0.1);
    EXPECT_FALSE(shop->isPreviewing());
    step(1.2);
    // After a further 1.2 s the card is back at the origin, ready for the next preview.
    EXPECT_EQ(shop->card().card->transform().position(), QVector3D(0, 0, 0));
}

} // namespace
} // namespace vellomar::testing
