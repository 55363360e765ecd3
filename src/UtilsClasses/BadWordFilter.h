#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace vellomar {

/// Masks offensive words in what players write for others to read (captions, names, chat):
/// each listed word that stands as a word of its own, in any letter case, becomes as many
/// asterisks as it has letters. Words that merely contain a listed one stay as they are.
class BadWordFilter {
public:
    /// The game's own list.
    BadWordFilter();
    explicit BadWordFilter(QStringList words);

    [[nodiscard]] QString replaceAll(const QString& text) const;
    [[nodiscard]] std::string replaceAll(const std::string& text) const;

private:
    QStringList m_words;
};

} // namespace vellomar
