#pragma once

#include "server/rules/Rng.h"

#include <sodium.h>

namespace vellomar::server {

/// Random numbers from the system's secure generator, for ids, tokens and deals.
class SystemRng final : public Rng {
public:
    std::uint64_t next() override
    {
        std::uint64_t value = 0;
        randombytes_buf(&value, sizeof value);
        return value;
    }
};

} // namespace vellomar::server
