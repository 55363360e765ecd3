/*
 * Registers the card types with QML, which can create the geometry itself but only use the other
 * objects that C++ hands it.
 */
#include "presentation/cards/CardQmlTypes.h"

#include "presentation/art/CardArtLibrary.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/effects/CardEffect.h"
#include "presentation/effects/CardGeometry.h"

#include <QtQml/qqml.h>

namespace vellomar {

void registerCardQmlTypes()
{
    constexpr const char* uri = "Vellomar.Cards";
    qmlRegisterType<CardGeometry>(uri, 1, 0, "CardGeometry");
    // The message QML reports when a document tries to create one of the types below, whose
    // instances it may still read and bind to.
    const QString why = QStringLiteral("made by the game's C++");
    qmlRegisterUncreatableType<Card>(uri, 1, 0, "Card", why);
    qmlRegisterUncreatableType<CardDisperse>(uri, 1, 0, "CardDisperse", why);
    qmlRegisterUncreatableType<CardStage>(uri, 1, 0, "CardStage", why);
    qmlRegisterUncreatableType<CardEffect>(uri, 1, 0, "CardEffect", why);
    qmlRegisterUncreatableType<CardArtLibrary>(uri, 1, 0, "CardArtLibrary", why);
}

} // namespace vellomar
