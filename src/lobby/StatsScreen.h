#pragma once

#include "PersistentData/Clock.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>

namespace vellomar {

class GraphScreen;
class UserDataLoader;
struct Session;

/// The statistics panel: the user's figures from the local history of finished games, for a
/// period and a card count that its buttons choose. Each choice recomputes the figures once
/// and redraws the graph over the same choice.
class StatsScreen : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::GraphScreen* graphScreen READ graphScreen CONSTANT)
    WIDGET(Label, gamesPlayed)
    WIDGET(Label, gamesWon)
    WIDGET(Label, matchRate)
    WIDGET(Label, captionMatchRate)
    WIDGET(Label, totalScore)
    WIDGET(Label, periodLabel)
    WIDGET(Label, cardCountLabel)
    WIDGET(Dialog, cardCountList)
    WIDGET(Dialog, statsPanel)

public:
    StatsScreen(Scene& scene, Session& session, UserDataLoader& files, GraphScreen& graph, DateClock now);

    [[nodiscard]] GraphScreen* graphScreen() const { return m_graph; }

    Q_INVOKABLE void reset();
    Q_INVOKABLE void clearDates();
    Q_INVOKABLE void dayAgo();
    Q_INVOKABLE void weekAgo();
    Q_INVOKABLE void monthAgo();
    Q_INVOKABLE void yearAgo();
    Q_INVOKABLE void sinceReset();
    Q_INVOKABLE void resetPeriod();
    Q_INVOKABLE void cardCountClick();
    /// A card-count button: 0 for all counts; only while the list shows.
    Q_INVOKABLE void chooseCardCount(int count);
    Q_INVOKABLE void cardsAll() { chooseCardCount(0); }

    DateTime start;
    DateTime end;
    int cardCount = 0;
    bool updated = false;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void setPeriod(DateTime from, const QString& label);

    Session& m_session;
    UserDataLoader& m_files;
    QPointer<GraphScreen> m_graph;
    DateClock m_now;
};

} // namespace vellomar
