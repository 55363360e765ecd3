/*
 * Builds the account and invitation parts of the lobby in a scene named Main and connects them to
 * the match fixture's session and server, so tests can run whole account flows in virtual time.
 * LobbyTest loads that scene in its constructor, so links and accounts are set before a test body
 * begins. What those two ask of the main screen lands in FakeMainScreen, which a test reads
 * afterwards through host. Files go to a temporary folder that lasts as long as the test.
 */
#pragma once

// The lobby's collaborators against the real game server's request function, in virtual time,
// with a main screen that only notes what it is asked to do.

#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/UserDataLoader.h"
#include "com/AccountCom.h"
#include "com/NotifCom.h"
#include "lobby/Accounts.h"
#include "lobby/InviteLinks.h"
#include "match/MatchFixture.h"
#include "platform/DeepLinks.h"
#include "platform/SecretStore.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace vellomar::testing {

/// The main screen as the collaborators see it: its dialogs, and a log of its calls.
struct FakeMainScreen final : AccountsHost, InviteLinksHost {
    // Kept in call order, so a test can check sequence as well as number.
    std::vector<std::string> calls;
    Dialog menu;
    Dialog createGame;
    Dialog joinGame;
    // The answer offersCreateAccount gives; a test changes it to play a screen without the offer.
    bool createAccountOffered = true;
    // A failed request is stored with its status negated: 410 with an error becomes -410.
    std::vector<std::int64_t> friendRequestStatuses;
    std::vector<std::string> gameInfos;

    // Matches whole entries, so a name set in the settings is counted with its text, as in
    // "settingsUsername Ann".
    [[nodiscard]] int count(const std::string& call) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    void loadPrevGameData() override { calls.emplace_back("loadPrevGameData"); }
    void ShowScreen() override { calls.emplace_back("ShowScreen"); }
    void setLoginButton() override { calls.emplace_back("setLoginButton"); }
    [[nodiscard]] bool offersCreateAccount() const override { return createAccountOffered; }
    void showBackgroundAndCard() override { calls.emplace_back("showBackgroundAndCard"); }
    void hideBackgroundAndCard() override { calls.emplace_back("hideBackgroundAndCard"); }
    void showCreateButton() override { calls.emplace_back("showCreateButton"); }
    void CreateName() override { calls.emplace_back("CreateName"); }
    void setSettingsUsername(const QString& name) override
    {
        calls.push_back("settingsUsername " + name.toStdString());
    }
    void checkAgain() override { calls.emplace_back("checkAgain"); }
    void userReplaced() override { calls.emplace_back("userReplaced"); }
    Dialog& menuPanel() override { return menu; }
    Dialog& createGamePanel() override { return createGame; }
    Dialog& joinGamePanel() override { return joinGame; }
    Dialog* connectionWarning() override { return nullptr; }
    bool doneSendingFriendRequest(std::int64_t status, bool error) override
    {
        friendRequestStatuses.push_back(error ? -status : status);
        return !error;
    }
    bool loadGameInfo(const std::string& data, bool error, std::int64_t /*status*/) override
    {
        gameInfos.push_back(error ? "error" : data);
        return !error;
    }
};

struct LobbyTest : MatchTest {
    // Members are built in this order and destroyed in reverse: the folder and the secrets must
    // stay above the loaders that are given them.
    QTemporaryDir folder;
    RunSecretStore secrets {SecretResult::Ok};
    UserDataLoader userFiles {folder.path(), secrets};
    PrevGameDataLoader prevGame {folder.path()};
    PlayerCom players {frame, kAddress};
    SponsorCom sponsors {frame, kAddress};
    NotifCom notif {frame, kAddress};
    DeepLinkReceiver receiver;
    FakeMainScreen host;
    // Both are owned by the scene and set whenever it is built, so they must not be used after
    // clearScenes.
    InviteLinks* links = nullptr;
    Accounts* accounts = nullptr;

    explicit LobbyTest(QString accessPassword = {})
    {
        engine.registerScene("Main", [this, accessPassword](Scene& scene) {
            // Added first, because the services handed to Accounts include *links.
            links = &scene.add<InviteLinks>(session, receiver, friends, games, host);
            accounts = &scene.add<Accounts>(
                Accounts::Services {session, players, sponsors, userFiles, prevGame, *links, accessPassword}, host);
        });
        engine.loadSceneNow("Main");
        advance(0.1s);
    }

    // The screens go before the receiver and files they use.
    ~LobbyTest() override { engine.clearScenes(); }

    /// A server account with an e-mail and a password.
    UserData emailAccount(const std::string& name, const std::string& email, const std::string& password)
    {
        // The device account must exist first, since the upgrade names its id. The record returned
        // is the server's answer to the upgrade, not the earlier one.
        const UserData device = server.createUser(name);
        UpgradeData upgrade {.user = device.id, .email = email, .password = password};
        return server.postAs<UserData>("/user/upgrade/", toJson(upgrade));
    }
};

} // namespace vellomar::testing
