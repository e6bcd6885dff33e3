#pragma once
// The lines of a list box or a combo box's list, kept in blocks that never
// change once made. A snapshot of the list shares the blocks instead of
// copying every line, which a list of a hundred thousand can't afford at each
// select or redraw; an edit makes anew only the block it touches. Read like a
// vector of texts.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SharedLines {
public:
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::u16string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::u16string*;
    using reference = const std::u16string&;

    const_iterator() = default;
    reference operator*() const { return (*lines_->blocks_[block_])[offset_]; }
    pointer operator->() const { return &**this; }
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

  private:
    friend class SharedLines;
    const_iterator(const SharedLines* lines, std::size_t block) : lines_(lines), block_(block) {}

    const SharedLines* lines_ = nullptr;
    std::size_t block_ = 0;
    std::size_t offset_ = 0;
  };

  SharedLines() = default;
  SharedLines(std::initializer_list<std::u16string> lines) : SharedLines(std::vector<std::u16string>(lines)) {}
  explicit SharedLines(std::vector<std::u16string> lines);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // `index` below size().
  const std::u16string& operator[](std::size_t index) const;
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, blocks_.size()); }

  // `index` at most size().
  void insert(std::size_t index, std::u16string line);
  // `index` below size().
  void erase(std::size_t index);
  void clear();

  // Lists that share their blocks are equal at once.
  friend bool operator==(const SharedLines& a, const SharedLines& b);

private:
  using Block = std::vector<std::u16string>;

  // The block holding line `index` (at most size(): the end is the last block's) and the line's place in it.
  std::pair<std::size_t, std::size_t> locate(std::size_t index) const;
  // Puts `block` in place of block `at`, split when it grew too long or left out when empty.
  void replaceBlock(std::size_t at, Block block);
  void countFrom(std::size_t block);

  std::vector<std::shared_ptr<const Block>> blocks_;  // none empty
  std::vector<std::size_t> starts_;                   // the index of each block's first line
  std::size_t size_ = 0;
};
