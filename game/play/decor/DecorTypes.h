#pragma once

#include <string>

// Registers the sticker, decoration, guided sticker drag and decal rig components (idempotent).
void RegisterDecorTypes();

// The screen's widget switch for the frames of this layer ("StickerWidget", "DecorationWidget"):
// Load on true, UnLoad on false; without the frame on screen, unloading still closes the live
// layer. False when the name is not one of them or there was nothing to do,
// so the screen's widget switch can try its own widgets next.
bool SetDecorWidgetLoaded(const std::string& widget, bool loaded);
