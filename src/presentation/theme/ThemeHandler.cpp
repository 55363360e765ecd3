/*
 * Dresses a screen in a theme by walking its widgets and matching their tags. At start the theme
 * comes from the signed-in user's settings or from the screen's own number; a pass first hands it
 * to the shared look and then gives sprites and fonts to the widgets found. A theme picked while
 * the screen stays also goes to the run's shared item templates. The list of widgets is gathered
 * anew for each tag, so nothing has to be registered, but a widget hidden at that moment is
 * missed.
 */
#include "presentation/theme/ThemeHandler.h"

#include "UtilsClasses/widgets/TextResizer.h"
#include "UtilsClasses/widgets/Toggles.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "presentation/theme/ItemTemplates.h"
#include "presentation/theme/Themes.h"
#include "session/Session.h"

#include <QLoggingCategory>
#include <QMetaProperty>

#include <algorithm>
#include <functional>
#include <unordered_set>

Q_LOGGING_CATEGORY(lcTheme, "vellomar.presentation.theme", QtInfoMsg)

namespace vellomar {

namespace {

const QString kTextHeader = QStringLiteral("TextHeader");
const QString kToggleSecondary = QStringLiteral("ToggleSecondary");

// Images and dialogs take the sprite; an object of another type is left as it is, so a tag on the
// wrong kind of widget has no effect and gives no message.
void setImage(QObject* object, const QString& sprite)
{
    if (auto* image = qobject_cast<ImageWidget*>(object))
        image->setSource(sprite);
    else if (auto* dialog = qobject_cast<Dialog*>(object))
        dialog->setSprite(sprite);
}

/// The widget's children that are widgets, in their order.
std::vector<Widget*> childWidgets(const QObject& object)
{
    std::vector<Widget*> widgets;
    for (QObject* child : object.children())
        if (auto* widget = qobject_cast<Widget*>(child))
            widgets.push_back(widget);
    return widgets;
}

/// A secondary toggle mark shows only where the theme has an inner mark for an off toggle.
void showSecondaryMark(Widget& widget, const Theme& theme)
{
    auto* image = qobject_cast<ImageWidget*>(&widget);
    if (!image)
        return;
    QColor tint = image->tint();
    // In the cartoon theme defaultInner is empty and the mark gets alpha 0; in the other three it
    // gets 255. Only the alpha changes, and the widget is not hidden, because a hidden one would
    // drop out of later passes and could not be brought back by them.
    tint.setAlpha(theme.toggle.defaultInner.isEmpty() ? 0 : 255);
    image->setTint(tint);
}

void setFont(Widget& widget, const Theme& theme)
{
    if (auto* label = qobject_cast<Label*>(&widget))
        label->setFontFamily(theme.textFont);
}

} // namespace

// Keeps references to the session and the look, so both must outlive the handler. The templates
// are shared, not copied: handlers of different screens point at the same objects. The entries
// left null here, and playerTurnBox, are public and are skipped while they stay empty.
ThemeHandler::ThemeHandler(Scene& scene, const Session& session, ThemeLook& look)
    : Component(scene)
    , m_session(session)
    , m_look(look)
{
    // The rows of every screen come from the run's templates: whichever screen the theme is
    // picked on, the rows made afterwards wear it. No list here is made of button rows.
    ItemTemplates& run = look.templates();
    templates = {
        .gameSearchRow = run.gameSearchRow(),
        .picSlotWithCaption = run.picSlotWithCaption(),
        .picSlotNoCaption = run.picSlotNoCaption(),
        .playerRow = run.playerRow(),
        .playerRowSecond = run.playerRowSecond(),
        .playerRowSmall = run.playerRowSmall(),
        .teamHeader = run.teamHeader(),
        .cardBackChoice = run.cardBackChoice(),
        .cardBackChoiceToggle = nullptr,
        .friendRow = run.friendRow(),
        .contactRow = run.contactRow(),
        .buttonRow = nullptr,
        .picSetPanel = run.picSetPanel(),
        .mainFriendRow = run.mainFriendRow(),
        .chatRow = run.chatRow(),
    };
    pleaseWait = run.pleaseWait();
}

void ThemeHandler::onStart()
{
    // Both pointers are needed, as the user may be there without settings. Only the screen is
    // dressed here; the templates keep the theme that ChangeTheme last gave them.
    const bool signedIn = m_session.user && m_session.settingsUser;
    updateTheme(getTheme(signedIn ? m_session.settingsUser->theme : m_showTheme));
}

// The choice is not written to the session: a screen started later takes the number in the user's
// settings again, while rows made from the templates keep this theme until the next call.
void ThemeHandler::ChangeTheme(int theme)
{
    const Theme chosen = getTheme(theme);
    updateTheme(chosen);
    applyToTemplates(chosen);
}

std::vector<Widget*> ThemeHandler::shownWidgets() const
{
    // A screen's widgets are the members its components show to QML, and their children. A
    // dialog stands in its screen whether it is open or closed, as its panel's image does: a
    // closed one takes the theme too, or it would open in the look of the theme before.
    // A component may keep some of its widgets in a part of its own that is no component (the
    // picture screen's saved sets): the part's widgets stand in the screen as well.
    std::vector<Widget*> widgets;
    std::unordered_set<const QObject*> seen;
    const std::function<void(Widget*)> visit = [&](Widget* widget) {
        // A hidden widget ends the walk for its whole subtree, including children that are visible
        // themselves, unless a member leads to them directly. The set keeps a widget that is both
        // a member and a child of another member from being listed twice.
        if (!widget || !(widget->isVisible() || qobject_cast<Dialog*>(widget)) || !seen.insert(widget).second)
            return;
        widgets.push_back(widget);
        for (Widget* child : childWidgets(*widget))
            visit(child);
    };
    const std::function<void(QObject&)> visitMembers = [&](QObject& owner) {
        const QMetaObject* meta = owner.metaObject();
        // Only properties declared by the object's own class are read; those inherited from a base
        // class are left out.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Skips numbers, strings and other plain values before their getters are called.
            if (!(property.metaType().flags() & QMetaType::PointerToQObject))
                continue;
            QObject* member = property.read(&owner).value<QObject*>();
            // Components met as members are not entered: the loop over the scene reaches them, and
            // only there are the destroyed and disabled ones left out. For other parts the set
            // also ends the recursion when two of them refer to each other.
            if (auto* widget = qobject_cast<Widget*>(member))
                visit(widget);
            else if (member && !qobject_cast<Component*>(member) && seen.insert(member).second)
                visitMembers(*member);
        }
    };
    for (const auto& component : scene().components())
        if (!component->isDestroyed() && component->isEnabled())
            visitMembers(*component);
    return widgets;
}

