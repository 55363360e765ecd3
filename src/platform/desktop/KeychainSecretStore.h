#pragma once

#include "platform/SecretStore.h"

#include <QString>

namespace vellomar {

/// The desktop's keyring through QtKeychain. Where the desktop has none, secrets are held for
/// the run only and written nowhere (there is no fall-back to a settings file).
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service);

    SecretResult store(const std::string& name, const std::string& secret) override;
    [[nodiscard]] SecretRead read(const std::string& name) override;
    SecretResult remove(const std::string& name) override;

    /// Whether the session has no keyring; secrets are then held for the run only.
    [[nodiscard]] bool withoutKeyring() const { return m_withoutKeyring; }

private:
    QString m_service;
    bool m_withoutKeyring = false;
    RunSecretStore m_run;
};

} // namespace vellomar
