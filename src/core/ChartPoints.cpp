#include "core/ChartPoints.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace korvanta {

namespace {

// The size of a huge page on x86-64 and most arm64 systems. Blocks of at least this size start on such a
// boundary, so that the system can back them with huge pages: one fault per 2 MiB instead of one per 4 KiB.
constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

std::shared_ptr<ChartPoint> allocatePoints(std::size_t capacity) {
    if (capacity > SIZE_MAX / sizeof(ChartPoint)) throw std::bad_alloc();
    const std::size_t bytes = capacity * sizeof(ChartPoint);
    if (bytes < hugePageBytes) {
        return std::shared_ptr<ChartPoint>(
            std::allocator<ChartPoint>().allocate(capacity),
            [capacity](ChartPoint *points) { std::allocator<ChartPoint>().deallocate(points, capacity); });
    }
    const std::size_t rounded = (bytes + hugePageBytes - 1) / hugePageBytes * hugePageBytes;
    void *memory = std::aligned_alloc(hugePageBytes, rounded);
    if (memory == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a hint: where huge pages are off, the block is ordinary memory.
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return std::shared_ptr<ChartPoint>(static_cast<ChartPoint *>(memory),
                                       [](ChartPoint *points) { std::free(points); });
}

} // namespace

ChartPoints ChartPointsBuilder::build() && {
    const std::size_t count = size();
    ChartPoints points(std::shared_ptr<const ChartPoint>(std::move(owner_), first_), count);
    first_ = next_ = end_ = nullptr;
    return points;
}

ChartPointsBlock::ChartPointsBlock(std::size_t capacity)
    : storage_(allocatePoints(capacity))
    , capacity_(capacity) {}

ChartPointsBuilder ChartPointsBlock::builder(std::size_t capacity) {
    if (capacity > capacity_ - used_) throw std::length_error("ChartPointsBlock has no room left");
    ChartPoint *first = storage_.get() + used_;
    used_ += capacity;
    return ChartPointsBuilder(storage_, first, capacity);
}

} // namespace korvanta
