#pragma once

#include "DataStructs/Types.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <map>
#include <vector>

namespace vellomar {

/// The chart of the statistics panel as C++ state: named categories of points, the views of the
/// two axes and the horizontal division. The graph writes it in batches; the QML chart redraws
/// when a batch ends. Horizontal axis values are seconds (see `axisValue`).
class StatsChart : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY redrawn)
    Q_PROPERTY(QDateTime xMin READ xMin NOTIFY redrawn)
    Q_PROPERTY(QDateTime xMax READ xMax NOTIFY redrawn)
    Q_PROPERTY(double yMin READ yMin NOTIFY redrawn)
    Q_PROPERTY(double yMax READ yMax NOTIFY redrawn)
    Q_PROPERTY(int tickCount READ tickCount NOTIFY redrawn)
    Q_PROPERTY(QString dateFormat READ dateFormat NOTIFY redrawn)
    Q_PROPERTY(bool empty READ empty NOTIFY redrawn)
    Q_PROPERTY(int animationMs READ animationMs NOTIFY redrawn)

public:
    enum class Shape { Line, Curve };
    struct Point {
        double x = 0;
        double y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };
    struct Category {
        Shape shape = Shape::Line;
        bool smooth = false;
        std::vector<Point> points;
    };

    using QObject::QObject;

    /// A date-time as a horizontal axis value: seconds since the first representable one.
    [[nodiscard]] static double axisValue(DateTime when);

    void beginBatch();
    void endBatch();
    void clearCategory(const QString& name, Shape shape);
    void addPoint(const QString& name, Point point);
    void makeSmooth(const QString& name);
    /// The horizontal view follows the points until a view is set.
    void setAutoHorizontalView();
    void setHorizontalView(double origin, double size);
    void setVerticalView(double origin, double size);
    void setHorizontalDivision(double units);
    /// The next drawing moves the points into place over this time.
    void animatePoints(double seconds);

    [[nodiscard]] const Category* category(const QString& name) const;
    [[nodiscard]] double horizontalOrigin() const { return m_xOrigin; }
    [[nodiscard]] double horizontalSize() const { return m_xSize; }
    [[nodiscard]] double verticalOrigin() const { return m_yOrigin; }
    [[nodiscard]] double verticalSize() const { return m_ySize; }
    [[nodiscard]] double horizontalDivision() const { return m_division; }
    [[nodiscard]] bool autoHorizontal() const { return m_autoX; }

    // What the QML chart reads.
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] QDateTime xMin() const;
    [[nodiscard]] QDateTime xMax() const;
    [[nodiscard]] double yMin() const { return m_yOrigin; }
    [[nodiscard]] double yMax() const { return m_yOrigin + m_ySize; }
    [[nodiscard]] int tickCount() const;
    [[nodiscard]] QString dateFormat() const;
    [[nodiscard]] bool empty() const;
    [[nodiscard]] int animationMs() const { return m_animationMs; }
    /// The points of a category as the chart's (milliseconds since 1970, value) pairs.
    Q_INVOKABLE QVariantList pointsOf(const QString& name) const;
    Q_INVOKABLE bool isSmooth(const QString& name) const;

signals:
    void redrawn();

private:
    /// The shown horizontal range, in axis values.
    [[nodiscard]] std::pair<double, double> shownRange() const;

    std::map<QString, Category> m_categories;
    double m_xOrigin = 0;
    double m_xSize = 0;
    double m_yOrigin = 0;
    double m_ySize = 105;
    double m_division = 0;
    bool m_autoX = true;
    int m_batch = 0;
    int m_revision = 0;
    int m_animationMs = 0;
};

} // namespace vellomar
