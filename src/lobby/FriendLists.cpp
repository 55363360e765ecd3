/*
 * Keeps a sorted list of the user's friends, refreshed from the server, and lays locally stored
 * nicknames over it. The shared base does the requests, the timing and the rows for the view, and
 * passes a switched row to rowToggled, where the two lists differ. The main screen's list opens a
 * friend's details, to edit the nickname or end the friendship. The scroll list collects a
 * selection and sends it as game invitations. Server data replaces the whole friend list, so
 * selections are held as copies and matched by id or friend code.
 */
#include "lobby/FriendLists.h"

#include "DataStructs/Json.h"
#include "DataStructs/TextLimits.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "UtilsClasses/PopupBox.h"
#include "com/FriendCom.h"
#include "lobby/Log.h"
#include "lobby/NameOrder.h"
#include "session/Session.h"

#include <QVariantMap>

#include <algorithm>

namespace vellomar {

FriendListBase::FriendListBase(Scene& scene, Session& session, FriendCom& friends, UserDataLoader& files)
    : Component(scene)
    , m_session(session)
    , m_friends(friends)
    , m_files(files)
{
}

void FriendListBase::onStart()
{
    m_started = true;
    m_loadingPanel.show();
    if (!shownWhile || shownWhile->isVisible())
        refreshFriendsFromServer();
    refreshDisplay();
    loadNickNames();
}

// Nicknames come from the user's own files, not from the server. With no stored list the friends
// are shown as the server sent them.
void FriendListBase::loadNickNames()
{
    nickNameList = m_files.getFriendsList();
    if (nickNameList)
        qCDebug(lcLobby) << "Nickname list:" << QString::fromStdString(toJson(*nickNameList));
    refreshDisplay();
}

void FriendListBase::onEnable()
{
    // Enabled again after a pause; the first enabling, at creation, leaves the first request to
    // the start, once the scene has said while what the list shows.
    if (!m_started)
        return;
    if (!shownWhile || shownWhile->isVisible())
        refreshFriendsFromServer();
}

// With a `shownWhile` widget set, time counts only while it is visible, and the moment it appears
// triggers a request of its own. m_wasShown remembers the last state to detect that moment.
void FriendListBase::onUpdate()
{
    if (shownWhile) {
        const bool shown = shownWhile->isVisible();
        if (shown && !m_wasShown) {
            // A full period is started here, so the timed refresh below does not follow at once on
            // this request.
            updateTime = kRefreshPeriod.count();
            refreshFriendsFromServer();
        }
        m_wasShown = shown;
        if (!shown)
            return;
    }
    // This switch stops the timed requests alone; the request on becoming visible has already been
    // made above.
    if (!refreshFriends)
        return;
    updateTime -= deltaTime().count();
    if (updateTime <= 0) {
        updateTime = kRefreshPeriod.count();
        refreshFriendsFromServer();
    }
}

void FriendListBase::refreshFriendsFromServer()
{
    // Without a signed-in user with a positive id nothing is asked, and the present list stays.
    if (!m_session.user || m_session.user->id <= 0)
        return;
    run(m_friends.getFriends(
        m_session.user->id, [this](const std::string& data, bool error) { return runWhenDone(data, error); },
        connectionWarning.data()));
}

// The answer is a bare JSON array, so it is wrapped into an object to match FriendListData: []
// becomes {"friends":[]}. After an error or an unreadable answer the previous friends stay on
// show.
bool FriendListBase::runWhenDone(const std::string& data, bool error)
{
    const std::optional<FriendListData> parsed
        = error ? std::nullopt : tryFromJson<FriendListData>("{\"friends\":" + data + "}");
    if (!parsed) {
        qCWarning(lcLobby) << "Get players error occurred";
        m_loadingPanel.close();
        return true;
    }
    m_friendList = parsed->friends;
    const QCollator collator = nameCollator();
    std::stable_sort(m_friendList.begin(), m_friendList.end(), [&](const Friend& a, const Friend& b) {
        return collator.compare(QString::fromStdString(a.login_name), QString::fromStdString(b.login_name)) < 0;
    });
    // The new list replaced the old one together with its nicknames, so they have to be laid over
    // it again.
    refreshDisplay();
    return true;
}

// Matches by friend code. A friend without a stored entry keeps the nickname it has, and if a code
// is stored twice the later entry wins.
void FriendListBase::refreshDisplay()
{
    if (nickNameList)
        for (Friend& f : m_friendList)
            for (const FriendNickname& entry : nickNameList->list)
                if (entry.friend_code == f.friend_code)
                    f.nickname = entry.nickName;
    emit rowsChanged();
    m_loadingPanel.close();
}

QVariantList FriendListBase::rows() const
{
    QVariantList rows;
    for (const Friend& f : m_friendList)
        rows.push_back(QVariantMap {{QStringLiteral("name"), QString::fromStdString(f.login_name)},
            {QStringLiteral("nickname"), QString::fromStdString(f.nickname)},
            {QStringLiteral("code"), QString::fromStdString(f.friend_code)}, {QStringLiteral("on"), isOn(f)}});
    return rows;
}

// A row number that no longer exists, say after a refresh shortened the list, is ignored.
void FriendListBase::toggleRow(int row, bool on)
{
    if (row < 0 || std::size_t(row) >= m_friendList.size())
        return;
    // A copy, so that the handler's friend stays valid even if m_friendList changes while it runs.
    const Friend f = m_friendList[std::size_t(row)];
    rowToggled(f, on);
    // Sent whatever the handler did, so the view's switches are read again from isOn.
    emit rowsChanged();
}

MainScreenFriendList::MainScreenFriendList(Scene& scene, Session& session, FriendCom& friends, UserDataLoader& files)
    : FriendListBase(scene, session, friends, files)
{
    m_friendInfoNickname.setPlaceholder(tr("Nickname"));
    m_friendInfoNickname.setCharacterLimit(static_cast<int>(kTextLimits.nickname));
    m_friendInfoPanel.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
}

void MainScreenFriendList::onStart()
{
    qCDebug(lcLobby) << "Main Screen friend list load";
    FriendListBase::onStart();
}

// Switching a row off has no effect here.
void MainScreenFriendList::rowToggled(const Friend& f, bool on)
{
    if (on) {
        qCDebug(lcLobby) << "Friend clicked";
        clickFriend(f);
    }
}

bool MainScreenFriendList::clickFriend(const Friend& f)
{
    qCDebug(lcLobby) << "clickFriend!!!";
    // Held as a copy: a refresh may replace m_friendList while the details are open without
    // disturbing the friend being edited.
    currentSelection = f;
    m_friendInfoName.setText(QString::fromStdString(f.login_name));
    m_friendInfoCode.setText(tr("Code: ") + QString::fromStdString(f.friend_code));
    m_friendInfoNickname.setText(QString::fromStdString(f.nickname));
    m_friendInfoPanel.show();
    if (friendsPanel)
        friendsPanel->close();
    return false;
}

void MainScreenFriendList::closeFriendInfo()
{
    m_friendInfoPanel.close();
    if (friendsPanel)
        friendsPanel->show();
}

void MainScreenFriendList::updateNickName()
{
    qCDebug(lcLobby) << "Update nickname:" << m_friendInfoNickname.text();
    if (currentSelection)
        currentSelection->nickname = m_friendInfoNickname.text().toStdString();
}

// Writes the typed nickname into the list, then saves an entry for each friend in it, those with
// an empty nickname included. The text field has to be read first, because it is cleared further
// down.
void MainScreenFriendList::saveNicknames()
{
    updateNickName();
    if (currentSelection)
        for (Friend& f : m_friendList)
            if (f.friend_code == currentSelection->friend_code) {
                f.nickname = currentSelection->nickname;
                qCDebug(lcLobby) << "Found match:" << QString::fromStdString(f.nickname);
            }
    m_friendInfoNickname.setText({});
    currentSelection.reset();
    FriendList saved;
    for (const Friend& f : m_friendList)
        saved.list.push_back(FriendNickname {f.id, f.friend_code, f.nickname});
    try {
        m_files.saveFriendsList(saved);
    } catch (const StoreError& failure) {
        // A failed save is logged and no more; the new nicknames still apply in memory through the
        // lines below.
        qCWarning(lcLobby) << "The nicknames were not saved:" << failure.what();
    }
    // Must precede refreshDisplay(), which would otherwise put the old stored nickname back over
    // the one just typed.
    nickNameList = saved;
    qCDebug(lcLobby) << "Nickname list save:" << QString::fromStdString(toJson(saved));
    refreshDisplay();
}

// The selection is kept until the server has agreed, so after a refusal the details still show the
// same friend.
void MainScreenFriendList::removeFriendClick()
{
    if (!currentSelection)
        return;
    run(m_friends.unfriend(
        currentSelection->id, [this](const std::string& data, bool error) { return unfriended(data, error); },
        connectionWarning.data()));
}

bool MainScreenFriendList::unfriended(const std::string& data, bool error)
{
    if (error) {
        qCWarning(lcLobby) << QString::fromStdString(data);
        return true;
    }
    currentSelection.reset();
    closeFriendInfo();
    // The friend is not taken out of m_friendList here; the row goes when the server's new list
    // arrives.
    refreshFriendsFromServer();
    return true;
}

FriendScrollList::FriendScrollList(Scene& scene, Session& session, FriendCom& friends, UserDataLoader& files)
    : FriendListBase(scene, session, friends, files)
{
    m_panel.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
}

// The player list gives way to this one; ok(), when it sends, and showPlayerList() bring it back.
void FriendScrollList::onEnable()
{
    if (playerListPanel)
        playerListPanel->close();
    FriendListBase::onEnable();
}

// Compares ids because a refresh creates new Friend objects; a selection thus survives it.
bool FriendScrollList::isOn(const Friend& f) const
{
    return std::any_of(m_selections.begin(), m_selections.end(), [&](const Friend& s) { return s.id == f.id; });
}

void FriendScrollList::rowToggled(const Friend& f, bool on)
{
    // The selection follows the switch: a friend switched off is no longer invited.
    if (on != isOn(f))
        clickFriend(f);
}

// Toggles the friend and returns whether it is now selected. With 4 and 7 selected, a click on 7
// leaves 4 and returns false; a click on 9 then gives 4 and 9 and returns true.
bool FriendScrollList::clickFriend(const Friend& f)
{
    const auto found
        = std::find_if(m_selections.begin(), m_selections.end(), [&](const Friend& s) { return s.id == f.id; });
    if (found != m_selections.end()) {
        m_selections.erase(found);
        return false;
    }
    m_selections.push_back(f);
    return true;
}

// Sends one invitation per selected friend. Without a game or a signed-in user nothing is sent and
// the panel stays open, but the selection is cleared all the same.
void FriendScrollList::ok()
{
    if (!m_selections.empty() && m_session.game && m_session.user) {
        m_panel.close();
        if (playerListPanel)
            playerListPanel->show();
        // The whole number is added before the first request, so an early answer cannot bring the
        // count to zero while others are still to be sent. It is added, not assigned, because
        // answers to an earlier round may still be due.
        m_invitesOut += static_cast<int>(m_selections.size());
        for (const Friend& f : m_selections) {
            GameInvite gi;
            gi.game.id = m_session.game->id;
            gi.sender = m_session.user->id;
            gi.recipient = f.id;
            const QString name = QString::fromStdString(f.login_name); // as the list names the friend
            run(m_friends.inviteToGame(
                gi, [this, name](const std::string& data, bool error) { return inviteSent(data, error, name); },
                connectionWarning.data()));
        }
    }
    m_selections.clear();
    emit rowsChanged();
}

void FriendScrollList::showPlayerList()
{
    m_panel.close();
    if (playerListPanel)
        playerListPanel->show();
}

// Each answer, good or bad, lowers the count. With three invitations of which the second is
// refused, the count runs 2, 1, 0 and the message naming that friend appears at the third answer.
// Rounds that overlap share one count and so one message.
bool FriendScrollList::inviteSent(const std::string& data, bool error, const QString& name)
{
    --m_invitesOut;
    if (error) {
        qCWarning(lcLobby) << QString::fromStdString(data);
        m_notInvited.append(name);
    }
    // The friends whom the server refused (the game full or begun meanwhile) are named once,
    // when the last answer of the invitations sent has come.
    if (m_invitesOut == 0 && !m_notInvited.isEmpty()) {
        PopupBox::show(
            scene(), tr("The invitation could not be sent to %1.").arg(m_notInvited.join(QStringLiteral(", "))));
        // Emptied so that the next round does not name these friends again.
        m_notInvited.clear();
    }
    return true;
}

} // namespace vellomar
