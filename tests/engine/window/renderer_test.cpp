/*
 * Checks that a window drawn through Renderer with SDL's software driver shows the same pixels as
 * DrawList::Rasterize makes of the same frame. The fixture writes two small sprites, opens a
 * hidden window and puts the renderer on it; a test then builds a scene, records it, presents it
 * and reads the window's surface back. One test redraws the whole window for a list of transforms.
 * The other presents a second frame through its damaged rectangles alone, so what lies outside
 * them must still be right from the first Present.
 */
#include "engine/window/renderer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

constexpr Vec2 WindowSize{108, 192};

// A window of SDL's offscreen driver, drawn into without a graphics card as on a desktop without OpenGL, and
// a mark that no turn or flip leaves as it was: red over blue, with a green corner at its top left.
class WindowWithoutCard : public SceneFixture {
protected:
    // The screen gets the window's size first, so that a rasterized frame and the window's surface
    // can be compared pixel for pixel.
    WindowWithoutCard() {
        screen::SetPixelSize(WindowSize);
        WriteAsset("Mark.svg", R"(<svg width="20" height="20"><rect width="20" height="10" fill="#f00"/>
                                  <rect y="10" width="20" height="10" fill="#00f"/>
                                  <rect width="6" height="6" fill="#0f0"/></svg>)");
        // The coloured dots lie unevenly, so a turn or a flip moves them to other places. The blue
        // one has an alpha of 128 out of 255, which brings blending into the comparison.
        Bitmap dots(4, 4, {255, 255, 255, 255});
        dots.At(0, 0) = dots.At(3, 1) = {255, 0, 0, 255};
        dots.At(1, 3) = {0, 0, 255, 128};
        WriteAsset("Dots.png", dots.EncodePng());
        // SDL reads this hint when a renderer is created, so it has to be set before Window is
        // filled.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The ASSERT macros return from the function they stand in, which a constructor does not
        // allow, so failures are recorded with ADD_FAILURE.
        if (SDL_VideoInit("offscreen") != 0) ADD_FAILURE() << SDL_GetError();
        _window = SDL_CreateWindow("", 0, 0, static_cast<int>(WindowSize.x), static_cast<int>(WindowSize.y),
                                   SDL_WINDOW_HIDDEN);
        if (!_window) ADD_FAILURE() << SDL_GetError();
        Window.emplace(*_window);
    }

    ~WindowWithoutCard() override {
        // The renderer goes before the window it was made on. Left to the member's own
        // destruction, it would outlive both the window and the video system, since members end
        // after this body.
        Window.reset();
        SDL_DestroyWindow(_window);
        SDL_VideoQuit();
    }

    // The frame of the scene as it stands, recorded twice so that each graphic knows its resolution.
    DrawList Recorded() {
        DrawList frame;
        frame.Record();
        frame.Record();
        return frame;
    }

    // What the window shows.
    Bitmap Shown() const {
        // The window's surface has whatever format the window uses and belongs to SDL, so it is
        // not freed here. The converted copy has its bytes in the order red, green, blue, alpha
        // and is freed below.
        SDL_Surface* converted =
            SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(_window), SDL_PIXELFORMAT_RGBA32, 0);
        Bitmap picture(converted->w, converted->h);
        for (int y = 0; y < converted->h; ++y) {
            // The pitch counts bytes, hence the division: with a pitch of 432 and pixels of four
            // bytes, row 2 begins at pixel 864 / 4 = 216. Taking the pitch and not the width also
            // allows for padded rows.
            const auto* row =
                static_cast<const Pixel*>(converted->pixels) + y * converted->pitch / sizeof(Pixel);
            std::copy(row, row + converted->w, &picture.At(0, y));
        }
        SDL_FreeSurface(converted);
        return picture;
    }

    // Optional because the window it needs exists only once the constructor's body has run, and
    // because the destructor must be able to end it early.
    std::optional<Renderer> Window;

private:
    SDL_Window* _window = nullptr;
};

// The pixels in which two pictures of one size differ.
int Differing(const Bitmap& one, const Bitmap& other) {
    int differing = 0;
    // A comparison adds 0 or 1. The first picture alone bounds the loop, so the second must have
    // at least as many pixels.
    for (size_t i = 0; i < one.Pixels.size(); ++i) differing += one.Pixels[i] != other.Pixels[i];
    return differing;
}

TEST_F(WindowWithoutCard, ShowsEveryTransformOfASpriteAsDriveDrawsIt) {
    // Without this check the comparison could pass on a graphics card and say nothing of the
    // software path.
    ASSERT_FALSE(Window->IsOnCard());
    // Quarter turns, a slanted angle, mirroring by negative scale, uneven stretching, tint and
    // slicing come first, then a bordered round shape, turned text and a line.
    const char* const cases[] = {
        "<Image sprite='Mark' size='600'/>",
        "<Image sprite='Mark' size='600' rotation='90'/>",
        "<Image sprite='Mark' size='600' rotation='-90'/>",
        "<Image sprite='Mark' size='600' rotation='180'/>",
        "<Image sprite='Mark' size='600' rotation='-18'/>",
        "<Image sprite='Mark' size='600' scale='-1 1'/>",
        "<Image sprite='Mark' size='600' scale='1 -1'/>",
        "<Image sprite='Mark' size='600 300' at='13 7'/>",
        "<Image sprite='Mark' size='600' color='#ff800080'/>",
        "<Image sprite='Dots' size='900 1300'/>",
        "<Image sprite='Dots' size='900 1300' slice='1' rotation='90'/>",
        "<Image color='#ff0000' size='800' radius='200' border='60' rotation='30'/>",
        "<Text size='1000 400' fontSize='160' color='#ffffff' text='Ag 一二' rotation='-90'/>",
        "<Line points='-400 -300 400 300' width='60' color='#00ff00'/>",
    };
    for (const char* content : cases) {
        SceneObject& root = Build(fmt::format("<Object>{}</Object>", content));
        const DrawList frame = Recorded();
        const Rect window{Vec2(0), WindowSize};
        Window->Present(frame, std::span(&window, 1));
        // There is no tolerance: one differing pixel fails the case, and its markup is printed to
        // tell which one it was.
        EXPECT_EQ(Differing(Shown(), frame.Rasterize()), 0) << content;
        // The frame run after Destroy clears the old root away before the next case is built.
        root.Destroy();
        RunFrames(1);
    }
}

TEST_F(WindowWithoutCard, DrawsOnlyWhatChangedOverTheLastFrameAsTheWholeFrameWouldBe) {
    SceneObject& root = Build(R"(
        <Object>
          <Image color='#fbf6ec'/>
          <Image id="Turning" sprite='Mark' size='300' at='-200 500' rotation='90'/>
          <Image id="Fading" sprite='Dots' size='400' at='200 -500'/>
        </Object>)");
    // Kept after it is presented, because Damage below compares the new frame with it.
    DrawList shown = Recorded();
    const Rect window{Vec2(0), WindowSize};
    Window->Present(shown, std::span(&window, 1));

    root.Find("Turning")->SetRotation(-90);
    root.Find("Fading")->SetScale(0.5f);
    RunFrames(1);
    const DrawList frame = Recorded();
    const std::vector<Rect> damage = frame.Damage(shown);
    // If the damage were the whole window, the comparison below would pass without any partial
    // drawing having been tried.
    ASSERT_NE(damage, std::vector<Rect>{window});
    Window->Present(frame, damage);
    EXPECT_EQ(Differing(Shown(), frame.Rasterize()), 0);
}

}  // namespace
}  // namespace tallygrid
