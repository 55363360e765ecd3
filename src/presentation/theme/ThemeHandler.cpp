#include "presentation/theme/ThemeHandler.h"

#include "UtilsClasses/widgets/TextResizer.h"
#include "engine/Scene.h"
#include "presentation/theme/Themes.h"
#include "session/Session.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTheme, "vellomar.presentation.theme", QtInfoMsg)

namespace vellomar {

ThemeHandler::ThemeHandler(Scene& scene, const Session& session, ThemeLook& look)
    : Component(scene)
    , m_session(session)
    , m_look(look)
{
}

void ThemeHandler::onStart()
{
    const bool signedIn = m_session.user && m_session.settingsUser;
    updateTheme(getTheme(signedIn ? m_session.settingsUser->theme : m_showTheme));
}

void ThemeHandler::ChangeTheme(int theme)
{
    updateTheme(getTheme(theme));
}

void ThemeHandler::updateTheme(const Theme& theme)
{
    qCDebug(lcTheme) << "Update theme" << theme.name;
    m_look.setCurrent(theme);
    // Texts brought to one size were measured in the old fonts: measure them again.
    for (const auto& component : scene().components())
        if (auto* group = qobject_cast<TextResizer*>(component.get()); group && !group->isDestroyed())
            group->resetVals();
}

Theme ThemeHandler::getTheme(int type)
{
    return themeByNumber(type);
}

const Theme& ThemeHandler::shown() const
{
    return m_look.current();
}

} // namespace vellomar
