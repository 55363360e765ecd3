/*
 * Declares the component behind the chip shop together with its surface to QML. The item lists are
 * constant properties, each filtered by one item type, while both preview flags are announced by
 * the single signal previewChanged. One flag is a plain field and the other is computed from the
 * shop panel's visibility, so neither announces its own change. Delayed work is declared as Task
 * methods, and the state they share lives in the private members.
 */
#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardTemplate.h"

#include <QPointer>
#include <QVariantList>
#include <QVector3D>

#include <optional>
#include <vector>

namespace vellomar {

class ShopCom;
class ShopItem;
class ThemeHandler;
class UISounds;
class UserDataLoader;
class CardArtLibrary;
struct Session;

/// The chip shop: cosmetic items in four lists, each previewed on the scene's card (a theme on
/// the shop itself for five seconds) and bought for the user's chips after a confirmation.
class ShopScript : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::CardStage* stage READ stage CONSTANT)
    Q_PROPERTY(QVariantList addOns READ addOns CONSTANT)
    Q_PROPERTY(QVariantList themes READ themes CONSTANT)
    Q_PROPERTY(QVariantList flips READ flips CONSTANT)
    Q_PROPERTY(QVariantList matches READ matches CONSTANT)
    Q_PROPERTY(QObject* sounds READ soundsObject CONSTANT)
    Q_PROPERTY(bool previewingTheme READ isPreviewingTheme NOTIFY previewChanged)
    Q_PROPERTY(bool previewing READ isPreviewing NOTIFY previewChanged)
    WIDGET(Label, shopMenuSel)
    WIDGET(Label, chipCount)
    WIDGET(Dialog, shopFilterDropdown)
    WIDGET(Widget, addOnList)
    WIDGET(Widget, themeList)
    WIDGET(Widget, cardFlipList)
    WIDGET(Widget, cardMatchList)
    WIDGET(Dialog, confirmPanel)
    WIDGET(Label, confirmName)
    WIDGET(Label, confirmCost)
    WIDGET(Widget, shopPanel)
    WIDGET(Dialog, purchaseResultPanel)
    WIDGET(Label, purcahseResultText)
    WIDGET(Dialog, connectionWarning)

public:
    static constexpr Seconds kHideListsDelay {0.4};
    static constexpr Seconds kLeaveDelay {1};
    static constexpr Seconds kSuccessShown {2};
    // A whole number of seconds, unlike the neighbouring delays, which have the type Seconds.
    static constexpr int kThemePreviewSeconds = 5;
    static constexpr Seconds kFlipDelay {0.6};
    static constexpr Seconds kTurnBackDelay {1};
    static constexpr Seconds kMatchDelay {1.2};
    static constexpr int kPreviewSpeed = 4;
    static constexpr int kPreviewCardCount = 6;
    // On the z axis this is 12 units further from the origin than the showcase camera at -22, so a
    // card of equal scale at the origin looks smaller here.
    static constexpr QVector3D kCameraPosition {0, 0, -34};

    // Handed over as references, so nothing here can be null. The session, shop, user data and
    // sounds are also held as reference members and must outlive the component.
    struct Services {
        Session& session;
        ShopCom& shop;
        UserDataLoader& userData;
        ThemeHandler& th;
        UISounds& sounds;
        CardArtLibrary& art;
    };
    ShopScript(Scene& scene, Services services);
    ~ShopScript() override;

    CardStage* stage() { return &m_stage; }
    // The property is CONSTANT, so a QML binding gets no signal to read the list again.
    [[nodiscard]] QVariantList addOns() const { return listOf(ItemType::AddOn); }
    [[nodiscard]] QVariantList themes() const { return listOf(ItemType::Theme); }
    [[nodiscard]] QVariantList flips() const { return listOf(ItemType::FlipAnim); }
    [[nodiscard]] QVariantList matches() const { return listOf(ItemType::MatchAnim); }
    // Defined out of line because UISounds is only forward-declared here, and turning it into a
    // QObject pointer needs the full class.
    [[nodiscard]] QObject* soundsObject() const;
    [[nodiscard]] bool isPreviewingTheme() const { return previewingTheme; }
    // Computed on each call from the panel, so showing or hiding the panel changes the answer
    // without any signal.
    [[nodiscard]] bool isPreviewing() const { return !m_shopPanel.isVisible(); }
    [[nodiscard]] const std::vector<ShopItem*>& shopItems() const { return m_items; }
    [[nodiscard]] ShopItem* itemFor(ItemID id) const;
    [[nodiscard]] const CardObject& card() const { return m_card; }

    Q_INVOKABLE void showShopFilterList();
    Q_INVOKABLE void shopFilterClicked(int filter);
    Q_INVOKABLE void confirmPurchase(vellomar::ShopItem* item);
    Q_INVOKABLE void yesClicked();
    Q_INVOKABLE void previewShopItem(vellomar::ShopItem* item);
    Q_INVOKABLE void backToMain();
    bool purchaseResult(const std::string& data, bool error, std::int64_t code);

    // Writing this field emits nothing; QML learns of the new value only through previewChanged.
    bool previewingTheme = false;

signals:
    void previewChanged();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    [[nodiscard]] QVariantList listOf(ItemType type) const;
    void showPanel(Widget& panel, bool shown);
    void refreshChipCount();
    void showCard(bool shown);
    void setShopPanel(bool shown);
    Task hideListsLater();
    // The pointer is taken by value, so the task keeps its own copy across waits, and that copy
    // turns null if the item is destroyed meanwhile.
    Task themePreview(QPointer<ShopItem> item);
    Task flipPreview();
    Task closeAfterFlip();
    Task matchPreview(int animation);
    Task leave();

    Session& m_session;
    ShopCom& m_shop;
    UserDataLoader& m_userData;
    // Unlike the reference members, this one turns null when the handler is destroyed, so test it
    // before use.
    QPointer<ThemeHandler> m_th;
    UISounds& m_sounds;
    CardStage m_stage;
    CardObject m_card;
    // Plain pointers: the vector neither deletes the items nor notices when one is destroyed.
    std::vector<ShopItem*> m_items;
    QPointer<ShopItem> currShopItem;
    /// The game the session held before a flip preview replaced it; put back on leaving.
    std::optional<std::optional<Game>> m_heldGame;
    QVector3D m_cardScale {1, 1, 1};
};

} // namespace vellomar
