#pragma once

// The caption panel that a found pair opens on every device, and the popup that shows the
// server's verdict. In a caption game the player who found the pair picks the picture's caption
// and confirms; in a game without captions the panel shows the picture and the finder confirms.
// Every device then asks the server for the verdict every 2 s and hands it to the settlement.

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace vellomar {

class GameCom;
struct Session;

class MatchCaption : public Component {
    Q_OBJECT
    WIDGET(Dialog, panel)
    WIDGET(ImageWidget, image)
    WIDGET(ImageWidget, face)
    WIDGET(Label, dropdownCaption)
    WIDGET(Button, captionButton)
    WIDGET(Button, okButton)
    WIDGET(Dialog, imageBox)
    WIDGET(Dialog, matchList)
    Q_PROPERTY(QStringList captions READ captions NOTIFY captionsChanged)
    Q_PROPERTY(bool choosing READ choosing NOTIFY captionsChanged)

public:
    static constexpr Seconds kFirstPoll = 3s; ///< the first verdict poll after the panel was prepared
    static constexpr Seconds kAfterGuess = 0.3s;
    static constexpr Seconds kPollEvery = 2s;
    static constexpr Seconds kGuessAgain = 2s;

    /// The verdict: none in a game without captions.
    using AfterMatch = std::function<void(std::optional<MatchResults> results, int points, bool matcher)>;

    MatchCaption(Scene& scene, Session& session, GameCom& games);

    void setConnectionWarning(Dialog* warning) { m_connectionWarning = warning; }
    void setPictureCaptions(std::map<int, std::string> captions) { m_pictureCaptions = std::move(captions); }
    void setAfterMatch(AfterMatch afterMatch) { m_afterMatch = std::move(afterMatch); }

    /// Prepares the panel for one pair, whose picture is `picture` (an image address).
    void init(const CardData& cardData, const QString& picture, int playerID, int turnID, bool doSelection,
        bool portrait, bool runAddButtons);
    void hasCaptions();
    /// Picture-only mode: the finder confirms without a caption.
    void noCaptions(bool myTurn);
    void show() { m_panel.show(); }
    /// A new turn: the panel closes and nothing of its pair is reported any more.
    void abandon();

    /// Sends the guess.
    Q_INVOKABLE void match();
    /// Opens or closes the caption list.
    Q_INVOKABLE void matchDropdownClick();
    Q_INVOKABLE void captionOnClick(int index);
    /// Reports the shown picture as offensive.
    Q_INVOKABLE void report();

    [[nodiscard]] const QStringList& captions() const { return m_captions; }
    /// This device's player still has to choose and send.
    [[nodiscard]] bool choosing() const { return m_isMyTurn && !m_guessSent && !m_reported; }
    [[nodiscard]] bool noCaptionsMode() const { return m_noCaptionsBool; }
    [[nodiscard]] bool polling() const { return m_doCheck; }
    [[nodiscard]] int turnID() const { return m_turnID; }

signals:
    void captionsChanged();

protected:
    void onUpdate() override;

private:
    void sendGuess();
    bool waitingDone(const std::string& answer, bool error, int turn);
    void setListOpen(bool open);

    Session& m_session;
    GameCom& m_games;
    QPointer<Dialog> m_connectionWarning;
    std::map<int, std::string> m_pictureCaptions;
    AfterMatch m_afterMatch;
    QStringList m_captions;

    std::optional<CardData> m_cardData;
    bool m_isMyTurn = false;
    int m_playerID = 0;
    int m_turnID = -1;
    QString m_matchCaption;
    bool m_doCheck = false;
    Seconds m_matchDelay = kFirstPoll;
    bool m_noCaptionsBool = false;

    bool m_guessSent = false; ///< a guess of this pair has gone out
    bool m_guessAccepted = false;
    bool m_pollOut = false; ///< one verdict poll at a time
    bool m_reported = true; ///< the verdict of this pair was handed on (or there is no pair)
};

/// Shows a caption verdict and closes itself after 3 s.
class MatchPopupBox : public Component {
    Q_OBJECT
    WIDGET(Dialog, popup)
    WIDGET(Label, text)
    WIDGET(Label, matchText)
    WIDGET(Label, green)
    WIDGET(Label, red)

public:
    static constexpr Seconds kShownFor = 3s;

    explicit MatchPopupBox(Scene& scene);

    /// Shows `caption` with `verdict`, marked right or wrong, and closes after 3 s.
    void showVerdict(const QString& caption, const QString& verdict, bool right);
    std::function<void()> runWhenDone;

private:
    Task startClose();
};

} // namespace vellomar
