#include "creation/Images.h"

#include "Images/MediaPicker_Android.h"
#include "Images/PictureError.h"
#include "Images/PictureFile.h"
#include "Images/PictureShelf.h"
#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Tiltable.h"
#include "UtilsClasses/Utils.h"
#include "com/GameCom.h"
#include "com/PictureCom.h"
#include "creation/Log.h"
#include "creation/PictureSetPanels.h"
#include "engine/Engine.h"
#include "platform/Camera.h"
#include "platform/FilePicker.h"
#include "platform/GalleryPayload.h"
#include "platform/StoragePermissions.h"
#include "presentation/audio/UISounds.h"
#include "session/Session.h"

#include <QFileInfo>

#include <cmath>

namespace vellomar {

namespace {

constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";

int roundHalfEven(float value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode ties to even
}

} // namespace

Images::Images(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_games(services.games)
    , m_pictures(services.pictures)
    , m_playerData(services.playerData)
    , m_prevGame(services.prevGame)
    , m_sounds(services.sounds)
    , m_picker(services.picker)
    , m_camera(services.camera)
    , m_files(services.files)
    , m_permissions(services.permissions)
    , m_shelf(services.shelf)
    , m_sets(std::make_unique<PictureSetPanels>(*this, services.presets, services.shelf))
{
    m_imagePanel.show();
    m_captionPlaceholder.setText(tr("(Caption)"));
    m_captionPlaceholder.setColor(kPlaceholderGrey);
    m_captionField.setCharacterLimit(200);
    m_returnToMainText.setText(tr("Back to the main screen…"));
    m_returnToMainText.setVisible(false);
    m_cameraButton.setText(tr("Camera"));
    m_cameraButton.onValueChanged([this](bool on) {
        if (on)
            cameraSelected();
    });
    // The notice that a picture could not be read stands above the caption panel it may follow.
    m_cantReadFiles.raise(2);
    m_errorPanel.raise(2);
}

Images::~Images()
{
    m_shelf.remove(m_selectedImage.source());
}

QObject* Images::soundsObject() const
{
    return &m_sounds;
}

bool Images::descriptions() const
{
    return captionsOn();
}

bool Images::cameraAvailable() const
{
    if (!m_cameraAvailable)
        m_cameraAvailable = m_camera.available();
    return *m_cameraAvailable;
}

bool Images::captionsOn() const
{
    return m_session.game && m_session.game->descriptions;
}

int Images::gameId() const
{
    return m_session.game ? m_session.game->id : 0;
}

bool Images::gameCreatedOnServer() const
{
    return gameId() > 0;
}

bool Images::joinedGame() const
{
    return m_session.pd && gameCreatedOnServer() && m_session.pd->game == gameId();
}

bool Images::creating() const
{
    return m_session.isCreator && !gameCreatedOnServer();
}

int Images::slotCountFor(const Game& game, bool isCreator, const std::optional<PlayerData>& pd)
{
    if (!game.pics_required)
        return 0;
    if (game.only_creator_uploads && isCreator) {
        // Only the player's seat in this game says what is uploaded already.
        const int uploaded = pd && game.id > 0 && pd->game == game.id ? pd->pics_uploaded : 0;
        return std::max(0, game.card_count / 2 - uploaded);
    }
    if (game.player_count <= 0)
        return 0;
    return std::max(
        0, roundHalfEven(static_cast<float>(game.card_count) * 0.5F / static_cast<float>(game.player_count)));
}

int Images::offsetFactorOf(double width, double height)
{
    if (height <= 0)
        return 0;
    return roundHalfEven(static_cast<float>(width) / static_cast<float>(height) * 100.0F);
}

void Images::setScreenSize(double width, double height)
{
    m_offsetFactor = offsetFactorOf(width, height);
}

void Images::setViewfinder(QObject* videoSink)
{
    m_camera.setViewfinder(videoSink);
}

void Images::onCreate()
{
    currentImageIndex = currentThumbIndex = 0;
    singleImageOnly = false;
    run(requestPermissions());
}

Task Images::requestPermissions()
{
    co_await wait(kPermissionDelay);
    for (const char* permission : {kWritePermission, kReadPermission})
        if (!m_permissions.granted(permission))
            m_permissions.request(permission);
}

void Images::onStart()
{
    if (!m_session.game)
        return;
    m_sounds.setButtonThemeSound(m_session.user);
    m_gameName.setText(QString::fromStdString(m_session.game->name));
    m_gameName.onValueChanged([this](const QString& text) {
        if (m_session.game)
            m_session.game->name = text.toStdString(); // kept as typed
    });
    m_picker.gotImagesAction = [this](const std::string& text) { gotMultiImagesPaths(text); };
    m_captionPart.setVisible(captionsOn());
    m_tutorialPanel.setVisible(!(m_session.settingsUser && m_session.settingsUser->hideImageTutorial));

    // A count that a join or rejoin asked for wins, once: it is used up here, so that it cannot
    // reach a later game.
    const int requested = m_session.picsCount;
    m_session.picsCount = 0;
    const int count = m_session.game->pics_required && requested > 0
        ? requested
        : slotCountFor(*m_session.game, m_session.isCreator, m_session.pd);
    makeSlots(count);
    run(keepSlotsInView());
}

void Images::makeSlots(int count)
{
    m_slots.clear();
    for (int i = 0; i < count; ++i) {
        auto slot = std::make_unique<ThumbPanel>(i, m_shelf);
        connect(slot.get(), &ThumbPanel::selectImageRequested, this, [this](ThumbPanel* s) { selectImage(s); });
        connect(slot.get(), &ThumbPanel::changeCaptionRequested, this, [this](ThumbPanel* s) { changeCaption(s); });
        if (!captionsOn())
            slot->disableCaption();
        m_slots.push_back(std::move(slot));
    }
    // Pictures kept from an earlier visit fill the first slots.
    const std::size_t kept = std::min(m_session.picList.size(), m_slots.size());
    for (std::size_t i = 0; i < kept; ++i) {
        const Picture& picture = m_session.picList[i];
        ThumbPanel& slot = *m_slots[i];
        slot.setPicture(decodeUploadJpeg(picture.picture));
        slot.filePath.clear();
        slot.setCaption(QString::fromStdString(picture.description));
    }
    emit slotsChanged();
}

Task Images::keepSlotsInView()
{
    co_await wait(kSlotsPanelDelay);
    m_returnToMainText.setVisible(false);
}

void Images::onUpdate()
{
    if (engine().input().backKeyDown())
        onBackKey();
}

void Images::onBackKey()
{
    // The back key closes what is in front, a notice first; on the slots it is Back.
    for (Dialog* notice : {&m_cantReadFiles, &m_errorPanel, m_sets->setsMessage(), &m_exitPanel, &m_confirmPanel})
        if (notice->isVisible()) {
            notice->close();
            return;
        }
    if (m_pleaseWaitPanel.isVisible())
        return;
    if (m_selectImagePanel.isVisible()) {
        cancelSelectImagePanel();
        return;
    }
    if (m_cameraPanel.isVisible()) {
        cancelCamera();
        return;
    }
    if (m_sets->closeFrontPanel())
        return;
    if (m_permissionWarningApple.isVisible()) {
        ClosePermissionPanel();
        return;
    }
    if (m_imagePanel.isVisible())
        back();
}

QList<QObject*> Images::slotObjects() const
{
    QList<QObject*> list;
    for (const auto& slot : m_slots)
        list.append(slot.get());
    return list;
}

void Images::playButtonSound()
{
    m_sounds.buttonPressSound();
}

void Images::showSlotsPanel()
{
    m_selectImagePanel.close();
    m_imagePanel.show();
}

void Images::closeSlotsPanel()
{
    m_imagePanel.close();
}

// Picking pictures

void Images::selectImage(ThumbPanel* slot)
{
    if (!slot || m_nextRunning)
        return;
    playButtonSound();
    m_tutorialPanel.setVisible(false);
    currentThumb = slot;
    if (m_cameraButton.isOn() && cameraAvailable()) {
        singleImageOnly = true;
        run(takePhoto());
        return;
    }
    imgPathList.clear();
    currentImageIndex = currentThumbIndex = 0;
    int max = 1;
    if (!slot->filePath.isEmpty()) {
        singleImageOnly = true;
    } else {
        singleImageOnly = false;
        max = 0;
        for (int i = slot->index(); i < picsCount() && m_slots[static_cast<std::size_t>(i)]->filePath.isEmpty(); ++i)
            ++max;
        currentThumbIndex = slot->index();
    }
    m_picker.multiSelectMax = max;
    m_picker.gotImagesAction = [this](const std::string& text) { gotMultiImagesPaths(text); };
    m_picker.SelectMultipleImage();
}

void Images::gotMultiImagesPaths(const std::string& jsonArray)
{
    captionWarning = false;
    const std::vector<GalleryFile> files = readGalleryPayload(jsonArray);
    for (const GalleryFile& file : files) {
        imgPathList.append(QString::fromStdString(file.path));
        const auto slash = file.fileType.find('/');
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

void Images::loadPath(const QString& path)
{
    try {
        showSelectImagePanel(loadSlotPicture(path));
    } catch (const PictureError& error) {
        qCWarning(lcCreation) << "The picture" << path << "cannot be read:" << error.what();
        m_cantReadFiles.show();
        skipToNextPicture();
    }
}

void Images::skipToNextPicture()
{
    if (!singleImageOnly && currentImageIndex + 1 < imgPathList.size()) {
        ++currentImageIndex;
        currentFilePath = imgPathList[currentImageIndex];
        loadPath(currentFilePath);
        return;
    }
    showSlotsPanel();
}

void Images::showSelectImagePanel(const QImage& texture)
{
    closeSlotsPanel();
    setPanelPicture(texture);
    m_captionField.setText({});
    m_captionPart.setVisible(captionsOn());
    m_captionPlaceholder.setText(tr("(Caption)"));
    m_captionPlaceholder.setColor(kPlaceholderGrey);
    m_selectImagePanel.show();
}

void Images::setPanelPicture(const QImage& texture)
{
    m_shelf.remove(m_selectedImage.source());
    m_panelTexture = texture;
    m_selectedImage.setSource(m_shelf.put(texture));
}

void Images::warnEmptyCaption()
{
    m_captionPlaceholder.setText(tr("Please enter a caption"));
    m_captionPlaceholder.setColor(kPlaceholderWarning);
}

void Images::applySelectedImageToThumb()
{
    const QString caption = m_captionField.text();
    if (singleImageOnly) {
        if (!currentThumb) {
            showSlotsPanel();
            return;
        }
        // The caption is checked before the slot's picture is replaced.
        if (captionsOn() && caption.isEmpty()) {
            warnEmptyCaption();
            return;
        }
        currentThumb->setPicture(m_panelTexture);
        currentThumb->filePath = currentFilePath;
        if (captionsOn())
            currentThumb->setCaption(caption);
        showSlotsPanel();
        return;
    }
    if (imgPathList.isEmpty() || currentImageIndex >= imgPathList.size() || currentThumbIndex >= picsCount())
        return;
    ThumbPanel& slot = *m_slots[static_cast<std::size_t>(currentThumbIndex)];
    if (captionsOn() && caption.isEmpty() && !captionWarning) {
        captionWarning = true;
        warnEmptyCaption();
        return;
    }
    slot.setPicture(m_panelTexture);
    slot.filePath = currentFilePath;
    if (captionsOn())
        slot.setCaption(caption);
    m_selectImagePanel.close();
    ++currentImageIndex;
    ++currentThumbIndex;
    if (currentImageIndex < imgPathList.size() && currentThumbIndex < picsCount()) {
        currentFilePath = imgPathList[currentImageIndex];
        loadPath(currentFilePath);
        return;
    }
    showSlotsPanel();
}

void Images::cancelSelectImagePanel()
{
    if (singleImageOnly) {
        showSlotsPanel();
        return;
    }
    if (imgPathList.isEmpty() || currentImageIndex >= imgPathList.size())
        return;
    // The skipped picture's slot takes the next picture of the batch.
    skipToNextPicture();
}

void Images::changeCaption(ThumbPanel* slot)
{
    if (!slot || m_nextRunning)
        return;
    if (!slot->filled()) {
        selectImage(slot); // an empty slot has no picture to caption yet
        return;
    }
    playButtonSound();
    m_tutorialPanel.setVisible(false);
    currentThumb = slot;
    singleImageOnly = true;
    currentFilePath = slot->filePath;
    showSelectImagePanel(slot->texture());
}

void Images::SelectDesktopImage()
{
    if (m_nextRunning)
        return;
    singleImageOnly = true;
    if (!currentThumb) {
        // No slot chosen yet: the first empty one.
        for (const auto& slot : m_slots)
            if (slot->filePath.isEmpty() && !slot->filled()) {
                currentThumb = slot.get();
                break;
            }
    }
    if (!currentThumb) {
        qCInfo(lcCreation) << "no empty slot for a file";
        return;
    }
    run(openDesktopFile());
}

Task Images::openDesktopFile()
{
    Pending<std::string> picked = m_files.openFile("Open File", "Image Files", {"png", "jpg", "jpeg"});
    const std::string path = co_await picked;
    if (path.empty())
        co_return;
    currentFilePath = QString::fromStdString(path);
    loadPath(currentFilePath);
}

void Images::cameraSelected()
{
    logEvent("Find Location");
}

Task Images::takePhoto()
{
    m_cameraPanel.show();
    Pending<CameraShot> asked = m_camera.takePhoto();
    const CameraShot shot = co_await asked;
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

void Images::shutter()
{
    m_camera.shutter();
}

void Images::cancelCamera()
{
    m_camera.cancel();
}

void Images::OnCS_ImageSaved(const QString& path, int orientation)
{
    loadPluginPath(path, orientation, false);
}

void Images::OnIVP_ImageSelect(const QString& path, int orientation)
{
    captionWarning = false;
    loadPluginPath(path, orientation, true);
}

void Images::loadPluginPath(const QString& path, int orientation, bool secondGallery)
{
    if (!QFileInfo::exists(path))
        return;
    singleImageOnly = true;
    try {
        const QImage picture = loadPluginPicture(
            path, secondGallery ? secondGalleryOrientation(orientation) : cameraOrientation(orientation));
        currentFilePath = path; // the slot takes it with the picture
        showSelectImagePanel(picture);
    } catch (const PictureError& error) {
        qCWarning(lcCreation) << (secondGallery ? "OnIVP_ImageLoad Error" : "OnCS_ImageLoad Error") << error.what();
        m_cantReadFiles.show();
    }
}

void Images::addImageToThumbPanel(int index, const std::string& caption, const Bytes& jpeg)
{
    if (index < 0 || index >= picsCount())
        return;
    ThumbPanel& slot = *m_slots[static_cast<std::size_t>(index)];
    if (captionsOn())
        slot.setCaption(QString::fromStdString(caption)); // the uploaded text and the field alike
    const QImage picture = decodeUploadJpeg(jpeg);
    if (picture.isNull()) {
        qCWarning(lcCreation) << "A saved picture does not decode; slot" << index << "keeps what it showed";
        return;
    }
    slot.setPicture(picture);
}

std::vector<Picture> Images::readPicList(int forGame) const
{
    std::vector<Picture> list;
    for (const auto& slot : m_slots)
        if (std::optional<Picture> picture = slot->GetPicture(forGame))
            list.push_back(std::move(*picture));
    return list;
}

// Next

void Images::stampCreator()
{
    // Whoever creates the game is its creator: the waiting room gives the start button by it.
    if (m_session.game && m_session.user) {
        m_session.game->creator = m_session.user->id;
        m_session.game->creator_name = m_session.user->login_name;
    }
}

void Images::GotoNext()
{
    if (m_nextRunning || m_leaving || !m_session.game)
        return;
    m_nextRunning = true;
    logEvent("Start Trial");
    std::vector<Picture> pictures = readPicList(gameId());
    m_session.picList.clear();
    if (!pictures.empty())
        m_pleaseWaitPanel.show();
    if (m_session.isCreator && m_session.game->include_creator)
        run(GoToGameScreenIncludeCreator());
    else if (m_session.isCreator)
        run(createWatchedGame(std::move(pictures)));
    else
        run(uploadPictures(std::move(pictures)));
}

void Images::failNext(const QString& message)
{
    m_pleaseWaitPanel.close();
    m_errorText.setText(message);
    m_errorPanel.show();
    m_nextRunning = false;
}

Task Images::GoToGameScreenIncludeCreator()
{
    if (!gameCreatedOnServer()) {
        stampCreator();
        m_callOk = false;
        Task create = m_games.createGame(
            *m_session.game, [this](const std::string& a, bool e) { return gameCreated(a, e); }, &m_connectionWarning);
        try {
            co_await create;
        } catch (...) {
            m_callOk = false;
        }
        if (!m_callOk) {
            failNext(tr("The game could not be created. Please try again."));
            co_return;
        }
        co_await wait(kJoinDelay);
    }
    if (!joinedGame()) {
        m_callOk = false;
        Task join = m_games.joinGame(
            gameId(), [this](const std::string& a, bool e) { return gameJoined(a, e); }, &m_connectionWarning);
        try {
            co_await join;
        } catch (...) {
            m_callOk = false;
        }
        if (!m_callOk) {
            failNext(tr("The game could not be joined. Please try again."));
            co_return;
        }
    }
    Task back = m_pictures.loadCardBack(
        m_session.pd, [this] { return doneLoadingCardBack(); }, &m_connectionWarning);
    co_await back;
    // The pictures again, now that they carry the new game's id.
    Task upload = uploadPictures(readPicList(gameId()));
    co_await upload;
}

bool Images::gameCreated(const std::string& answer, bool error)
{
    if (error) {
        qCWarning(lcCreation) << "The game was not created:" << answer.c_str();
        m_callOk = false;
        return false;
    }
    const std::optional<Game> made = tryFromJson<Game>(answer);
    if (!made) {
        m_callOk = false;
        return false;
    }
    m_session.game = *made;
    m_session.game->team = m_session.game->team_count > 0;
    m_callOk = true;
    return true;
}

bool Images::gameJoined(const std::string& answer, bool error)
{
    if (error) {
        qCCritical(lcCreation) << "The game was not joined:" << answer.c_str();
        m_callOk = false;
        return false;
    }
    const std::optional<PlayerData> player = tryFromJson<PlayerData>(answer);
    if (!player) {
        m_callOk = false;
        return false;
    }
    // The seat first: the card back may call back at once, and the upload names this player.
    m_session.pd = *player;
    try {
        m_playerData.savePlayerData(*player);
    } catch (const StoreError& failure) {
        qCWarning(lcCreation) << "The seat was not kept:" << failure.what();
    }
    m_session.isCreator = true;
    m_session.selectedCardBack = m_session.game ? m_session.game->card_style : 0;
    m_callOk = true;
    return true;
}

bool Images::doneLoadingCardBack()
{
    qCDebug(lcCreation) << "card back loaded";
    return true;
}

Task Images::createWatchedGame(std::vector<Picture> pictures)
{
    if (gameCreatedOnServer()) {
        // A creator back at a game he watches adds to it; he has no seat there.
        if (m_session.pd && m_session.pd->game != gameId())
            m_session.pd.reset();
        Task upload = uploadPictures(std::move(pictures));
        co_await upload;
        co_return;
    }
    stampCreator();
    GameAndPictures both {.game = *m_session.game, .pictures = std::move(pictures)};
    Task create = m_games.createGameWithPictures(
        std::move(both), [this](const std::string& a, bool e) { return CreateGameAndSaveImagesComplete(a, e); },
        &m_connectionWarning);
    try {
        co_await create;
    } catch (...) {
        // The completion call has said what went wrong.
    }
}

Task Images::uploadPictures(std::vector<Picture> pictures)
{
    Task upload = m_pictures.addPictures2(
        std::move(pictures), [this](const std::string& a, bool e) { return SaveImagesComplete(a, e); },
        &m_connectionWarning);
    co_await upload;
}

bool Images::SaveImagesComplete(const std::string& answer, bool error)
{
    m_pleaseWaitPanel.close();
    if (!error) {
        run(GoToVazaRezuScreen());
        return false;
    }
    m_nextRunning = false;
    if (answer == "confirmZero") {
        m_confirmPanel.show();
        return false;
    }
    qCWarning(lcCreation) << "The pictures were not uploaded:" << answer.c_str();
    if (m_session.isCreator)
        failNext(tr("The pictures could not be uploaded. Please try again."));
    else
        GotoMain();
    return false;
}

bool Images::CreateGameAndSaveImagesComplete(const std::string& answer, bool error)
{
    m_pleaseWaitPanel.close();
    if (error) {
        m_nextRunning = false;
        if (answer == "confirmZero") {
            m_confirmPanel.show();
            return false;
        }
        qCWarning(lcCreation) << "The game was not created:" << answer.c_str();
        failNext(tr("The game could not be created. Please try again."));
        return false;
    }
    const std::optional<Game> made = tryFromJson<Game>(answer);
    if (!made) {
        failNext(tr("The game could not be created. Please try again."));
        return false;
    }
    m_session.game = *made;
    m_session.game->team = m_session.game->team_count > 0;
    m_session.isCreator = true;
    m_session.selectedCardBack = m_session.game->card_style;
    try {
        m_prevGame.saveGameData(*m_session.game);
    } catch (const StoreError& failure) {
        qCWarning(lcCreation) << "The game's settings were not kept:" << failure.what();
    }
    run(GoToVazaRezuScreen());
    return false;
}

void Images::jumpToVazaRezu()
{
    m_confirmPanel.close();
    run(GoToVazaRezuScreen());
}

Task Images::GoToVazaRezuScreen()
{
    if (m_leaving)
        co_return;
    m_leaving = true;
    m_nextRunning = true;
    m_anims.setTrigger(QStringLiteral("Leave"));
    co_await wait(kLeaveTime);
    Task load = Utils::goToScene(engine(), Tiltable::sceneWithTilt(QString(SceneNames::Match)));
    co_await load;
}

// Leaving without Next

void Images::goToSettings()
{
    if (m_leaving || m_nextRunning)
        return;
    m_leaving = true;
    m_session.picList = readPicList(gameId());
    Utils::goToScene(*this, QString(SceneNames::CreateGame));
}

void Images::back()
{
    if (m_leaving || m_nextRunning)
        return;
    if (creating())
        goToSettings();
    else
        m_exitPanel.show();
}

void Images::closeExitGotoMain()
{
    m_exitPanel.close();
    invoke("GotoMain", kExitDelay, [this] { GotoMain(); });
}

void Images::GotoMain()
{
    if (m_leaving)
        return;
    m_leaving = true;
    closeSlotsPanel();
    m_returnToMainText.setVisible(true);
    Utils::goToScene(*this, QString(SceneNames::StartScreen));
}

void Images::ClosePermissionPanel()
{
    m_permissionWarningApple.close();
    showSlotsPanel();
}

} // namespace vellomar
