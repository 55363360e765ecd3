#include "presentation/effects/CardEffect.h"

#include "engine/Engine.h"
#include "presentation/cards/CardStage.h"

namespace vellomar {

CardEffect::CardEffect(Scene& scene, CardStage& stage, CardEffectKind kind, Seconds lifetime, CardEffectLooks looks)
    : Component(scene)
    , m_stage(&stage)
    , m_kind(kind)
    , m_lifetime(lifetime)
    , m_looks(std::move(looks))
    , m_seed(engine().random().range(0, 1 << 20))
{
    stage.addEffect(this);
    // The clean-up timer lives on the copy itself, so it outlives the card that made it.
    invoke("expire", m_lifetime, [this] { destroy(); });
}

CardEffect::~CardEffect()
{
    if (m_stage)
        m_stage->removeEffect(this);
}

void CardEffect::onUpdate()
{
    m_age += static_cast<float>(deltaTime().count());
    emit ageChanged();
}

void CardEffect::onDestroy()
{
    if (m_stage)
        m_stage->removeEffect(this);
}

} // namespace vellomar
