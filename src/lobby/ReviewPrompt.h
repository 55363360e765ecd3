#pragma once

#include "PersistentData/Clock.h"
#include "com/Requests.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

namespace vellomar {

class GameCom;
class UserDataLoader;
struct Session;

/// Asks once for a review, a moment after the user's third finished game: a rating in the
/// store, or a few words to the makers.
class ReviewPrompt : public Component {
    Q_OBJECT
    WIDGET(Dialog, reviewCheckPanel)
    WIDGET(Dialog, negativeReviewPanel)
    WIDGET(InputField, negativeReviewTyped)

public:
    static constexpr int kGamesBeforeAsking = 3;
    static constexpr Seconds kShowAfter {1};
    /// How often the finished games are counted: the count reads the clock.
    static constexpr Seconds kCountEvery {0.25};

    struct Screen {
        /// The name entry is open: nothing is asked meanwhile.
        std::function<bool()> runningCreateName;
        std::function<void(const QString& message, int type)> setErrorPanel;
        /// Opens the application's store page.
        std::function<void()> openStorePage;
    };

    ReviewPrompt(Scene& scene, Session& session, UserDataLoader& userData, GameCom& games, Dialog& connectionWarning,
        DateClock now = localNow);
    void setScreen(Screen screen) { m_screen = std::move(screen); }

    Q_INVOKABLE void reviewCheckYesClick();
    Q_INVOKABLE void reviewCheckNoClick();
    Q_INVOKABLE void submitReview();
    /// The review dialog's "Tell us" button: the dialog for a few words.
    Q_INVOKABLE void writeReviewClick();

    bool reviewResponse(const std::string& res, bool error);
    bool reviewValChanged(const std::string& res, bool error);

protected:
    void onUpdate() override;

private:
    Task showReviewPanel();

    Session& m_session;
    UserDataLoader& m_userData;
    GameCom& m_games;
    Dialog& m_connectionWarning;
    DateClock m_now;
    Screen m_screen;
    Seconds m_nextCount {0};
};

} // namespace vellomar
