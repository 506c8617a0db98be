#pragma once

#include <functional>

class QObject;

/** How far the next frame has gone when the step runs. */
enum class FrameStage {
    /** Taken from the scene: the step runs on the owner's thread while the render thread draws it. */
    Synchronised,
    /** Drawn and swapped: on screen. */
    Shown,
};

/**
 * Runs a step of a page's state once the window that shows the page has drawn its next frame: a form that an address
 * opens over a page comes after the page's rows are on screen, not in the same frame. From the event loop when the
 * state's page is on no shown window (a state made in C++, a window not exposed). Nothing once the owner has gone.
 * With `FrameStage::Synchronised` it runs once that frame is taken from the scene, while it is being drawn.
 */
void afterNextFrame(QObject* owner, std::function<void()> step, FrameStage stage = FrameStage::Shown);
