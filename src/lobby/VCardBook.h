#pragma once

#include "lobby/AddressBook.h"

#include <QString>

namespace vellomar {

/// The entries of vCard text (versions 3 and 4): names from N (FN when N has none) and every
/// TEL, with folded lines joined and escapes undone.
std::vector<AddressBook::Entry> parseVCards(const QString& text);

/// The desktop's address book: a vCard file, or a folder of them, named in the settings.
class VCardBook final : public AddressBook {
public:
    explicit VCardBook(QString path)
        : m_path(std::move(path))
    {
    }

    void read(Completion done) override;

private:
    QString m_path;
};

} // namespace vellomar
