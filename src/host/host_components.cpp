/*
 * Pairs the names that templates use with the host's component classes, and so has to run before a
 * host template is instantiated.
 */
#include "host/host_components.h"

#include "engine/templates/component_registry.h"
#include "host/host_panel.h"
#include "host/host_screen.h"
#include "host/order_summary.h"
#include "host/video_panel.h"

namespace tallygrid {

void RegisterHostComponents(ComponentRegistry& registry) {
    registry.Add<HostPanel>("HostPanel");
    registry.Add<HostScreen>("HostScreen");
    registry.Add<OrderSummary>("OrderSummary");
    registry.Add<VideoPanel>("VideoPanel");
}

}  // namespace tallygrid
