#pragma once

#include <map>
#include <string>

namespace vellomar {

enum class SecretResult {
    Ok, ///< done in the platform's secure storage
    NotFound, ///< no secret of that name
    NoKeyring, ///< the platform has no secure storage: the secret is kept for this run only
    Failed, ///< the storage is there but refused or broke; nothing is known of the secret
};

struct SecretRead {
    SecretResult result = SecretResult::NotFound;
    std::string secret;
};

/// The platform's secure credential storage: short secrets by name. Callers name their entries
/// so that those of one data folder stay apart from another's.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual SecretResult store(const std::string& name, const std::string& secret) = 0;
    [[nodiscard]] virtual SecretRead read(const std::string& name) = 0;
    virtual SecretResult remove(const std::string& name) = 0;
};

/// Secrets held in memory and written nowhere: what a machine without a keyring gets, so that a
/// password lasts for the run. `storedAs` is what a store reports (tests pass Ok to stand for a
/// keyring).
class RunSecretStore final : public SecretStore {
public:
    explicit RunSecretStore(SecretResult storedAs = SecretResult::NoKeyring)
        : m_storedAs(storedAs)
    {
    }

    SecretResult store(const std::string& name, const std::string& secret) override
    {
        m_secrets[name] = secret;
        return m_storedAs;
    }
    [[nodiscard]] SecretRead read(const std::string& name) override
    {
        const auto found = m_secrets.find(name);
        if (found == m_secrets.end())
            return {SecretResult::NotFound, {}};
        return {SecretResult::Ok, found->second};
    }
    SecretResult remove(const std::string& name) override
    {
        m_secrets.erase(name);
        return m_storedAs;
    }

private:
    SecretResult m_storedAs;
    std::map<std::string, std::string> m_secrets;
};

} // namespace vellomar
