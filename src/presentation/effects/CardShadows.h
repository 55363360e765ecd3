#pragma once

#include "presentation/cards/CardStage.h"

#include <QMetaObject>
#include <QPointer>
#include <QVector2D>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DGeometry>

#include <vector>

namespace vellomar {

class Card;

/// The soft shadows that a stage's cards throw on the table, all in one mesh, so that software
/// rendering draws them in one pass: each a rounded card's shape, darkest under the card and
/// fading out over a blur's width, with the darkness in each vertex's colour. A shadow moves
/// off and widens as its card rises, and goes with the card: burning, fading or scattering
/// away. The mesh is made again, once, after anything about the cards changes.
class CardShadows : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    // A CardStage: QML knows the stage by its properties only.
    Q_PROPERTY(QObject* stage READ stageObject WRITE setStageObject NOTIFY stageChanged)

public:
    explicit CardShadows(QQuick3DObject* parent = nullptr);

    [[nodiscard]] CardStage* stage() const { return m_stage; }
    void setStage(CardStage* stage);
    [[nodiscard]] QObject* stageObject() const;
    void setStageObject(QObject* stage) { setStage(qobject_cast<CardStage*>(stage)); }

    /// Where a card's shadow lies and how dark it is at most; no darkness for none.
    struct Shadow {
        QVector3D centre; ///< in the renderer's space
        QVector2D scale; ///< the card's
        float darkness = 0;
    };
    [[nodiscard]] static Shadow shadowOf(const Card& card);

    /// Makes the mesh from the cards as they are now; changes to them call it once, later.
    void rebuild();
    /// The shadows in the mesh now, and how many times the mesh has changed.
    [[nodiscard]] int shadowCount() const { return m_shadowCount; }
    [[nodiscard]] int revision() const { return m_revision; }

signals:
    void stageChanged();

private:
    void watchCards();
    void scheduleRebuild();

    QPointer<CardStage> m_stage;
    std::vector<QMetaObject::Connection> m_watches;
    QByteArray m_vertices;
    bool m_rebuildDue = false;
    int m_shadowCount = 0;
    int m_revision = 0;
};

} // namespace vellomar
