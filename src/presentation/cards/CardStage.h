#pragma once

// The 3D stage that a screen's cards lie on: its camera (the object that the card components
// know as their main camera), the floor under a table, the sounds it carries, and the cards and
// effects it shows. The screen owns it; its QML view draws what it lists.

#include "UtilsClasses/widgets/ScreenScaler.h"
#include "engine/Transform.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

namespace vellomar {

class Card;
class CardArtLibrary;
class CardEffect;
class CardSoundCues;

class CardStage : public QObject {
    Q_OBJECT
    Q_PROPERTY(vellomar::Transform* camera READ camera CONSTANT)
    Q_PROPERTY(vellomar::Transform* floor READ floor CONSTANT)
    Q_PROPERTY(float fieldOfView READ fieldOfView CONSTANT)
    Q_PROPERTY(QList<QObject*> cards READ cardObjects NOTIFY cardsChanged)
    Q_PROPERTY(QList<QObject*> effects READ effectObjects NOTIFY effectsChanged)
    Q_PROPERTY(vellomar::CardArtLibrary* art READ art CONSTANT)
    Q_PROPERTY(QSize viewport READ viewport WRITE setViewport NOTIFY viewportChanged)
    Q_PROPERTY(vellomar::ScreenScaler* screenScaler READ screenScaler NOTIFY screenScalerChanged)

public:
    /// The vertical field of view in degrees: a card of 3.5 by 5 fits the largest grid with it.
    static constexpr float kFieldOfView = 24.0F;
    /// Where the floor lies until a table places it: behind the cards, which lie at z 0.
    static constexpr QVector3D kFloorPlace {0, 0, 10};

    /// `art` gives the view its textures; the application owns it.
    explicit CardStage(CardArtLibrary* art = nullptr, QObject* parent = nullptr);

    [[nodiscard]] CardArtLibrary* art() const { return m_art; }

    Transform* camera() { return &m_camera; }
    [[nodiscard]] const Transform& camera() const { return m_camera; }
    /// The camera's position in the table's space.
    [[nodiscard]] QVector3D cameraPosition() const { return m_camera.position(); }
    [[nodiscard]] float fieldOfView() const { return kFieldOfView; }
    /// The plane that the table's cards lie over; a view that draws a table draws it.
    Transform* floor() { return &m_floor; }
    [[nodiscard]] const Transform& floor() const { return m_floor; }

    /// The view's size in pixels; the close-up tables depend on its shape.
    [[nodiscard]] QSize viewport() const { return m_viewport; }
    void setViewport(QSize size)
    {
        if (size == m_viewport)
            return;
        m_viewport = size;
        emit viewportChanged();
    }

    /// What fits the camera's frame to the screen, or null where the camera has the whole view.
    [[nodiscard]] ScreenScaler* screenScaler() const { return m_screenScaler; }
    void setScreenScaler(ScreenScaler* scaler)
    {
        m_screenScaler = scaler;
        emit screenScalerChanged();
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
    void screenScalerChanged();

private:
    [[nodiscard]] QList<QObject*> cardObjects() const;
    [[nodiscard]] QList<QObject*> effectObjects() const;

    CardArtLibrary* m_art;
    Transform m_camera;
    Transform m_floor;
    QSize m_viewport {540, 960};
    QPointer<ScreenScaler> m_screenScaler;
    CardSoundCues* m_sounds = nullptr;
    QList<Card*> m_cards;
    QList<CardEffect*> m_effects;
};

} // namespace vellomar
