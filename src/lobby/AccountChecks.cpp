/*
 * Decides whether the typed account fields may be sent, and picks the message to show when they
 * may not. createAccountProblem and changePasswordProblem go through their conditions in a fixed
 * order and return at the first that fails, so the order of the ifs decides which message the user
 * sees. Both end with IsValidPassword, and the only state kept is the compiled address pattern.
 */
#include "lobby/AccountChecks.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace vellomar::accounts {

namespace {
// The callers are free functions without QObject's tr, so the context is passed by hand; a text
// without a translation comes back as written.
QString tr(const char* text)
{
    return QCoreApplication::translate("Accounts", text);
}

/// The address pattern. Each condition tests with a look-ahead, and \w and \d take every
/// Unicode letter and digit, as the server's own check does.
const QRegularExpression& emailPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(
            R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
            R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}
} // namespace

bool IsValidEmail(const QString& email)
{
    // A match that breaks off (PCRE's match limit) has no match: the address is refused.
    return emailPattern().match(email).hasMatch();
}

bool IsValidPassword(const QString& pass)
{
    // The tests go by Unicode category, so é counts as a lower-case letter.
    const bool digit = std::any_of(pass.begin(), pass.end(), [](QChar c) { return c.isDigit(); });
    const bool lower = std::any_of(pass.begin(), pass.end(), [](QChar c) { return c.isLower(); });
    const bool upper = std::any_of(pass.begin(), pass.end(), [](QChar c) { return c.isUpper(); });
    return digit && lower && upper && pass.size() >= kMinPasswordLength;
}

bool nameLongEnough(const QString& name)
{
    return name.size() >= kMinNameLength;
}

std::optional<QString> createAccountProblem(
    const QString& em1, const QString& em2, const QString& pass1, const QString& pass2)
{
    const QString email = em1.toLower();
    if (em1.isEmpty())
        return tr("Please enter an email address for your account.");
    if (em2.isEmpty())
        return tr("Please enter your email address again for confirmation.");
    if (email != em2.toLower())
        return tr("It looks like the emails you entered do not match, please correct the typo.");
    if (pass1.isEmpty())
        return tr("Please enter a password for your account.");
    if (pass2.isEmpty())
        return tr("Please enter your password again for confirmation.");
    if (pass1 != pass2)
        return tr("It looks like the passwords you entered do not match, please correct the typo.");
    // Length comes before the kinds of character: "Abc1" gets this message, "abcdefgh" the last
    // one. The 8 in the text is a literal and has to change together with kMinPasswordLength.
    if (pass1.size() < kMinPasswordLength)
        return tr("Please enter a password that is at least 8 characters long.");
    if (!IsValidEmail(email))
        return tr("The email you entered isn't a valid email, please try again.");
    if (!IsValidPassword(pass1))
        return tr("The password you entered was not valid. Please use at least one number, one lowercase, and one "
                  "uppercase letter.");
    return std::nullopt;
}

std::optional<QString> changePasswordProblem(const QString& oldPass, const QString& npw1, const QString& npw2)
{
    // The old password is only tested for being present; whether it is right is for the server to
    // say.
    if (oldPass.isEmpty())
        return tr("Please enter your old password for your account.");
    if (npw1.isEmpty())
        return tr("Please enter a new password for your account.");
    if (npw2.isEmpty())
        return tr("Please enter your new password again for confirmation.");
    if (npw1 != npw2)
        return tr("It looks like the passwords you entered do not match, please correct the typo.");
    if (npw1.size() < kMinPasswordLength)
        return tr("Please enter a password that is at least 8 characters long.");
    if (!IsValidPassword(npw1))
        return tr("The password you entered was not valid. Please use at least one number, one lowercase, and one "
                  "uppercase letter.");
    return std::nullopt;
}

} // namespace vellomar::accounts
