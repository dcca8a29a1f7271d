#pragma once
#include <vector>

// What the game state reads off the board to save it. The match's controller registers itself
// while it lives; without one the saved board is kept as it is.
class BoardReader {
public:
    // The reader now registered, or null when the scene has no board.
    static BoardReader* Current() { return current_; }
    // The newest reader to register is the current one; letting go only clears it when it is.
    static void Register(BoardReader* reader) { current_ = reader; }
    static void Unregister(BoardReader* reader) {
        if (current_ == reader) current_ = nullptr;
    }

    virtual ~BoardReader() { Unregister(this); }

    // The twelve slots' plant levels (-1 empty); `levels` is left as it is while the board is
    // not fully built.
    virtual void ReadPlantLevels(std::vector<int>& levels) const = 0;

private:
    static inline BoardReader* current_ = nullptr;
};
