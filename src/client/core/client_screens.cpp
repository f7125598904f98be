/*
 * Hands out the shared screens by reference, or a static do-nothing object while none are set, so
 * callers need no null check.
 */
#include "client/core/client_screens.h"

namespace tallygrid {
namespace {

std::shared_ptr<ClientScreens> current;

}  // namespace

ClientScreens& ClientScreens::Ins() {
    static ClientScreens none;
    return current ? *current : none;
}

void ClientScreens::Set(std::shared_ptr<ClientScreens> screens) {
    current = std::move(screens);
}

}  // namespace tallygrid
