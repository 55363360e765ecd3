#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace vellomar {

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

    friend bool operator==(const Theme&, const Theme&) = default;
};

/// The stone theme, the default.
Theme stoneTheme();

/// The theme that the window shows now. QML reads it through the kit's Theme singleton.
class ThemeLook : public QObject {
    Q_OBJECT
    Q_PROPERTY(vellomar::Theme current READ current NOTIFY changed)

public:
    explicit ThemeLook(QObject* parent = nullptr);

    [[nodiscard]] const Theme& current() const { return m_current; }
    void setCurrent(const Theme& theme);

signals:
    void changed();

private:
    Theme m_current;
};

} // namespace vellomar
