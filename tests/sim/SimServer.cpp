/*
 * Runs the server's request handler over one lasting store, gives each request the virtual time,
 * and can replace the handler in mid-match.
 */
#include "SimServer.h"

namespace vellomar::sim {

SimServer::SimServer(const VirtualClock& clock, std::uint64_t seed)
    : m_clock(clock)
    , m_rng(seed)
{
    m_config.publicUrl = kAddress;
    m_config.designerKey = "SIMULATEDDESIGNERKEY0123456789ABCDEFGHIJ";
    m_api = std::make_unique<server::Api>(m_store, m_passwords, m_config, now());
}

SimServer::~SimServer() = default;

server::Response SimServer::handle(const std::string& method, const std::string& target, const std::string& body)
{
    return m_api->handle(server::Request {method, target, body}, now(), m_rng);
}

void SimServer::restart()
{
    // The old Api goes first, so that two never work on the store at once.
    m_api.reset();
    m_api = std::make_unique<server::Api>(m_store, m_passwords, m_config, now());
    ++m_restarts;
}

} // namespace vellomar::sim
