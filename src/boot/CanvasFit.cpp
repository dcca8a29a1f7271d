/*
 * Matches the canvas to the screen's height once width over height reaches 0.6: 1536 x 2048 gives
 * 0.75 and switches, while 1080 x 1920 gives 0.5625 and leaves the scaler untouched.
 */
#include "boot/CanvasFit.h"

#include "engine/CanvasScaler.h"
#include "engine/Screen.h"

void CanvasFit::FitWideScreen(engine::CanvasScaler* scaler) {
    if (!scaler) return;
    if (float(engine::Screen::Width()) / float(engine::Screen::Height()) >= 0.6f) scaler->SetMatchWidthOrHeight(1);
}
