/*
 * Runs one found pair from picture to verdict, keyed by a turn number so that late answers can be
 * told apart from current ones. init resets the state of the pair and lets onUpdate poll; match
 * sends the finder's guess and sets the time of the next poll; waitingDone takes the first
 * readable verdict, closes the panel and calls the stored callback. abandon ends a pair without
 * that callback. The popup class at the end stands apart from this flow and times its own closing.
 */
#include "match/MatchCaption.h"

#include "com/GameCom.h"
#include "match/Log.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/cards/Card.h"
#include "session/Session.h"

namespace vellomar {

MatchCaption::MatchCaption(Scene& scene, Session& session, GameCom& games)
    : Component(scene)
    , m_session(session)
    , m_games(games)
{
    m_panel.setVisible(false);
    m_panel.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
    m_okButton.setVisible(false);
    m_matchList.setVisible(false);
    m_okButton.onClick([this] { match(); });
    m_captionButton.onClick([this] { matchDropdownClick(); });
}

// Call this before hasCaptions or noCaptions, because it hides the OK button that noCaptions may
// show. Clearing m_reported is what lets onUpdate poll for the new pair.
void MatchCaption::init(const CardData& cardData, const QString& picture, int playerID, int turnID, bool doSelection,
    bool portrait, bool runAddButtons)
{
    // The finder asks too: the server settles a caption that never comes, and this device must
    // follow it rather than hold its panel up for ever.
    m_doCheck = true;
    m_matchDelay = kFirstPoll;
    m_isMyTurn = doSelection;
    m_cardData = cardData;
    m_playerID = playerID;
    m_turnID = turnID;
    m_matchCaption.clear();
    m_guessSent = false;
    m_guessAccepted = false;
    m_pollOut = false;
    m_reported = false;
    cancelInvoke("guessAgain");
    m_image.setSource(picture);
    m_face.setSource(CardArtLibrary::faceKey(cardValueCode(cardData.suit, cardData.value)));
    m_okButton.setVisible(false);
    m_captions.clear();
    // The map hands the captions over in ascending id order. Without them the list stays empty and
    // captionOnClick refuses every index.
    if (runAddButtons)
        for (const auto& [id, caption] : m_pictureCaptions)
            m_captions.push_back(QString::fromStdString(caption));
    emit captionsChanged();
    // The list starts closed in portrait and open beside the picture in landscape.
    setListOpen(!portrait);
}

void MatchCaption::hasCaptions()
{
    m_captionButton.setVisible(true);
}

void MatchCaption::noCaptions(bool myTurn)
{
    m_noCaptionsBool = true;
    m_isMyTurn = myTurn;
    m_captionButton.setVisible(false);
    m_okButton.setVisible(myTurn);
    emit captionsChanged();
}

void MatchCaption::setListOpen(bool open)
{
    m_matchList.setVisible(open);
    m_imageBox.setVisible(!open);
}

void MatchCaption::matchDropdownClick()
{
    setListOpen(!m_matchList.isVisible());
}

// A player who did not find the pair may browse and pick too, but the OK button appears only for
// the finder, and only while no guess has gone out.
void MatchCaption::captionOnClick(int index)
{
    if (index < 0 || index >= m_captions.size())
        return;
    m_matchCaption = m_captions[index];
    m_dropdownCaption.setText(m_matchCaption);
    setListOpen(false);
    if (!m_guessSent && !m_reported && m_isMyTurn)
        m_okButton.setVisible(true);
}

void MatchCaption::match()
{
    if (!m_cardData || m_guessSent || m_reported || !m_isMyTurn)
        return;
    m_guessSent = true;
    m_okButton.setVisible(false);
    emit captionsChanged();
    sendGuess();
    // Replaces whatever was left of the 2 or 3 s wait, so the verdict is asked for soon after the
    // guess.
    m_matchDelay = kAfterGuess;
    m_doCheck = true;
}

// Needs m_cardData. match checks it, and the retry is covered by m_reported, which abandon sets
// when it drops the card.
void MatchCaption::sendGuess()
{
    PictureGuess guess {.picture_id = m_cardData->picture_id,
        .description = m_noCaptionsBool ? std::string() : m_matchCaption.toStdString(),
        .card_value = m_cardData->value};
    qCInfo(lcMatch) << "Making a guess";
    const int turn = m_turnID;
    run(m_games.guessPicture(
        m_playerID, turn, guess,
        [this, turn](const std::string& answer, bool error) {
            qCInfo(lcMatch) << "Done Making a guess";
            // A late answer for another turn, or one after the verdict, must neither mark the
            // current guess as accepted nor start a resend.
            if (turn != m_turnID || m_reported)
                return true;
            if (!error) {
                m_guessAccepted = true;
                return true;
            }
            // Sent again until it is taken, the verdict comes or the turn moves on.
            qCWarning(lcMatch) << "The guess was refused:" << answer.c_str();
            invoke("guessAgain", kGuessAgain, [this, turn] {
                if (turn == m_turnID && !m_reported && !m_guessAccepted)
                    sendGuess();
            });
            return true;
        },
        m_connectionWarning));
}

void MatchCaption::onUpdate()
{
    if (m_reported || !m_doCheck || !m_session.game)
        return;
    m_matchDelay -= deltaTime();
    if (m_matchDelay > 0s)
        return;
    // The timer restarts even while a poll is out. With polls due at about 3, 5 and 7 s, an answer
    // to the first that arrives at 5.5 s means the one at 5 is skipped and the next goes out at 7.
    m_matchDelay = kPollEvery;
    if (m_pollOut)
        return;
    m_pollOut = true;
    qCInfo(lcMatch) << "checking for match";
    const int turn = m_turnID;
    run(m_games.waitForGuess(
        *m_session.game, turn, this,
        [this, turn](const std::string& answer, bool error, QPointer<QObject> form) {
            if (!form)
                return true;
            return waitingDone(answer, error, turn);
        },
        m_connectionWarning));
}

bool MatchCaption::waitingDone(const std::string& answer, bool error, int turn)
{
    // An answer from an older turn leaves m_pollOut alone, since the flag now belongs to the new
    // pair's poll.
    if (turn != m_turnID)
        return true;
    m_pollOut = false;
    if (error || !m_cardData || m_reported)
        return true;
    const auto verdict = tryFromJson<MatchResultsShort>(answer);
    // Like an error, an unreadable answer settles nothing; m_doCheck stays set, so onUpdate asks
    // again.
    if (!verdict)
        return true;
    m_reported = true;
    m_doCheck = false;
    cancelInvoke("guessAgain");
    m_panel.close();
    if (!m_afterMatch)
        return true;
    // Without captions a confirmed picture is found; a wait that ran out is a wrong guess here
    // too, and the pair stays in play as it does on the server.
    if (m_noCaptionsBool && verdict->guessed_right) {
        m_afterMatch(std::nullopt, 0, m_isMyTurn);
        return true;
    }
    m_afterMatch(MatchResults {verdict->guessed_right, verdict->guessed_description, verdict->right_answer},
        m_cardData->value, m_isMyTurn);
    return true;
}

void MatchCaption::report()
{
    if (!m_cardData || !m_session.user)
        return;
    run(m_games.reportXXX(
        m_session.user->id, m_cardData->picture_id,
        [](const std::string& answer, bool error) {
            if (error)
                qCWarning(lcMatch) << "The report was refused:" << answer.c_str();
            return true;
        },
        m_connectionWarning));
}

void MatchCaption::abandon()
{
    m_reported = true;
    m_doCheck = false;
    m_cardData.reset();
    // Answers still under way carry the old turn number and fail the comparison with -1.
    m_turnID = -1;
    cancelInvoke("guessAgain");
    m_okButton.setVisible(false);
    m_panel.close();
    emit captionsChanged();
}

MatchPopupBox::MatchPopupBox(Scene& scene)
    : Component(scene)
{
    m_popup.setVisible(false);
    m_popup.setTag(QStringLiteral("PopupPanel2")); // the theme restyles it by its tag
}

void MatchPopupBox::showVerdict(const QString& caption, const QString& verdict, bool right)
{
    m_green.setVisible(right);
    m_red.setVisible(!right);
    m_matchText.setText(caption);
    m_text.setText(verdict);
    m_popup.show();
    // Ends the countdown of an earlier verdict. Otherwise one shown 2 s before would close this
    // popup after 1 s.
    stopAllTasks();
    run(startClose());
}

Task MatchPopupBox::startClose()
{
    co_await wait(kShownFor);
    m_popup.close();
    if (runWhenDone)
        runWhenDone();
}

} // namespace vellomar
