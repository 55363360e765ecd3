#pragma once

#include "engine/Component.h"

#include <QString>

namespace vellomar {

class Engine;

/// Scene switching: every scene change goes through here.
namespace Utils {

/// Loads `scene` in place of every loaded scene and ends once it stands. Callers run it on their
/// own component (which the switch destroys) or await it as a step of a task of their own.
Task goToScene(Engine& engine, QString scene);

/// The same, started on `owner`.
void goToScene(Component& owner, const QString& scene);

} // namespace Utils
} // namespace vellomar
