#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace vellomar {

/// A toggle that stands for a number and swaps its images when switched. The screens read
/// `count`; the theme handler replaces the four sprites and calls `updateSprites`. The helpers
/// of this file subscribe to their widgets' changes; a change after a helper has gone reaches
/// nothing.
class CountToggle : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::Toggle* toggle READ toggle CONSTANT)
    WIDGET(ImageWidget, outer)
    WIDGET(ImageWidget, inner)
    WIDGET(Label, text)

public:
    CountToggle(Scene& scene, Toggle* toggle, int count, bool isText = false);

    int count;
    QString defaultOuter;
    QString defaultInner;
    QString selectedOuter;
    QString selectedInner;
    bool isText;

    void onSelect(const Toggle* toggle);
    void updateSprites() { onSelect(m_toggle); }
    [[nodiscard]] bool toggleExists() const { return m_toggle != nullptr; }
    [[nodiscard]] Toggle* toggle() const { return m_toggle; }

protected:
    void onStart() override;

private:
    QPointer<Toggle> m_toggle;
};

/// Writes "Yes" or "No" beside a toggle: white, fully opaque when on, faded when off.
class ToggleYesNo : public Component {
    Q_OBJECT

public:
    ToggleYesNo(Scene& scene, Label& yesNoText, Toggle& toggle);
    void updateText(bool onIsYes);

protected:
    void onStart() override;

private:
    Label& m_yesNoText;
    Toggle& m_toggle;
};

/// A slider that walks through a list of labels.
class SliderScript : public Component {
    Q_OBJECT

public:
    SliderScript(Scene& scene, Slider& slider, Label& sliderText, QStringList values);

    void upSlider();
    void downSlider();
    void updateSlider(const QStringList& newValueList, double newValue);
    void ValueChangeCheck();
    [[nodiscard]] const QStringList& values() const { return m_values; }

protected:
    void onStart() override;

private:
    void showLabel();
    Slider& m_slider;
    Label& m_sliderText;
    QStringList m_values;
};

/// "Loading." "Loading.." "Loading..." one step a second.
class TextTriDotLoading : public Component {
    Q_OBJECT

public:
    TextTriDotLoading(Scene& scene, Label& textObject, QString text);

    double time = 0;
    int count = 0;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Label& m_textObject;
    QString m_text;
};

/// Forces an input field to upper case.
class UpperCaseEdit : public Component {
    Q_OBJECT

public:
    UpperCaseEdit(Scene& scene, InputField& inputField);
    void onChange();

private:
    InputField& m_inputField;
};

/// Keeps a dialog drawn above its siblings while it shows.
class KeepInFront : public Component {
    Q_OBJECT

public:
    KeepInFront(Scene& scene, Dialog& dialog);

protected:
    void onUpdate() override;

private:
    Dialog& m_dialog;
};

} // namespace vellomar
