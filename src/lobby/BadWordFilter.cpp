/*
 * Masks listed words in a text by running one precompiled pattern over it and overwriting each
 * match with asterisks of the same length. The pattern is built once from the word list and shared
 * by later calls, so a word added to the list takes effect with no other change.
 */
#include "lobby/BadWordFilter.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace vellomar {

namespace {
// Words no player should meet as a name on the table. Matched whole, so "Scunthorpe" and
// "assessment" stay as they are.
constexpr std::array kBadWords {"arse", "arsehole", "ass", "asshole", "bastard", "bitch", "bollocks", "bullshit",
    "cock", "crap", "cunt", "damn", "dick", "dickhead", "fag", "faggot", "fuck", "fucker", "fucking", "motherfucker",
    "nigger", "piss", "prick", "pussy", "retard", "shit", "shithead", "slut", "twat", "wanker", "whore"};

const QRegularExpression& badWordPattern()
{
    // The group keeps both \b anchors applied to each alternative. They also make the list's order
    // harmless: on "dickhead" the shorter "dick" matches first, fails at the closing \b, and the
    // engine goes on to the longer word.
    static const QRegularExpression pattern = [] {
        QStringList words;
        for (const char* word : kBadWords)
            words.push_back(QRegularExpression::escape(QString::fromLatin1(word)));
        return QRegularExpression(QStringLiteral("\\b(") + words.join(QLatin1Char('|')) + QStringLiteral(")\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    }();
    return pattern;
}
} // namespace

QString filterBadWords(const QString& text)
{
    QString filtered = text;
    auto matches = badWordPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Match positions refer to `text`, yet stay right for `filtered` because a replacement
        // never changes the length: "damn it" becomes "**** it".
        filtered.replace(
            match.capturedStart(), match.capturedLength(), QString(match.capturedLength(), QLatin1Char('*')));
    }
    return filtered;
}

} // namespace vellomar
