#pragma once

// The frame loop's steps and the life of the application. The window, the headless driver and the tests all
// run the game through these.
namespace tallygrid::engine {

// One frame, `seconds` after the last: web replies, start hooks, input, updates, tasks, tweens,
// end-of-frame actions, destruction, scene loading and layout, in this order. It draws nothing.
void RunFrame(float seconds);

// Tells every component that the application has gone to the background, or has come back.
void SetPaused(bool paused);

// Asks whoever runs the frames to stop after this one and to call `Quit`.
void RequestQuit();
bool IsQuitRequested();
// Tells every component that the application quits, then shuts down.
void Quit();
// Destroys every object and forgets all input and cached assets, so that another game can start.
void Shutdown();

}  // namespace tallygrid::engine
