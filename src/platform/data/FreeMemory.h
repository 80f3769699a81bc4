#pragma once

namespace engine {

// Memory the program has freed, handed back to the system. The C library keeps freed heap for
// later allocations, in an arena for every thread that allocates; after a scene change that is
// about the size of the pictures let go, and would stay with the game.
class FreeMemory {
public:
    // Once at start: large blocks (pictures) come from the system and go back to it when freed.
    static void Configure();
    // After a scene change, once what it let go is freed: the heaps' free tops go back.
    static void ReturnToSystem();
};

}  // namespace engine
