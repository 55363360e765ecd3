#pragma once

// The chip shop's items and prices: the server charges these and the shop shows them.

#include "DataStructs/AccountRecords.h"

#include <optional>

namespace vellomar {

struct ShopItemPrice {
    ItemID item;
    ItemType type;
    std::int32_t cost; ///< in chips
};

inline constexpr ShopItemPrice kShopItems[] = {
    {ItemID::Chips, ItemType::AddOn, 0}, // free, once: 100 chips
    {ItemID::NoAd, ItemType::AddOn, 0}, // every user owns it
    {ItemID::TeleportFlip, ItemType::FlipAnim, 150},
    {ItemID::CrumbleFlip, ItemType::FlipAnim, 200},
    {ItemID::VaporizeFlip, ItemType::FlipAnim, 200},
    {ItemID::SplodeMatch, ItemType::MatchAnim, 150},
    {ItemID::SparklerMatch, ItemType::MatchAnim, 150},
    {ItemID::AscendMatch, ItemType::MatchAnim, 200},
    {ItemID::AuroraMatch, ItemType::MatchAnim, 200},
    {ItemID::TornadoMatch, ItemType::MatchAnim, 250},
    {ItemID::AbductedMatch, ItemType::MatchAnim, 250},
    {ItemID::CartoonTheme, ItemType::Theme, 300},
    {ItemID::ScifiTheme, ItemType::Theme, 300},
};

/// Chips every new user starts with, and what the free `Chips` add-on gives once.
inline constexpr std::int32_t kStartingChips = 500;
inline constexpr std::int32_t kFreeChips = 100;

inline std::optional<ShopItemPrice> shopItem(std::int32_t number)
{
    for (const ShopItemPrice& entry : kShopItems)
        if (static_cast<std::int32_t>(entry.item) == number)
            return entry;
    return std::nullopt;
}

} // namespace vellomar
