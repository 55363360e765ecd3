#pragma once

#include "creation/ThumbPanel.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <string>

namespace vellomar {

class CameraSource;
class FilePicker;
class Images;
class MediaPicker_Android;
class PictureShelf;

/// The picture screen's caption panel and the sources that open it: the gallery (one picture
/// for a filled slot, or a batch for the empty slots from the tapped one down), the camera and
/// a file. Each picture is turned upright and cut to the slot's size as it comes in; OK puts it
/// and its caption into the slot, Cancel skips it. The picture screen owns it.
class CaptionPanel : public Component {
    Q_OBJECT
    Q_PROPERTY(bool cameraAvailable READ cameraAvailable CONSTANT)
    WIDGET(Dialog, selectImagePanel)
    WIDGET(ImageWidget, selectedImage)
    WIDGET(InputField, captionField)
    WIDGET(Label, captionPlaceholder)
    WIDGET(Widget, captionPart)
    WIDGET(Toggle, cameraButton)
    WIDGET(Dialog, cameraPanel)
    WIDGET(Dialog, cantReadFiles)

public:
    struct Services {
        MediaPicker_Android& picker;
        CameraSource& camera;
        FilePicker& files;
        PictureShelf& shelf;
    };

    static inline const QColor kPlaceholderGrey {50, 50, 50};
    static inline const QColor kPlaceholderWarning {Qt::red};

    CaptionPanel(Scene& scene, Images& screen, Services services);
    ~CaptionPanel() override;

    /// Whether the device has a camera; asked the first time it matters, as asking loads the
    /// camera's library.
    [[nodiscard]] bool cameraAvailable() const;
    [[nodiscard]] MediaPicker_Android& picker() const { return m_picker; }
    /// Where the camera shows what it sees (the camera panel's video sink), or null.
    Q_INVOKABLE void setViewfinder(QObject* videoSink);

    void selectImage(ThumbPanel* slot);
    void changeCaption(ThumbPanel* slot);
    void gotMultiImagesPaths(const std::string& jsonArray);
    Q_INVOKABLE void applySelectedImageToThumb();
    Q_INVOKABLE void cancelSelectImagePanel();
    Q_INVOKABLE void SelectDesktopImage();
    Q_INVOKABLE void cameraSelected();
    Q_INVOKABLE void shutter();
    Q_INVOKABLE void cancelCamera();

    // Answers of the camera and the second gallery.
    void OnCS_ImageSaved(const QString& path, int orientation);
    void OnIVP_ImageSelect(const QString& path, int orientation);

    QStringList imgPathList;
    int currentImageIndex = 0;
    int currentThumbIndex = 0;
    QPointer<ThumbPanel> currentThumb;
    QString currentFilePath;
    bool singleImageOnly = false;
    bool captionWarning = false;

private:
    void loadPath(const QString& path);
    void loadPluginPath(const QString& path, int orientation, bool secondGallery);
    /// Goes on with the next picture of a batch when there is one, else back to the slots.
    void skipToNextPicture();
    void showSelectImagePanel(const QImage& texture);
    void setPanelPicture(const QImage& texture);
    void warnEmptyCaption();
    /// Tapping a slot plays the button sound and puts the first-visit hint away.
    void slotTapped(ThumbPanel* slot);
    Task takePhoto();
    Task openDesktopFile();

    Images& m_screen;
    MediaPicker_Android& m_picker;
    CameraSource& m_camera;
    FilePicker& m_files;
    PictureShelf& m_shelf;
    QImage m_panelTexture;
    mutable std::optional<bool> m_cameraAvailable;
};

} // namespace vellomar
