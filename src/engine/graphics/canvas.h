#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

// Lifts its object and all below it out of the tree's order. Sorted canvases are drawn, and hit, by rising
// order, and equal orders as they stand in the tree; what is on none has the order 0. No mask above it clips
// a sorted canvas, and it never lies below the canvas that holds it.
//
// Attribute: order.
class Canvas : public Component {
public:
    // Until it is given an order, a canvas changes nothing.
    bool IsSorted() const { return _isSorted; }
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order);

    void Bind(Binder& bind) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _isSorted = false;
    int _order = 0;
};

// One opacity for an object and all below it, and two switches for their input.
//
// Attributes: opacity, interactable, blocksHits.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    // When false, the graphics below still stop the pointer, but no handler at or below the group hears it.
    bool Interactable = true;
    // When false, the pointer passes through.
    bool BlocksHits = true;

    void Bind(Binder& bind) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _alpha = 1;
};

// Clips all below its object to the object's rectangle, for drawing and for hits.
class Mask : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tallygrid
