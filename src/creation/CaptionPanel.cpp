/*
 * Takes pictures from the gallery, the camera or a file and moves them, with their captions, into
 * the picture screen's slots. Every source ends in showSelectImagePanel; from there
 * applySelectedImageToThumb stores the picture and cancelSelectImagePanel drops it. With
 * singleImageOnly set, the target is currentThumb; otherwise imgPathList is worked through as a
 * batch, currentImageIndex counting pictures and currentThumbIndex counting slots. currentFilePath
 * has to match the picture on the panel, because storing writes it into the slot.
 */
#include "creation/CaptionPanel.h"

#include "DataStructs/TextLimits.h"
#include "Images/MediaPicker_Android.h"
#include "Images/PictureError.h"
#include "Images/PictureFile.h"
#include "Images/PictureShelf.h"
#include "creation/Images.h"
#include "creation/Log.h"
#include "creation/ThumbPanel.h"
#include "platform/Camera.h"
#include "platform/FilePicker.h"
#include "platform/GalleryPayload.h"

#include <QFileInfo>

namespace vellomar {

CaptionPanel::CaptionPanel(Scene& scene, Images& screen, Services services)
    : Component(scene)
    , m_screen(screen)
    , m_picker(services.picker)
    , m_camera(services.camera)
    , m_files(services.files)
    , m_shelf(services.shelf)
{
    // The theme restyles these by their tags.
    m_selectImagePanel.setTag(QStringLiteral("PopupPanel"));
    m_cameraPanel.setTag(QStringLiteral("PopupPanel"));
    m_cantReadFiles.setTag(QStringLiteral("PopupPanel2"));
    m_captionPlaceholder.setText(tr("(Caption)"));
    m_captionPlaceholder.setColor(kPlaceholderGrey);
    m_captionField.setCharacterLimit(static_cast<int>(kTextLimits.caption));
    m_cameraButton.setText(tr("Camera"));
    m_cameraButton.onValueChanged([this](bool on) {
        if (on)
            cameraSelected();
    });
    // The notice that a picture could not be read stands above the caption panel it may follow.
    m_cantReadFiles.raise(2);
}

CaptionPanel::~CaptionPanel()
{
    // The shelf entry made by setPanelPicture belongs to this panel, so the last one is taken off
    // here.
    m_shelf.remove(m_selectedImage.source());
}

bool CaptionPanel::cameraAvailable() const
{
    // The optional tells "not asked yet" from "no", so a device without a camera is asked only
    // once too.
    if (!m_cameraAvailable)
        m_cameraAvailable = m_camera.available();
    return *m_cameraAvailable;
}

void CaptionPanel::setViewfinder(QObject* videoSink)
{
    m_camera.setViewfinder(videoSink);
}

void CaptionPanel::slotTapped(ThumbPanel* slot)
{
    m_screen.playButtonSound();
    m_screen.tutorialPanel()->setVisible(false);
    // A QPointer turns null if the slot is destroyed while a picker or camera is open, which is
    // why later steps test it again.
    currentThumb = slot;
}

void CaptionPanel::selectImage(ThumbPanel* slot)
{
    if (!slot || m_screen.nextRunning())
        return;
    slotTapped(slot);
    // The toggle is tested first, so the camera is not queried while it is off.
    if (m_cameraButton.isOn() && cameraAvailable()) {
        singleImageOnly = true;
        run(takePhoto());
        return;
    }
    // gotMultiImagesPaths appends to this list, so paths from an earlier pick would otherwise come
    // first.
    imgPathList.clear();
    currentImageIndex = currentThumbIndex = 0;
    int max = 1;
    if (!slot->filePath.isEmpty()) {
        singleImageOnly = true;
    } else {
        singleImageOnly = false;
        max = 0;
        // Counts the unbroken run of empty slots from the tapped one. With six slots, slot 2
        // tapped and slot 4 filled, the limit is 2.
        for (int i = slot->index(); i < m_screen.picsCount() && m_screen.slot(i).filePath.isEmpty(); ++i)
            ++max;
        currentThumbIndex = slot->index();
    }
    m_picker.multiSelectMax = max;
    m_picker.gotImagesAction = [this](const std::string& text) { gotMultiImagesPaths(text); };
    m_picker.SelectMultipleImage();
}

void CaptionPanel::gotMultiImagesPaths(const std::string& jsonArray)
{
    captionWarning = false;
    const std::vector<GalleryFile> files = readGalleryPayload(jsonArray);
    for (const GalleryFile& file : files) {
        imgPathList.append(QString::fromStdString(file.path));
        const auto slash = file.fileType.find('/');
        // Without a slash, npos + 1 wraps to 0 and substr would return the whole text as the type,
        // hence the test.
        qCDebug(lcCreation) << "picked" << file.path.c_str() << "media" << file.fileType.substr(0, slash).c_str()
                            << "type" << (slash == std::string::npos ? "" : file.fileType.substr(slash + 1).c_str());
    }
    if (files.empty())
        return;
    const int at = singleImageOnly ? 0 : currentImageIndex;
    if (at >= imgPathList.size())
        return;
    currentFilePath = imgPathList[at];
    loadPath(currentFilePath);
}

void CaptionPanel::loadPath(const QString& path)
{
    // On an unreadable picture this and skipToNextPicture call each other until one loads or the
    // batch runs out; currentImageIndex grows each time, so the chain ends.
    try {
        showSelectImagePanel(loadSlotPicture(path));
    } catch (const PictureError& error) {
        qCWarning(lcCreation) << "The picture" << path << "cannot be read:" << error.what();
        m_cantReadFiles.show();
        skipToNextPicture();
    }
}

void CaptionPanel::skipToNextPicture()
{
    // Only the picture index moves. If the second of three pictures is skipped in a batch starting
    // at slot 2, the first goes to slot 2 and the third to slot 3.
    if (!singleImageOnly && currentImageIndex + 1 < imgPathList.size()) {
        ++currentImageIndex;
        currentFilePath = imgPathList[currentImageIndex];
        loadPath(currentFilePath);
        return;
    }
    m_screen.showSlotsPanel();
}

void CaptionPanel::showSelectImagePanel(const QImage& texture)
{
    m_screen.closeSlotsPanel();
    setPanelPicture(texture);
    // Clears the caption left from the previous picture; changeCaption therefore fills the field
    // only after this method returns.
    m_captionField.setText({});
    m_captionPart.setVisible(m_screen.descriptions());
    // Undoes the text and colour that warnEmptyCaption may have left.
    m_captionPlaceholder.setText(tr("(Caption)"));
    m_captionPlaceholder.setColor(kPlaceholderGrey);
    m_selectImagePanel.show();
}

void CaptionPanel::setPanelPicture(const QImage& texture)
{
    // The old source is the key to the old shelf entry, so the entry must be removed before the
    // source is overwritten.
    m_shelf.remove(m_selectedImage.source());
    m_panelTexture = texture;
    m_selectedImage.setSource(m_shelf.put(texture));
}

void CaptionPanel::warnEmptyCaption()
{
    m_captionPlaceholder.setText(tr("Please enter a caption"));
    m_captionPlaceholder.setColor(kPlaceholderWarning);
}

void CaptionPanel::applySelectedImageToThumb()
{
    const QString caption = m_captionField.text();
    if (singleImageOnly) {
        if (!currentThumb) {
            m_screen.showSlotsPanel();
            return;
        }
        // The caption is checked before the slot's picture is replaced.
        if (m_screen.descriptions() && caption.isEmpty()) {
            warnEmptyCaption();
            return;
        }
        currentThumb->setPicture(m_panelTexture);
        // A non-empty filePath also marks the slot as taken when selectImage counts free slots.
        currentThumb->filePath = currentFilePath;
        if (m_screen.descriptions())
            currentThumb->setCaption(caption);
        m_screen.showSlotsPanel();
        return;
    }
    if (imgPathList.isEmpty() || currentImageIndex >= imgPathList.size() || currentThumbIndex >= m_screen.picsCount())
        return;
    ThumbPanel& slot = m_screen.slot(currentThumbIndex);
    // In a batch an empty caption is refused once: the next OK accepts it, and captionWarning
    // stays set for the remaining pictures. The single-picture branch above refuses it every time.
    if (m_screen.descriptions() && caption.isEmpty() && !captionWarning) {
        captionWarning = true;
        warnEmptyCaption();
        return;
    }
    slot.setPicture(m_panelTexture);
    slot.filePath = currentFilePath;
    if (m_screen.descriptions())
        slot.setCaption(caption);
    // Closed before the next load, which opens the panel again if a picture can be read.
    m_selectImagePanel.close();
    ++currentImageIndex;
    ++currentThumbIndex;
    // Ends at whichever runs out first, pictures or slots.
    if (currentImageIndex < imgPathList.size() && currentThumbIndex < m_screen.picsCount()) {
        currentFilePath = imgPathList[currentImageIndex];
        loadPath(currentFilePath);
        return;
    }
    m_screen.showSlotsPanel();
}

void CaptionPanel::cancelSelectImagePanel()
{
    // The picture was only on the panel, so the slot keeps what it had.
    if (singleImageOnly) {
        m_screen.showSlotsPanel();
        return;
    }
    if (imgPathList.isEmpty() || currentImageIndex >= imgPathList.size())
        return;
    // The skipped picture's slot takes the next picture of the batch.
    skipToNextPicture();
}

void CaptionPanel::changeCaption(ThumbPanel* slot)
{
    if (!slot || m_screen.nextRunning())
        return;
    if (!slot->filled()) {
        selectImage(slot); // an empty slot has no picture to caption yet
        return;
    }
    slotTapped(slot);
    singleImageOnly = true;
    // Storing writes currentFilePath back to the slot, so it must be the slot's own path and not
    // that of the last picture handled.
    currentFilePath = slot->filePath;
    showSelectImagePanel(slot->texture());
    // The caption to change, not an empty field.
    if (m_screen.descriptions())
        m_captionField.setText(slot->description()->text());
}

void CaptionPanel::SelectDesktopImage()
{
    if (m_screen.nextRunning())
        return;
    singleImageOnly = true;
    // A slot tapped earlier remains the target; the search runs only when there is none.
    if (!currentThumb) {
        // No slot chosen yet: the first empty one.
        for (int i = 0; i < m_screen.picsCount() && !currentThumb; ++i)
            if (ThumbPanel& slot = m_screen.slot(i); slot.filePath.isEmpty() && !slot.filled())
                currentThumb = &slot;
    }
    if (!currentThumb) {
        qCInfo(lcCreation) << "no empty slot for a file";
        return;
    }
    run(openDesktopFile());
}

Task CaptionPanel::openDesktopFile()
{
    Pending<std::string> picked = m_files.openFile("Open File", "Image Files", {"png", "jpg", "jpeg"});
    const std::string path = co_await picked;
    // An empty path leaves currentFilePath and the panel untouched.
    if (path.empty())
        co_return;
    currentFilePath = QString::fromStdString(path);
    loadPath(currentFilePath);
}

void CaptionPanel::cameraSelected()
{
    logEvent("Find Location");
}

Task CaptionPanel::takePhoto()
{
    m_cameraPanel.show();
    Pending<CameraShot> asked = m_camera.takePhoto();
    const CameraShot shot = co_await asked;
    // Closed for every outcome, and before a saved shot opens the caption panel.
    m_cameraPanel.close();
    switch (shot.outcome) {
    case CameraShot::Outcome::Saved:
        OnCS_ImageSaved(QString::fromStdString(shot.path), shot.orientation);
        break;
    case CameraShot::Outcome::Cancelled:
        qCDebug(lcCreation) << "OnCS_Cancel";
        break;
    case CameraShot::Outcome::Failed:
        qCInfo(lcCreation) << "OnCS_Error" << shot.message.c_str();
        break;
    }
}

void CaptionPanel::shutter()
{
    m_camera.shutter();
}

void CaptionPanel::cancelCamera()
{
    m_camera.cancel();
}

void CaptionPanel::OnCS_ImageSaved(const QString& path, int orientation)
{
    loadPluginPath(path, orientation, false);
}

void CaptionPanel::OnIVP_ImageSelect(const QString& path, int orientation)
{
    captionWarning = false;
    loadPluginPath(path, orientation, true);
}

void CaptionPanel::loadPluginPath(const QString& path, int orientation, bool secondGallery)
{
    // A missing file is passed over without the notice, and the current mode is kept.
    if (!QFileInfo::exists(path))
        return;
    singleImageOnly = true;
    try {
        // The two sources number orientations differently, so each value goes through its own
        // conversion. If loading throws, currentFilePath still has its former value.
        const QImage picture = loadPluginPicture(
            path, secondGallery ? secondGalleryOrientation(orientation) : cameraOrientation(orientation));
        currentFilePath = path; // the slot takes it with the picture
        showSelectImagePanel(picture);
    } catch (const PictureError& error) {
        qCWarning(lcCreation) << (secondGallery ? "OnIVP_ImageLoad Error" : "OnCS_ImageLoad Error") << error.what();
        m_cantReadFiles.show();
    }
}

} // namespace vellomar
