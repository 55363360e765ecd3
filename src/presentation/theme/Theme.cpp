/*
 * Derives a theme's sprite sources from its name and holds the theme in use together with the row
 * templates. A theme's builder sets name, fonts and backdrop and then has the rest filled in here;
 * the look starts with stone, and a different theme replaces it and is announced through
 * changed(). The templates are created once with the look and are not touched when the theme
 * changes.
 */
#include "presentation/theme/Theme.h"

#include "presentation/theme/ItemTemplates.h"
#include "presentation/theme/Themes.h"

#include <QMetaProperty>
#include <QQmlEngine>

namespace vellomar {

QString buttonTagName(ButtonTag tag)
{
    switch (tag) {
    case ButtonTag::ReadyButton:
        return QStringLiteral("ReadyButton");
    case ButtonTag::SecondaryButton:
        return QStringLiteral("SecondaryButton");
    case ButtonTag::BackButton:
        return QStringLiteral("BackButton");
    case ButtonTag::SettingsButton:
        return QStringLiteral("SettingsButton");
    case ButtonTag::BackArrow:
        return QStringLiteral("BackArrow");
    case ButtonTag::CloseButton:
        return QStringLiteral("CloseButton");
    case ButtonTag::ExitButton:
        return QStringLiteral("ExitButton");
    case ButtonTag::DropdownButton:
        return QStringLiteral("DropdownButton");
    case ButtonTag::SocialButton:
        return QStringLiteral("SocialButton");
    }
    // Reached only by a value outside the enum; the empty name then stands for no tag.
    return {};
}

// Reads name, backdrop and headingFont, so these must be set before the call; whatever a theme
// wants different from the common sprites must be set after it.
void dressTheme(Theme& t)
{
    const auto sprite = [&t](const char* part) {
        return QStringLiteral("image://art/widget/%1/%2").arg(t.name, QLatin1String(part));
    };
    t.background = t.backdrop;
    t.textFont = t.headingFont;
    t.InputPanel = sprite("field");
    t.inputBoxBackground = sprite("field");
    t.popupPanelBackground = sprite("panel");
    t.popupPanelBackground2 = sprite("panel");
    t.popupHeaderBackground = sprite("header");
    t.modalPanel = sprite("panel");
    t.scrollWindow = sprite("panel");
    t.scrollItemBackground = sprite("row");
    t.switchNo = sprite("track");
    t.switchYes = sprite("trackOn");
    t.suitButton = sprite("tile");
    t.footerBackground = sprite("header");
    t.imageBox = sprite("field");
    t.imageDescBox = sprite("row");
    t.pleaseWaitBack = sprite("panel");
    t.playerTurnBox = sprite("header");
    t.scrollbarBackground = sprite("bar");
    t.scrollbarHandle = sprite("knob");
    t.backwardArrow = sprite("arrowLeft");
    t.forwardArrow = sprite("arrowRight");
    t.picBorder = sprite("tile");
    // Cleared first, so that dressing the same theme twice does not double the setups.
    t.buttons.clear();
    // Counts through the enum's values, so they must stay without gaps, with ReadyButton first and
    // SocialButton last; a tag added after SocialButton gets no setup until this bound moves.
    for (int tag = int(ButtonTag::ReadyButton); tag <= int(ButtonTag::SocialButton); ++tag) {
        ButtonSetup setup;
        setup.tagName = ButtonTag(tag);
        const bool main = setup.tagName == ButtonTag::ReadyButton;
        setup.spriteSwap = true;
        setup.def = sprite(main ? "accent" : "button");
        setup.pressed = sprite(main ? "accentDown" : "buttonDown");
        setup.hasIcon = setup.tagName == ButtonTag::BackArrow;
        if (setup.hasIcon)
            setup.icon = sprite("arrowLeft");
        t.buttons.push_back(setup);
    }
    t.toggle = {sprite("knob"), sprite("tile"), sprite("knob"), sprite("tileOn")};
    // Here the four fields are no frames and marks: setupToggles reads them as camera on, camera
    // off, gallery on and gallery off.
    t.cameraGalleryToggle = {sprite("tileOn"), sprite("tile"), sprite("tileOn"), sprite("tile")};
}

ThemeLook::ThemeLook(QObject* parent)
    : QObject(parent)
    , m_current(stoneTheme())
    , m_templates(std::make_unique<ItemTemplates>())
{
    // The templates live as long as the look: QML only borrows them, and their parts.
    QQmlEngine::setObjectOwnership(m_templates.get(), QQmlEngine::CppOwnership);
    const QMetaObject* meta = m_templates->metaObject();
    // Starting at propertyOffset leaves out what QObject itself declares. A property that holds no
    // object reads as null and is skipped.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        if (auto* part = meta->property(i).read(m_templates.get()).value<QObject*>()) {
            QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
            for (QObject* child : part->findChildren<QObject*>())
                QQmlEngine::setObjectOwnership(child, QQmlEngine::CppOwnership);
        }
}

// Defined here because destroying the unique_ptr needs the complete ItemTemplates, which the
// header only declares.
ThemeLook::~ThemeLook() = default;

QObject* ThemeLook::templatesObject() const
{
    return m_templates.get();
}

void ThemeLook::setCurrent(const Theme& theme)
{
    // The comparison covers every field of the theme. An equal theme emits nothing, so bindings on
    // current are not evaluated again for it.
    if (theme == m_current)
        return;
    m_current = theme;
    emit changed();
}

} // namespace vellomar
