#pragma once

#include <gmock/gmock.h>

#include "content/content_error.h"
#include "content/files.h"
#include "support/temp_folder.h"

namespace tallygrid::content {

// Empty folders for one run of a step of the content builder.
class StepFixture {
public:
    explicit StepFixture(void (*step)(const Folders&)) : _step(step) {}

    void Write(const std::string& source, std::string_view text) { WriteFile(_content / source, text); }
    std::string Asset(const std::string& name) const { return ReadFile(_assets / name); }

    // The step's complaint; empty if the content is sound.
    std::string Run() {
        try {
            _step({_content.Path(), _assets.Path()});
            return {};
        } catch (const ContentError& error) {
            return error.what();
        }
    }

private:
    void (*_step)(const Folders&);
    TempFolder _content;
    TempFolder _assets;
};

}  // namespace tallygrid::content
