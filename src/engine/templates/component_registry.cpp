/*
 * Maps the element names that templates can use to entries for the engine's own components. The
 * constructor fills the table when Ins is first called, and Find then looks names up in it.
 */
#include "engine/templates/component_registry.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/audio/audio.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/line.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace tallygrid {

ComponentRegistry::ComponentRegistry() {
    // The last type is the one the element is named after; those before it are the components it
    // is registered together with. ScrollView and ListView thus include an Image and a Mask.
    AddWidget<Image>("Image");
    AddWidget<Text>("Text");
    AddWidget<Line>("Line");
    AddWidget<ParticleSystem>("ParticleSystem");
    AddWidget<Image, Button>("Button");
    AddWidget<Image, Toggle>("Toggle");
    AddWidget<Image, Slider>("Slider");
    AddWidget<Image, InputField>("InputField");
    AddWidget<Image, Mask, ScrollView>("ScrollView");
    AddWidget<Image, Mask, ListView>("ListView");

    Add<Animator>("Animator");
    Add<AudioSource>("AudioSource");
    Add<Canvas>("Canvas");
    Add<CanvasGroup>("CanvasGroup");
    Add<Collider>("Collider");
    Add<GridLayout>("GridLayout");
    Add<HorizontalLayout>("HorizontalLayout");
    Add<IgnoreLayout>("IgnoreLayout");
    Add<Mask>("Mask");
    Add<ToggleGroup>("ToggleGroup");
    Add<Track>("Track");
    Add<Tweener>("Tweener");
    Add<VerticalLayout>("VerticalLayout");
}

ComponentRegistry& ComponentRegistry::Ins() {
    // Built on first use, so code that runs during static initialisation can already call Ins, and
    // the language makes sure it is built once even across threads.
    static ComponentRegistry registry;
    return registry;
}

// Null for an unknown name, which the caller has to check.
const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace tallygrid
