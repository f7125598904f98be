#pragma once

namespace tallygrid {

// Gives the client and the rules the screens that they open without knowing them.
void LinkScreens();

}  // namespace tallygrid
