#pragma once

#include "engine/Component.h"
#include "presentation/cards/CardStage.h"

#include <functional>
#include <vector>

namespace vellomar {

class Card;
class CardArtLibrary;
class CardFall;

/// Cards that tumble down the screen behind the welcome and the name entry, each with a face,
/// a picture and a back of its own, again and again while `wanted` says so. Its view draws
/// `stage`.
class FallingCards : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::CardStage* stage READ stage CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    static constexpr int kCount = 9;
    /// Above the top of the view, where each card starts its drop.
    static constexpr float kDropHeight = 13;

    FallingCards(Scene& scene, CardArtLibrary& art, std::function<bool()> wanted);

    CardStage* stage() { return &m_stage; }
    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] const std::vector<CardFall*>& cards() const { return m_falls; }

signals:
    void shownChanged();

protected:
    void onUpdate() override;

private:
    void setShown(bool shown);

    CardStage m_stage;
    std::function<bool()> m_wanted;
    std::vector<Card*> m_cards;
    std::vector<CardFall*> m_falls;
    bool m_shown = false;
};

} // namespace vellomar
