#pragma once

// Widget state lives in C++; QML draws it and calls back. A controller owns its widgets as
// members and shows them to QML with WIDGET:
//
//     class KickPlayer : public Component {
//         Q_OBJECT
//         WIDGET(Label, text)
//         WIDGET(Dialog, panel)
//     ...
//
// QML binds to `controller.text.text` and calls `controller.panel.close()`.

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// A widget member `m_<name>` and a constant QML property `<name>` that points at it.
#define WIDGET(Type, name)                                                                                             \
    Q_PROPERTY(Type* name READ name CONSTANT)                                                                          \
public:                                                                                                                \
    Type* name()                                                                                                       \
    {                                                                                                                  \
        return &m_##name;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name;

namespace vellomar {

/// Something the user sees that can be shown, hidden and switched off.
class Widget : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString tag READ tag CONSTANT)

public:
    using QObject::QObject;

    /// The name by which the theme handler finds the widget ("TextHeader", "ReadyButton"...).
    [[nodiscard]] const QString& tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    [[nodiscard]] bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);

signals:
    void visibleChanged();
    void interactableChanged();

private:
    bool m_visible = true;
    bool m_interactable = true;
    QString m_tag;
};

/// A panel, popup or warning: shown and closed, never rebuilt. Starts closed.
class Dialog : public Widget {
    Q_OBJECT
    Q_PROPERTY(int stackOrder READ stackOrder NOTIFY stackOrderChanged)
    Q_PROPERTY(QString sprite READ sprite NOTIFY spriteChanged)

public:
    Dialog() { setVisible(false); }
    Q_INVOKABLE void show() { setVisible(true); }
    Q_INVOKABLE void close() { setVisible(false); }
    /// Draws the dialog above the others of its screen that were raised before it.
    void raise(int order);
    [[nodiscard]] int stackOrder() const { return m_order; }
    /// The image of the dialog's panel, from the theme by the dialog's tag; while it is empty
    /// the view draws the kit's own panel.
    [[nodiscard]] const QString& sprite() const { return m_sprite; }
    void setSprite(const QString& sprite);

signals:
    void stackOrderChanged();
    void spriteChanged();

private:
    int m_order = 0;
    QString m_sprite;
};

/// A text. With best fit on, the view takes the largest size from `bestFitMin` to `bestFitMax`
/// that fits the text in its box and reports it as `fittedSize`, in window pixels; with it off,
/// the view uses `fontSize`, in the units of the 540 by 960 canvas.
class Label : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool hasColor READ hasColor NOTIFY colorChanged)
    Q_PROPERTY(bool bestFit READ bestFit WRITE setBestFit NOTIFY fitChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fitChanged)
    Q_PROPERTY(int bestFitMin READ bestFitMin NOTIFY fitChanged)
    Q_PROPERTY(int bestFitMax READ bestFitMax NOTIFY fitChanged)
    Q_PROPERTY(int fittedSize READ fittedSize WRITE setFittedSize NOTIFY fittedSizeChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fitChanged)

public:
    using Widget::Widget;

    [[nodiscard]] bool bestFit() const { return m_bestFit; }
    void setBestFit(bool on);
    [[nodiscard]] int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    [[nodiscard]] int bestFitMin() const { return m_fitMin; }
    [[nodiscard]] int bestFitMax() const { return m_fitMax; }
    void setBestFitRange(int min, int max);
    [[nodiscard]] int fittedSize() const { return m_fittedSize; }
    void setFittedSize(int size);
    /// Empty for the theme's body font.
    [[nodiscard]] const QString& fontFamily() const { return m_family; }
    void setFontFamily(const QString& family);

    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] bool hasColor() const { return m_color.isValid(); }
    /// An invalid colour leaves the theme's.
    void setColor(QColor color);

signals:
    void textChanged();
    void colorChanged();
    void fitChanged();
    void fittedSizeChanged();

private:
    QString m_text;
    QColor m_color;
    bool m_bestFit = false;
    int m_fontSize = 17;
    int m_fitMin = 5;
    int m_fitMax = 300;
    int m_fittedSize = 0;
    QString m_family;
};

/// A button. The theme gives it its sprite, its pressed sprite (or a tint when pressed) and
/// its icon; while they are empty the view draws the kit's own button.
class Button : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString sprite READ sprite NOTIFY spritesChanged)
    Q_PROPERTY(QString pressedSprite READ pressedSprite NOTIFY spritesChanged)
    Q_PROPERTY(bool spriteSwap READ spriteSwap NOTIFY spritesChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY spritesChanged)

public:
    using Widget::Widget;

    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(const QString& text);

    [[nodiscard]] const QString& sprite() const { return m_sprite; }
    void setSprite(const QString& sprite);
    [[nodiscard]] const QString& pressedSprite() const { return m_pressed; }
    [[nodiscard]] bool spriteSwap() const { return m_spriteSwap; }
    /// Pressing shows `pressed` in place of the sprite.
    void swapSpritesOnPress(const QString& pressed);
    /// Pressing tints the sprite.
    void tintOnPress();
    [[nodiscard]] const QString& icon() const { return m_icon; }
    void setIcon(const QString& icon);

    /// Adds a click handler; handlers run in the order added.
    void onClick(std::function<void()> handler) { m_handlers.push_back(std::move(handler)); }
    /// Fires every click handler, as a press of the button does. Ignored while not interactable.
    Q_INVOKABLE void click();

signals:
    void textChanged();
    void clicked();
    void spritesChanged();

