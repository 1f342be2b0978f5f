#pragma once

#include <limits>
#include <vector>

#include "engine/ui/style.h"

namespace engine::ui {

/// A box in a flexbox tree. Sizes include padding and border, and nothing has an automatic minimum size.
class FlexNode {
public:
    /// Stands for a size that the content decides.
    static constexpr float Unknown = std::numeric_limits<float>::quiet_NaN();
    /// An x and a y, or a width and a height, indexed by axis.
    using Axes = std::array<float, 2>;

protected:
    ~FlexNode() = default;

    /// Gives the box this size and places all that is inside. Subtrees that have not changed are skipped.
    void Arrange(Axes size);
    void ForgetLayout() {
        _needsArranging = true;
        _measurements.clear();
    }

    virtual const ComputedStyle& FlexStyle() const = 0;
    /// The children that are displayed.
    virtual std::vector<FlexNode*> FlexChildren() const = 0;
    /// The size of the box's own content, such as text, when it may be `maxWidth` wide (which can be infinite).
    virtual Axes MeasureContent(float maxWidth) = 0;
    /// Called when a layout pass has moved or resized the box.
    virtual void OnPlaced() = 0;

    Axes _position{};  ///< From the parent's outer corner.
    Axes _size{};

private:
    friend class FlexContainer;

    struct Measurement {
        std::array<float, 3> question;
        Axes answer;
    };

    Axes Measure(Axes size, float maxWidth);
    void Place(Axes position, Axes size);

    std::vector<Measurement> _measurements;
    bool _needsArranging = true;
};

}  // namespace engine::ui
