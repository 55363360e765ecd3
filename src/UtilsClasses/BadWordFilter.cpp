#include "UtilsClasses/BadWordFilter.h"

#include <QRegularExpression>

namespace vellomar {

namespace {

QStringList builtInWords()
{
    return {QStringLiteral("fuck"), QStringLiteral("fucker"), QStringLiteral("fucking"), QStringLiteral("shit"),
        QStringLiteral("bitch"), QStringLiteral("bastard"), QStringLiteral("asshole"), QStringLiteral("cunt"),
        QStringLiteral("dick"), QStringLiteral("cock"), QStringLiteral("pussy"), QStringLiteral("whore"),
        QStringLiteral("slut"), QStringLiteral("wanker"), QStringLiteral("twat"), QStringLiteral("motherfucker")};
}

} // namespace

BadWordFilter::BadWordFilter()
    : BadWordFilter(builtInWords())
{
}

BadWordFilter::BadWordFilter(QStringList words)
    : m_words(std::move(words))
{
}

QString BadWordFilter::replaceAll(const QString& text) const
{
    QString result = text;
    for (const QString& word : m_words) {
        // A word of its own: no letter or digit of any script just before or after it.
        const QRegularExpression pattern(
            QStringLiteral("(?<![\\p{L}\\p{N}])%1(?![\\p{L}\\p{N}])").arg(QRegularExpression::escape(word)),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        QRegularExpressionMatchIterator it = pattern.globalMatch(result);
        QString masked;
        qsizetype from = 0;
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            masked += QStringView(result).mid(from, match.capturedStart() - from);
            masked += QString(match.capturedLength(), QLatin1Char('*'));
            from = match.capturedEnd();
        }
        masked += QStringView(result).mid(from);
        result = masked;
    }
    return result;
}

std::string BadWordFilter::replaceAll(const std::string& text) const
{
    return replaceAll(QString::fromStdString(text)).toStdString();
}

} // namespace vellomar
