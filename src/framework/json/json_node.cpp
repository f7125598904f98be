#include "framework/json/json_node.h"

#include <fmt/format.h>

namespace tallygrid {
namespace {

// The address sanitizer can only watch nodes that are allocated one by one.
#ifdef __SANITIZE_ADDRESS__
constexpr bool UsePool = false;
#else
constexpr bool UsePool = true;
#endif

constexpr int SlotsInBlock = 256;

union Slot {
    Slot* NextSpare;
    alignas(JsonNode) std::byte Node[sizeof(JsonNode)];
};

// Blocks are never given back: the next save needs as many nodes as the last one.
thread_local Slot* spareSlots = nullptr;

void AddSpare(void* memory) {
    spareSlots = new (memory) Slot{.NextSpare = spareSlots};
}

}  // namespace

void* JsonNode::operator new(std::size_t size) {
    if (!UsePool) return ::operator new(size);
    if (!spareSlots) {
        Slot* const block = new Slot[SlotsInBlock];
        for (int index = SlotsInBlock - 1; index >= 0; --index) AddSpare(block + index);
    }
    return std::exchange(spareSlots, spareSlots->NextSpare);
}

void JsonNode::operator delete(void* memory) noexcept {
    if (!UsePool) return ::operator delete(memory);
    AddSpare(memory);
}

void JsonNode::ThrowWrongKind(const JToken& handle, std::string_view operation) {
    throw JInvalidTypeException(operation, handle.Type(), handle.Name());
}

void JsonNode::ThrowEmptyHandle() {
    throw JsonException("Try to use an empty JSON handle!");
}

void JsonNode::ThrowTooDeep() {
    throw JsonException(fmt::format("JSON is nested deeper than {} levels", MaxJsonDepth));
}

}  // namespace tallygrid
