/*
 * Fills the contacts panel from a list kept in the session, reading the address book when the
 * session has none yet. The panel holds no contacts of its own: m_contactList stores positions in
 * the session's list, so sorting reorders the positions while the picks stay on the contacts
 * themselves. Sending gathers the phone numbers of the picked contacts and, if there are any,
 * opens the message composer with an invitation link. ContactRows presents the same positions to
 * the list view.
 */
#include "lobby/ContactsList.h"

#include "UtilsClasses/TextMessage.h"
#include "lobby/AddressBook.h"
#include "lobby/DeepLinking.h"
#include "lobby/Log.h"
#include "lobby/NameOrder.h"
#include "platform/UrlOpener.h"
#include "session/Session.h"

#include <algorithm>

namespace vellomar {

ContactsList::ContactsList(Scene& scene, Session& session, AddressBook& book, UrlOpener& opener, QString webSite)
    : Component(scene)
    , m_session(session)
    , m_book(book)
    , m_opener(opener)
    , m_webSite(invitationBase(webSite)) // with no web site set, the game's own link scheme
{
    m_contactsPanel.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
}

void ContactsList::start()
{
    qCDebug(lcLobby) << "fillContacts initialize";
    m_contactList.clear();
    m_rows.reset();
    m_phoneList.clear();
    // Presence decides, not size: a book that was read and held nobody usable leaves an empty
    // list, which still counts as read.
    if (m_session.contactList) {
        fillContacts();
        return;
    }
    qCDebug(lcLobby) << "ReadContacts!!";
    // Set before the read starts, so that a completion that runs at once, inside read(), can clear
    // it again.
    m_reading = true;
    emit bookChanged();
    // The answer may come after the panel is gone; the guarded pointer is then null and the answer
    // is dropped.
    QPointer<ContactsList> self(this);
    m_book.read([self](AddressBook::Status status, const std::vector<AddressBook::Entry>* entries) {
        if (!self)
            return;
        self->m_reading = false;
        self->m_bookMissing = status == AddressBook::Status::Missing;
        // When nothing could be read, the session's list stays unset, so the next start() asks the
        // book again.
        if (entries) {
            qCDebug(lcLobby) << "Total no of contacts info fetched is" << entries->size();
            std::vector<Contact>& list = self->m_session.contactList.emplace();
            for (const AddressBook::Entry& entry : *entries) {
                // A contact needs at least one of the two names to be shown and at least one phone
                // to be of use for a message.
                if ((entry.firstName.empty() && entry.lastName.empty()) || entry.phones.empty())
                    continue;
                Contact& c = list.emplace_back();
                c.firstName = entry.firstName;
                c.lastName = entry.lastName;
                c.phoneList = entry.phones;
            }
            self->fillContacts();
        }
        emit self->bookChanged();
    });
}

// Positions into the session's list are handed out afresh as 0, 1, 2 and so on, then put in order
// by first name. The session's list must be set before this call.
void ContactsList::fillContacts()
{
    m_contactList.clear();
    for (std::size_t i = 0; i < m_session.contactList->size(); ++i)
        m_contactList.push_back(int(i));
    sortContacts(true);
    emit bookChanged();
}

// Sorts the positions and leaves the contacts where they are. With Zoe, Adam and Mia at 0, 1 and
// 2, m_contactList becomes 1, 2, 0. The sort is stable, so contacts with equal names keep their
// present order.
void ContactsList::sortContacts(bool byFirstName)
{
    if (!m_session.contactList)
        return;
    const std::vector<Contact>& all = *m_session.contactList;
    const QCollator collator = nameCollator();
    auto key = [&](int i) {
        return QString::fromStdString(byFirstName ? all[std::size_t(i)].firstName : all[std::size_t(i)].lastName);
    };
    std::stable_sort(
        m_contactList.begin(), m_contactList.end(), [&](int a, int b) { return collator.compare(key(a), key(b)) < 0; });
    // The rows now stand for other contacts, so the view has to read them all again.
    m_rows.reset();
}

void ContactsList::contactClicked(int row)
{
    if (row < 0 || std::size_t(row) >= m_contactList.size())
        return;
    // The row is a display position and is mapped to the session's list first: in the order 1, 2,
    // 0 a tap on row 0 picks contact 1. The pick is stored in the session and so outlives this
    // panel.
    Contact& c = (*m_session.contactList)[std::size_t(m_contactList[std::size_t(row)])];
    c.selected = !c.selected;
    m_rows.changed(row);
}

// The pointers lead into the session's vector and hold only until that vector is changed or
// replaced.
std::vector<const Contact*> ContactsList::contacts() const
{
    std::vector<const Contact*> shown;
    for (int i : m_contactList)
        shown.push_back(&(*m_session.contactList)[std::size_t(i)]);
    return shown;
}

const Contact* ContactsList::contactAt(int row) const
{
    if (row < 0 || std::size_t(row) >= m_contactList.size())
        return nullptr;
    return &(*m_session.contactList)[std::size_t(m_contactList[std::size_t(row)])];
}

// Rebuilds m_phoneList from scratch in display order. A picked contact with two phones adds both
// numbers, and a number shared by two picked contacts appears twice.
void ContactsList::getSelectedContacts()
{
    m_phoneList.clear();
    for (const Contact* c : contacts())
        if (c->selected)
            for (const std::string& phone : c->phoneList)
                m_phoneList.push_back(QString::fromStdString(phone));
}

QString ContactsList::getMobileNumbers() const
{
    return m_phoneList.join(QLatin1Char(','));
}

void ContactsList::send(const QString& text)
{
    // The numbers are gathered anew at each sending, since picks may have changed; with nobody
    // picked no composer opens.
    getSelectedContacts();
    qCDebug(lcLobby) << "phoneLIST" << m_phoneList.size();
    if (m_phoneList.isEmpty())
        return;
    qCDebug(lcLobby) << "sendTextMessage!!!" << getMobileNumbers();
    sendMessage(m_phoneList, text);
}

// The "friend" key of the link is the one that readLink looks for when the link is opened.
void ContactsList::sendTextMessageFriend()
{
    if (!m_session.user)
        return;
    send(QStringLiteral("Please join me in Vellomar! ") + m_webSite + QStringLiteral("/?friend=")
        + QString::fromStdString(m_session.user->friend_code));
}

void ContactsList::sendTextMessageInvite()
{
    if (!m_session.game)
        return;
    send(QStringLiteral("Please join me in my Vellomar game named: ") + QString::fromStdString(m_session.game->name)
        + QLatin1Char(' ') + m_webSite + QStringLiteral("/?game=") + QString::number(m_session.game->id));
}

void ContactsList::sendMessage(const QStringList& /*numbers*/, const QString& text)
{
    // The composer opens without recipients: the user picks them there.
    sendTextMessage(m_opener, scene(), text);
}

int ContactRows::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children: a valid parent is a row and so reports none.
    return parent.isValid() ? 0 : m_list.count();
}

QVariant ContactRows::data(const QModelIndex& index, int role) const
{
    const Contact* contact = index.isValid() ? m_list.contactAt(index.row()) : nullptr;
    if (!contact)
        return {};
    const Contact& c = *contact;
    switch (role) {
    case FullNameRole:
        // Trimming removes the joining space when one name is missing: an empty first name with
        // "Lee" gives "Lee", not " Lee".
        return QString::fromStdString(c.firstName + " " + c.lastName).trimmed();
    case SelectedRole:
        return c.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> ContactRows::roleNames() const
{
    return {{FullNameRole, "fullName"}, {SelectedRole, "selected"}};
}

} // namespace vellomar
