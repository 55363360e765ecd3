#pragma once

#include "DataStructs/Records.h"
#include "creation/CaptionPanel.h"
#include "creation/PictureSetPanels.h"
#include "creation/ThumbPanel.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QList>

#include <memory>
#include <optional>
#include <vector>

namespace vellomar {

class CameraSource;
class FilePicker;
class GameCom;
class MediaPicker_Android;
class PictureCom;
class PictureShelf;
class PictureUpload;
class PlayerDataLoader;
class PrevGameDataLoader;
class StoragePermissions;
class UISounds;
struct Session;
namespace PersistentData {
class ImagesPreset;
}

/// The picture screen: a column of slots that the player fills from the gallery, the camera or a
/// file through its CaptionPanel, each picture with its caption, and Next, which sets the game up on the server
/// (creating and joining it for its creator) and uploads the pictures through its PictureUpload, then enters the match.
/// Saved picture sets come in and go out through its PictureSetPanels.
class Images : public Component {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> picButtons READ slotObjects NOTIFY slotsChanged)
    Q_PROPERTY(vellomar::PictureSetPanels* sets READ sets CONSTANT)
    Q_PROPERTY(QObject* sounds READ soundsObject CONSTANT)
    Q_PROPERTY(bool descriptions READ descriptions NOTIFY slotsChanged)
    Q_PROPERTY(vellomar::CaptionPanel* captions READ captions CONSTANT)
    Q_PROPERTY(bool creating READ creating NOTIFY slotsChanged)
    WIDGET(Dialog, imagePanel)
    WIDGET(InputField, gameName)
    WIDGET(Widget, tutorialPanel)
    WIDGET(Dialog, pleaseWaitPanel)
    WIDGET(Dialog, confirmPanel)
    WIDGET(Dialog, exitPanel)
    WIDGET(Dialog, errorPanel)
    WIDGET(Label, errorText)
    WIDGET(Dialog, permissionWarningApple)
    WIDGET(Dialog, connectionWarning)
    WIDGET(Label, returnToMainText)
    WIDGET(Animator, anims)

public:
    /// What the screen works with.
    struct Services {
        Session& session;
        GameCom& games;
        PictureCom& pictures;
        PlayerDataLoader& playerData;
        PrevGameDataLoader& prevGame;
        PersistentData::ImagesPreset& presets;
        UISounds& sounds;
        MediaPicker_Android& picker;
        CameraSource& camera;
        FilePicker& files;
        StoragePermissions& permissions;
        PictureShelf& shelf;
    };

    static constexpr Seconds kLeaveTime {1};
    static constexpr Seconds kSlotsPanelDelay {2.5};
    static constexpr Seconds kPermissionDelay {1};
    static constexpr Seconds kExitDelay {0.5};

    Images(Scene& scene, Services services);
    ~Images() override;

    /// The slot count of a game as this screen works it out for a player (no count requested).
    [[nodiscard]] static int slotCountFor(const Game& game, bool isCreator, const std::optional<PlayerData>& pd);
    /// Screen width over height in percent, rounded half to even.
    [[nodiscard]] static int offsetFactorOf(double width, double height);

    [[nodiscard]] int picsCount() const { return static_cast<int>(m_slots.size()); }
    [[nodiscard]] ThumbPanel& slot(int index) const { return *m_slots.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] PictureSetPanels* sets() const { return m_sets.get(); }
    [[nodiscard]] QObject* soundsObject() const;
    [[nodiscard]] bool descriptions() const;
    /// Whether Back returns to the options of a game still to be created.
    [[nodiscard]] bool creating() const;
    /// Next is under way, or the match is being entered: the slots take no pictures.
    [[nodiscard]] bool nextRunning() const;
    [[nodiscard]] int offsetFactor() const { return m_offsetFactor; }
    Q_INVOKABLE void setScreenSize(double width, double height);
    /// The caption panel and the sources of pictures for the slots.
    [[nodiscard]] CaptionPanel* captions() const { return m_captions; }

    // Slots.
    /// A picture of a kept or saved set into slot `index`; nothing for a slot that is not there.
    void addImageToThumbPanel(int index, const std::string& caption, const Bytes& jpeg);
    /// The slots' upload records in slot order, for game `gameId`; slots without a picture give none.
    [[nodiscard]] std::vector<Picture> readPicList(int gameId) const;
    void showSlotsPanel();
    void closeSlotsPanel();
    void playButtonSound();

    // The way out.
    Q_INVOKABLE void GotoNext();
    Q_INVOKABLE void goToSettings();
    Q_INVOKABLE void back();
    Q_INVOKABLE void closeExitGotoMain();
    Q_INVOKABLE void jumpToVazaRezu();
    Q_INVOKABLE void ClosePermissionPanel();
    void GotoMain();

    /// Next's work on the server.
    [[nodiscard]] PictureUpload& upload() const { return *m_upload; }

signals:
    void slotsChanged();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void onBackKey();
    void makeSlots(int count);
    [[nodiscard]] bool captionsOn() const;
    [[nodiscard]] int gameId() const;
    Task requestPermissions();
    Task keepSlotsInView();
    Task GoToVazaRezuScreen();
    [[nodiscard]] QList<QObject*> slotObjects() const;

    Session& m_session;
    UISounds& m_sounds;
    StoragePermissions& m_permissions;
    PictureShelf& m_shelf;
    std::unique_ptr<PictureSetPanels> m_sets;
    CaptionPanel* m_captions;
    PictureUpload* m_upload;
    std::vector<std::unique_ptr<ThumbPanel>> m_slots;
    int m_offsetFactor = 56;
    bool m_enteringMatch = false;
    bool m_leaving = false;
};

} // namespace vellomar
