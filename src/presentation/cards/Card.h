#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "presentation/cards/CardStage.h"

#include <QPointer>
#include <QString>
#include <QVector3D>

namespace vellomar {

class CardStage;

/// A texture as the card's view loads it: an image address (the card art's, or a picture's).
using CardTexture = QString;

/// One playing card's face, as the match screen's deck holds it.
struct CardFront {
    CardTexture cardFace;
    int cardPoints = 0; ///< kept with the deck; nothing reads it
    QString cardValue; ///< suit letter and value: "h11" is the heart of value 11
};

/// The face code of a dealt card: its suit letter ("h", "c", "d", "s", nothing) and its value.
QString cardValueCode(Suit suit, int value);

/// How the card's pixels scatter or gather (the crumble and vaporize flips). The card sets it;
/// its view draws the card as particles at `progress`.
class CardDisperse : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(bool gathering READ gathering NOTIFY changed)
    Q_PROPERTY(int particleEffect READ particleEffect NOTIFY changed)
    Q_PROPERTY(QVector3D destination READ destination NOTIFY changed)
    Q_PROPERTY(float progress READ progress NOTIFY changed)

public:
    struct Settings {
        bool gathering = false; ///< false: scatter at once; true: gather by alpha cut-off
        int particleEffect = 0; ///< 0 and 1 crumble, 2 and 3 vaporize
        double delay = 0; ///< seconds before the motion starts
        double duration = 1;
        double cleanupDelay = 3;
        QVector3D destination; ///< where a scatter drifts to; zero for the crumble's own spread
    };

    using QObject::QObject;

    void start(const Settings& settings, double now);
    void disable();
    /// Advances the motion to engine time `now`.
    void advance(double now);

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] bool gathering() const { return m_settings.gathering; }
    [[nodiscard]] int particleEffect() const { return m_settings.particleEffect; }
    [[nodiscard]] QVector3D destination() const { return m_settings.destination; }
    /// 0 at rest, 1 fully scattered (a scatter) or fully gathered (a gather).
    [[nodiscard]] float progress() const { return m_progress; }
    [[nodiscard]] const Settings& settings() const { return m_settings; }

signals:
    void changed();

private:
    Settings m_settings;
    bool m_enabled = false;
    double m_start = 0;
    float m_progress = 0;
};

/// What a card shows and where it belongs. The card's view draws it from these properties; its
/// behaviour lives in its companions OpenCard, FlipScript and CloseCard.
class Card : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::Transform* transform READ transformObject CONSTANT)
    Q_PROPERTY(vellomar::CardDisperse* cardDisperse READ cardDisperse CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY looksChanged)
    Q_PROPERTY(QString faceSource READ faceSource NOTIFY looksChanged)
    Q_PROPERTY(QString backSource READ backSource NOTIFY looksChanged)
    Q_PROPERTY(QString pictureSource READ pictureSource NOTIFY looksChanged)
    Q_PROPERTY(bool pictureVisible READ pictureVisible NOTIFY looksChanged)
    Q_PROPERTY(bool meshVisible READ meshVisible NOTIFY looksChanged)
    Q_PROPERTY(bool imageVisible READ imageVisible NOTIFY looksChanged)
    Q_PROPERTY(bool imageFadeVisible READ imageFadeVisible NOTIFY looksChanged)
    Q_PROPERTY(bool cardFaceImageVisible READ cardFaceImageVisible NOTIFY looksChanged)
    Q_PROPERTY(bool cardFaceImageFadeVisible READ cardFaceImageFadeVisible NOTIFY looksChanged)
    Q_PROPERTY(bool burningFaceVisible READ burningFaceVisible NOTIFY looksChanged)
    Q_PROPERTY(float imageFadeAlpha READ imageFadeAlpha NOTIFY looksChanged)
    Q_PROPERTY(float faceFadeAlpha READ faceFadeAlpha NOTIFY looksChanged)
    Q_PROPERTY(float burnProgress READ burnProgress NOTIFY looksChanged)
    Q_PROPERTY(QString label READ label NOTIFY looksChanged)
    Q_PROPERTY(bool flipped READ isFlipped NOTIFY looksChanged)
    Q_PROPERTY(bool castsShadow MEMBER castsShadow CONSTANT)

