#include "presentation/effects/TentacleBeads.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vellomar {

namespace {

/// The arms' motion, in table units and seconds.
struct Reach {
    static constexpr float reachTime = 0.5F; ///< they reach up for half a second ...
    static constexpr float sinkAfter = 0.6F; ///< ... hold, then draw back down where they came from
    static constexpr float sinkTime = 1.2F;
    static constexpr float sinkDepth = 1.5F; ///< how far their roots go down as they draw back
    static constexpr float length = 7.5F;
    static constexpr float spacing = 0.9F;
    static constexpr float floor = -2.8F; ///< where they come up from
};

} // namespace

TentacleBeads::TentacleBeads(QQuick3DObject* parent)
    : QQuick3DInstancing(parent)
{
}

void TentacleBeads::setAge(float age)
{
    if (qFuzzyCompare(m_age, age))
        return;
    m_age = age;
    emit ageChanged();
    markDirty();
}

void TentacleBeads::setSeed(int seed)
{
    if (m_seed == seed)
        return;
    m_seed = seed;
    emit seedChanged();
    markDirty();
}

TentacleBeads::Bead TentacleBeads::bead(int arm, int index, float age, int seed)
{
    const float reach = std::min(1.0F, age / Reach::reachTime);
    const float sink = std::max(0.0F, (age - Reach::sinkAfter) / Reach::sinkTime);
    const float side = arm % 2 ? 1.0F : -1.0F;
    const float baseX = (float(arm) - (kArms - 1) / 2.0F) * Reach::spacing;
    const float phase = float(arm) * 1.7F + float(seed % 7);
    // Along the arm: up from below, curling in at its tip.
    const float s = float(index) / float(kBeadsPerArm - 1);
    // They grow from the root to the tip and draw back from the tip to the root, staying over
    // the card they took rather than sweeping across the cards below.
    const float growing = std::clamp(reach * 1.25F - s * 0.25F, 0.0F, 1.0F);
    const float drawnBack = std::clamp(sink * 1.25F - (1 - s) * 0.25F, 0.0F, 1.0F);
    const float grown = growing * (1 - drawnBack);
    const float curl = s * s * (2.6F + std::sin(age * 5 + phase) * 0.5F) * side;
    const float length = Reach::length * grown;
    Bead b;
    b.position = QVector3D(baseX + std::sin(curl) * length * 0.35F * s,
        Reach::floor + std::cos(curl * 0.6F) * length * s - sink * Reach::sinkDepth,
        -0.4F + std::sin(s * 3 + age * 4 + phase) * 0.5F);
    b.radius = grown > 0 ? (0.5F - 0.4F * s) * std::min(1.0F, grown * 2) : 0;
    b.color = QColor::fromRgbF(0.42F + 0.25F * (1 - s), 0.16F + 0.12F * s, 0.55F + 0.2F * s);
    return b;
}

QByteArray TentacleBeads::getInstanceBuffer(int* instanceCount)
{
    QByteArray table;
    table.reserve(int(sizeof(InstanceTableEntry)) * kArms * kBeadsPerArm);
    int count = 0;
    for (int arm = 0; arm < kArms; ++arm)
        for (int i = 0; i < kBeadsPerArm; ++i) {
            const Bead b = bead(arm, i, m_age, m_seed);
            if (b.radius <= 0)
                continue;
            const float scale = b.radius / kMeshRadius;
            const InstanceTableEntry entry
                = calculateTableEntry(b.position, QVector3D(scale, scale, scale), {}, b.color);
            table.append(reinterpret_cast<const char*>(&entry), sizeof entry);
            ++count;
        }
    if (instanceCount)
        *instanceCount = count;
    return table;
}

} // namespace vellomar
