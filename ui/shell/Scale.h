#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace tavo::ui {

// A rectangle in layout units.
struct Place {
    double left, top, width, height;
};

// The window is designed in layout units of 1/1440 inch on a surface of 12288 x 9716
// units, which is stretched to the screen, each axis by its own factor.
class Scale {
public:
    static constexpr double kDesignWidth = 12288;
    static constexpr double kDesignHeight = 9716;

    Scale() = default;
    explicit Scale(QSize screen)
        : horizontal_(screen.width() / kDesignWidth), vertical_(screen.height() / kDesignHeight) {}

    // Pixels per layout unit.
    double horizontal() const { return horizontal_; }
    double vertical() const { return vertical_; }

    int x(double units) const { return static_cast<int>(std::lround(units * horizontal_)); }
    int y(double units) const { return static_cast<int>(std::lround(units * vertical_)); }

    // Edges are rounded rather than sizes, so that areas designed to meet still meet.
    QRect rect(double left, double top, double width, double height) const {
        const int l = x(left);
        const int t = y(top);
        return QRect(l, t, x(left + width) - l, y(top + height) - t);
    }

    QRect rect(const Place& p) const { return rect(p.left, p.top, p.width, p.height); }

    // A unit is 1/15 pixel on the 96 dpi design screen, so 15 times the smaller axis
    // factor is how much larger than designed the screen is.
    double fontFactor() const { return 15.0 * std::min(horizontal_, vertical_); }

    // A font of `points` design points, sized in pixels so that it keeps its proportion
    // to the layout whatever dpi the platform reports.
    QFont font(double points, QFont base = QFont()) const {
        base.setPixelSize(
            std::max(1, static_cast<int>(std::lround(points * fontFactor() * 4.0 / 3.0))));
        return base;
    }

private:
    double horizontal_ = 1.0 / 15;
    double vertical_ = 1.0 / 15;
};

}  // namespace tavo::ui
