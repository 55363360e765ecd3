/*
 * Puts the kit's widgets on one screen in a known starting state and counts what reaches them, so
 * that a test can compare its presses with the public counters. The constructor sets the texts,
 * values and handlers; Play adds to its count and opens the dialog, which its own button closes.
 * From then on the engine's input is added up at every update, and the last pause state is kept.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Widgets.h"

#include <QStringList>

namespace vellomar::testing {

/// A screen that shows every widget of the kit, for the kit's own test and screenshot.
class KitGallery : public Component {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGET(Button, play)
    WIDGET(Button, settings)
    WIDGET(Button, disabled)
    WIDGET(Toggle, sounds)
    WIDGET(Toggle, six)
    WIDGET(Toggle, twelve)
    WIDGET(Toggle, twenty)
    WIDGET(Slider, speed)
    WIDGET(Slider, volume)
    WIDGET(InputField, name)
    WIDGET(Dialog, dialog)
    WIDGET(Button, closeDialog)
    WIDGET(Label, fitShort)
    WIDGET(Label, fitLong)
    Q_PROPERTY(QStringList rows READ rows CONSTANT)

public:
    explicit KitGallery(Scene& scene)
        : Component(scene)
    {
        m_title.setText(QStringLiteral("Widget kit"));
        m_play.setText(QStringLiteral("Play"));
        m_settings.setText(QStringLiteral("Settings"));
        m_disabled.setText(QStringLiteral("Unavailable"));
        m_disabled.setInteractable(false);
        m_sounds.setText(QStringLiteral("Sound effects"));
        m_sounds.setIsOn(true);
        for (Toggle* t : {&m_six, &m_twelve, &m_twenty})
            t->setGroup(&m_counts);
        m_twelve.setIsOn(true);
        m_speed.setWholeNumbers(true);
        // The maximum is set before the value, so that 3 is already in range when it is given.
        m_speed.setMaxValue(3);
        m_speed.setValue(3);
        m_volume.setValue(0.6);
        m_name.setPlaceholder(QStringLiteral("Your name"));
        m_name.setCharacterLimit(40);
        m_fitShort.setText(QStringLiteral("Join"));
        m_fitLong.setText(QStringLiteral("Create Game"));
        for (Label* fit : {&m_fitShort, &m_fitLong}) {
            fit->setBestFitRange(5, 40);
            fit->setBestFit(true);
        }
        m_closeDialog.setText(QStringLiteral("Close"));
        m_closeDialog.onClick([this] { m_dialog.close(); });
        m_play.onClick([this] {
            ++plays;
            m_dialog.show();
        });
    }
    // The property is declared CONSTANT, so QML gets no change signal for it and the list must
    // stay the same for the object's life.
    [[nodiscard]] QStringList rows() const
    {
        return {
            QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("An exceptionally long player name, forty!")};
    }
    int plays = 0;
    int touches = 0;
    int backKeys = 0;
    bool paused = false;

protected:
    void onUpdate() override
    {
        // Adds the touches reported in this update: two in one and one in the next make 3. The
        // back key adds at most 1 per update.
        touches += int(engine().input().touches().size());
        backKeys += engine().input().backKeyDown() ? 1 : 0;
    }
    void onPause(bool isPaused) override { paused = isPaused; }

private:
    ToggleGroup m_counts;
};

} // namespace vellomar::testing