// Tags must match exactly, so "PopupPanel" does not find "PopupPanel2". Each call walks the whole
// screen, and the plain pointers it returns are meant for use at once, not for keeping.
std::vector<Widget*> ThemeHandler::tagged(const QString& tag) const
{
    std::vector<Widget*> found;
    for (Widget* widget : shownWidgets())
        if (widget->tag() == tag)
            found.push_back(widget);
    return found;
}

void ThemeHandler::setSprite(const QString& tag, const QString& sprite)
{
    for (Widget* widget : tagged(tag))
        setImage(widget, sprite);
}

void ThemeHandler::updateTheme(const Theme& theme)
{
    qCInfo(lcTheme) << "Update theme";
    // If the look already holds this theme, no signal is sent, but the pass below still runs: a
    // screen that has just started needs its sprites even when the theme has not changed.
    m_look.setCurrent(theme);
    setSprite(QStringLiteral("Background"), theme.background);
    setSprite(QStringLiteral("ScrollWindow"), theme.scrollWindow);
    setSprite(QStringLiteral("ScrollItem"), theme.scrollItemBackground);
    setSprite(QStringLiteral("ModalPanel"), theme.modalPanel);
    setSprite(QStringLiteral("InputPanel"), theme.InputPanel);
    setSprite(QStringLiteral("InputField"), theme.inputBoxBackground);
    for (Widget* header : tagged(kTextHeader))
        applyToTextHeaders(*header, theme);
    for (const ButtonSetup& setup : theme.buttons)
        for (Widget* button : tagged(buttonTagName(setup.tagName)))
            setButtonSprites(*button, setup);
    setSprite(QStringLiteral("SwitchNo"), theme.switchNo);
    setSprite(QStringLiteral("SwitchYes"), theme.switchYes);
    setSprite(QStringLiteral("SuitButton"), theme.suitButton);
    setSprite(QStringLiteral("Footer"), theme.footerBackground);
    setSprite(QStringLiteral("ImageBox"), theme.imageBox);
    setSprite(QStringLiteral("ScrollbarBackground"), theme.scrollbarBackground);
    setSprite(QStringLiteral("ScrollbarHandle"), theme.scrollbarHandle);
    setSprite(QStringLiteral("PlayerTurn"), theme.playerTurnBox);
    setSprite(QStringLiteral("LeftArrow"), theme.backwardArrow);
    setSprite(QStringLiteral("RightArrow"), theme.forwardArrow);
    setupToggles(theme);
    setupPanels(theme);
}

