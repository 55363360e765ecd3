#include "match/VazaRezuScript.h"

#include "com/GameCom.h"
#include "com/PictureCom.h"
#include "match/Log.h"
#include "session/Session.h"

namespace vellomar {

namespace {
constexpr Seconds kRosterPanelAfter = 0.5s;
constexpr Seconds kPanelSettles = 1s;
constexpr Seconds kRosterRedraw = 5s;
} // namespace

VazaRezuScript::VazaRezuScript(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_games(services.games)
    , m_pictures(services.pictures)
    , m_loader(services.loader)
    , m_stage(&services.art)
    , m_roster(services.session)
    , m_table(&scene.add<Table>(services.session, m_stage, services.art, nullptr, std::move(services.saveAdImage)))
    , m_waitingRoom(&scene.add<WaitingRoom>(services.session, services.games, services.loader))
{
    m_portrait = scene.name().contains(QStringLiteral("Portrait"), Qt::CaseInsensitive);
    m_loader.setMatchScreen(this, this, &m_connectionWarning);
    m_loader.lastMessageID = 0;
    m_newMessagesNum.setVisible(false);

    m_waitingRoom->setConnectionWarning(&m_connectionWarning);
    m_waitingRoom->setScreen({
        .showError = [this](const QString& message) { showError(message); },
        .showWarning = [this](const QString& message) { showWarning(message); },
        .hideRosterPanel = [this] { hidePlayerList(); },
        .rosterChanged = [this] { m_roster.refresh(); },
        .gameReady =
            [this](bool) {
                m_roster.waitingForStart = false;
                m_roster.refresh();
                newCardGame();
            },
    });
    m_roster.playerClicked
        = [](const PlayerData& player) { qCInfo(lcMatch) << "Player clicked:" << toJson(player).c_str(); };

    // The first roster, with the screen's own callback. The request runs on the loader, which
    // outlives this screen: an answer that comes after the screen has gone is the loader's alone.
    const int gameId = m_session.game ? m_session.game->id : 0;
    m_loader.getPlayersFromServer(
        [this, self = QPointer(this), &loader = m_loader, gameId](const std::string& answer, bool error, std::int64_t) {
            const auto roster = error ? std::nullopt : tryFromJson<PlayerListData>(answer);
            if (!self) {
                if (roster)
                    loader.takeAnswer(gameId, *roster);
                return true;
            }
            if (!roster) {
                qCInfo(lcMatch) << "Get players error occurred";
                m_loader.leaveAfterError();
                return true;
            }
            if (m_loader.takeAnswer(gameId, *roster))
                m_roster.refresh();
            return true;
        });
}

VazaRezuScript::~VazaRezuScript() = default;

void VazaRezuScript::onStart()
{
    if (m_session.game)
        m_gameName.setText(QString::fromStdString(m_session.game->name));
    m_playerTurn.setText(tr("Waiting to Start"));
    if (m_session.game && m_session.isCreator && m_session.game->card_style != 0)
        m_session.selectedCardBack = m_session.game->card_style;
    else
        m_session.selectedCardBack = 0;
    m_table->setupCamera(m_portrait);
    run(showRosterPanelSoon());
    // The roster redraws from the poll's last answer, before and after the start.
    invokeRepeating("rosterRedraw", kRosterRedraw, kRosterRedraw, [this] { m_roster.refresh(); });
}

void VazaRezuScript::onUpdate()
{
    // A count the table does not know yet is tried again every frame.
    if (!m_table->cameraIsSet())
        m_table->setupCamera(m_portrait);
}

void VazaRezuScript::onDestroy()
{
    m_loader.clearMatchScreen();
}

Task VazaRezuScript::showRosterPanelSoon()
{
    isPanelUp = true;
    co_await wait(kRosterPanelAfter);
    showPlayerList();
}

void VazaRezuScript::togglePlayerList()
{
    if (m_playerListPanel.isVisible())
        hidePlayerList();
    else
        showPlayerList();
}

void VazaRezuScript::showPlayerList()
{
    isPanelUp = true;
    m_roster.refresh();
    m_playerListPanel.show();
}

void VazaRezuScript::hidePlayerList()
{
    if (!m_playerListPanel.isVisible())
        return;
    m_playerListPanel.close();
    invoke("panelDown", kPanelSettles, [this] {
        if (!m_playerListPanel.isVisible() && !m_errorModal.isVisible())
            isPanelUp = false;
    });
}

void VazaRezuScript::setErrorModalValues(const QString& message, bool error)
{
    m_playerListPanel.close();
    m_errorButton.setVisible(error);
    m_warningButtons.setVisible(!error);
    m_errorMessage.setText(message);
    m_errorModal.show();
}

void VazaRezuScript::hideError()
{
    m_errorModal.close();
    showPlayerList();
}

void VazaRezuScript::acceptWarning()
{
    m_errorModal.close();
    m_waitingRoom->acceptWarning();
}

void VazaRezuScript::gotMessages(const std::vector<ChatMessageIn>& messages)
{
    if (messages.empty())
        return;
    m_newMessagesNum.setText(QStringLiteral("!"));
    m_newMessagesNum.setVisible(true);
}

void VazaRezuScript::newCardGame()
{
    m_table->clearCards();
    if (!m_session.game)
        return;
    if (!m_session.game->pics_required) {
        loadCardGrid(false);
        return;
    }
    if (m_picturesLoaded) {
        loadCardGrid(true);
        return;
    }
    const bool asWatcher = m_session.isCreator && !m_session.game->include_creator;
    run(m_games.getPictures(
        *m_session.game, asWatcher,
        [this](const std::string& answer, bool error) {
            const auto links = error ? std::nullopt : tryFromJson<PictureLinkList>(answer);
            if (!links) {
                qCInfo(lcMatch) << "Get pictures error:" << answer.c_str();
                loadCardGrid(false);
                return true;
            }
            run(m_pictures.loadPictures(
                *links,
                [this](const std::map<int, QImage>& pictures, const std::map<int, std::string>& captions) {
                    m_loadedPictures = pictures;
                    m_pictureCaptions = captions;
                    m_picturesLoaded = true;
                    m_table->setPictures(pictures);
                    loadCardGrid(true);
                    return true;
                },
                *this, &m_connectionWarning));
            return true;
        },
        &m_connectionWarning));
}

void VazaRezuScript::loadCardGrid(bool usePics)
{
    qCInfo(lcMatch) << "LoadCardGrid, currentTurn:" << (m_session.game ? m_session.game->current_turn : 0);
    m_table->run(m_table->layCardsDown(usePics));
}

} // namespace vellomar
