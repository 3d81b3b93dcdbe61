#pragma once

#include "core/ChartPoint.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace korvanta {

// An immutable list of chart points over shared storage. Copies share the points, and `slice` cuts a
// contiguous part without copying any: the visible window of a long series is a slice of the full one
// where its times are ascending. Where they are not, build the visible points and wrap them anew.
// Iterates like a list; equality compares the points.
class ChartPoints {
public:
    ChartPoints() = default;
    explicit ChartPoints(std::vector<ChartPoint> points)
        : storage_(std::make_shared<const std::vector<ChartPoint>>(std::move(points)))
        , end_(storage_->size()) {}

    // Points first ..< last of this list, both clamped to its size; shares the storage.
    ChartPoints slice(std::size_t first, std::size_t last) const {
        last = std::min(last, size());
        first = std::min(first, last);
        ChartPoints part = *this;
        part.begin_ = begin_ + first;
        part.end_ = begin_ + last;
        return part;
    }

    std::span<const ChartPoint> span() const {
        return storage_ ? std::span<const ChartPoint>(*storage_).subspan(begin_, end_ - begin_)
                        : std::span<const ChartPoint>();
    }
    const ChartPoint *begin() const { return span().data(); }
    const ChartPoint *end() const { return span().data() + size(); }
    std::size_t size() const { return end_ - begin_; }
    bool empty() const { return begin_ == end_; }
    const ChartPoint &operator[](std::size_t index) const { return (*storage_)[begin_ + index]; }
    const ChartPoint &front() const { return (*this)[0]; }
    const ChartPoint &back() const { return (*this)[size() - 1]; }

    friend bool operator==(const ChartPoints &a, const ChartPoints &b) {
        return std::ranges::equal(a.span(), b.span());
    }

private:
    std::shared_ptr<const std::vector<ChartPoint>> storage_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace korvanta
