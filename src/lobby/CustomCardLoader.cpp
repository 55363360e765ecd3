/*
 * Waits until a user with an e-mail address and password is signed in, then fetches the list of
 * that user's card styles and, from it, one picture per style. Arriving pictures go into the
 * session's card styles and to PictureCom under the style's id. The notStarted flag allows one
 * load at a time and is raised again by reloadCardBacks().
 */
#include "lobby/CustomCardLoader.h"

#include "DataStructs/Json.h"
#include "com/PictureCom.h"
#include "com/Requests.h"
#include "lobby/Log.h"
#include "session/Session.h"

namespace vellomar {

CustomCardLoader::CustomCardLoader(Scene& scene, Session& session, PictureCom& pictures)
    : Component(scene)
    , m_session(session)
    , m_pictures(pictures)
{
}

void CustomCardLoader::reloadCardBacks()
{
    notStarted = true;
}

void CustomCardLoader::onStart()
{
    updateTime = kPeriod.count();
}

void CustomCardLoader::onUpdate()
{
    // The countdown goes on below zero while nothing is to be loaded. Five seconds after a load it
    // stands near -3, so a reload asked for then starts at the next update.
    updateTime -= engine().deltaTime().count();
    if (updateTime > 0 || !notStarted)
        return;
    // Restarted before the user check, so a missing sign-in is looked for again after a full
    // period, not at each frame.
    updateTime = kPeriod.count();
    const std::optional<UserData>& user = m_session.user;
    if (!user || user->id == 0 || user->email.empty() || user->password.empty())
        return;
    // Cleared before the request is sent, so later updates do not send a second one. A failed load
    // does not raise it again.
    notStarted = false;
    run(m_pictures.getSponsorCardStyles(
        user->id, [this](const std::string& data, bool error) { return doneLoadingSponsorStyles(data, error); },
        connectionWarning.data()));
}

bool CustomCardLoader::doneLoadingSponsorStyles(const std::string& data, bool error)
{
    if (error) {
        qCWarning(lcLobby).noquote() << "The custom card backs did not load:" << QString::fromStdString(data);
        return false;
    }
    const std::optional<StyleLinkList> list = tryFromJson<StyleLinkList>(wrap("styleLinks", data));
    if (!list) {
        qCWarning(lcLobby) << "The custom card backs' list does not read";
        return false;
    }
    m_session.styleLinkList = *list;
    // Pictures are requested separately, and each answer is handled on its own as it arrives.
    for (const StyleLink& style : list->styleLinks) {
        const PictureLink link(style);
        run(m_pictures.getPicture(
            link,
            [this](const QImage& tex, int id, const std::string& errorMsg, bool failed) {
                return loadCardBack(tex, id, errorMsg, failed);
            },
            connectionWarning.data()));
    }
    return true;
}

bool CustomCardLoader::loadCardBack(const QImage& tex, int id, const std::string& errorMsg, bool error)
{
    if (error) {
        qCWarning(lcLobby).noquote() << "A custom card back did not load:" << QString::fromStdString(errorMsg);
        return false;
    }
    // Keyed by id, so loading a style again replaces its picture instead of adding another.
    m_session.cardStyles.insertOrAssign(id, tex);
    m_pictures.addTextureAndSprite(id, tex);
    return true;
}

} // namespace vellomar
