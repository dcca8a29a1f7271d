#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace MessagePack {

// Where the writer puts its bytes: straight into the body that is sent, with no second copy.
// The vector is kept sized to its capacity while writing (most writes are a few bytes: one
// memcpy, no bookkeeping of the vector's own); Finish trims it to what was written.
class ByteSink {
public:
    explicit ByteSink(std::vector<uint8_t>& out) : out_(out), size_(out.size()) {
        out_.resize(std::max(out_.capacity(), size_ + 256));
    }
    void write(const char* data, size_t size) {
        if (out_.size() - size_ < size) out_.resize(std::max(out_.size() * 2, size_ + size));
        std::memcpy(out_.data() + size_, data, size);
        size_ += size;
    }
    void Finish() { out_.resize(size_); }

private:
    std::vector<uint8_t>& out_;
    size_t size_;
};

}  // namespace MessagePack
