#pragma once

#include "engine/Widgets.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

namespace vellomar {

class CountToggle;
class Scene;

/// A row of toggles that each stand for a number (a card count, a speed), one of them on.
class ToggleRow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> toggles READ toggleObjects CONSTANT)
    Q_PROPERTY(QList<QObject*> counts READ countObjects CONSTANT)

public:
    struct Entry {
        int count;
        QString label;
    };
    ToggleRow(Scene& scene, const std::vector<Entry>& entries);
    ~ToggleRow() override;

    [[nodiscard]] std::size_t size() const { return m_toggles.size(); }
    [[nodiscard]] Toggle& at(std::size_t index) const { return *m_toggles.at(index); }
    [[nodiscard]] int countAt(std::size_t index) const;
    /// The first toggle that stands for `count`, or null.
    [[nodiscard]] Toggle* forCount(int count) const;
    /// Runs `handler(index, on)` on every change of a toggle of the row.
    void onChange(const std::function<void(std::size_t, bool)>& handler);

private:
    [[nodiscard]] QList<QObject*> toggleObjects() const;
    /// Each toggle's `CountToggle`, in the same order: the images the theme gives the tile.
    [[nodiscard]] QList<QObject*> countObjects() const;
    ToggleGroup m_group;
    std::vector<std::unique_ptr<Toggle>> m_toggles;
    std::vector<CountToggle*> m_counts;
};

} // namespace vellomar
