#include "fuzz/fuzz_entry.h"
#include "fuzz/save_check.h"

namespace {

std::string CheckSave(std::string_view save) {
    // It lives for the whole run.
    static auto* loading = new tallygrid::fuzz::SaveLoading();
    return loading->CheckSave(save);
}

}  // namespace

TALLYGRID_FUZZ_CHECK(CheckSave)
