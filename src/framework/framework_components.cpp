/*
 * Enters the framework's components in the shared `ComponentRegistry`, each under the name by
 * which templates refer to it. `RegisterFrameworkComponents` enters the widgets and general
 * components itself, then passes the same registry to three helpers for modules, samples and
 * editing aids. The strings are written out apart from the class names, so renaming a class leaves
 * templates working as long as its string stays.
 */
#include "framework/framework_components.h"

#include "engine/templates/component_registry.h"
#include "framework/editing/annotations.h"
#include "framework/editing/mul_mat_particle.h"
#include "framework/entities/entity.h"
#include "framework/fsm/samples/control.h"
#include "framework/fsm/samples/play_state.h"
#include "framework/localization/image_sprite_reassign.h"
#include "framework/localization/show_by_lang.h"
#include "framework/localization/text_font_reassign.h"
#include "framework/localization/text_helper.h"
#include "framework/modules/mod_controller.h"
#include "framework/modules/mod_fsm.h"
#include "framework/modules/mod_sign.h"
#include "framework/samples/data_table_use_example.h"
#include "framework/ui/debug_rect_mask_2d.h"
#include "framework/ui/item_long_tap_loop_do_task.h"
#include "framework/ui/raw_image_pot.h"
#include "framework/ui/steady_motion.h"
#include "framework/ui/test_ui_grey.h"
#include "framework/ui/text_pro.h"
#include "framework/ui/ui_mod.h"
#include "framework/ui/y_toggle_set.h"
#include "framework/util/object_pool.h"

namespace tallygrid {
namespace {

// The names leave out the namespaces: `mallow::Entity` is plain `Entity` to a template. Its own
// callbacks are empty, so one made from a template does nothing when it is initialised, shown,
// updated or hidden.
void AddModules(ComponentRegistry& registry) {
    registry.Add<mallow::Entity>("Entity");
    registry.Add<ModController>("ModController");
    registry.Add<ModFsm>("ModFsm");
    registry.Add<ModSign>("ModSign");
}

void AddSamples(ComponentRegistry& registry) {
    registry.Add<yfsm::Control>("Control");
    // Templates have to use this exact spelling, which is also that of the class.
    registry.Add<samples::DataTableUseExmaple>("DataTableUseExmaple");
    registry.Add<yfsm::GameOverState>("GameOverState");
    registry.Add<yfsm::MenuState>("MenuState");
    registry.Add<yfsm::PauseState>("PauseState");
    registry.Add<yfsm::PlayState>("PlayState");
}

// All but `MulMatParticle` are empty classes here, entered so that a template may name them.
// `MulMatParticle` also takes the attribute `mats`.
void AddEditingAids(ComponentRegistry& registry) {
    registry.Add<Misc>("Misc");
    registry.Add<MulMatParticle>("MulMatParticle");
    registry.Add<SampleAnimation>("SampleAnimation");
    registry.Add<ShowGizmosIcon>("ShowGizmosIcon");
}

}  // namespace

void RegisterFrameworkComponents() {
    ComponentRegistry& registry = ComponentRegistry::Ins();
    // `TextHelper` goes with both kinds of text, which is how they come by the attribute `key`;
    // `RawImagePot` is entered without it.
    registry.AddWidget<Text, TextHelper>("Text");
    registry.AddWidget<TextPro, TextHelper>("TextPro");
    registry.AddWidget<RawImagePot>("RawImagePot");

    registry.Add<DebugRectMask2D>("DebugRectMask2D");
    registry.Add<ImageSpriteReassign>("ImageSpriteReassign");
    registry.Add<ItemLongTapLoopDoTask>("ItemLongTapLoopDoTask");
    registry.Add<Move>("Move");
    registry.Add<ObjectPool>("ObjectPool");
    registry.Add<Rotate>("Rotate");
    registry.Add<ShowByLang>("ShowByLang");
    registry.Add<TestUIGrey>("TestUIGrey");
    registry.Add<TextFontReassign>("TextFontReassign");
    registry.Add<UIBehaviour>("UIBehaviour");
    // `UIMod` is a class template, so the empty brackets choose its default arguments, and the
    // name `UIMod` stands for that one instance.
    registry.Add<UIMod<>>("UIMod");
    registry.Add<UIPool>("UIPool");
    registry.Add<UIStack>("UIStack");
    registry.Add<YToggleSet>("YToggleSet");

    AddModules(registry);
    AddSamples(registry);
    AddEditingAids(registry);
}

}  // namespace tallygrid
