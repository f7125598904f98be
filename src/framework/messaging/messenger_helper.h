#pragma once

#include "engine/scene/component.h"
#include "framework/messaging/messenger.h"

namespace tallygrid {

// Delivers the queued messages of `Messenger` every frame, and cleans the hub up when it goes with its scene.
class MessengerHelper : public Component {
public:
    void CleanMessenger() { Messenger::Cleanup(); }

protected:
    void OnUpdate() override { Messenger::Update(); }
    void OnDisable() override { CleanMessenger(); }
    void OnDestroy() override { CleanMessenger(); }
};

}  // namespace tallygrid
