/*
 * Keeps a process-wide registry of modules and their types. Register fills both a list, which
 * keeps the order, and a map, which serves the lookup by name.
 */
#include "framework/mallow/utility/assembly.h"

#include <map>

#include "framework/mallow/mallow_exception.h"

namespace tallygrid::mallow::Utility::Assembly {
namespace {

struct Registry {
    std::vector<CodeModule> Modules;
    // The transparent comparison lets GetType search with a string_view without building a string.
    std::map<std::string, TypeId, std::less<>> TypesByName;
};

Registry& TheRegistry() {
    // Built on first use, so static initializers in other source files can register too.
    static Registry registry;
    return registry;
}

}  // namespace

void Register(CodeModule module) {
    Registry& registry = TheRegistry();
    for (const TypeId& type : module.Types) {
        // emplace keeps an existing entry, so the first type registered under a name stays. The
        // longer key below still tells apart types of the same name from different modules.
        registry.TypesByName.emplace(type.FullName(), type);
        registry.TypesByName.emplace(type.FullName() + ", " + module.FullName, type);
    }
    registry.Modules.push_back(std::move(module));
}

std::vector<CodeModule> GetAssemblies() {
    return TheRegistry().Modules;
}

std::vector<TypeId> GetTypes() {
    std::vector<TypeId> types;
    for (const CodeModule& module : TheRegistry().Modules) {
        types.insert(types.end(), module.Types.begin(), module.Types.end());
    }
    return types;
}

TypeId GetType(std::string_view typeName) {
    if (typeName.empty()) throw MallowException("Type name is invalid.");
    const auto& types = TheRegistry().TypesByName;
    const auto found = types.find(typeName);
    return found == types.end() ? TypeId() : found->second;
}

}  // namespace tallygrid::mallow::Utility::Assembly
