#pragma once

#include "DataStructs/Records.h"

#include <QObject>
#include <QString>

namespace vellomar {

/// How one shop item looks: its name, its picture, and whether it shows as bought.
class ShopItemButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString blurb READ blurb CONSTANT)
    Q_PROPERTY(bool purchased READ purchased NOTIFY lookChanged)
    Q_PROPERTY(double alpha READ alpha NOTIFY lookChanged)
    Q_PROPERTY(QString previewText READ previewText NOTIFY lookChanged)

public:
    static constexpr double kOwnedAlpha = 0.25;

    ShopItemButton(QString name, QString icon, QString blurb, QObject* parent)
        : QObject(parent)
        , m_name(std::move(name))
        , m_icon(std::move(icon))
        , m_blurb(std::move(blurb))
    {
    }

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QString& icon() const { return m_icon; }
    [[nodiscard]] const QString& blurb() const { return m_blurb; }
    [[nodiscard]] bool purchased() const { return m_purchased; }
    [[nodiscard]] double alpha() const { return m_purchased ? kOwnedAlpha : 1.0; }
    [[nodiscard]] const QString& previewText() const { return m_previewText; }
    void setPreviewText(const QString& text);

    void showAsPurchased();
    void showAsAvailable();

signals:
    void lookChanged();

private:
    QString m_name;
    QString m_icon;
    QString m_blurb;
    bool m_purchased = false;
    QString m_previewText = tr("Preview");
};

/// One item of the chip shop: what it is, what kind, what it costs, and its look.
class ShopItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(vellomar::ShopItemButton* button READ button CONSTANT)
    Q_PROPERTY(int cost READ cost CONSTANT)
    Q_PROPERTY(int type READ typeNumber CONSTANT)
    Q_PROPERTY(bool owned READ isOwned NOTIFY ownedChanged)
    Q_PROPERTY(bool previewable READ previewable CONSTANT)

public:
    ShopItem(ItemID item, ItemType type, int cost, ShopItemButton* button, QObject* parent);

    ItemID item;
    ItemType type;

    [[nodiscard]] ShopItemButton* button() const { return m_button; }
    [[nodiscard]] int cost() const { return m_cost; }
    [[nodiscard]] int typeNumber() const { return int(type); }
    [[nodiscard]] bool isOwned() const { return m_owned; }
    void setOwned(bool owned);
    [[nodiscard]] bool previewable() const { return type != ItemType::AddOn; }

    /// The flip style or match animation the item plays; 0 for the others.
    [[nodiscard]] int getAnimNoForID() const;
    /// The theme the item shows; 0 for the others.
    [[nodiscard]] int getThemeNoFromID() const;
    [[nodiscard]] QString getItemName() const { return m_button->name(); }
    void changeCountdown(const QString& text) { m_button->setPreviewText(text); }

signals:
    void ownedChanged();

private:
    int m_cost;
    ShopItemButton* m_button;
    bool m_owned = false;
};

} // namespace vellomar
