#pragma once

#include <string>
#include <vector>

#include "framework/ui/ui_stack.h"

namespace tallygrid {

template <class T = void>
class UIMod;

// A screen stack that opens screens by resource path: `Overlay({"UI/BlackBg", "UI/SetDialog"}, {coins})`.
template <>
class UIMod<void> : public UIStack {
public:
    // A note of the owner's, such as the name of the screen on top. The stack neither sets nor reads it.
    std::string Current;

    // Prefers the current language's copy. Throws `AssetError` when there is none at all.
    static TemplatePtr GetTemplate(const std::string& name);

    // A screen outside the pages: it belongs to no group and gets no show notice.
    virtual SceneObject& Spawn(const std::string& name);

    virtual Ref<UIGroup> Cover(const std::vector<std::string>& names, bool destroyBefore = false,
                               const Args& args = {});
    virtual Ref<UIGroup> Overlay(const std::vector<std::string>& names, const Args& args = {});
};

// The stack `T`, reached through `Ins` while it exists. An override of either hook calls this base.
template <class T>
class UIMod : public UIMod<> {
public:
    static Ref<T> Ins() { return _instance; }

protected:
    void OnCreate() override {
        UIMod<>::OnCreate();
        _instance = dynamic_cast<T&>(*this);
    }

    void OnDestroy() override { _instance = nullptr; }

private:
    static inline Ref<T> _instance;
};

}  // namespace tallygrid
