#pragma once
// One loaded reference table: records by integer key, read-only for everybody but the loader.
// A key without a row is an error, never a default: at() and [] throw std::out_of_range naming
// the table and the key. Iteration runs in key order.
#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace core {

template <class R>
class RefTable {
  public:
    using Map = std::map<int, R>;
    using const_iterator = typename Map::const_iterator;

    explicit RefTable(std::string name) : name_(std::move(name)) {}

    const R& at(int key) const {
        auto it = rows_.find(key);
        if (it == rows_.end()) throw std::out_of_range(fmt::format("table {} has no row {}", name_, key));
        return it->second;
    }
    const R& operator[](int key) const { return at(key); }
    bool contains(int key) const { return rows_.count(key) > 0; }
    std::size_t count(int key) const { return rows_.count(key); }
    const_iterator find(int key) const { return rows_.find(key); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }
    const std::string& name() const { return name_; }

    // For the loader: a key already present is an error and leaves the first row standing.
    void add(int key, R record) {
        if (!rows_.emplace(key, std::move(record)).second)
            throw std::invalid_argument(fmt::format("key {} repeats", key));
    }
    void clear() { rows_.clear(); }

  private:
    std::string name_;
    Map rows_;
};

}  // namespace core
