#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <QString>
#include <QStringList>

namespace vellomar {

struct Session;

/// The demo's phone: a handset lying under the two demo cards, its screen showing one of the
/// game's looks. The demo changes the screen after a found pair; the match screen stops it
/// when it deals.
class PhoneSimulation : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::Transform* transform READ transformObject CONSTANT)
    Q_PROPERTY(QString screenTexture READ screenTexture NOTIFY screenChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    /// The phone's size in table units, its screen's, and its centre under the two cards.
    static constexpr float kWidth = 6.2F, kHeight = 15.6F, kThickness = 0.5F;
    static constexpr float kScreenWidth = 5.5F, kScreenHeight = 13.4F;
    static constexpr QVector3D kCentre {0, -1, 0.5F};

    static constexpr float THEME_TIME = 8; ///< kept with the phone; nothing reads it

    PhoneSimulation(Scene& scene, Session& session);

    /// Hides the spinning showcase card that the first screen keeps across scenes.
    void stop();

    /// The pictures the screen may show, as card art keys.
    QStringList themes;
    float countDownTimer = 0;
    /// Shows `key` (one of `themes`) on the screen.
    void setScreen(const QString& key);
    void setShown(bool shown);

    Transform* transformObject() { return &m_transform; }
    [[nodiscard]] QString screenTexture() const { return m_currentTex; }
    [[nodiscard]] bool shown() const { return m_shown; }

signals:
    void screenChanged();
    void shownChanged();

private:
    Session& m_session;
    Transform m_transform;
    QString m_currentTex;
    bool m_shown = true;
};

} // namespace vellomar
