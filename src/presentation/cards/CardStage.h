#pragma once

// The 3D stage that a screen's cards lie on: its camera (the object that the card components
// know as their main camera), the sounds it carries, and the cards and effects it shows. The
// screen owns it; its QML view draws what it lists.

#include "engine/Transform.h"

#include <QList>
#include <QObject>
#include <QSize>

namespace vellomar {

class Card;
class CardArtLibrary;
class CardEffect;
class CardSoundCues;

class CardStage : public QObject {
    Q_OBJECT
    Q_PROPERTY(vellomar::Transform* camera READ camera CONSTANT)
    Q_PROPERTY(float fieldOfView READ fieldOfView CONSTANT)
    Q_PROPERTY(QList<QObject*> cards READ cardObjects NOTIFY cardsChanged)
    Q_PROPERTY(QList<QObject*> effects READ effectObjects NOTIFY effectsChanged)
    Q_PROPERTY(vellomar::CardArtLibrary* art READ art CONSTANT)
    Q_PROPERTY(QSize viewport READ viewport WRITE setViewport NOTIFY viewportChanged)

public:
    /// The vertical field of view in degrees: a card of 3.5 by 5 fits the largest grid with it.
    static constexpr float kFieldOfView = 24.0F;

    /// `art` gives the view its textures; the application owns it.
    explicit CardStage(CardArtLibrary* art = nullptr, QObject* parent = nullptr);

    [[nodiscard]] CardArtLibrary* art() const { return m_art; }

    Transform* camera() { return &m_camera; }
    [[nodiscard]] const Transform& camera() const { return m_camera; }
    /// The camera's position in the table's space.
    [[nodiscard]] QVector3D cameraPosition() const { return m_camera.position(); }
    [[nodiscard]] float fieldOfView() const { return kFieldOfView; }

    /// The view's size in pixels; the close-up tables depend on its shape.
    [[nodiscard]] QSize viewport() const { return m_viewport; }
    void setViewport(QSize size)
    {
        if (size == m_viewport)
            return;
        m_viewport = size;
        emit viewportChanged();
    }

    /// The camera's card sounds, or null for silence.
    [[nodiscard]] CardSoundCues* sounds() const { return m_sounds; }
    void setSounds(CardSoundCues* sounds) { m_sounds = sounds; }

    /// The card count last seen by a card of the match or a preview: the key of the close-up
    /// tables, which demo cards read too.
    int cardCount = 0;
    /// A revealed card is up close at game over; one at a time.
    bool isUp = false;

    // Cards and effects join when they are made and leave when they go.
    void addCard(Card* card);
    void removeCard(Card* card);
    void addEffect(CardEffect* effect);
    void removeEffect(CardEffect* effect);
    [[nodiscard]] const QList<Card*>& cards() const { return m_cards; }
    [[nodiscard]] const QList<CardEffect*>& effects() const { return m_effects; }

signals:
    void cardsChanged();
    void effectsChanged();
    void viewportChanged();

private:
    [[nodiscard]] QList<QObject*> cardObjects() const;
    [[nodiscard]] QList<QObject*> effectObjects() const;

    CardArtLibrary* m_art;
    Transform m_camera;
    QSize m_viewport {540, 960};
    CardSoundCues* m_sounds = nullptr;
    QList<Card*> m_cards;
    QList<CardEffect*> m_effects;
};

} // namespace vellomar
