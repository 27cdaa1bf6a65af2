#pragma once
// A record of the last values of one kind the process made: it keeps at
// most `kept` of them (the older half goes when it is full) and counts every
// value ever added, so that a reader takes those added since it looked last.

#include <cstddef>
#include <vector>

template <typename Value>
class BoundedRecord {
public:
    explicit BoundedRecord(size_t kept) : kept_(kept) {}

    void Add(const Value& value) {
        if (values_.size() >= kept_) values_.erase(values_.begin(), values_.begin() + static_cast<long>(kept_ / 2));
        values_.push_back(value);
        ++total_;
    }
    const std::vector<Value>& Values() const { return values_; }
    size_t Total() const { return total_; }
    void Clear() { values_.clear(); }

private:
    size_t kept_;
    std::vector<Value> values_;
    size_t total_ = 0;
};
