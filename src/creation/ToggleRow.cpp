/*
 * Builds one toggle per entry, joins them in one group and gives each a CountToggle component in
 * the scene. Both vectors are filled together, so an index means the same entry in each. The row
 * owns the toggles but the scene owns the components, so the count pointers hold only while those
 * live.
 */
#include "creation/ToggleRow.h"

#include "UtilsClasses/widgets/Toggles.h"
#include "engine/Scene.h"

namespace vellomar {

ToggleRow::ToggleRow(Scene& scene, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries) {
        auto toggle = std::make_unique<Toggle>();
        toggle->setText(entry.label);
        toggle->setGroup(&m_group);
        toggle->setTag(QStringLiteral("Toggle")); // the theme gives its tile the toggle sprites
        m_counts.push_back(&scene.add<CountToggle>(toggle.get(), entry.count, true));
        m_toggles.push_back(std::move(toggle));
    }
}

ToggleRow::~ToggleRow()
{
    // Detaches them while the group and every toggle still exist; the members are destroyed after
    // this body.
    for (auto& toggle : m_toggles)
        toggle->setGroup(nullptr);
}

int ToggleRow::countAt(std::size_t index) const
{
    return m_counts.at(index)->count;
}

Toggle* ToggleRow::forCount(int count) const
{
    // With counts 3, 5, 5, asking for 5 gives the toggle at index 1.
    for (std::size_t i = 0; i < m_toggles.size(); ++i)
        if (countAt(i) == count)
            return m_toggles[i].get();
    return nullptr;
}

void ToggleRow::onChange(const std::function<void(std::size_t, bool)>& handler)
{
    for (std::size_t i = 0; i < m_toggles.size(); ++i)
        m_toggles[i]->onValueChanged([handler, i](bool on) { handler(i, on); });
}

QList<QObject*> ToggleRow::toggleObjects() const
{
    QList<QObject*> list;
    for (const auto& toggle : m_toggles)
        list.push_back(toggle.get());
    return list;
}

QList<QObject*> ToggleRow::countObjects() const
{
    QList<QObject*> list;
    for (CountToggle* count : m_counts)
        list.push_back(count);
    return list;
}

} // namespace vellomar