private:
    QString m_text;
    QString m_sprite;
    QString m_pressed;
    QString m_icon;
    bool m_spriteSwap = false;
    std::vector<std::function<void()>> m_handlers;
};

class ToggleGroup;

class Toggle : public Widget {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using Widget::Widget;
    ~Toggle() override;

    [[nodiscard]] bool isOn() const { return m_on; }
    /// Sets the value; a change runs the value handlers. In a group, switching one on switches
    /// the others off.
    Q_INVOKABLE void setIsOn(bool on);
    /// Sets the value without running the handlers.
    void setIsOnWithoutNotify(bool on);
    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(const QString& text);

    void setGroup(ToggleGroup* group);
    [[nodiscard]] ToggleGroup* group() const { return m_group; }
    void onValueChanged(std::function<void(bool)> handler) { m_handlers.push_back(std::move(handler)); }

signals:
    void isOnChanged();
    void textChanged();

private:
    friend class ToggleGroup;
    void apply(bool on);
    bool m_on = false;
    QString m_text;
    ToggleGroup* m_group = nullptr;
    std::vector<std::function<void(bool)>> m_handlers;
};

/// At most one toggle of a group is on.
class ToggleGroup : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~ToggleGroup() override;

    [[nodiscard]] Toggle* active() const;
    [[nodiscard]] const std::vector<Toggle*>& toggles() const { return m_toggles; }

private:
    friend class Toggle;
    std::vector<Toggle*> m_toggles;
};

/// The characters (code points) of `text`; a lone surrogate counts as one.
qsizetype characterCount(const QString& text);
/// The UTF-16 units of the character that starts at `at`: 2 for a surrogate pair, else 1.
qsizetype characterUnits(const QString& text, qsizetype at);

/// A text field. Its limit counts characters, not UTF-16 units.
class InputField : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(int characterLimit READ characterLimit WRITE setCharacterLimit NOTIFY characterLimitChanged)
    Q_PROPERTY(bool password READ password WRITE setPassword NOTIFY passwordChanged)

public:
    using Widget::Widget;

    [[nodiscard]] const QString& text() const { return m_text; }
    /// Sets the text (cut to the limit); a change runs the change handlers.
    Q_INVOKABLE void setText(const QString& text);
    [[nodiscard]] const QString& placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);
    [[nodiscard]] int characterLimit() const { return m_limit; }
    void setCharacterLimit(int limit);
    [[nodiscard]] bool password() const { return m_password; }
    void setPassword(bool password);

    void onValueChanged(std::function<void(const QString&)> handler) { m_changed.push_back(std::move(handler)); }
    void onEndEdit(std::function<void(const QString&)> handler) { m_endEdit.push_back(std::move(handler)); }
    /// The user finished editing (Enter or leaving the field).
    Q_INVOKABLE void endEdit();

signals:
    void textChanged();
    void placeholderChanged();
    void characterLimitChanged();
    void passwordChanged();

private:
    QString m_text;
    QString m_placeholder;
    int m_limit = 0; ///< characters; 0 for none
    bool m_password = false;
    std::vector<std::function<void(const QString&)>> m_changed;
    std::vector<std::function<void(const QString&)>> m_endEdit;
};

class Slider : public Widget {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY rangeChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY rangeChanged)
    Q_PROPERTY(bool wholeNumbers READ wholeNumbers WRITE setWholeNumbers NOTIFY rangeChanged)

public:
    using Widget::Widget;

    [[nodiscard]] double value() const { return m_value; }
    /// Sets the value, kept within the range; a change runs the change handlers.
    Q_INVOKABLE void setValue(double value);
    [[nodiscard]] double minValue() const { return m_min; }
    [[nodiscard]] double maxValue() const { return m_max; }
    void setMinValue(double min);
    void setMaxValue(double max);
    [[nodiscard]] bool wholeNumbers() const { return m_whole; }
    void setWholeNumbers(bool whole);
    void onValueChanged(std::function<void(double)> handler) { m_handlers.push_back(std::move(handler)); }

signals:
    void valueChanged();
    void rangeChanged();

private:
    [[nodiscard]] double clamped(double value) const;
    double m_value = 0;
    double m_min = 0;
    double m_max = 1;
    bool m_whole = false;
    std::vector<std::function<void(double)>> m_handlers;
};

/// A picture: a source address for QML's Image, such as "image://cardback/-18".
class ImageWidget : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)

public:
    using Widget::Widget;

    [[nodiscard]] const QString& source() const { return m_source; }
    void setSource(const QString& source);
    [[nodiscard]] QColor tint() const { return m_tint; }
    void setTint(QColor tint);

signals:
    void sourceChanged();
    void tintChanged();

private:
    QString m_source;
    QColor m_tint {Qt::white};
};

/// A hidden widget from which a list makes its rows: the rows draw its image (tinted by its
/// tint, whose alpha is the rows' opacity) behind their texts, in the fonts of its texts. An
/// empty image leaves the rows the kit's own look. The texts are its children, as the theme's
/// pass over the templates finds them; the title carries the "TextHeader" tag.
class ItemTemplate : public ImageWidget {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGET(Label, detail)

public:
    ItemTemplate();
};

/// Named triggers that QML turns into looks (a panel sliding out on "Leave"). Triggers decide
/// nothing: the C++ side waits its own time.
class Animator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY triggered)

public:
    using QObject::QObject;

    void setTrigger(const QString& name);
    [[nodiscard]] const QString& state() const { return m_state; }
    [[nodiscard]] const QStringList& history() const { return m_history; }

signals:
    void triggered(const QString& name);

private:
    QString m_state;
    QStringList m_history;
};

} // namespace vellomar
