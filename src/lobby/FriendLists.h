#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace vellomar {

class FriendCom;
class UserDataLoader;
struct Session;

/// What both friend lists share: the friends from the server, sorted by name, with the
/// nicknames that only this device keeps, refreshed while the list is shown.
class FriendListBase : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    WIDGET(Dialog, loadingPanel)

public:
    static constexpr Seconds kRefreshPeriod {10};

    FriendListBase(Scene& scene, Session& session, FriendCom& friends, UserDataLoader& files);

    void refreshFriendsFromServer();
    bool runWhenDone(const std::string& data, bool error);
    void refreshDisplay();
    void loadNickNames();
    [[nodiscard]] const std::vector<Friend>& friendList() const { return m_friendList; }
    [[nodiscard]] QVariantList rows() const;
    /// A row's toggle changed.
    Q_INVOKABLE void toggleRow(int row, bool on);

    bool refreshFriends = true;
    double updateTime = 0;
    /// When set, the list asks the server only while this dialog shows, and at once when it opens.
    QPointer<Widget> shownWhile;
    /// The screen's connection warning, which its view draws; set by the scene.
    QPointer<Dialog> connectionWarning;
    std::optional<FriendList> nickNameList;

signals:
    void rowsChanged();

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;
    /// Whether a friend's row shows switched on.
    [[nodiscard]] virtual bool isOn(const Friend& f) const = 0;
    virtual void rowToggled(const Friend& f, bool on) = 0;

    Session& m_session;
    FriendCom& m_friends;
    UserDataLoader& m_files;
    std::vector<Friend> m_friendList;
    bool m_wasShown = false;
    bool m_started = false;
};

/// The friends panel of the main screen: a tap on a friend opens the friend's information with
/// the nickname that this device keeps for them.
class MainScreenFriendList : public FriendListBase {
    Q_OBJECT
    WIDGET(Dialog, friendInfoPanel)
    WIDGET(Label, friendInfoName)
    WIDGET(Label, friendInfoCode)
    WIDGET(InputField, friendInfoNickname)

public:
    MainScreenFriendList(Scene& scene, Session& session, FriendCom& friends, UserDataLoader& files);

    /// The main screen's friends dialog, which the information dialog takes the place of; set by
    /// the scene.
    QPointer<Dialog> friendsPanel;

    bool clickFriend(const Friend& f);
    /// Back from the information dialog to the friends.
    Q_INVOKABLE void closeFriendInfo();
    void updateNickName();
    Q_INVOKABLE void saveNicknames();
    /// Ends the friendship with the friend shown in the information dialog; the main screen's
    /// confirm dialog calls it once the player says yes.
    void removeFriendClick();
    bool unfriended(const std::string& data, bool error);

    std::optional<Friend> currentSelection;

protected:
    void onStart() override;
    [[nodiscard]] bool isOn(const Friend&) const override { return false; }
    void rowToggled(const Friend& f, bool on) override;
};

/// The list for inviting friends into the current game: several friends may be picked.
class FriendScrollList : public FriendListBase {
    Q_OBJECT
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY rowsChanged)
    WIDGET(Dialog, panel)

public:
    FriendScrollList(Scene& scene, Session& session, FriendCom& friends, UserDataLoader& files);

    /// The player list beside this one: hidden while this one shows.
    QPointer<Dialog> playerListPanel;

    bool clickFriend(const Friend& f);
    Q_INVOKABLE void ok();
    Q_INVOKABLE void showPlayerList();
    /// The answer to the invitation of the friend shown as `name`.
    bool inviteSent(const std::string& data, bool error, const QString& name);
    [[nodiscard]] const std::vector<Friend>& currentSelections() const { return m_selections; }
    [[nodiscard]] bool hasSelection() const { return !m_selections.empty(); }

protected:
    void onEnable() override;
    [[nodiscard]] bool isOn(const Friend& f) const override;
    void rowToggled(const Friend& f, bool on) override;

private:
    std::vector<Friend> m_selections;
    int m_invitesOut = 0; ///< invitations sent and not yet answered
    QStringList m_notInvited; ///< the friends of those whom the server refused
};

} // namespace vellomar
