/*
 * Runs the screen on which a player fills picture slots for a game and then enters the match or
 * goes back. onStart works out how many slots are needed, makeSlots creates them and refills them
 * from the session, and the slots hand picture and caption requests to the caption panel. Next is
 * left to the upload object, which reaches back through three callbacks: to read the pictures,
 * enter the match or go to the main screen. m_leaving lets one exit win, and nextRunning blocks
 * Back and the settings while Next is at work.
 */
#include "creation/Images.h"

#include "DataStructs/TextLimits.h"
#include "Images/MediaPicker_Android.h"
#include "Images/PictureFile.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Tiltable.h"
#include "UtilsClasses/Utils.h"
#include "creation/CaptionPanel.h"
#include "creation/Log.h"
#include "creation/PictureSetPanels.h"
#include "creation/PictureUpload.h"
#include "engine/Engine.h"
#include "platform/StoragePermissions.h"
#include "presentation/audio/UISounds.h"
#include "session/Session.h"

#include <cmath>

namespace vellomar {

namespace {

constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(float value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode ties to even
}

} // namespace

// The upload gets this screen's own dialogs and callbacks that capture this, so it must not use
// them after the screen is gone.
Images::Images(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_sounds(services.sounds)
    , m_permissions(services.permissions)
    , m_shelf(services.shelf)
    , m_sets(std::make_unique<PictureSetPanels>(*this, services.presets, services.shelf))
    , m_captions(&scene.add<CaptionPanel>(
          *this, CaptionPanel::Services {services.picker, services.camera, services.files, services.shelf}))
    , m_upload(&scene.add<PictureUpload>(PictureUpload::Services {services.session, services.games, services.pictures,
                                             services.playerData, services.prevGame},
          PictureUpload::Panels {m_pleaseWaitPanel, m_confirmPanel, m_errorPanel, m_errorText, m_connectionWarning},
          PictureUpload::Screen {
              .readPicList = [this](int forGame) { return readPicList(forGame); },
              .enterMatch = [this] { run(GoToVazaRezuScreen()); },
              .gotoMain = [this] { GotoMain(); },
          }))
{
    m_imagePanel.show();
    m_returnToMainText.setText(tr("Back to the main screen…"));
    m_returnToMainText.setVisible(false);
    // The error notice stands above the caption panel, as the caption panel's own notice does.
    m_errorPanel.raise(2);
    // The theme restyles these by their tags.
    for (Dialog* notice : {&m_confirmPanel, &m_exitPanel, &m_errorPanel, &m_permissionWarningApple})
        notice->setTag(QStringLiteral("PopupPanel2"));
    m_pleaseWaitPanel.setTag(QStringLiteral("ModalPanel"));
    m_connectionWarning.setTag(QStringLiteral("ModalPanel"));
}

Images::~Images() = default;

QObject* Images::soundsObject() const
{
    return &m_sounds;
}

bool Images::descriptions() const
{
    return captionsOn();
}

bool Images::captionsOn() const
{
    return m_session.game && m_session.game->descriptions;
}

int Images::gameId() const
{
    return m_session.game ? m_session.game->id : 0;
}

bool Images::creating() const
{
    // A creator whose game has no positive id yet, that is, none from the session's game. back
    // uses this to choose between the settings and the exit question.
    return m_session.isCreator && gameId() <= 0;
}

bool Images::nextRunning() const
{
    // Covers both halves of Next: the upload, and the move into the match that may follow it.
    return m_enteringMatch || m_upload->running();
}

int Images::slotCountFor(const Game& game, bool isCreator, const std::optional<PlayerData>& pd)
{
    // Works out how many pictures this player still owes; 0 means the screen shows no slots.
    if (!game.pics_required)
        return 0;
    if (game.only_creator_uploads && isCreator) {
        // Only the player's seat in this game says what is uploaded already.
        const int uploaded = pd && game.id > 0 && pd->game == game.id ? pd->pics_uploaded : 0;
        // Two cards share a picture. A creator who supplies them all for 40 cards, with 5
        // uploaded, gets 20 - 5 = 15 slots; too many uploads give 0, not a negative count.
        return std::max(0, game.card_count / 2 - uploaded);
    }
    // Guards the division below.
    if (game.player_count <= 0)
        return 0;
    // The pictures are split evenly: 28 cards among 4 players give 3.5, so 4 slots each, while 20
    // cards give 2.5, so 2 each.
    return std::max(
        0, roundHalfEven(static_cast<float>(game.card_count) * 0.5F / static_cast<float>(game.player_count)));
}

int Images::offsetFactorOf(double width, double height)
{
    if (height <= 0)
        return 0;
    // Width as a percentage of height: 1080 by 1920 gives 56.25, stored as 56. A height of 0 or
    // less gives 0 instead of a division by zero.
    return roundHalfEven(static_cast<float>(width) / static_cast<float>(height) * 100.0F);
}

void Images::setScreenSize(double width, double height)
{
    m_offsetFactor = offsetFactorOf(width, height);
}

void Images::onCreate()
{
    run(requestPermissions());
}

Task Images::requestPermissions()
{
    co_await wait(kPermissionDelay);
    // A permission already granted is not asked for again.
    for (const char* permission : {kWritePermission, kReadPermission})
        if (!m_permissions.granted(permission))
            m_permissions.request(permission);
}

void Images::onStart()
{
    if (!m_session.game)
        return;
    m_sounds.setButtonThemeSound(m_session.user);
    m_gameName.setCharacterLimit(static_cast<int>(kTextLimits.gameName));
    m_gameName.setText(QString::fromStdString(m_session.game->name));
    // Attached after the field is filled, so that filling it does not write back into the game's
    // name.
    m_gameName.onValueChanged([this](const QString& text) {
        if (m_session.game)
            m_session.game->name = text.toStdString(); // kept as typed
    });
    m_captions->picker().gotImagesAction = [this](const std::string& text) { m_captions->gotMultiImagesPaths(text); };
    m_captions->captionPart()->setVisible(captionsOn());
    m_tutorialPanel.setVisible(!(m_session.settingsUser && m_session.settingsUser->hideImageTutorial));

    // A count that a join or rejoin asked for wins, once: it is used up here, so that it cannot
    // reach a later game.
    const int requested = m_session.picsCount;
    m_session.picsCount = 0;
    // With pictures required, a requested count of 12 makes 12 slots whatever the formula says.
    // With pictures not required it is ignored, and slotCountFor gives 0.
    const int count = m_session.game->pics_required && requested > 0
        ? requested
        : slotCountFor(*m_session.game, m_session.isCreator, m_session.pd);
    makeSlots(count);
    run(keepSlotsInView());
}

void Images::makeSlots(int count)
{
    // Destroys the old slots, so pointers handed out by slotObjects are invalid until slotsChanged
    // makes the view read the list again.
    m_slots.clear();
    for (int i = 0; i < count; ++i) {
        auto slot = std::make_unique<ThumbPanel>(i, m_shelf);
        connect(
            slot.get(), &ThumbPanel::selectImageRequested, this, [this](ThumbPanel* s) { m_captions->selectImage(s); });
        connect(slot.get(), &ThumbPanel::changeCaptionRequested, this,
            [this](ThumbPanel* s) { m_captions->changeCaption(s); });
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
        // The picture comes from the session's bytes, so the slot must not name a file as its
        // source.
        slot.filePath.clear();
        slot.setCaption(QString::fromStdString(picture.description));
    }
    // Sent once, when the slots are complete and filled.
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
    for (Dialog* notice :
        {m_captions->cantReadFiles(), &m_errorPanel, m_sets->setsMessage(), &m_exitPanel, &m_confirmPanel})
        if (notice->isVisible()) {
            notice->close();
            return;
        }
    // While the wait panel is up the key is swallowed, so that the work behind it is not
    // interrupted.
    if (m_pleaseWaitPanel.isVisible())
        return;
    // These panels are cancelled through their owner rather than just closed, so it can do its own
    // tidying.
    if (m_captions->selectImagePanel()->isVisible()) {
        m_captions->cancelSelectImagePanel();
        return;
    }
    if (m_captions->cameraPanel()->isVisible()) {
        m_captions->cancelCamera();
        return;
    }
    // True means that a panel of the picture sets took the key, and nothing behind it may react as
    // well.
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
    m_captions->selectImagePanel()->close();
    m_imagePanel.show();
}

void Images::closeSlotsPanel()
{
    m_imagePanel.close();
}

void Images::addImageToThumbPanel(int index, const std::string& caption, const Bytes& jpeg)
{
    // An index outside the slots is ignored, so a picture set with more pictures than slots does
    // no harm.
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
    // Slots without a picture are left out and the rest move up: with slots 0 and 2 filled, the
    // list has two entries, and makeSlots would later put them into slots 0 and 1.
    for (const auto& slot : m_slots)
        if (std::optional<Picture> picture = slot->GetPicture(forGame))
            list.push_back(std::move(*picture));
    return list;
}

// Next

void Images::GotoNext()
{
    if (!m_leaving)
        m_upload->start();
}

void Images::jumpToVazaRezu()
{
    m_confirmPanel.close();
    run(GoToVazaRezuScreen());
}

Task Images::GoToVazaRezuScreen()
{
    // Both the confirm panel and the upload can lead here; the second arrival ends at once.
    if (m_leaving)
        co_return;
    m_leaving = true;
    // Set before the first wait, so nextRunning stays true even when the upload has ended.
    m_enteringMatch = true;
    m_anims.setTrigger(QStringLiteral("Leave"));
    co_await wait(kLeaveTime);
    Task load = Utils::goToScene(engine(), Tiltable::sceneWithTilt(QString(SceneNames::Match)));
    co_await load;
}

// Leaving without Next

void Images::goToSettings()
{
    if (m_leaving || nextRunning())
        return;
    m_leaving = true;
    // Taken before the scene changes, while the slots still exist. makeSlots puts the pictures
    // back on the next visit.
    m_session.picList = readPicList(gameId());
    Utils::goToScene(*this, QString(SceneNames::CreateGame));
}

void Images::back()
{
    if (m_leaving || nextRunning())
        return;
    // A game still being created returns to its settings with its pictures kept; otherwise the
    // player is asked first.
    if (creating())
        goToSettings();
    else
        m_exitPanel.show();
}

void Images::closeExitGotoMain()
{
    m_exitPanel.close();
    // The panel gets time to close. GotoMain checks m_leaving itself, because another exit may
    // have begun during the delay.
    invoke("GotoMain", kExitDelay, [this] { GotoMain(); });
}

void Images::GotoMain()
{
    if (m_leaving)
        return;
    // Unlike goToSettings, this way out does not copy the slots' pictures into the session.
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
