/*
 * Describes Banner to the type registry: its base class, two fields and the Show operation, each
 * under a name.
 */
#include "services/ads/AdsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "services/ads/Banner.h"

void RegisterAdsTypes() {
    engine::TypeRegistry::Register<Banner>("Banner")
        .Base<engine::Behaviour>()
        .Field("banner", &Banner::banner)
        .Field("isStartShow", &Banner::isStartShow)
        .Operation("Show", &Banner::Show);
}
