/*
 * Hands the address unchanged to the engine's UrlOpener, nothing more.
 */
#include "foundation/ui/OpenUrl.h"

#include "engine/plugins/UrlOpener.h"

void OpenUrl::OpenURL(std::string url) {
    engine::UrlOpener::OpenURL(url);
}
