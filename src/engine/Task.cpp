/*
 * Turns a stored task exception into text by rethrowing it, and logs that text as a critical
 * message.
 */
#include "engine/Task.h"

#include "engine/Log.h"

#include <stdexcept>

namespace vellomar {

std::string describeFailure(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // Reached when the thrown object doesn't derive from std::exception.
        return "unknown failure";
    }
}

void reportTaskFailure(const std::exception_ptr& error)
{
    qCCritical(lcEngine).noquote() << "Task failed:" << QString::fromStdString(describeFailure(error));
}

} // namespace vellomar
