#pragma once

#include "DataStructs/Records.h"
#include "creation/PictureSetPanels.h"
#include "creation/ThumbPanel.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>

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
class PlayerDataLoader;
class PrevGameDataLoader;
class StoragePermissions;
class UISounds;
struct Session;
namespace PersistentData {
class ImagesPreset;
}

/// The picture screen: a column of slots that the player fills from the gallery, the camera or a
/// file, each picture with its caption, and Next, which sets the game up on the server (creating
/// and joining it for its creator), uploads the pictures and enters the match. Saved picture sets
/// come in and go out through its PictureSetPanels.
class Images : public Component {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> picButtons READ slotObjects NOTIFY slotsChanged)
    Q_PROPERTY(vellomar::PictureSetPanels* sets READ sets CONSTANT)
    Q_PROPERTY(QObject* sounds READ soundsObject CONSTANT)
    Q_PROPERTY(bool descriptions READ descriptions NOTIFY slotsChanged)
    Q_PROPERTY(bool cameraAvailable READ cameraAvailable CONSTANT)
    Q_PROPERTY(bool creating READ creating NOTIFY slotsChanged)
    WIDGET(Dialog, imagePanel)
    WIDGET(Dialog, selectImagePanel)
    WIDGET(ImageWidget, selectedImage)
    WIDGET(InputField, captionField)
    WIDGET(Label, captionPlaceholder)
    WIDGET(Widget, captionPart)
    WIDGET(InputField, gameName)
    WIDGET(Toggle, cameraButton)
    WIDGET(Dialog, cameraPanel)
    WIDGET(Widget, tutorialPanel)
    WIDGET(Dialog, pleaseWaitPanel)
    WIDGET(Dialog, confirmPanel)
    WIDGET(Dialog, cantReadFiles)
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
    static constexpr Seconds kJoinDelay {1};
    static constexpr Seconds kSlotsPanelDelay {2.5};
    static constexpr Seconds kPermissionDelay {1};
    static constexpr Seconds kExitDelay {0.5};
    static inline const QColor kPlaceholderGrey {50, 50, 50};
    static inline const QColor kPlaceholderWarning {Qt::red};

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
    /// Whether the device has a camera; asked the first time it matters, as asking loads the
    /// camera's library.
    [[nodiscard]] bool cameraAvailable() const;
    /// Whether Back returns to the options of a game still to be created.
    [[nodiscard]] bool creating() const;
    [[nodiscard]] MediaPicker_Android& picker() const { return m_picker; }
    [[nodiscard]] int offsetFactor() const { return m_offsetFactor; }
    Q_INVOKABLE void setScreenSize(double width, double height);
    /// Where the camera shows what it sees (the camera panel's video sink), or null.
    Q_INVOKABLE void setViewfinder(QObject* videoSink);

    // Slots and the caption panel.
    void selectImage(ThumbPanel* slot);
    void changeCaption(ThumbPanel* slot);
    void gotMultiImagesPaths(const std::string& jsonArray);
    Q_INVOKABLE void applySelectedImageToThumb();
    Q_INVOKABLE void cancelSelectImagePanel();
    Q_INVOKABLE void SelectDesktopImage();
    Q_INVOKABLE void cameraSelected();
    Q_INVOKABLE void shutter();
    Q_INVOKABLE void cancelCamera();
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

    // Answers of the camera and the second gallery.
    void OnCS_ImageSaved(const QString& path, int orientation);
    void OnIVP_ImageSelect(const QString& path, int orientation);

    // Completion calls of the server operations.
    bool gameCreated(const std::string& answer, bool error);
    bool gameJoined(const std::string& answer, bool error);
    bool doneLoadingCardBack();
    bool SaveImagesComplete(const std::string& answer, bool error);
    bool CreateGameAndSaveImagesComplete(const std::string& answer, bool error);

    QStringList imgPathList;
    int currentImageIndex = 0;
    int currentThumbIndex = 0;
    QPointer<ThumbPanel> currentThumb;
    QString currentFilePath;
    bool singleImageOnly = false;
    bool captionWarning = false;

signals:
    void slotsChanged();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void onBackKey();
    void makeSlots(int count);
    void loadPath(const QString& path);
    void loadPluginPath(const QString& path, int orientation, bool secondGallery);
    /// Goes on with the next picture of a batch when there is one, else back to the slots.
    void skipToNextPicture();
    void showSelectImagePanel(const QImage& texture);
    void setPanelPicture(const QImage& texture);
    void warnEmptyCaption();
    [[nodiscard]] bool captionsOn() const;
    [[nodiscard]] int gameId() const;
    [[nodiscard]] bool gameCreatedOnServer() const;
    [[nodiscard]] bool joinedGame() const;
    void stampCreator();
    void failNext(const QString& message);
    Task requestPermissions();
    Task keepSlotsInView();
    Task takePhoto();
    Task openDesktopFile();
    Task GoToGameScreenIncludeCreator();
    Task createWatchedGame(std::vector<Picture> pictures);
    Task uploadPictures(std::vector<Picture> pictures);
    Task GoToVazaRezuScreen();
    [[nodiscard]] QList<QObject*> slotObjects() const;

    Session& m_session;
    GameCom& m_games;
    PictureCom& m_pictures;
    PlayerDataLoader& m_playerData;
    PrevGameDataLoader& m_prevGame;
    UISounds& m_sounds;
    MediaPicker_Android& m_picker;
    CameraSource& m_camera;
    FilePicker& m_files;
    StoragePermissions& m_permissions;
    PictureShelf& m_shelf;
    std::unique_ptr<PictureSetPanels> m_sets;
    std::vector<std::unique_ptr<ThumbPanel>> m_slots;
    QImage m_panelTexture;
    int m_offsetFactor = 56;
    mutable std::optional<bool> m_cameraAvailable;
    bool m_nextRunning = false; ///< Next is under way: further presses are ignored
    bool m_callOk = false; ///< what the last completion call of the Next flow said
    bool m_leaving = false;
};

} // namespace vellomar
