#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tallygrid {

// An empty scene on a screen of the reference size, with a held clock, seeded random numbers, and data and
// assets folders of its own. The test fails when it leaves an error in `Log`.
class SceneFixture : public testing::Test {
protected:
    SceneFixture();
    ~SceneFixture() override;

    // Puts a file such as "UI/Sample.xml" into the assets folder.
    void WriteAsset(const std::string& file, std::string_view bytes);
    // Instantiates a template given as text.
    SceneObject& Build(std::string_view xml, SceneObject* parent = nullptr);

    // Frames of 1/60 s. The wall clock follows.
    void RunFrames(int count = 1);
    void RunFor(float seconds);

    // Places are in screen space. Each runs one frame, `Tap` two.
    void Down(Vec2 place, int finger = 0);
    void Move(Vec2 place, int finger = 0);
    void Up(int finger = 0);
    void Tap(Vec2 place);
    void Tap(ObjectOf target);

    LogCapture Log;
    TempFolder DataFolder;
    TempFolder AssetsFolder;
};

}  // namespace tallygrid
