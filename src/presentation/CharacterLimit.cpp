#include "presentation/CharacterLimit.h"

#include "engine/Widgets.h"

namespace vellomar {

void CharacterLimit::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    emit limitChanged();
}

QValidator::State CharacterLimit::validate(QString& input, int& pos) const
{
    qsizetype excess = m_limit > 0 ? characterCount(input) - m_limit : 0;
    if (excess <= 0)
        return Acceptable;
    // The edit's new text ends at the cursor: take the excess back from there.
    qsizetype start = pos;
    for (; excess > 0 && start > 0; --excess)
        start -= start >= 2 && input[start - 1].isLowSurrogate() && input[start - 2].isHighSurrogate() ? 2 : 1;
    if (excess > 0)
        return Invalid;
    input.remove(start, pos - start);
    pos = static_cast<int>(start);
    return Acceptable;
}

} // namespace vellomar
