#pragma once

namespace tallygrid {

class Client;

// The game's modules, in the order in which they start and are saved. For `Client::SetModuleList`.
void AddGameModules(Client& client);

}  // namespace tallygrid