// Also takes widgets that are no Button: these get the default sprite as their image, and the
// pressed sprite is not used for them.
void ThemeHandler::setButtonSprites(Widget& object, const ButtonSetup& setup)
{
    auto* button = qobject_cast<Button*>(&object);
    if (button) {
        if (setup.spriteSwap)
            button->swapSpritesOnPress(setup.pressed);
        else
            button->tintOnPress();
    }
    // Without hasIcon an icon set earlier stays as it is. With it, the icon goes both to the
    // button and to each direct child that is an image or a dialog, so such a child cannot keep a
    // picture of its own. In dressTheme only BackArrow has an icon.
    if (setup.hasIcon) {
        if (button)
            button->setIcon(setup.icon);
        for (Widget* child : childWidgets(object))
            setImage(child, setup.icon);
    }
    if (button)
        button->setSprite(setup.def);
    else
        setImage(&object, setup.def);
}

// Widgets other than labels are ignored. The font is set before the groups are reset, since a
// measurement taken earlier would still be of the old font. The search goes on after the first
// match, because more than one group may hold the label.
void ThemeHandler::applyToTextHeaders(Widget& object, const Theme& theme)
{
    auto* label = qobject_cast<Label*>(&object);
    if (!label)
        return;
    label->setFontFamily(theme.textFont);
    // A group brought to one size was measured in the old font: measure it again.
    for (const auto& component : scene().components())
        if (auto* group = qobject_cast<TextResizer*>(component.get());
            group && !group->isDestroyed() && group->holds(label))
            group->resetVals();
}

void ThemeHandler::dressCountToggle(CountToggle& toggle, const ToggleTheme& sprites)
{
    toggle.defaultOuter = sprites.defaultOuter;
    toggle.defaultInner = sprites.defaultInner;
    toggle.selectedOuter = sprites.selectedOuter;
    toggle.selectedInner = sprites.selectedInner;
    // Called after all four assignments, so that the refresh sees the complete new set and not a
    // mixture of two themes.
    toggle.updateSprites();
}

void ThemeHandler::setupToggles(const Theme& theme)
{
    for (Widget* mark : tagged(kToggleSecondary))
        showSecondaryMark(*mark, theme);
    // Gathered once before the loop, as each lookup walks the screen. A count toggle is a
    // component and has no place in that list itself; it is dressed only when the widget it drives
    // is shown and tagged "Toggle".
    const std::vector<Widget*> toggles = tagged(QStringLiteral("Toggle"));
    for (const auto& component : scene().components()) {
        auto* count = qobject_cast<CountToggle*>(component.get());
        if (!count || count->isDestroyed() || !count->toggleExists())
            continue;
        if (std::find(toggles.begin(), toggles.end(), count->toggle()) != toggles.end())
            dressCountToggle(*count, theme.toggle);
    }
    // The field names do not describe their use here: inner means on and outer means off, default
    // is the camera and selected the gallery. With the sprites from dressTheme, both on tags get
    // "tileOn" and both off tags "tile".
    setSprite(QStringLiteral("CameraOn"), theme.cameraGalleryToggle.defaultInner);
    setSprite(QStringLiteral("CameraOff"), theme.cameraGalleryToggle.defaultOuter);
    setSprite(QStringLiteral("GalleryOn"), theme.cameraGalleryToggle.selectedInner);
    setSprite(QStringLiteral("GalleryOff"), theme.cameraGalleryToggle.selectedOuter);
}

void ThemeHandler::setupPanels(const Theme& theme)
{
    setSprite(QStringLiteral("PopupPanel"), theme.popupPanelBackground);
    setSprite(QStringLiteral("PopupPanel2"), theme.popupPanelBackground2);
    setSprite(QStringLiteral("PopupHeader"), theme.popupHeaderBackground);
}

// Knows only the button tags and "TextHeader"; other tags change nothing, and children are not
// searched for tags. The theme comes from the user's settings, not from the look, so during a
// preview the widget gets the user's own theme.
void ThemeHandler::applyThemeToInactive(Widget& go)
{
    if (!m_session.user || !m_session.settingsUser)
        return;
    const Theme theme = getTheme(m_session.settingsUser->theme);
    for (const ButtonSetup& setup : theme.buttons)
        if (buttonTagName(setup.tagName) == go.tag())
            setButtonSprites(go, setup);
    if (go.tag() == kTextHeader)
        applyToTextHeaders(go, theme);
}

