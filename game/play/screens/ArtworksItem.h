#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// One cell of the artworks gallery: shows a saved design and reports its index when pressed.
class ArtworksItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    int orderBy = 0;
    std::function<void(int)> onClick;

    void SetOrderAction(int order, std::function<void(int)> callback) {
        orderBy = order;
        onClick = std::move(callback);
    }
    void CallBackOrder() {
        if (onClick) onClick(orderBy);
    }
};
