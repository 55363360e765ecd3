#pragma once

#include "engine/Widgets.h"

#include <QObject>

#include <vector>

namespace vellomar {

/// A number picked by walking a list with left and right, wrapping at both ends. In team mode
/// it stops only at 0 ("No Teams") and at the team counts that split `players` into teams of
/// two or more.
class NumberStepper : public QObject {
    Q_OBJECT
    WIDGET(Label, displayText)
    WIDGET(Label, leftNumber)
    WIDGET(Label, rightNumber)

public:
    NumberStepper(std::vector<int> numberList, bool teamStepper, bool hasLeftAndRight = true);

    Q_INVOKABLE void leftClick();
    Q_INVOKABLE void rightClick();
    [[nodiscard]] int getNumber() const { return selectedNumber; }
    /// Selects the first entry equal to `num`; a number not in the list changes nothing.
    void setNumber(int num);
    /// Team mode: the stops for `n` players, back at "No Teams".
    void adjustTeamsForPlayerCount(int n);
    /// Runs after every move, with the new number.
    void onChange(std::function<void(int)> handler) { m_changed = std::move(handler); }

    [[nodiscard]] int selIndex() const { return m_selIndex; }
    int selectedNumber = 0;
    int players = 1;

private:
    [[nodiscard]] bool isStop(std::size_t index) const;
    /// The next stop from the selected entry going `direction` (+1 or -1).
    [[nodiscard]] std::size_t nextStop(int direction) const;
    void move(int direction);
    void refresh();
    [[nodiscard]] QString label(std::size_t index) const;

    std::vector<int> m_numbers;
    bool m_teamStepper;
    bool m_hasLeftAndRight;
    std::size_t m_selIndex = 0;
    std::function<void(int)> m_changed;
};

} // namespace vellomar
