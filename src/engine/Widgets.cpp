/*
 * Holds the state behind the user interface: setters store a value and signal the change, so that
 * bound views follow. Most return early on an equal value, which keeps a view that writes a value
 * back from causing another round of signals. Buttons, toggles, fields and sliders also run lists
 * of C++ handlers, after the new state is stored. Toggles and their group point at each other
 * without owning, and each side unlinks itself when destroyed.
 */
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

namespace vellomar {

void Widget::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void Widget::setInteractable(bool interactable)
{
    if (interactable == m_interactable)
        return;
    m_interactable = interactable;
    emit interactableChanged();
}

void Label::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void Label::setColor(QColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

void Label::setBestFit(bool on)
{
    if (on == m_bestFit)
        return;
    m_bestFit = on;
    emit fitChanged();
}

void Label::setFontSize(int size)
{
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    emit fitChanged();
}

// Both bounds change before the one signal, so a view never reads a new minimum with an old
// maximum.
void Label::setBestFitRange(int min, int max)
{
    m_fitMin = min;
    m_fitMax = max;
    emit fitChanged();
}

// The view reports its result here. A signal apart from fitChanged keeps that report from looking
// like a new input to the fit.
void Label::setFittedSize(int size)
{
    if (size == m_fittedSize)
        return;
    m_fittedSize = size;
    emit fittedSizeChanged();
}

void Label::setFontFamily(const QString& family)
{
    if (family == m_family)
        return;
    m_family = family;
    emit fitChanged();
}

// Only records the number that the caller picks; nothing here compares it with other dialogs.
void Dialog::raise(int order)
{
    if (order == m_order)
        return;
    m_order = order;
    emit stackOrderChanged();
}

void Dialog::setSprite(const QString& sprite)
{
    if (sprite == m_sprite)
        return;
    m_sprite = sprite;
    emit spriteChanged();
}

void Button::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void Button::setSprite(const QString& sprite)
{
    if (sprite == m_sprite)
        return;
    m_sprite = sprite;
    emit spritesChanged();
}

// The mode is part of the comparison: an empty `pressed` equals the initial value, yet must still
// switch the button from tinting to swapping.
void Button::swapSpritesOnPress(const QString& pressed)
{
    if (m_spriteSwap && pressed == m_pressed)
        return;
    m_spriteSwap = true;
    m_pressed = pressed;
    emit spritesChanged();
}

void Button::tintOnPress()
{
    if (!m_spriteSwap && m_pressed.isEmpty())
        return;
    m_spriteSwap = false;
    m_pressed.clear();
    emit spritesChanged();
}

void Button::setIcon(const QString& icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    emit spritesChanged();
}

void Button::click()
{
    if (!interactable())
        return;
    // A handler may add or clear handlers; run the ones that stood when the click came.
    const auto handlers = m_handlers;
    for (const auto& handler : handlers)
        handler();
    emit clicked();
}

// Leaves the group, which would otherwise keep a pointer to a destroyed toggle.
Toggle::~Toggle()
{
    setGroup(nullptr);
}

void Toggle::setIsOnWithoutNotify(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    emit isOnChanged();
}

// With A on, switching B on first turns A off and runs its handlers, then does the same for B with
// true. In between, the group has no active toggle.
void Toggle::setIsOn(bool on)
{
    if (on == m_on)
        return;
    if (!on && m_group && m_group->active() == this)
        return; // a group keeps one toggle on
    if (on && m_group)
        for (Toggle* other : m_group->m_toggles)
            if (other != this && other->m_on)
                other->apply(false);
    apply(on);
}

void Toggle::apply(bool on)
{
    m_on = on;
    emit isOnChanged();
    // Iterates over a copy, so a handler may add handlers; those first run on the next change.
    const auto handlers = m_handlers;
    for (const auto& handler : handlers)
        handler(on);
}

void Toggle::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

// Unlinks from the old group before joining the new one, so a toggle is listed in one group at
// most. Null just leaves the group.
void Toggle::setGroup(ToggleGroup* group)
{
    if (m_group)
        std::erase(m_group->m_toggles, this);
    m_group = group;
    if (m_group)
        m_group->m_toggles.push_back(this);
}

ToggleGroup::~ToggleGroup()
{
    // Clears each back pointer, so a toggle that outlives the group doesn't reach into it from its
    // own destructor.
    for (Toggle* toggle : std::exchange(m_toggles, {}))
        toggle->m_group = nullptr;
}

Toggle* ToggleGroup::active() const
{
    const auto found = std::find_if(m_toggles.begin(), m_toggles.end(), [](const Toggle* t) { return t->isOn(); });
    return found == m_toggles.end() ? nullptr : *found;
}

qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); ++count)
        at += characterUnits(text, at);
    return count;
}

// `at` must be a valid index. A high surrogate at the very end has no partner and counts as one
// unit.
qsizetype characterUnits(const QString& text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

void InputField::setText(const QString& text)
{
    // The limit counts characters, as the game server does: an emoji or a CJK character is one.
    qsizetype end = 0;
    // Advances by whole characters, so the cut can't split a surrogate pair. With a limit of 2, a
    // letter, an emoji and a letter move `end` to 1, then 3, and the last letter is dropped.
    for (qsizetype count = 0; end < text.size() && (m_limit <= 0 || count < m_limit); ++count)
        end += characterUnits(text, end);
    const QString cut = text.left(end);
    if (cut == m_text)
        return;
    m_text = cut;
    emit textChanged();
    const auto handlers = m_changed;
    for (const auto& handler : handlers)
        handler(m_text);
}

void InputField::setPlaceholder(const QString& placeholder)
{
    if (placeholder == m_placeholder)
        return;
    m_placeholder = placeholder;
    emit placeholderChanged();
}

void InputField::setCharacterLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    emit characterLimitChanged();
}

void InputField::setPassword(bool password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit passwordChanged();
}

void InputField::endEdit()
{
    const auto handlers = m_endEdit;
    for (const auto& handler : handlers)
        handler(m_text);
}

double Slider::clamped(double value) const
{
    // std::clamp needs its lower bound not to exceed the upper. While the minimum is above the
    // maximum, the minimum wins: 5 and 1 give 5.
    value = std::clamp(value, m_min, std::max(m_min, m_max));
    return m_whole ? std::round(value) : value;
}

void Slider::setValue(double value)
{
    value = clamped(value);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    const auto handlers = m_handlers;
    for (const auto& handler : handlers)
        handler(m_value);
}

void Slider::setMinValue(double min)
{
    m_min = min;
    emit rangeChanged();
    // Puts the current value through the new range: raising the minimum from 0 to 3 turns a value
    // of 1 into 3 and runs the handlers.
    setValue(m_value);
}

void Slider::setMaxValue(double max)
{
    m_max = max;
    emit rangeChanged();
    setValue(m_value);
}

void Slider::setWholeNumbers(bool whole)
{
    m_whole = whole;
    emit rangeChanged();
    setValue(m_value);
}

void ImageWidget::setSource(const QString& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
}

void ImageWidget::setTint(QColor tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    emit tintChanged();
}

// The texts are members, so making them children serves lookup, not ownership.
ItemTemplate::ItemTemplate()
{
    setVisible(false);
    m_title.setTag(QStringLiteral("TextHeader"));
    // Members go before the base, each leaving its parent's children as it goes.
    m_title.setParent(this);
    m_detail.setParent(this);
}

// Has no check for an equal name: firing the same trigger twice signals twice and adds two history
// entries.
void Animator::setTrigger(const QString& name)
{
    m_state = name;
    m_history.push_back(name);
    emit triggered(name);
}

} // namespace vellomar
