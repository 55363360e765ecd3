#pragma once

#include "engine/Component.h"
#include "presentation/cards/CardStage.h"

#include <QString>

namespace vellomar {

class Card;
class CardArtLibrary;

/// Cards that decorate a screen on a stage of their own: the spinning showcase of the main
/// screen and the cards that fall behind the name entry. Its view draws `stage` while `shown`
/// holds. A screen that has no use for it (the match, when it lays out its grid) hides it.
class CardDecor : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::CardStage* stage READ stage CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    CardStage* stage() { return &m_stage; }
    [[nodiscard]] bool shown() const { return m_shown; }
    /// Shows or hides the cards; their motion stops while they are hidden.
    void setShown(bool shown);

signals:
    void shownChanged();

protected:
    CardDecor(Scene& scene, CardArtLibrary& art);

    /// Adds a card to the stage that shows `value` (its face, photo and back come from the
    /// caller); a decoration casts no shadow.
    Card& addCard(const QString& value);

    /// Makes the cards active or not; called on every `setShown`, changed or not.
    virtual void showCards(bool shown) = 0;

private:
    CardStage m_stage;
    bool m_shown = false;
};

} // namespace vellomar
