#pragma once

#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"

namespace tallygrid {

// Shows which page of a paged list is in sight and how many there are, between two buttons that turn it. Its
// look is "UI/Pieces/ListPager".
//
// Attribute: list. Handler: Turn(pages).
class ListPager : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnUpdate() override;
    void Turn(int pages);

    Ref<ListView> _list;
    Ref<Text> _number;
    Ref<Button> _previous;
    Ref<Button> _next;
    int _shownPage = -1;
    int _shownCount = 0;
};

}  // namespace tallygrid
