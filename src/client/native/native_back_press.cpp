/*
 * Asks the host to quit when Escape goes down while a client exists.
 */
#include "client/native/native_back_press.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/input/input.h"

namespace tallygrid {

void NativeBackPress::OnUpdate() {
    if (input::KeyWentDown("Escape") && Client::Ins) Client::Ins->Native->Quit();
}

}  // namespace tallygrid
