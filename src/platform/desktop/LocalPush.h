#pragma once

#include "platform/Push.h"

#include <QString>

namespace vellomar {

/// Push messaging on a machine that has no push service: the registration token is a random
/// value made at the first subscription and kept in the data folder, so that the device keeps
/// one identity across runs. No message ever arrives.
class LocalPush final : public PushClient {
public:
    /// `dataFolder` is the run's data folder; the token lives in a file there.
    explicit LocalPush(QString dataFolder);

    [[nodiscard]] int checkDependencies() override { return 0; }
    /// Hands the token over at once; a token that cannot be kept is still handed over, for
    /// this run.
    void subscribe(Events events) override;

    /// The kept token, made when there is none.
    [[nodiscard]] QString token();

    static constexpr const char* kFileName = "pushToken.txt";

private:
    QString m_path;
    QString m_token;
    Events m_events;
};

} // namespace vellomar