void ThemeHandler::applyToTemplates(const Theme& theme)
{
    // Headers on every second level: children, great-grandchildren and so on.
    const std::function<void(Widget&)> headerWalk = [&](Widget& node) {
        for (Widget* child : childWidgets(node)) {
            if (child->tag() == kTextHeader)
                setFont(*child, theme);
            for (Widget* grandchild : childWidgets(*child))
                headerWalk(*grandchild);
        }
    };
    // Sets the font on every direct child that is a label, whatever its tag; labels deeper in the
    // row are not reached.
    const auto row = [&](ImageWidget* templ) {
        if (!templ)
            return;
        templ->setSource(theme.scrollItemBackground);
        for (Widget* child : childWidgets(*templ))
            setFont(*child, theme);
    };
    if (ImageWidget* search = templates.gameSearchRow) {
        search->setSource(theme.scrollItemBackground);
        headerWalk(*search);
    }
    for (ImageWidget* templ : {templates.playerRow.data(), templates.playerRowSecond.data(), templates.friendRow.data(),
             templates.contactRow.data(), templates.teamHeader.data(), templates.buttonRow.data(),
             templates.mainFriendRow.data(), templates.chatRow.data()})
        row(templ);
    if (ImageWidget* small = templates.playerRowSmall) {
        row(small);
        // Alpha 220 of 255 lets the small row's image show at about 86 percent opacity, in a
        // faintly yellow white. It is the same in every theme.
        small->setTint(QColor(255, 255, 225, 220));
    }
    // Goes through all levels, unlike the header walk above. The panel's own image is not changed,
    // only its headers and the buttons whose tags have a setup.
    const std::function<void(Widget&)> presetWalk = [&](Widget& node) {
        for (Widget* child : childWidgets(node)) {
            if (child->tag() == kTextHeader)
                setFont(*child, theme);
            for (const ButtonSetup& setup : theme.buttons)
                if (buttonTagName(setup.tagName) == child->tag())
                    setButtonSprites(*child, setup);
            presetWalk(*child);
        }
    };
    if (ImageWidget* panel = templates.picSetPanel)
        presetWalk(*panel);
    if (ImageWidget* choice = templates.cardBackChoice) {
        // The choice's own image is the frame of an off toggle; the mark on it follows the same
        // rule as the marks on the screen.
        choice->setSource(theme.toggle.defaultOuter);
        for (Widget* child : childWidgets(*choice))
            if (child->tag() == kToggleSecondary)
                showSecondaryMark(*child, theme);
        if (CountToggle* toggle = templates.cardBackChoiceToggle; toggle && toggle->toggleExists())
            dressCountToggle(*toggle, theme.toggle);
    }
    if (pleaseWait)
        pleaseWait->setSource(theme.pleaseWaitBack);
    if (playerTurnBox)
        playerTurnBox->setSource(theme.playerTurnBox);
    // Visits every level below the slot; the slot's own image is left alone. "InputField" takes
    // InputPanel here, while updateTheme gives that tag inputBoxBackground. dressTheme sets both
    // to the "field" sprite, so a theme that makes them differ would show it between slots and
    // screens.
    const std::function<void(Widget&)> slotWalk = [&](Widget& node) {
        for (Widget* child : childWidgets(node)) {
            const QString& tag = child->tag();
            if (tag == QLatin1String("ImageDescBox"))
                setImage(child, theme.imageDescBox);
            else if (tag == QLatin1String("ImageBox"))
                setImage(child, theme.imageBox);
            else if (tag == QLatin1String("InputField"))
                setImage(child, theme.InputPanel);
            else if (tag == kTextHeader)
                setFont(*child, theme);
            else if (tag == QLatin1String("PicBorder"))
                setImage(child, theme.picBorder);
            slotWalk(*child);
        }
    };
    for (ImageWidget* slot : {templates.picSlotWithCaption.data(), templates.picSlotNoCaption.data()})
        if (slot)
            slotWalk(*slot);
}

Theme ThemeHandler::getTheme(int type)
{
    return themeByNumber(type);
}

// Refers to the look's own theme, which the next change overwrites in place; copy it to keep the
// earlier one.
const Theme& ThemeHandler::shown() const
{
    return m_look.current();
}

} // namespace vellomar
