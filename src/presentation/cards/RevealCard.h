#pragma once

#include "engine/Component.h"

#include <QPointer>
#include <QString>
#include <QVector3D>

namespace vellomar {

class Card;
class CardTable;
class Dialog;
class Label;
struct Session;

/// A card laid out face up at game over: a tap brings it up close with its caption, a second
/// tap on it puts it back. One card is up at a time.
class RevealCard : public Component {
    Q_OBJECT

public:
    RevealCard(Scene& scene, Session& session, Card& card);

    CardTable* ppScript = nullptr;

    void init(float zVar, Dialog* captionPanel, Dialog* buttonsPanel, Label* captionText, QString caption);
    void onMouseDown();

    [[nodiscard]] bool enlarged() const { return m_enlarged; }
    [[nodiscard]] bool transforming() const { return m_transforming; }
    /// Seconds that a move up or back takes.
    [[nodiscard]] float moveTime() const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void moveUp();
    void moveBack();
    void moveTo(QVector3D target, bool up);

    Session& m_session;
    Card& m_card;
    float m_xVar = 0, m_yVar = 0, m_zVar = 0;
    bool m_enlarge = false;
    bool m_enlarged = false;
    bool m_transforming = false;
    QVector3D m_cameraLocation; ///< never set: the close-up of a card with no depth lies at the origin's side
    QVector3D m_originalLocation;
    QPointer<Dialog> m_captionPanel;
    QPointer<Dialog> m_buttonsPanel;
    QPointer<Label> m_captionText;
    QString m_caption;
};

} // namespace vellomar
