#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tallygrid {

// Places the active children of its object, whenever one of them or the object has changed. That happens as
// soon as a template is instantiated, and afterwards before the frame is drawn or at `layout::Flush`.
//
// Attributes: spacing; padding (as an object's margin); align (as an object's anchor: where the children
// stand when they leave room); fit, by which the object takes their extent along the layout.
class LayoutGroup : public Component {
public:
    float Spacing() const { return _spacing.x; }
    void SetSpacing(float spacing);

    // Places the children now.
    void Arrange();

    void Bind(Binder& bind) override;

protected:
    // Gives each child its rectangle within `area`, and answers with the extent of them all.
    virtual Vec2 Place(const std::vector<SceneObject*>& children, const Rect& area) = 0;
    // 1 along each axis on which `fit` acts.
    virtual Vec2 FittedAxes() const = 0;

    static void Put(SceneObject& child, const Rect& place);

    Vec2 _spacing{0};
    Vec2 _alignment{0.5f};

private:
    void OnEnable() override { Invalidate(); }
    void OnResize() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }
    void Invalidate();

    Rect _padding;
    bool _fits = false;
    bool _isQueued = false;
};

// Children keep their own sizes, unless `expand` shares the length out evenly or `stretch` gives them the
// whole breadth.
class LinearLayout : public LayoutGroup {
public:
    void Bind(Binder& bind) override;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    Vec2 Place(const std::vector<SceneObject*>& children, const Rect& area) override;
    Vec2 FittedAxes() const override;

    int _axis;
    bool _expands = false;
    bool _stretches = false;
};

// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

// From top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

// Rows of `columns` children from the top, each of the size `cell`, or sharing the area evenly without one.
class GridLayout : public LayoutGroup {
public:
    void Bind(Binder& bind) override;

private:
    Vec2 Place(const std::vector<SceneObject*>& children, const Rect& area) override;
    Vec2 FittedAxes() const override { return {0, 1}; }

    int _columns = 1;
    Vec2 _cell{0};
};

// No layout group places an object that carries this.
class IgnoreLayout : public Component {};

namespace layout {

// Arranges every group that is waiting for it.
void Flush();

}  // namespace layout
}  // namespace tallygrid
