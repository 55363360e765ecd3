#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace vellomar {

class ItemTemplates;

/// The buttons that a `ButtonSetup` restyles: its name is the tag the screens give them.
enum class ButtonTag {
    ReadyButton = 0,
    SecondaryButton = 1,
    BackButton = 2,
    SettingsButton = 3,
    BackArrow = 4,
    CloseButton = 5,
    ExitButton = 6,
    DropdownButton = 7,
    SocialButton = 8,
};
/// The tag of the buttons that `tag` restyles ("ReadyButton" and so on).
QString buttonTagName(ButtonTag tag);

/// The four sprites of a toggle: off and on, each an outer frame and an inner mark.
struct ToggleTheme {
    QString defaultInner;
    QString defaultOuter;
    QString selectedInner;
    QString selectedOuter;

    friend bool operator==(const ToggleTheme&, const ToggleTheme&) = default;
};

/// How a theme dresses the buttons of one tag.
struct ButtonSetup {
    ButtonTag tagName = ButtonTag::ReadyButton;
    bool spriteSwap = false; ///< pressing shows `pressed`; otherwise pressing tints
    QString def;
    QString pressed;
    bool hasIcon = false;
    QString icon;

    friend bool operator==(const ButtonSetup&, const ButtonSetup&) = default;
};

/// One colour theme: the palette and fonts that every widget draws with, and the images that
/// the screens' tagged objects take. The four themes are values of this one record; the widget
/// kit reads nothing else, so a new theme needs no change to any widget.
struct Theme {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QColor backdropTop MEMBER backdropTop)
    Q_PROPERTY(QColor backdropBottom MEMBER backdropBottom)
    Q_PROPERTY(QColor panel MEMBER panel)
    Q_PROPERTY(QColor panelRaised MEMBER panelRaised)
    Q_PROPERTY(QColor edge MEMBER edge)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor onAccent MEMBER onAccent)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor textDim MEMBER textDim)
    Q_PROPERTY(QColor danger MEMBER danger)
    Q_PROPERTY(QColor dim MEMBER dim)
    Q_PROPERTY(QString headingFont MEMBER headingFont)
    Q_PROPERTY(QString bodyFont MEMBER bodyFont)
    Q_PROPERTY(int corner MEMBER corner)
    Q_PROPERTY(int edgeWidth MEMBER edgeWidth)
    Q_PROPERTY(QString backdrop MEMBER backdrop)

public:
    int number = 0; ///< 0 stone, 1 cartoon, 2 wood, 3 sci-fi
    QString name;
    QColor backdropTop;
    QColor backdropBottom;
    QColor panel;
    QColor panelRaised; ///< rows and fields on a panel
    QColor edge;
    QColor accent;
    QColor onAccent; ///< text on an accent surface
    QColor text;
    QColor textDim; ///< secondary text, still at 4.5:1 on the panel
    QColor danger;
    QColor dim; ///< the veil behind a dialog
    QString headingFont;
    QString bodyFont;
    int corner = 8;
    int edgeWidth = 1;
    QString backdrop; ///< image source of the screen's background

    // What the theme handler gives the screens' tagged objects: image sources, the font of
    // headers and the setups of buttons and toggles.
    QString background; ///< the object tagged "Background"
    QString InputPanel;
    QString textFont;
    QString inputBoxBackground;
    QString popupPanelBackground;
    QString popupPanelBackground2;
    QString popupHeaderBackground;
    QString modalPanel;
    QString scrollWindow;
    QString scrollItemBackground;
    QString switchNo;
    QString switchYes;
    QString suitButton;
    QString footerBackground;
    QString imageBox;
    QString imageDescBox;
    QString pleaseWaitBack;
    QString playerTurnBox;
    QString scrollbarBackground;
    QString scrollbarHandle;
    QString backwardArrow;
    QString forwardArrow;
    std::vector<ButtonSetup> buttons;
    ToggleTheme toggle;
    ToggleTheme cameraGalleryToggle;
    QString picBorder;

    friend bool operator==(const Theme&, const Theme&) = default;
};

/// Fills `theme`'s sprites, header font and button and toggle setups from its name and fonts:
/// every sprite is the theme's own painting of the part (theme/WidgetArt).
void dressTheme(Theme& theme);

/// The theme that the window shows now. QML reads it through the kit's Theme singleton.
class ThemeLook : public QObject {
    Q_OBJECT
    Q_PROPERTY(vellomar::Theme current READ current NOTIFY changed)
    Q_PROPERTY(QObject* templates READ templatesObject CONSTANT)

public:
    explicit ThemeLook(QObject* parent = nullptr);
    ~ThemeLook() override;

    [[nodiscard]] const Theme& current() const { return m_current; }
    void setCurrent(const Theme& theme);
    /// The templates of the screens' rows, which keep the theme last given to them.
    [[nodiscard]] ItemTemplates& templates() { return *m_templates; }

signals:
    void changed();

private:
    [[nodiscard]] QObject* templatesObject() const;

    Theme m_current;
    std::unique_ptr<ItemTemplates> m_templates;
};

} // namespace vellomar
