#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/types/type_id.h"

// Finds types by name. A program cannot list its own types, so whoever wants theirs found registers them.
namespace tallygrid::mallow::Utility::Assembly {

struct CodeModule {
    std::string FullName;
    std::vector<TypeId> Types;
};

void Register(CodeModule module);

// In the order of registration.
std::vector<CodeModule> GetAssemblies();
std::vector<TypeId> GetTypes();

// The first type of that full name; "name, module" looks in one module only. No type when there is none.
TypeId GetType(std::string_view typeName);

}  // namespace tallygrid::mallow::Utility::Assembly
