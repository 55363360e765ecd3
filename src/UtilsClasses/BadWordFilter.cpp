#include "UtilsClasses/BadWordFilter.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace vellomar {

namespace {
// Our own list, in case-folded form. A word counts only as a whole word, so none of these
// needs guarding against longer words that contain it.
constexpr std::array<const char16_t*, 22> kBadWords {u"arse", u"arsehole", u"ass", u"asshole", u"bastard", u"bitch",
    u"bollocks", u"bullshit", u"crap", u"cunt", u"damn", u"dick", u"fuck", u"fucker", u"fucking", u"motherfucker",
    u"piss", u"prick", u"shit", u"slut", u"wanker", u"whore"};

bool isBad(QStringView word)
{
    const QString folded = word.toString().toCaseFolded();
    return std::any_of(
        kBadWords.begin(), kBadWords.end(), [&](const char16_t* bad) { return folded == QStringView(bad); });
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing;
}
} // namespace

QString replaceBadWords(const QString& text)
{
    QString result = text;
    qsizetype start = 0;
    while (start < result.size()) {
        if (!isWordChar(result[start])) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < result.size() && isWordChar(result[end]))
            ++end;
        if (isBad(QStringView(result).sliced(start, end - start)))
            for (qsizetype i = start; i < end; ++i)
                result[i] = QLatin1Char('*');
        start = end;
    }
    return result;
}

std::string replaceBadWords(const std::string& text)
{
    return replaceBadWords(QString::fromStdString(text)).toStdString();
}

} // namespace vellomar
