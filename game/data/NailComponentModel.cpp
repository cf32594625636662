/*
 * Looks up a step's first layer, testing for emptiness because front() on an empty vector is
 * undefined.
 */
#include "game/data/NailComponentModel.h"

LayerModel* NailComponentModel::FirstLayer() const {
    return LayerArray.empty() ? nullptr : LayerArray.front().Get();
}
