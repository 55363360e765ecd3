#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace vellomar {

/// Holds a text field to its limit in characters, as the person types. A field's own maximum
/// length counts UTF-16 units, so it would let half as many emoji in as Latin letters; this
/// counts an emoji, a CJK character or a Cyrillic letter as one, like the game server. What an
/// edit brings in beyond the limit is cut at its end: a key pressed in a full field adds
/// nothing, a paste keeps the characters that fit.
class CharacterLimit : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)

public:
    using QValidator::QValidator;

    [[nodiscard]] int limit() const { return m_limit; }
    void setLimit(int limit);

    State validate(QString& input, int& pos) const override;

signals:
    void limitChanged();

private:
    int m_limit = 0; ///< 0 for none
};

} // namespace vellomar
