#pragma once

#include "presentation/cards/CardDecor.h"

#include <functional>
#include <vector>

namespace vellomar {

class CardFall;

/// Cards that tumble down the screen behind the welcome and the name entry, each with a face,
/// a picture and a back of its own, again and again while `wanted` says so.
class FallingCards : public CardDecor {
    Q_OBJECT

public:
    static constexpr int kCount = 9;
    /// Above the top of the view, where each card starts its drop.
    static constexpr float kDropHeight = 13;

    FallingCards(Scene& scene, CardArtLibrary& art, std::function<bool()> wanted);

    [[nodiscard]] const std::vector<CardFall*>& cards() const { return m_falls; }

protected:
    void onUpdate() override;
    void showCards(bool shown) override;

private:
    std::function<bool()> m_wanted;
    std::vector<Card*> m_cards;
    std::vector<CardFall*> m_falls;
};

} // namespace vellomar
