#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Painting probe: writes the paintable texture on its object to "1111.png" in the data folder,
// to look at what was painted.
class PaintTextureDump : public engine::Behaviour {
public:
    // Logs an error when there is no readable painted texture or the file cannot be written.
    void ExportTex();

    // The data folder + "/1111.png".
    static std::string DumpFile();
};
