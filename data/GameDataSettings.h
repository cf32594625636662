#pragma once

// Launch-wide values the game data reads but does not own. They belong to the start-up layer's
// `Global`, which sits above this library: `Global` should name these very variables (its members
// as references to them), so that reading either side gives the same value.
struct GameDataSettings {
    // Set by the launcher: the catalogue ignores the text it is given and reads the built-in
    // "LocalData/Data" (`Global::LoadLocalConfig`). Main thread.
    static inline bool LoadLocalConfig = false;
};
