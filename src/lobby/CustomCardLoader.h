#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QImage>
#include <QPointer>

#include <string>

namespace vellomar {

class PictureCom;
struct Session;

/// Brings the signed-in user's own card backs, designed on the web site and kept by the game
/// server, into the session's card-back tables, where both card-back pickers of a new game find
/// them. It looks every 2 s and loads once, as soon as an e-mail account is signed in.
class CustomCardLoader : public Component {
    Q_OBJECT

public:
    static constexpr Seconds kPeriod {2};

    CustomCardLoader(Scene& scene, Session& session, PictureCom& pictures);

    /// Loads the styles again at the next look.
    void reloadCardBacks();

    bool doneLoadingSponsorStyles(const std::string& data, bool error);
    bool loadCardBack(const QImage& tex, int id, const std::string& errorMsg, bool error);

    double updateTime = 0;
    bool notStarted = true;
    /// The dialog passed to the server operations; set by the scene.
    QPointer<Dialog> connectionWarning;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Session& m_session;
    PictureCom& m_pictures;
};

} // namespace vellomar
