/*
 * Ties each colour to the attribute that bears its name, so a name changed here must change in the
 * scene as well.
 */
#include "screens/widgets/mod_data.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void ModData::Bind(Binder& bind) {
    bind.Value("color_normal", color_normal);
    bind.Value("color_grey", color_grey);
    bind.Value("color_TipGreen", color_TipGreen);
    bind.Value("color_fontGrey", color_fontGrey);
    bind.Value("color_selected", color_selected);
    bind.Value("color_transparent", color_transparent);
}

}  // namespace tallygrid
