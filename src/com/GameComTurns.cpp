// The operations of GameCom that a match uses once it waits to start or is under way.

#include "com/GameCom.h"
#include "com/Log.h"

namespace vellomar {

using namespace form;

namespace {

// Limits one attempt, not the whole operation: RequestFrame treats an attempt that reaches it as a
// network failure and sends the request again after a delay.
constexpr Seconds kGuessTimeout {20};

/// The turn answer holds the turn cursor, the roster and the grid in one object.
std::optional<std::string> turnReads(std::string_view text)
{
    // The same text goes through three readers and the first problem found is returned. A readable
    // cursor and roster with a broken grid therefore fail as a whole, and run() marks the answer
    // as an error.
    if (auto problem = parses<TurnData>()(text))
        return problem;
    if (auto problem = parses<PlayerListData>()(text))
        return problem;
    return parses<CardGrid>()(text);
}

/// Empty while the awaited card is still face down, else the flip.
std::optional<std::string> flipReads(std::string_view text)
{
    // An empty answer, or one of blanks and line ends such as " \n", has no character outside the
    // set, so the search gives npos and the check accepts the text without trying to parse it.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return std::nullopt;
    return parses<CardFlipData>()(text);
}

} // namespace

Task GameCom::getGame(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    // withoutStatus adapts the callback to the overload below, so both forms share one request
    // description.
    return getGame(std::move(game), withoutStatus(std::move(runWhenDone)), connectionWarning);
}

Task GameCom::getGame(Game game, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    // The parameter `game` hides the member of that name, which is why the path goes through
    // this->game(). The rewrite runs before the check, so parses<Game> reads text that
    // rewriteCardSelection has already changed, and the done step gets that text too.
    return m_frame.run({.warning = "GetGame",
                           .request = always(get(this->game(game.id) + "/")),
                           .rewrite = rewriteCardSelection,
                           .check = parses<Game>(),
                           .done = withStatus(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::getGameGrid(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    return getGameGrid(std::move(game), withoutStatus(std::move(runWhenDone)), connectionWarning);
}

Task GameCom::getGameGrid(Game game, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "GetGameGrid",
                           .request = always(get(this->game(game.id) + "/grid/")),
                           .rewrite = rewriteSuit,
                           .check = parses<CardGrid>(),
                           .done = withStatus(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::getTurn(Game game, int playerID, int watcherID, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    // A watcherID other than 0 wins over playerID. With watcherID 7 and playerID 3 the path is
    // built from 7 and ends in watcher=True; with watcherID 0 it is built from 3 and ends in
    // watcher=False.
    const std::string url = this->game(game.id) + "/player/"
        + (watcherID != 0 ? id(watcherID) + "/turn/?watcher=True" : id(playerID) + "/turn/?watcher=False");
    return m_frame.run({.warning = "GetTurn",
                           .request = always(get(url)),
                           .check = turnReads,
                           .done = withStatus(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::canIGoYet(Game game, int turn, Callback runWhenDone, Dialog* connectionWarning)
{
    // No check is set, so an answer without an HTTP error counts as good whatever its text, and
    // reading it is left to the callback.
    return m_frame.run({.warning = "CanIGoYet",
                           .request = always(get(this->game(game.id) + "/" + id(turn) + "/")),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::flipCard(
    Game game, int turn, int card, int col, int row, StatusCallback runWhenDone, Dialog* connectionWarning)
{
    // The player is read afresh for every attempt.
    auto url = [this, gameID = game.id, turn] {
        // The lambda is called after flipCard has returned, so it holds copies of the game's id
        // and the turn, and this object and its session must outlive the task. While m_session.pd
        // is not set, 0 goes into the path.
        return this->game(gameID) + "/player/" + id(m_session.pd ? m_session.pd->id : 0) + "/turn/" + id(turn) + "/";
    };
    // Built once, outside the request lambda, so a repeated flip carries the same card and place
    // as the first attempt.
    const std::string body = "{\"col\":" + id(col) + ", \"row\":" + id(row) + ", \"selection\": " + id(card) + "}";
    return m_frame.run({.warning = "FlipCard",
                           .request = [url, body] { return post(url(), body); },
                           .done = withStatus(std::move(runWhenDone)),
                           .failureText = [url](const Answer& answer) { return url() + " " + answer.text; },
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::waitForCardToTurn(Game game, int turn, int card, bool skipPlayer, Callback runWhenDone,
    std::function<void(bool)> playerTimedOut, Dialog* connectionWarning)
{
    const std::string url = this->game(game.id) + "/turn/" + id(turn) + "/" + id(card) + (skipPlayer ? "/1/" : "/0/");
    // A 417 answer takes its own way through run(): the handler calls playerTimedOut(false),
    // runWhenDone is not called, no ComFailure is thrown, and the task still ends one frame later.
    // A blank answer passes flipReads, so runWhenDone must expect a text without a flip and
    // without an error.
    return m_frame.run({.warning = "WaitForCardToTurn",
                           .request = always(get(url)),
                           .check = flipReads,
                           .done = standard(std::move(runWhenDone)),
                           .handlerStatus = 417,
                           .handler =
                               [playerTimedOut = std::move(playerTimedOut)] {
                                   if (playerTimedOut)
                                       playerTimedOut(false);
                               },
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::getPictures(Game game, bool isWatcher, Callback runWhenDone, Dialog* connectionWarning)
{
    auto request = [this, gameID = game.id, isWatcher] {
        // A watcher asks with player 0, and so does a player while m_session.pd is not set. The
        // lambda runs for each attempt, so a repetition takes the value anew.
        const int player = isWatcher || !m_session.pd ? 0 : m_session.pd->id;
        return get(this->game(gameID) + "/picture/" + id(player) + "/");
    };
    // The answer is wrapped under the name picLinks before the check, so PictureLinkList is parsed
    // from the wrapped text, which is also what the done step gets.
    return m_frame.run({.warning = "GetPictures",
                           .request = request,
                           .rewrite = [](std::string text) { return wrap("picLinks", text); },
                           .check = parses<PictureLinkList>(),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::guessPicture(
    int playerID, int turnID, PictureGuess guess, Callback runWhenDone, Dialog* connectionWarning)
{
    qCInfo(lcCom) << "guessPicture method";
    // The POST is built once and kept in `sent`. The outer lambda adds only a log line, which
    // therefore appears once per attempt.
    auto request = [sent = always(post(m_gameURL + "player/" + id(playerID) + "/turn/" + id(turnID) + "/description/",
                        toJson(guess)))] {
        qCInfo(lcCom) << "Before SendWebRequest";
        return sent();
    };
    return m_frame.run({.warning = "GuessPicture",
                           .request = std::move(request),
                           .timeout = kGuessTimeout,
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::waitForGuess(
    Game game, int turnID, QPointer<QObject> immageForm, FormCallback runWhenDone, Dialog* connectionWarning)
{
    // With failOnError off, errors and unreadable results reach runWhenDone only, and an awaiting
    // caller sees no ComFailure. immageForm is a QPointer that turns null if the form is destroyed
    // during the wait, so runWhenDone must test it before use.
    return m_frame.run({.warning = "WaitForGuess",
                           .request = always(get(this->game(game.id) + "/turn/" + id(turnID) + "/description/")),
                           .check = parses<MatchResultsShort>(),
                           .done =
                               [runWhenDone = std::move(runWhenDone), immageForm](const Answer& answer) {
                                   if (runWhenDone)
                                       runWhenDone(answer.text, answer.error, immageForm);
                               },
                           .failOnError = false,
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::reportXXX(int userID, int pictureID, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.request = always(post(m_serverURL + "/picture/" + id(pictureID) + "/report/",
                            "{\"user_id\": " + id(userID) + "}")),
                           .timeout = kGuessTimeout,
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::getWinner(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "GetWinner",
                           .request = always(get(this->game(game.id) + "/winner/")),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::waitForStart(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    // An answer that does not read as a Result is marked as an error, so a successful HTTP status
    // alone does not count as a start.
    return m_frame.run({.warning = "WaitForStart",
                           .request = always(get(this->game(game.id) + "/wait/")),
                           .check = parses<Result>(),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::waitForReady(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "WaitForReady",
                           .request = always(get(this->game(game.id) + "/ready/")),
                           .check = parses<Result>(),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::playerReady(int id, Callback runWhenDone, Dialog* connectionWarning)
{
    // The parameter `id` hides the function of that name, hence the qualified call.
    return m_frame.run({.warning = "PlayerReady",
                           .request = always(postNoBody(m_playerURL + vellomar::id(id) + "/ready/")),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::getPlayers(int playerId, int watcherId, int lastMessageID, std::optional<Game> game,
    StatusCallback runWhenDone, Dialog* connectionWarning)
{
    // Without a game there is no path to ask. The task waits one frame and ends, and runWhenDone
    // is not called. The frame keeps a loop that awaits this task from running again at once.
    if (!game)
        return m_frame.noRequest({}, true);
    // A watcherId of 1 or more wins; 0 and negative numbers fall back to playerId. With watcherId
    // 0 and playerId 5 the path is built from 5 with watcher=false.
    const std::string url = this->game(game->id) + "/players/"
        + (watcherId >= 1 ? id(watcherId) + "/?watcher=true&last_id=" : id(playerId) + "/?watcher=false&last_id=")
        + id(lastMessageID);
    return m_frame.run({.warning = "GetPlayers",
                           .request = always(get(url)),
                           .check = parses<PlayerListData>(),
                           .done = withStatus(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::watch(Game game, int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    // The latitude comes from game.y and the longitude from game.x; keep that pairing when the
    // body changes.
    const std::string body
        = "{\"latitude\":" + generalNumber(game.y) + ", \"longitude\":" + generalNumber(game.x) + "}";
    return m_frame.run({.warning = "Watch",
                           .request = always(post(this->game(game.id) + "/watch/" + id(userID) + "/", body)),
                           .check = parses<WatcherData>(),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

} // namespace vellomar
