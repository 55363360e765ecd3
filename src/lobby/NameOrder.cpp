/*
 * Builds a new collator per call, so one already handed out keeps its locale when the default
 * changes.
 */
#include "lobby/NameOrder.h"

#include <QLocale>

namespace vellomar {

QCollator nameCollator()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace vellomar
