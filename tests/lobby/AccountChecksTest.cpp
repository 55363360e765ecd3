// The account dialogs' checks: the e-mail pattern, the password rule, and the order in which
// the creation and password-change checks speak.

#include "lobby/AccountChecks.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

using accounts::IsValidEmail;
using accounts::IsValidPassword;

// Runs a table of single addresses through the check. Many refused rows differ from an accepted
// one in a single detail, so a failing row points at the part of the pattern that changed.
TEST(EmailPattern, GivesThePatternsResults)
{
    struct Case {
        const char* email;
        bool valid;
    };
    const Case cases[] = {
        {"ann@example.com", true},
        {"Ann.Lee@Example.COM", true}, // any letter case
        {"a@b.co", true},
        {"first.last+tag@mail.example.org", true},
        {"o'neil@example.ie", true},
        {"x{y}|z~w@example.com", true}, // the signs of the local part
        {"user@sub-domain.example.museum", true},
        {"user@[192.168.0.1]", true}, // a bracketed IPv4 address
        {"\"quoted local\"@example.com", true},
        {"\"a\\\"b\"@example.com", true}, // an escaped quote inside the quotes
        {"jürgen@example.de", true}, // \w takes every Unicode letter
        {"jürgen@exämple.de", false}, // domains are ASCII
        {"ann..lee@example.com", false}, // two dots in a row
        {".ann@example.com", false}, // starts with a dot
        {"ann.@example.com", false}, // ends with a dot
        {"ann@example.c", false}, // a one-character top-level label
        {"ann@example.abcdefghijklmnopqrstuvwxy", false}, // 25 characters
        {"ann@example.abcdefghijklmnopqrstuvwx", true}, // 24
        {"ann@example", false}, // no top-level label
        {"ann@-example.com", false},
        {"ann@example.com-", false},
        {"annexample.com", false},
        {"ann@@example.com", false},
        {"ann lee@example.com", false},
        {"\"unterminated@example.com", false},
        {"\"ends with escape\\\"@example.com", false}, // the closing quote is escaped
        {"user@[1234.1.1.1]", false},
        {"user@[1.1.1]", false},
        {"", false},
    };
    // The rows are decoded as UTF-8 because two of them hold letters outside ASCII. The address is
    // printed on failure, and the loop goes on to the remaining rows.
    for (const Case& c : cases)
        EXPECT_EQ(IsValidEmail(QString::fromUtf8(c.email)), c.valid) << c.email;
}

// This concerns a bare local part: the table above accepts quoted ones, which begin and end with a
// quote sign. The last line shows that underscores are fine between letters.
TEST(EmailPattern, RefusesWhatStartsOrEndsWithANonAlphanumeric)
{
    EXPECT_FALSE(IsValidEmail(QStringLiteral("_ann@example.com")));
    EXPECT_FALSE(IsValidEmail(QStringLiteral("ann_@example.com")));
    EXPECT_TRUE(IsValidEmail(QStringLiteral("a_n_n@example.com")));
}

// Each refused password breaks one condition and meets the other three, so dropping any single
// condition from the rule makes one of these lines fail.
TEST(PasswordRule, NeedsADigitALowerAndAnUpperLetterAndEightCharacters)
{
    // Exactly eight characters, the shortest length that passes.
    EXPECT_TRUE(IsValidPassword(QStringLiteral("Secret12")));
    EXPECT_FALSE(IsValidPassword(QStringLiteral("Secret1"))); // seven
    EXPECT_FALSE(IsValidPassword(QStringLiteral("SECRET123"))); // no lower-case letter
    EXPECT_FALSE(IsValidPassword(QStringLiteral("secret123"))); // no upper-case letter
    EXPECT_FALSE(IsValidPassword(QStringLiteral("SecretPass"))); // no digit
}

