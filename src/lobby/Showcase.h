#pragma once

#include "engine/Component.h"
#include "presentation/cards/CardStage.h"

namespace vellomar {

class Card;
class CardArtLibrary;
class RotateCard;

/// The spinning showcase card of the main screen. It is made once, in the first scene, and kept
/// across scenes, so that its angle and looks carry on from one visit of the main screen to
/// the next. The main screen places, shows and hides it; its view draws `stage`.
class Showcase : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::CardStage* stage READ stage CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    /// The camera's place: the card, a little enlarged, fills most of the height of its view.
    static constexpr QVector3D kCameraPosition {0, 0, -22};
    static constexpr QVector3D kScale {1.6F, 1.5F, 1.5F};

    Showcase(Scene& scene, CardArtLibrary& art);

    CardStage* stage() { return &m_stage; }
    [[nodiscard]] Card& card() const { return *m_card; }
    [[nodiscard]] RotateCard& rotation() const { return *m_rotate; }

    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown);

signals:
    void shownChanged();

private:
    CardStage m_stage;
    Card* m_card;
    RotateCard* m_rotate;
    bool m_shown = false;
};

} // namespace vellomar
