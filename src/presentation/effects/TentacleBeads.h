#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DInstancing>

namespace vellomar {

/// The beads of the tentacles that drag a card down, as one instance table: six arms that reach
/// up from below the card, curl in at their tips, hold and sink away. Worked out here from the
/// effect's age, so that a frame costs one table and one draw, not a binding and a draw a bead.
class TentacleBeads : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float age READ age WRITE setAge NOTIFY ageChanged)
    Q_PROPERTY(int seed READ seed WRITE setSeed NOTIFY seedChanged)

public:
    explicit TentacleBeads(QQuick3DObject* parent = nullptr);

    static constexpr int kArms = 6;
    static constexpr int kBeadsPerArm = 30;
    /// The mesh's radius that a bead's scale of 1 stands for (Qt's built-in sphere's).
    static constexpr float kMeshRadius = 50;

    [[nodiscard]] float age() const { return m_age; }
    void setAge(float age);
    [[nodiscard]] int seed() const { return m_seed; }
    void setSeed(int seed);

    /// One bead where it stands at `age`: its centre, radius and colour. A bead that has not
    /// grown yet has no radius.
    struct Bead {
        QVector3D position;
        float radius = 0;
        QColor color;
    };
    [[nodiscard]] static Bead bead(int arm, int index, float age, int seed);

signals:
    void ageChanged();
    void seedChanged();

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    float m_age = 0;
    int m_seed = 0;
};

} // namespace vellomar
