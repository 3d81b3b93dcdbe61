#pragma once

#include "core/ChartPoint.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace korvanta {

// An immutable list of chart points over shared storage. Copies share the points, and `slice` cuts a
// contiguous part without copying any: the visible window of a long series is a slice of the full one
// where its times are ascending. Where they are not, build the visible points and wrap them anew.
// Iterates like a list; equality compares the points.
class ChartPoints {
public:
    ChartPoints() = default;
    explicit ChartPoints(std::vector<ChartPoint> points) {
        auto owner = std::make_shared<const std::vector<ChartPoint>>(std::move(points));
        storage_ = std::shared_ptr<const ChartPoint>(owner, owner->data());
        end_ = owner->size();
    }

    // Points first ..< last of this list, both clamped to its size; shares the storage.
    ChartPoints slice(std::size_t first, std::size_t last) const {
        last = std::min(last, size());
        first = std::min(first, last);
        ChartPoints part = *this;
        part.begin_ = begin_ + first;
        part.end_ = begin_ + last;
        return part;
    }

    std::span<const ChartPoint> span() const { return {begin(), size()}; }
    const ChartPoint *begin() const { return storage_.get() + begin_; }
    const ChartPoint *end() const { return storage_.get() + end_; }
    std::size_t size() const { return end_ - begin_; }
    bool empty() const { return begin_ == end_; }
    const ChartPoint &operator[](std::size_t index) const { return begin()[index]; }
    const ChartPoint &front() const { return (*this)[0]; }
    const ChartPoint &back() const { return (*this)[size() - 1]; }

    friend bool operator==(const ChartPoints &a, const ChartPoints &b) {
        return std::ranges::equal(a.span(), b.span());
    }

private:
    friend class ChartPointsBuilder;
    ChartPoints(std::shared_ptr<const ChartPoint> storage, std::size_t size)
        : storage_(std::move(storage))
        , end_(size) {}

    std::shared_ptr<const ChartPoint> storage_; // the first point of the whole list
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// Writes up to `capacity` points once, straight into the storage the finished list keeps (a piece of a
// ChartPointsBlock). A list sized up front and then overwritten touches every byte twice, which for long
// series costs as much as computing the points.
class ChartPointsBuilder {
public:
    // Beyond the capacity: std::length_error, the points written so far kept.
    void push_back(const ChartPoint &point) {
        if (next_ == end_) throw std::length_error("ChartPointsBuilder is full");
        std::construct_at(next_++, point);
    }

    std::size_t size() const { return static_cast<std::size_t>(next_ - first_); }
    // The points written so far, to change in place before `build`.
    std::span<ChartPoint> written() { return {first_, size()}; }

    // The list of the points written; the builder is left empty.
    ChartPoints build() &&;

private:
    friend class ChartPointsBlock;
    ChartPointsBuilder(std::shared_ptr<ChartPoint> owner, ChartPoint *first, std::size_t capacity)
        : owner_(std::move(owner))
        , first_(first)
        , next_(first)
        , end_(first + capacity) {}

    std::shared_ptr<ChartPoint> owner_; // the whole block the points lie in
    // Pointers rather than a count: a point's 64-bit id could alias a count, and the compiler would then
    // reload it after every write.
    ChartPoint *first_;
    ChartPoint *next_;
    ChartPoint *end_;
};

// Storage for the points of many lists in one block, handed out in consecutive pieces; every list built in
// it keeps the whole block. Meant for lists that are made and dropped together, as the derived data of a
// jump are: one large block costs far fewer page faults than dozens of lists of their own, and is backed by
// huge pages where the system offers them.
class ChartPointsBlock {
public:
    explicit ChartPointsBlock(std::size_t capacity);

    // A builder of up to `capacity` points in the next piece of the block; std::length_error when the block
    // has not that much room left.
    ChartPointsBuilder builder(std::size_t capacity);

private:
    std::shared_ptr<ChartPoint> storage_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

} // namespace korvanta
