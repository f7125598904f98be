#include "app/components.h"

#include "client/client_components.h"
#include "engine/templates/component_registry.h"
#include "framework/framework_components.h"
#include "host/host_components.h"
#include "screens/widgets/back_buttons.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

void AddWidgets(ComponentRegistry& registry) {
    registry.Add<BackKeyButton>("BackKeyButton");
    registry.Add<Dialog>("Dialog");
    registry.Add<MenuBackBtn>("MenuBackBtn");
}

void AddCurrency(ComponentRegistry&) {}

void AddPlay(ComponentRegistry&) {}

void AddResults(ComponentRegistry&) {}

void AddHome(ComponentRegistry&) {}

void AddTasksAndSettings(ComponentRegistry&) {}

void AddJigsaw(ComponentRegistry&) {}

void AddShop(ComponentRegistry&) {}

void AddActivityHub(ComponentRegistry&) {}

void AddAdventureMap(ComponentRegistry&) {}

void AddChests(ComponentRegistry&) {}

void AddDesktop(ComponentRegistry& registry) {
    RegisterHostComponents(registry);
}

}  // namespace

void RegisterComponents() {
    ComponentRegistry& registry = ComponentRegistry::Ins();
    RegisterFrameworkComponents();
    RegisterClientComponents(registry);
    AddWidgets(registry);
    AddCurrency(registry);
    AddPlay(registry);
    AddResults(registry);
    AddHome(registry);
    AddTasksAndSettings(registry);
    AddJigsaw(registry);
    AddShop(registry);
    AddActivityHub(registry);
    AddAdventureMap(registry);
    AddChests(registry);
    AddDesktop(registry);
}

}  // namespace tallygrid
