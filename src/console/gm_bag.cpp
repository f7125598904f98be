/*
 * Draws two lists for the chosen class of items: the entries held, and the whole catalogue of that
 * class to add from. Rebuild fills both lists from the game's modules, and the drawing methods
 * work on those copies in between. Changes go out through GMConsole::AddItem. The add buttons pass
 * Rebuild as its callback, while the step buttons leave the lists as they are.
 */
#include "console/gm_bag.h"

#include <array>

#include "client/core/client.h"
#include "console/gm_console.h"
#include "engine/gui/gui.h"
#include "engine/platform/utf8.h"
#include "game/items/bag_module.h"
#include "game/items/item_module.h"
#include "game/player/player_module.h"

namespace tallygrid {
namespace {

// Both arrays are indexed by _itemClass, so a class added to one needs its partner at the same
// place in the other.
constexpr std::array ClassTypes{ItemType::Diamond, ItemType::Key_AdventureBox};
const std::vector<std::string> ClassNames{"体力", "冒险活动宝箱钥匙"};

constexpr size_t CharactersPerLine = 4;
constexpr int ButtonsPerRow = 4;
constexpr Vec2 EntryListSize{330, 180};
constexpr float EntryGridWidth = 300;
constexpr float DetailHeight = 60;
constexpr float AmountLabelWidth = 30;
constexpr float AmountWidth = 100;
constexpr Vec2 StepButtonSize{45, 0};
constexpr float AddListHeight = 280;
constexpr Vec2 AddButtonSize{73, 60};

// Diamonds refill as stamina, without the bag hearing of it.
int HeldAmount(const BagItemInfo& entry) {
    return entry.Data->ItemType == ItemType::Diamond ? Client::Ins->Player->GetStamina() : entry.Amount;
}

}  // namespace

// Counts decoded characters rather than bytes, so a break cannot split a multi-byte character.
// Nine characters give lines of 4, 4 and 1; exactly four give one line with no break after it.
std::string GMBag::ButtonLabel(std::string_view name) {
    const std::u32string characters = utf8::Decode(name);
    std::u32string label;
    for (size_t index = 0; index < characters.size(); ++index) {
        if (index > 0 && index % CharactersPerLine == 0) label += U'\n';
        label += characters[index];
    }
    return utf8::Encode(label);
}

void GMBag::ItemList::Add(const ItemData& item) {
    IDs.push_back(item.ID);
    Labels.push_back(ButtonLabel(item.Name));
}

void GMBag::OnWinClose() {
    _items = {};
    _addItem = {};
}

// Leaves _selected alone, so it may point past the end of a list that has become shorter.
void GMBag::Rebuild() {
    const ItemType type = ClassTypes[_itemClass];
    _items = {};
    for (const BagItemInfo* entry : Client::Ins->Bag->GetItems(type)) {
        if (HeldAmount(*entry) > 0) _items.Add(*entry->Data);
    }
    _addItem = {};
    for (const ItemData* item : Client::Ins->Item->GetItems(type)) _addItem.Add(*item);
}

void GMBag::DrawContents() {
    DrawClasses();
    gui::ScrollView("持有", EntryListSize, [this] {
        _selected = gui::SelectionGrid(_selected, _items.Labels, ButtonsPerRow, EntryGridWidth);
    });
    gui::Area(DetailHeight, [this] { DrawChosenEntry(); });
    gui::ScrollView("添加", {0, std::min(AddListHeight, gui::FreeHeight())}, [this] { DrawAddButtons(); });
}

void GMBag::DrawClasses() {
    const int choice = gui::SelectionGrid(_itemClass, ClassNames, static_cast<int>(ClassNames.size()));
    if (choice == _itemClass) return;
    _itemClass = choice;
    Rebuild();
    if (!_items.IDs.empty()) _selected = std::min(_selected, static_cast<int>(_items.IDs.size()) - 1);
}

void GMBag::DrawChosenEntry() {
    // Covers an empty list as well as a selection left over from a longer one.
    if (_selected >= std::ssize(_items.IDs)) return;
    const BagItemInfo& entry = *Client::Ins->Bag->AcquireItemInfo(_items.IDs[_selected]);

    gui::Label(fmt::format("【{0}】 {0}", entry.Data->ID));
    gui::Row("数量", [&entry] {
        gui::Label("数量", AmountLabelWidth);
        gui::Readout(std::to_string(HeldAmount(entry)), AmountWidth);
        for (const int step : {10, 100, -10, -100}) {
            if (!gui::Button(fmt::format("{:+}", step), StepButtonSize)) continue;
            // A removal stops at zero: with 30 held, -100 becomes -30. An entry emptied here keeps
            // its place until the next Rebuild, so it can be raised again.
            GMConsole::AddItem(*entry.Data, std::max(step, -HeldAmount(entry)));
        }
    });
}

void GMBag::DrawAddButtons() {
    const std::optional<int> choice = gui::ButtonGrid(_addItem.Labels, ButtonsPerRow, AddButtonSize);
    if (!choice) return;
    const ItemModule& catalogue = *Client::Ins->Item;
    // The callback runs before AddItem returns. It replaces _addItem, which is harmless to the
    // item passed here because that belongs to the catalogue.
    GMConsole::AddItem(*catalogue[_addItem.IDs[*choice]], 1, [this] { Rebuild(); });
}

}  // namespace tallygrid
