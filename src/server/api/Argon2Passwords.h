#pragma once

#include "server/api/Api.h"

#include <cstddef>

namespace vellomar::server {

/// Argon2id password hashes in libsodium's self-describing form.
class Argon2Passwords final : public Passwords {
public:
    /// The interactive limits by default; tests pass the smallest ones.
    Argon2Passwords();
    Argon2Passwords(unsigned long long opsLimit, std::size_t memLimit);

    std::string hash(const std::string& password) override;
    bool verify(const std::string& hash, const std::string& password) override;

    static Argon2Passwords fastest();

private:
    unsigned long long m_ops;
    std::size_t m_mem;
};

} // namespace vellomar::server
