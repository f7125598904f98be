/*
 * Switches its own object on or off, and copies the old product's local price into its text.
 */
#include "screens/shop/old_price.h"

#include "engine/graphics/text.h"

namespace tallygrid {

void OldPrice::Show(const IAPProductPtr& gift, const IAPProductPtr& atOldPrice) {
    Object().SetActive(gift && atOldPrice);
    if (atOldPrice) Object().Require<Text>().SetText(atOldPrice->LocalPrice());
}

}  // namespace tallygrid
