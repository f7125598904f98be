/*
 * Lists the modules that the client runs, taking them from the client's own members. As starting
 * and saving follow this order, moving a line changes both.
 */
#include "app/modules.h"

#include "client/ads/ads_module.h"
#include "client/analytics/analytcs_module.h"
#include "client/core/client.h"
#include "client/core/event_module.h"
#include "client/core/word_filter_module.h"
#include "client/login/login_module.h"
#include "client/native/native_module.h"
#include "client/notification/notification_module.h"
#include "client/purchase/iap_module.h"
#include "game/items/bag_module.h"
#include "game/items/item_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/signin/daily_sign_module.h"
#include "game/tasks/task_module.h"

namespace tallygrid {

// The constructor of `Application` hands this function to `Client::SetModuleList` before the first
// scene loads. Having a member in `Client` is not enough for a module to be listed: it needs a
// line here as well.
void AddGameModules(Client& client) {
    client.AddModule(client.Native);
    client.AddModule(client.Event);
    client.AddModule(client.Ads);
    client.AddModule(client.Analytcs);
    client.AddModule(client.Item);
    client.AddModule(client.Login);
    client.AddModule(client.IAP);
    client.AddModule(client.Notification);
    client.AddModule(client.WordFilter);
    client.AddModule(client.Game);
    client.AddModule(client.Sign);
    client.AddModule(client.Bag);
    client.AddModule(client.Player);
    client.AddModule(client.Task);
}

}  // namespace tallygrid