// Several early rows would fail more than one check at once, and the message expected shows which
// check has to come first. When adding a check, add a row that also fails the check after it.
TEST(CreateAccountChecks, SpeakInTheirOrder)
{
    struct Case {
        const char *em1, *em2, *pass1, *pass2;
        const char* message; // nullptr: the fields pass
    };
    // The fourth row gets past the comparison of the addresses although their letter case differs,
    // while Secret12 and secret12 count as different passwords. Secre1t has all three kinds of
    // character but only seven in all, so its row can fail on length alone, apart from its bad
    // address.
    const Case cases[] = {
        {"", "", "", "", "Please enter an email address for your account."},
        {"a@b.co", "", "", "", "Please enter your email address again for confirmation."},
        {"a@b.co", "c@d.co", "", "", "It looks like the emails you entered do not match, please correct the typo."},
        {"Ann@Example.com", "ann@example.COM", "", "", "Please enter a password for your account."},
        {"a@b.co", "a@b.co", "Secret12", "", "Please enter your password again for confirmation."},
        {"a@b.co", "a@b.co", "Secret12", "secret12",
            "It looks like the passwords you entered do not match, please correct the typo."},
        // The length speaks before the address is looked at.
        {"not an address", "not an address", "Secre1t", "Secre1t",
            "Please enter a password that is at least 8 characters long."},
        {"ann..lee@example.com", "ann..lee@example.com", "Secret12", "Secret12",
            "The email you entered isn't a valid email, please try again."},
        {"ann@example.c", "ann@example.c", "Secret12", "Secret12",
            "The email you entered isn't a valid email, please try again."},
        {"a@b.co", "a@b.co", "SECRET123", "SECRET123",
            "The password you entered was not valid. Please use at least one number, one lowercase, and one "
            "uppercase letter."},
        {"a@b.co", "a@b.co", "secret123", "secret123",
            "The password you entered was not valid. Please use at least one number, one lowercase, and one "
            "uppercase letter."},
        {"Ann@Example.com", "ann@example.com", "Secret12", "Secret12", nullptr},
    };
    for (const Case& c : cases) {
        const auto problem = accounts::createAccountProblem(
            QString::fromUtf8(c.em1), QString::fromUtf8(c.em2), QString::fromUtf8(c.pass1), QString::fromUtf8(c.pass2));
        // With value_or, a missing problem shows up as a failed comparison and not as a read of an
        // empty optional. In the other branch problem is dereferenced only when the expectation
        // fails, which is when it holds a message.
        if (c.message)
            EXPECT_EQ(problem.value_or(QString()), QString::fromUtf8(c.message)) << c.em1 << " " << c.pass1;
        else
            EXPECT_FALSE(problem.has_value()) << problem->toStdString();
    }
}

// The arguments are the old password, the new one and its confirmation. Each of the first three
// calls fills in one more field, so the next check in line is the one to speak.
TEST(ChangePasswordChecks, AnEmptyOldPasswordSpeaksFirst)
{
    EXPECT_EQ(accounts::changePasswordProblem({}, {}, {}).value_or(QString()),
        QStringLiteral("Please enter your old password for your account."));
    EXPECT_EQ(accounts::changePasswordProblem(QStringLiteral("old"), {}, {}).value_or(QString()),
        QStringLiteral("Please enter a new password for your account."));
    EXPECT_EQ(
        accounts::changePasswordProblem(QStringLiteral("old"), QStringLiteral("Secret12"), {}).value_or(QString()),
        QStringLiteral("Please enter your new password again for confirmation."));
    EXPECT_EQ(
        accounts::changePasswordProblem(QStringLiteral("old"), QStringLiteral("Secret12"), QStringLiteral("Secret13"))
            .value_or(QString()),
        QStringLiteral("It looks like the passwords you entered do not match, please correct the typo."));
    // Five characters with a digit and both letter cases, so only the length is at fault;
    // secret123 below is long enough and lacks only a capital.
    EXPECT_EQ(accounts::changePasswordProblem(QStringLiteral("old"), QStringLiteral("Sec12"), QStringLiteral("Sec12"))
                  .value_or(QString()),
        QStringLiteral("Please enter a password that is at least 8 characters long."));
    EXPECT_EQ(
        accounts::changePasswordProblem(QStringLiteral("old"), QStringLiteral("secret123"), QStringLiteral("secret123"))
            .value_or(QString()),
        QStringLiteral("The password you entered was not valid. Please use at least one number, one lowercase, and "
                       "one uppercase letter."));
    // The old password here has three letters and no digit, yet the change passes: the length and
    // character rules apply to the new password alone.
    EXPECT_FALSE(
        accounts::changePasswordProblem(QStringLiteral("old"), QStringLiteral("Secret12"), QStringLiteral("Secret12")));
}

} // namespace
} // namespace vellomar
