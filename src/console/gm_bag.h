#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/gm_window.h"

namespace tallygrid {

class ItemData;

// The console's window for stamina and chest keys: a class of items, the entries of it that the player holds
// with buttons that change the chosen one, and every item of the class to be added.
class GMBag : public GMWindow {
public:
    GMBag() : GMWindow("背包") {}

    // An item's name in lines of four characters.
    static std::string ButtonLabel(std::string_view name);

    void OnWinOpen() override { Rebuild(); }
    void OnWinClose() override;

private:
    // Item IDs and their labels. Unlike pointers they stay good when the game restarts behind the window.
    struct ItemList {
        std::vector<int> IDs;
        std::vector<std::string> Labels;

        void Add(const ItemData& item);
    };

    void DrawContents() override;
    void DrawClasses();
    void DrawChosenEntry();
    void DrawAddButtons();
    void Rebuild();

    int _itemClass = 0;
    int _selected = 0;
    ItemList _items;
    ItemList _addItem;
};

}  // namespace tallygrid
