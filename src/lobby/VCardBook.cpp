/*
 * Reads contacts from one vCard file or from the files of a folder and hands them over in a single
 * callback, made before read returns. Text goes through fixed stages: folded lines are joined,
 * each line is split at its first colon, and escapes are undone last, inside the separate values.
 * Undoing them earlier would turn an escaped semicolon into a separator. The parser keeps one card
 * in progress, and lines outside a card are ignored.
 */
#include "lobby/VCardBook.h"

#include "lobby/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace vellomar {

namespace {

/// Joins folded lines: a line that begins with a blank or a tab continues the one before.
QStringList unfold(const QString& text)
{
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // The carriage return goes first, or it would end up inside a joined line: "FN:Jo\r\n hn"
        // becomes "FN:John". Just one leading blank is dropped, so a second one remains as text.
        // The test for an empty list protects back() when the very first line begins with a blank.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!lines.isEmpty() && (line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))))
            lines.back() += line.mid(1);
        else
            lines.push_back(line);
    }
    return lines;
}

QString unescape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // The backslash and its next character are consumed together, so an escaped backslash
        // followed by "n" yields a backslash and an "n", not a line break. A lone backslash at the
        // end is kept.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            out += next == QLatin1Char('n') || next == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : next;
        } else {
            out += c;
        }
    }
    return out;
}

/// Splits a structured value at the semicolons that are not escaped.
QStringList components(const QString& value)
{
    // Starts with one empty part, so back() is valid from the first character and an empty value
    // yields one empty component.
    QStringList parts {QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            // The pair is copied with its backslash, because unescape runs on the finished part:
            // "A\;B;C" gives "A;B" and "C".
            parts.back() += value[i];
            parts.back() += value[++i];
        } else if (value[i] == QLatin1Char(';')) {
            parts.push_back(QString());
        } else {
            parts.back() += value[i];
        }
    }
    for (QString& part : parts)
        part = unescape(part).trimmed();
    return parts;
}

/// A number as written: a version 4 "tel:" address loses its scheme and parameters.
QString phoneNumber(const QString& value)
{
    QString number = unescape(value).trimmed();
    // "tel:123;ext=4" becomes "123". Without the prefix, semicolons stay in the number.
    if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
        number = number.mid(4);
        number = number.left(number.indexOf(QLatin1Char(';')) < 0 ? number.size() : number.indexOf(QLatin1Char(';')));
    }
    return number.trimmed();
}

} // namespace

std::vector<AddressBook::Entry> parseVCards(const QString& text)
{
    std::vector<AddressBook::Entry> entries;
    bool inCard = false;
    bool hasName = false;
    QString formatted;
    AddressBook::Entry current;
    for (const QString& line : unfold(text)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        QString name = line.left(colon);
        const QString value = line.mid(colon + 1);
        // Parameters are cut off before the group prefix, so a dot inside a parameter is not
        // mistaken for the group's: "item1.TEL;TYPE=cell" becomes "TEL". With no dot, lastIndexOf
        // gives -1 and the whole name is kept.
        QString property = name.left(name.indexOf(QLatin1Char(';')) < 0 ? name.size() : name.indexOf(QLatin1Char(';')));
        property = property.mid(property.lastIndexOf(QLatin1Char('.')) + 1).toUpper(); // "item1.TEL"
        if (property == QLatin1String("BEGIN")
            && value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            // Starting afresh here discards a card that never reached its END.
            inCard = true;
            hasName = false;
            formatted.clear();
            current = {};
        } else if (!inCard) {
            continue;
        } else if (property == QLatin1String("END")) {
            // Decided at the end of the card because N and FN may come in either order. The whole
            // FN text goes into the first name.
            if (!hasName)
                current.firstName = formatted.toStdString();
            entries.push_back(std::move(current));
            current = {};
            inCard = false;
        } else if (property == QLatin1String("N")) {
            const QStringList parts = components(value);
            // value() gives an empty string for an absent component, so "N:Doe" sets only the last
            // name.
            current.lastName = parts.value(0).toStdString();
            current.firstName = parts.value(1).toStdString();
            // An N whose first two components are blank counts as no name, which lets FN step in.
            hasName = !current.firstName.empty() || !current.lastName.empty();
        } else if (property == QLatin1String("FN")) {
            formatted = unescape(value).trimmed();
        } else if (property == QLatin1String("TEL")) {
            if (const QString number = phoneNumber(value); !number.isEmpty())
                current.phones.push_back(number.toStdString());
        }
    }
    return entries;
}

void VCardBook::read(Completion done)
{
    if (m_path.isEmpty()) {
        done(Status::Missing, nullptr);
        return;
    }
    QStringList files;
    const QFileInfo info(m_path);
    if (info.isDir()) {
        const QDir folder(m_path);
        // Sorted by name, so the entries come in a repeatable order; subfolders are not searched.
        for (const QString& file :
            folder.entryList({QStringLiteral("*.vcf"), QStringLiteral("*.vcard")}, QDir::Files, QDir::Name))
            files.push_back(folder.filePath(file));
    } else {
        files.push_back(m_path);
    }
    std::vector<Entry> entries;
    bool readAny = false;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcLobby) << "The address book" << path << "cannot be read:" << file.errorString();
            // One unreadable file does not spoil the rest.
            continue;
        }
        readAny = true;
        std::vector<Entry> read = parseVCards(QString::fromUtf8(file.readAll()));
        std::move(read.begin(), read.end(), std::back_inserter(entries));
    }
    // An empty folder also ends here, whereas a readable file without cards reports Authorized
    // with an empty list.
    if (!readAny) {
        done(Status::Missing, nullptr);
        return;
    }
    // The pointer refers to a local vector, so the receiver must take the entries during the call.
    done(Status::Authorized, &entries);
}

} // namespace vellomar
