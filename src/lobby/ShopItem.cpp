/*
 * Holds an item's ownership and its button's look, announces changes by signal, and turns item ids
 * into the numbers the previews need. Ownership and look are separate: setOwned does not touch the
 * button, so a caller has to change both.
 */
#include "lobby/ShopItem.h"

#include "presentation/cards/CardStyles.h"

namespace vellomar {

void ShopItemButton::setPreviewText(const QString& text)
{
    m_previewText = text;
    emit lookChanged();
}

void ShopItemButton::showAsPurchased()
{
    m_purchased = true;
    emit lookChanged();
}

void ShopItemButton::showAsAvailable()
{
    m_purchased = false;
    emit lookChanged();
}

ShopItem::ShopItem(ItemID item, ItemType type, int cost, ShopItemButton* button, QObject* parent)
    : QObject(parent)
    , item(item)
    , type(type)
    , m_cost(cost)
    , m_button(button)
{
    // The item takes ownership of the button, which must not be null and is deleted with it.
    m_button->setParent(this);
}

void ShopItem::setOwned(bool owned)
{
    m_owned = owned;
    emit ownedChanged();
}

// Flip styles and match animations are numbered by separate enums, so the result has a meaning
// only together with `type`.
int ShopItem::getAnimNoForID() const
{
    switch (item) {
    case ItemID::TeleportFlip:
        return int(FlipStyle::Teleporter);
    case ItemID::CrumbleFlip:
        return int(FlipStyle::Crumble);
    case ItemID::VaporizeFlip:
        return int(FlipStyle::Vaporize);
    case ItemID::SplodeMatch:
        return int(MatchAnimation::Splode);
    case ItemID::SparklerMatch:
        return int(MatchAnimation::Sparkler);
    case ItemID::AscendMatch:
        return int(MatchAnimation::Ascend);
    case ItemID::AuroraMatch:
        return int(MatchAnimation::Aurora);
    case ItemID::TornadoMatch:
        return int(MatchAnimation::Tornado);
    case ItemID::AbductedMatch:
        return int(MatchAnimation::Abducted);
    default:
        return 0;
    }
}

int ShopItem::getThemeNoFromID() const
{
    switch (item) {
    case ItemID::CartoonTheme:
        return 1;
    case ItemID::ScifiTheme:
        // The same number as NewGameEntry::kSciFiTheme.
        return 3;
    default:
        return 0;
    }
}

} // namespace vellomar
