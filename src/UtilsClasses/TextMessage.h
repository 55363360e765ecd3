#pragma once

#include <QString>

namespace vellomar {

class Scene;
class UrlOpener;

/// The address that opens the text-message composer with `body` written in.
QString smsAddress(const QString& body);

/// Opens the text-message composer with `body`. Where no program takes it, the text goes to the
/// clipboard and a notice in `scene` says so. True when the composer opened.
bool sendTextMessage(UrlOpener& opener, Scene& scene, const QString& body);

} // namespace vellomar