public:
    /// The card's size in table units at scale 1, and its thickness.
    static constexpr float kWidth = 3.5F;
    static constexpr float kHeight = 5.0F;
    static constexpr float kThickness = 0.06F;

    Card(Scene& scene, CardStage& stage);
    ~Card() override;

    Transform& transform() { return m_transform; }
    Transform* transformObject() { return &m_transform; }
    [[nodiscard]] const Transform& transform() const { return m_transform; }
    CardDisperse* cardDisperse() { return &m_cardDisperse; }
    [[nodiscard]] const CardDisperse* cardDisperse() const { return &m_cardDisperse; }
    [[nodiscard]] CardStage& stage() const { return *m_stage; }

    // Dressing, by the card's maker.
    void setCardBack(const CardTexture& texture);
    void setCardBackAd(const CardTexture& texture) { setCardBack(texture); }
    void setCardFace(const CardTexture& texture);
    /// An empty texture hides the picture.
    void changePicture(const CardTexture& texture);
    void hidePicture();

    CardFront cardFront;
    QString cardValue; ///< the face code; the match screen compares open cards by it
    int col = 0;
    int row = 0;
    QVector3D originalLocation; ///< the grid place, z 0 on the table
    CardData cardData;
    QString cardLabel; ///< the number printed on the back

    /// The card lies face up: set by the end of a flip, cleared by turning back.
    bool flipped = false;
    /// A flip was started by a tap or a preview; cleared when the card is back at its place.
    bool clicked = false;
    /// The card throws its soft shadow on the table; a card shown standing, away from any
    /// table, throws none. Set before the card is first drawn.
    bool castsShadow = true;

    // The layers that the match animations switch (the photo, its fadable copy, the face, its
    // fadable copy, the burning face) and the overlays' alpha.
    void setImage(bool on) { setLook(m_image, on); }
    void setImageFade(bool on) { setLook(m_imageFade, on); }
    void setCardFaceImage(bool on) { setLook(m_cardFaceImage, on); }
    void setCardFaceImageFade(bool on) { setLook(m_cardFaceImageFade, on); }
    void setBurningFace(bool on) { setLook(m_burningFace, on); }
    void setImageFadeAlpha(float alpha) { setLook(m_imageFadeAlpha, alpha); }
    void setFaceFadeAlpha(float alpha) { setLook(m_faceFadeAlpha, alpha); }
    void setBurnProgress(float progress) { setLook(m_burnProgress, progress); }
    /// The card mesh and the picture, hidden while the card is scattered.
    void setMeshVisible(bool on) { setLook(m_meshVisible, on); }
    void setPictureMeshVisible(bool on) { setLook(m_pictureMeshVisible, on); }
    void setLabel(const QString& text) { setLook(m_label, text); }
    /// An inactive card is neither drawn nor hit, and its companions do nothing.
    void setActive(bool active) { setLook(m_active, active); }

    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] QString faceSource() const { return m_faceSource; }
    [[nodiscard]] QString backSource() const { return m_backSource; }
    [[nodiscard]] QString pictureSource() const { return m_pictureSource; }
    [[nodiscard]] bool pictureVisible() const { return m_pictureActive && m_pictureMeshVisible; }
    [[nodiscard]] bool pictureActive() const { return m_pictureActive; }
    [[nodiscard]] bool meshVisible() const { return m_meshVisible; }
    [[nodiscard]] bool imageVisible() const { return m_image; }
    [[nodiscard]] bool imageFadeVisible() const { return m_imageFade; }
    [[nodiscard]] bool cardFaceImageVisible() const { return m_cardFaceImage; }
    [[nodiscard]] bool cardFaceImageFadeVisible() const { return m_cardFaceImageFade; }
    [[nodiscard]] bool burningFaceVisible() const { return m_burningFace; }
    [[nodiscard]] float imageFadeAlpha() const { return m_imageFadeAlpha; }
    [[nodiscard]] float faceFadeAlpha() const { return m_faceFadeAlpha; }
    [[nodiscard]] float burnProgress() const { return m_burnProgress; }
    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] bool isFlipped() const { return flipped; }

    /// The card's other components: they go when the card goes.
    void addCompanion(Component& companion) { m_companions.emplace_back(&companion); }

    /// The collider's height in table units (the card's height times its vertical scale).
    [[nodiscard]] float colliderHeight() const { return kHeight; }
    /// Where a ray from `origin` along `direction` first meets the card's box, as a distance
    /// along the ray; negative when it misses. Inactive cards are never hit.
    [[nodiscard]] float rayHit(QVector3D origin, QVector3D direction) const;

signals:
    void looksChanged();

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    template <class T> void setLook(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit looksChanged();
    }

    QPointer<CardStage> m_stage;
    std::vector<QPointer<Component>> m_companions;
    Transform m_transform;
    CardDisperse m_cardDisperse;
    bool m_active = true;
    CardTexture m_faceSource;
    CardTexture m_backSource;
    CardTexture m_pictureSource;
    bool m_pictureActive = true;
    bool m_pictureMeshVisible = true;
    bool m_meshVisible = true;
    bool m_image = false;
    bool m_imageFade = true;
    bool m_cardFaceImage = true;
    bool m_cardFaceImageFade = false;
    bool m_burningFace = false;
    float m_imageFadeAlpha = 0;
    float m_faceFadeAlpha = 1;
    float m_burnProgress = 1;
    QString m_label;
};

} // namespace vellomar
