#pragma once

// Holder of constant groups; the groups are placeholders with no members yet.
class CONSTANT {
public:
    class EVENT {};
    class PATH {};
    class MATERIAL {};
    class PREFAB {};
    class Name {};
    class UI {};
    class CHARACTER {};
    class KEY {};
};
