#pragma once

// An effect copy: a short-lived thing drawn on the stage at a place, such as the flash of a
// teleport or the fragments of a burst card. It lives apart from the card that made it, so it
// plays on and goes at its own time even when that card has gone.

#include "engine/Component.h"
#include "engine/Transform.h"

#include <QPointer>
#include <QString>

namespace vellomar {

class CardStage;

/// What an effect looks like. The first eight are the match animations' templates in their
/// order; the teleporter flip uses the first.
enum class CardEffectKind {
    Teleport, ///< a ring of light that pulls the card away
    Splode, ///< a fireball with smoke and sparks
    Sparkler, ///< a spray of white-gold sparks
    Tentacles, ///< curling purple tentacles that snatch the card
    Ascend, ///< a column of light with rising motes
    Aurora, ///< a waving curtain of green and violet light
    Tornado, ///< a turning funnel of dust
    Abducted, ///< a saucer with a beam
    MeshBurst, ///< the card's own mesh flying apart in fragments
};
inline constexpr int kMatchEffectTemplates = 8;

/// The looks of the card that a mesh burst breaks up.
struct CardEffectLooks {
    QString face;
    QString back;
    QString picture;
    float pictureAlpha = 0;
};

class CardEffect : public Component {
    Q_OBJECT
    Q_PROPERTY(int kind READ kindNumber CONSTANT)
    Q_PROPERTY(vellomar::Transform* transform READ transform CONSTANT)
    Q_PROPERTY(float age READ age NOTIFY ageChanged)
    Q_PROPERTY(float lifetime READ lifetime CONSTANT)
    Q_PROPERTY(QString faceSource READ faceSource CONSTANT)
    Q_PROPERTY(QString backSource READ backSource CONSTANT)
    Q_PROPERTY(QString pictureSource READ pictureSource CONSTANT)
    Q_PROPERTY(float pictureAlpha READ pictureAlpha CONSTANT)
    Q_PROPERTY(int seed READ seed CONSTANT)

public:
    CardEffect(Scene& scene, CardStage& stage, CardEffectKind kind, Seconds lifetime,
        CardEffectLooks looks = CardEffectLooks());
    ~CardEffect() override;

    [[nodiscard]] CardEffectKind kind() const { return m_kind; }
    [[nodiscard]] int kindNumber() const { return static_cast<int>(m_kind); }
    Transform* transform() { return &m_transform; }
    /// Seconds since the effect appeared; its view plays from it.
    [[nodiscard]] float age() const { return m_age; }
    [[nodiscard]] float lifetime() const { return static_cast<float>(m_lifetime.count()); }
    [[nodiscard]] QString faceSource() const { return m_looks.face; }
    [[nodiscard]] QString backSource() const { return m_looks.back; }
    [[nodiscard]] QString pictureSource() const { return m_looks.picture; }
    [[nodiscard]] float pictureAlpha() const { return m_looks.pictureAlpha; }
    [[nodiscard]] int seed() const { return m_seed; }

signals:
    void ageChanged();

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    QPointer<CardStage> m_stage;
    CardEffectKind m_kind;
    Seconds m_lifetime;
    CardEffectLooks m_looks;
    Transform m_transform;
    float m_age = 0;
    int m_seed = 0;
};

} // namespace vellomar
