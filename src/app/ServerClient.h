#pragma once

#include "com/AccountCom.h"
#include "com/ChatCom.h"
#include "com/FriendCom.h"
#include "com/GameCom.h"
#include "com/NotifCom.h"
#include "com/PictureCom.h"
#include "com/RequestFrame.h"

#include <memory>
#include <string>

namespace vellomar {

/// The game-server client of one run: one request frame over one HTTP client, and the client
/// classes of every family of operations.
struct ServerClient {
    ServerClient(Engine& engine, std::unique_ptr<HttpClient> client, Session& session, const std::string& serverURL,
        LocationService& location)
        : http(std::move(client))
        , frame(engine, *http)
        , games(frame, session, serverURL, location)
        , chat(frame, serverURL)
        , pictures(frame, session, serverURL)
        , players(frame, serverURL)
        , sponsors(frame, serverURL)
        , versions(frame, serverURL)
        , shop(frame, serverURL)
        , notifications(frame, serverURL)
        , friends(frame, session, serverURL)
    {
    }

    std::unique_ptr<HttpClient> http;
    RequestFrame frame;
    GameCom games;
    ChatCom chat;
    PictureCom pictures;
    PlayerCom players;
    SponsorCom sponsors;
    VersionCom versions;
    ShopCom shop;
    NotifCom notifications;
    FriendCom friends;
};

} // namespace vellomar
