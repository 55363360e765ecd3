/*
 * Hashes and checks passwords with libsodium's Argon2id at cost limits fixed when the object is
 * built. A hash text carries its own salt and limits, so verify also accepts hashes made at other
 * limits.
 */
#include "server/api/Argon2Passwords.h"

#include <sodium.h>
#include <stdexcept>

namespace vellomar::server {

Argon2Passwords::Argon2Passwords()
    : Argon2Passwords(crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
{
}

Argon2Passwords::Argon2Passwords(unsigned long long opsLimit, std::size_t memLimit)
    : m_ops(opsLimit)
    , m_mem(memLimit)
{
    // sodium_init returns 1 when it has already run, so a negative result alone means failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
}

Argon2Passwords Argon2Passwords::fastest()
{
    return Argon2Passwords(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}

std::string Argon2Passwords::hash(const std::string& password)
{
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), m_ops, m_mem, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return out;
}

bool Argon2Passwords::verify(const std::string& hash, const std::string& password)
{
    // An empty hash matches no password, not even an empty one.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace vellomar::server
