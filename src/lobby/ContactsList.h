#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>

#include <vector>

namespace vellomar {

class AddressBook;
class UrlOpener;
struct Contact;
struct Session;

/// The contacts panel: the address book's people with a phone number, picked by tapping, and
/// the SMS composer opened with an invitation to be friends or to join the current game. The
/// book is read once per run and kept in the session, so a panel in any scene shows the same
/// people with the same picks.
class ContactsList;

/// The rows of the contacts panel, for its list view.
class ContactRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { FullNameRole = Qt::UserRole + 1, SelectedRole };
    explicit ContactRows(const ContactsList& list)
        : m_list(list)
    {
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    void changed(int row) { emit dataChanged(index(row), index(row), {SelectedRole}); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const ContactsList& m_list;
};

class ContactsList : public Component {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool bookMissing READ bookMissing NOTIFY bookChanged)
    Q_PROPERTY(bool reading READ reading NOTIFY bookChanged)
    Q_PROPERTY(int count READ count NOTIFY bookChanged)
    WIDGET(Dialog, contactsPanel)

public:
    /// `webSite` is the product's web site, for the links in the texts.
    ContactsList(Scene& scene, Session& session, AddressBook& book, UrlOpener& opener, QString webSite);

    /// Empties the panel's list and fills it from the session, or reads the book first.
    void start();
    Q_INVOKABLE void sortContacts(bool byFirstName);
    Q_INVOKABLE void contactClicked(int row);
    Q_INVOKABLE void sendTextMessageFriend();
    Q_INVOKABLE void sendTextMessageInvite();

    void sendMessage(const QStringList& numbers, const QString& text);
    void getSelectedContacts();
    [[nodiscard]] QString getMobileNumbers() const;
    [[nodiscard]] const QStringList& phoneList() const { return m_phoneList; }
    [[nodiscard]] std::vector<const Contact*> contacts() const;
    [[nodiscard]] const Contact* contactAt(int row) const;

    [[nodiscard]] bool bookMissing() const { return m_bookMissing; }
    [[nodiscard]] bool reading() const { return m_reading; }
    [[nodiscard]] int count() const { return int(m_contactList.size()); }
    QAbstractItemModel* rows() { return &m_rows; }

signals:
    void bookChanged();

protected:
    void onStart() override { start(); }

private:
    void fillContacts();
    void send(const QString& text);

    Session& m_session;
    AddressBook& m_book;
    UrlOpener& m_opener;
    QString m_webSite;
    std::vector<int> m_contactList; ///< positions in the session's list, in display order
    QStringList m_phoneList;
    bool m_bookMissing = false;
    bool m_reading = false;
    ContactRows m_rows {*this};
};

} // namespace vellomar
