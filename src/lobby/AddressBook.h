#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace vellomar {

/// The device's address book, as the contacts panel reads it.
class AddressBook {
public:
    enum class Status { Authorized, Denied, Missing };
    struct Entry {
        std::string firstName;
        std::string lastName;
        std::vector<std::string> phones; ///< in the book's order
    };
    /// Called once; `entries` is null when nothing could be read.
    using Completion = std::function<void(Status status, const std::vector<Entry>* entries)>;

    virtual ~AddressBook() = default;
    virtual void read(Completion done) = 0;
};

} // namespace vellomar
