/*
 * Counts the user's finished games at intervals and, at the threshold, marks the user as asked,
 * tells the server and opens the question dialog. From there the buttons lead to the store page,
 * to a request with an empty text, or to a second dialog whose words go out through the same
 * leaveReview call. The `has_reviewed` mark stops onUpdate at its first test, so the sequence does
 * not start again for that user.
 */
#include "lobby/ReviewPrompt.h"

#include "DataStructs/TextLimits.h"
#include "PersistentData/Statistics.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "com/GameCom.h"
#include "engine/Engine.h"
#include "lobby/Log.h"
#include "session/Session.h"

namespace vellomar {

ReviewPrompt::ReviewPrompt(
    Scene& scene, Session& session, UserDataLoader& userData, GameCom& games, Dialog& connectionWarning, DateClock now)
    : Component(scene)
    , m_session(session)
    , m_userData(userData)
    , m_games(games)
    , m_connectionWarning(connectionWarning)
    , m_now(std::move(now))
{
    m_negativeReviewTyped.setPlaceholder(tr("What would make the game better?"));
    m_negativeReviewTyped.setCharacterLimit(static_cast<int>(kTextLimits.review));
}

void ReviewPrompt::onUpdate()
{
    if (!m_session.userStats || !m_session.user || m_session.user->has_reviewed)
        return;
    // This only postpones the question: `m_nextCount` is not moved, so a count that fell due
    // meanwhile runs once the name entry closes.
    if (m_screen.runningCreateName && m_screen.runningCreateName())
        return;
    if (engine().time() < m_nextCount)
        return;
    // After a count at 10 s the next is due at 10.25 s, not in the next frame.
    m_nextCount = engine().time() + kCountEvery;
    if (gamesPlayed(*m_session.userStats, kEarliest, m_now(), 0) < kGamesBeforeAsking)
        return;
    // Asked once per user: the mark is saved before the dialog shows.
    m_session.user->has_reviewed = true;
    try {
        m_userData.saveUserData(*m_session.user);
    } catch (const StoreError& failure) {
        // The mark stays set in memory even when the save fails, so the dialog does not come back
        // on the next count.
        qCWarning(lcLobby) << "The review mark was not saved:" << failure.what();
    }
    const Callback changed = [this](const std::string& r, bool e) { return reviewValChanged(r, e); };
    run(m_games.leaveReview(m_session.user->id, "", changed, &m_connectionWarning));
    run(showReviewPanel());
}

Task ReviewPrompt::showReviewPanel()
{
    co_await wait(kShowAfter);
    m_reviewCheckPanel.show();
}

void ReviewPrompt::reviewCheckYesClick()
{
    m_reviewCheckPanel.close();
    if (m_screen.openStorePage)
        m_screen.openStorePage();
}

void ReviewPrompt::reviewCheckNoClick()
{
    m_reviewCheckPanel.close();
    if (!m_session.user)
        return;
    const Callback changed = [this](const std::string& r, bool e) { return reviewValChanged(r, e); };
    run(m_games.leaveReview(m_session.user->id, "", changed, &m_connectionWarning));
}

void ReviewPrompt::writeReviewClick()
{
    m_reviewCheckPanel.close();
    m_negativeReviewPanel.show();
}

void ReviewPrompt::submitReview()
{
    logEvent("Rate");
    m_negativeReviewPanel.close();
    const QString text = m_negativeReviewTyped.text();
    // Emptied after its text is read, so that the dialog opens blank the next time.
    m_negativeReviewTyped.setText(QString());
    if (!m_session.user)
        return;
    const Callback done = [this](const std::string& r, bool e) { return reviewResponse(r, e); };
    run(m_games.leaveReview(m_session.user->id, text.toStdString(), done, &m_connectionWarning));
}

bool ReviewPrompt::reviewResponse(const std::string&, bool error)
{
    if (!error && m_screen.setErrorPanel)
        m_screen.setErrorPanel(tr("Thank you for the feedback!"), 4);
    return true;
}

bool ReviewPrompt::reviewValChanged(const std::string& res, bool error)
{
    if (error)
        qCWarning(lcLobby).noquote() << "The review mark was not sent:" << QString::fromStdString(res);
    return true;
}

} // namespace vellomar
