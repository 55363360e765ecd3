/*
 * Ties small behaviours to widgets that are made elsewhere. The toggle and slider helpers
 * subscribe when they start and then draw the present state once by hand, so that the picture or
 * label is right before the first change. The upper-case helper subscribes on construction, and
 * the loading text and the dialog helper work frame by frame. Widgets are held by reference and
 * must outlive their helper, except the number toggle's, which is a weak pointer.
 */
#include "UtilsClasses/widgets/Toggles.h"

#include "UtilsClasses/Log.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace vellomar {

CountToggle::CountToggle(Scene& scene, Toggle* toggle, int count_, bool isText_)
    : Component(scene)
    , count(count_)
    , isText(isText_)
    , m_toggle(toggle)
{
}

void CountToggle::onStart()
{
    if (m_toggle) {
        m_toggle->onValueChanged([self = QPointer(this)](bool) {
            if (self)
                self->onSelect(self->m_toggle);
        });
        onSelect(m_toggle);
    }
    if (!isText)
        m_text.setText(QString::number(count));
}

void CountToggle::onSelect(const Toggle* toggle)
{
    // With no toggle, or one that has gone, the default images show.
    const bool on = toggle && toggle->isOn();
    m_outer.setSource(on ? selectedOuter : defaultOuter);
    m_inner.setSource(on ? selectedInner : defaultInner);
}

ToggleYesNo::ToggleYesNo(Scene& scene, Label& yesNoText, Toggle& toggle)
    : Component(scene)
    , m_yesNoText(yesNoText)
    , m_toggle(toggle)
{
}

void ToggleYesNo::onStart()
{
    m_toggle.onValueChanged([self = QPointer(this)](bool on) {
        if (self)
            self->updateText(on);
    });
    updateText(m_toggle.isOn());
}

void ToggleYesNo::updateText(bool /*onIsYes*/)
{
    // The toggle itself is asked and the argument ignored, so the text matches the state whatever
    // a caller passes.
    const bool on = m_toggle.isOn();
    m_yesNoText.setText(on ? tr("Yes") : tr("No"));
    QColor white(Qt::white);
    white.setAlpha(on ? 255 : 155);
    m_yesNoText.setColor(white);
}

SliderScript::SliderScript(Scene& scene, Slider& slider, Label& sliderText, QStringList values)
    : Component(scene)
    , m_slider(slider)
    , m_sliderText(sliderText)
    , m_values(std::move(values))
{
}

void SliderScript::onStart()
{
    qCDebug(lcUtils) << "Slider labels:" << m_values.size();
    m_slider.setWholeNumbers(true);
    // Three labels give positions 0 to 2; an empty list gives 0, where showLabel finds nothing to
    // write.
    m_slider.setMaxValue(std::max<qsizetype>(0, m_values.size() - 1));
    m_slider.onValueChanged([self = QPointer(this)](double) {
        if (self)
            self->ValueChangeCheck();
    });
    showLabel();
}

void SliderScript::showLabel()
{
    // A position outside the list leaves the last text standing.
    const auto index = static_cast<qsizetype>(std::floor(m_slider.value()));
    if (index >= 0 && index < m_values.size())
        m_sliderText.setText(m_values[index]);
}

void SliderScript::ValueChangeCheck()
{
    qCDebug(lcUtils) << "Slider value:" << m_slider.value();
    showLabel();
}

void SliderScript::upSlider()
{
    m_slider.setValue(m_slider.value() + 1);
}
void SliderScript::downSlider()
{
    m_slider.setValue(m_slider.value() - 1);
}

void SliderScript::updateSlider(const QStringList& newValueList, double newValue)
{
    m_values = newValueList;
    m_slider.setMaxValue(std::max<qsizetype>(0, m_values.size() - 1));
    m_slider.setValue(newValue);
    // The new list may put another label at an unchanged position, so the label is written here
    // without relying on the slider to report a change.
    ValueChangeCheck();
}

TextTriDotLoading::TextTriDotLoading(Scene& scene, Label& textObject, QString text)
    : Component(scene)
    , m_textObject(textObject)
    , m_text(std::move(text))
{
}

void TextTriDotLoading::onStart()
{
    time = 0;
    count = 0;
}

void TextTriDotLoading::onUpdate()
{
    time += deltaTime().count();
    // Frame times added up can fall a hair short of a whole second; the epsilon lets such a sum
    // count as one.
    if (time + kTimeEpsilon.count() < 1.0)
        return;
    time = 0;
    ++count;
    m_textObject.setText(m_text + QString(count, QLatin1Char('.')));
    // After the third dot the count restarts, so the next step shows one dot again, not none.
    if (count > 2)
        count = 0;
}

UpperCaseEdit::UpperCaseEdit(Scene& scene, InputField& inputField)
    : Component(scene)
    , m_inputField(inputField)
{
    m_inputField.onValueChanged([self = QPointer(this)](const QString&) {
        if (self)
            self->onChange();
    });
}

void UpperCaseEdit::onChange()
{
    // Text already in upper case comes out the same, so a further report set off by this setText
    // would settle at once.
    m_inputField.setText(m_inputField.text().toUpper());
}

KeepInFront::KeepInFront(Scene& scene, Dialog& dialog)
    : Component(scene)
    , m_dialog(dialog)
{
}

void KeepInFront::onUpdate()
{
    if (m_dialog.isVisible())
        m_dialog.raise(1000);
}

} // namespace vellomar
