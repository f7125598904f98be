#pragma once

#include "client/purchase/iap_product.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

// On the struck-through text beside a gift's price: what the gift would cost without its discount. It shows
// only while there is both a gift and such a price.
class OldPrice : public Component {
public:
    void Show(const IAPProductPtr& gift, const IAPProductPtr& atOldPrice);
};

}  // namespace tallygrid
