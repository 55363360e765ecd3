/*
 * Steps through a fixed list of numbers as a ring, skipping team counts that do not split the
 * players. Clicks go through move, which reports to the callback, while setNumber and
 * adjustTeamsForPlayerCount change the selection silently. Each change ends in refresh, which
 * derives the number and labels from m_selIndex.
 */
#include "creation/NumberStepper.h"

namespace vellomar {

NumberStepper::NumberStepper(std::vector<int> numberList, bool teamStepper, bool hasLeftAndRight)
    : m_numbers(std::move(numberList))
    , m_teamStepper(teamStepper)
    , m_hasLeftAndRight(hasLeftAndRight)
{
    m_leftNumber.setVisible(m_hasLeftAndRight);
    m_rightNumber.setVisible(m_hasLeftAndRight);
    refresh();
}

bool NumberStepper::isStop(std::size_t index) const
{
    if (!m_teamStepper)
        return true;
    const int n = m_numbers[index];
    return n == 0 || (players % n == 0 && players != n);
}

std::size_t NumberStepper::nextStop(int direction) const
{
    const std::size_t count = m_numbers.size();
    std::size_t at = m_selIndex;
    for (std::size_t steps = 0; steps < count; ++steps) {
        // Adding count - 1 steps back without the unsigned index dropping below 0. For 0, 2, 3, 4,
        // 5 and 6 players, a left step from 0 skips 5 and 4 and stops at 3.
        at = direction > 0 ? (at + 1) % count : (at + count - 1) % count;
        if (at == m_selIndex || isStop(at))
            return at;
    }
    return m_selIndex;
}

void NumberStepper::move(int direction)
{
    if (m_numbers.empty())
        return;
    m_selIndex = nextStop(direction);
    refresh();
    if (m_changed)
        m_changed(selectedNumber);
}

void NumberStepper::leftClick()
{
    move(-1);
}

void NumberStepper::rightClick()
{
    move(+1);
}

// A number that is not in the list leaves the selection unchanged.
void NumberStepper::setNumber(int num)
{
    for (std::size_t i = 0; i < m_numbers.size(); ++i)
        if (m_numbers[i] == num) {
            m_selIndex = i;
            refresh();
            return;
        }
}

void NumberStepper::adjustTeamsForPlayerCount(int n)
{
    players = n;
    m_selIndex = 0;
    refresh();
}

QString NumberStepper::label(std::size_t index) const
{
    if (m_teamStepper && index == 0)
        return tr("No Teams");
    return QString::number(m_numbers[index]);
}

void NumberStepper::refresh()
{
    if (m_numbers.empty())
        return;
    selectedNumber = m_numbers[m_selIndex];
    m_displayText.setText(label(m_selIndex));
    if (!m_hasLeftAndRight)
        return;
    const std::size_t back = nextStop(-1);
    const std::size_t forward = nextStop(+1);
    // No other stop exists, as with 5 or 7 players, so both neighbours are blank.
    if (m_teamStepper && forward == m_selIndex) {
        m_leftNumber.setText({});
        m_rightNumber.setText({});
        return;
    }
    m_leftNumber.setText(label(back));
    m_rightNumber.setText(label(forward));
}

} // namespace vellomar
