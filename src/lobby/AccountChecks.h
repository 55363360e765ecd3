#pragma once

// The checks of the account dialogs: what the user typed, before anything is sent.

#include <QString>

#include <optional>

namespace vellomar::accounts {

/// The shortest user name, in UTF-16 units; the name entry and the settings panel apply it.
inline constexpr int kMinNameLength = 2;
inline constexpr int kMinPasswordLength = 8;

/// An e-mail address the game server takes for an account: a local part (quoted, or letters,
/// digits and a few signs with single dots between, beginning and ending with a letter or
/// digit), "@", and either a bracketed IPv4 address or labels ending in a top-level label of 2
/// to 24 characters. Letter case does not matter.
bool IsValidEmail(const QString& email);
/// At least eight characters, with a digit, a lower-case and an upper-case letter.
bool IsValidPassword(const QString& pass);
bool nameLongEnough(const QString& name);

/// The first message that refuses a new account's fields, or none. E-mails are compared and
/// checked in lower case, passwords as typed.
std::optional<QString> createAccountProblem(
    const QString& em1, const QString& em2, const QString& pass1, const QString& pass2);
/// The first message that refuses a password change, or none.
std::optional<QString> changePasswordProblem(const QString& oldPass, const QString& npw1, const QString& npw2);

} // namespace vellomar::accounts
