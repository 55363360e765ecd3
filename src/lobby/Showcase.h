#pragma once

#include "presentation/cards/CardDecor.h"

namespace vellomar {

class RotateCard;

/// The spinning showcase card of the main screen. It is made once, in the first scene, and kept
/// across scenes, so that its angle and looks carry on from one visit of the main screen to
/// the next. The main screen places, shows and hides it.
class Showcase : public CardDecor {
    Q_OBJECT
    Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY coveredChanged)

public:
    /// The camera's place: the card, a little enlarged, fills most of the height of its view.
    static constexpr QVector3D kCameraPosition {0, 0, -22};
    static constexpr QVector3D kScale {1.6F, 1.5F, 1.5F};

    Showcase(Scene& scene, CardArtLibrary& art);

    [[nodiscard]] Card& card() const { return *m_card; }
    [[nodiscard]] RotateCard& rotation() const { return *m_rotate; }

    /// A dialog lies over the card (the view says so): the card holds still where it is, so
    /// that the window draws nothing new behind the dialog.
    [[nodiscard]] bool covered() const { return m_covered; }
    void setCovered(bool covered);

signals:
    void coveredChanged();

protected:
    void showCards(bool shown) override;

private:
    Card* m_card;
    RotateCard* m_rotate;
    bool m_covered = false;
};

} // namespace vellomar
