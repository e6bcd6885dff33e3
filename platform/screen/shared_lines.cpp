/*
 * Keeps a list's lines in shared constant blocks, with a parallel table of each block's first line
 * index for lookup by binary search. An edit locates the block, copies it, changes the copy and
 * swaps it in through replaceBlock, which splits or drops blocks and then renumbers the starts.
 * Snapshots holding the old block are therefore unaffected.
 */
#include "platform/screen/shared_lines.h"

#include <algorithm>

namespace {

// Long enough that a snapshot of a hundred thousand lines copies a few hundred
// pointers, short enough that an edit copies little.
constexpr std::size_t longestBlock = 256;

}  // namespace

// As no block is empty, one step past a block's end lands on a line or on exactly end(): block
// count, offset 0.
SharedLines::const_iterator& SharedLines::const_iterator::operator++() {
  if (++offset_ == lines_->blocks_[block_]->size()) {
    ++block_;
    offset_ = 0;
  }
  return *this;
}

SharedLines::SharedLines(std::vector<std::u16string> lines) : size_(lines.size()) {
  for (std::size_t first = 0; first < lines.size(); first += longestBlock) {
    auto from = lines.begin() + static_cast<std::ptrdiff_t>(first);
    auto to = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), first + longestBlock));
    blocks_.push_back(std::make_shared<const Block>(std::make_move_iterator(from), std::make_move_iterator(to)));
    starts_.push_back(first);
  }
}

const std::u16string& SharedLines::operator[](std::size_t index) const {
  auto [block, offset] = locate(index);
  return (*blocks_[block])[offset];
}

std::pair<std::size_t, std::size_t> SharedLines::locate(std::size_t index) const {
  auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
  auto block = static_cast<std::size_t>(after - starts_.begin()) - 1;
  return {block, index - starts_[block]};
}

void SharedLines::insert(std::size_t index, std::u16string line) {
  if (blocks_.empty()) {
    blocks_.push_back(std::make_shared<const Block>(Block{std::move(line)}));
    starts_.push_back(0);
    size_ = 1;
    return;
  }
  // Appending looks up the last line, then moves past it: with blocks of 256 and 44 lines, index
  // 300 finds offset 43 and becomes 44.
  auto [block, offset] = locate(std::min(index, size_ - 1));
  if (index == size_) offset = blocks_[block]->size();
  Block changed = *blocks_[block];
  changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(offset), std::move(line));
  ++size_;
  replaceBlock(block, std::move(changed));
}

void SharedLines::erase(std::size_t index) {
  auto [block, offset] = locate(index);
  Block changed = *blocks_[block];
  changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(offset));
  --size_;
  replaceBlock(block, std::move(changed));
}

void SharedLines::clear() {
  blocks_.clear();
  starts_.clear();
  size_ = 0;
}

void SharedLines::replaceBlock(std::size_t at, Block block) {
  auto place = blocks_.begin() + static_cast<std::ptrdiff_t>(at);
  if (block.empty()) {
    blocks_.erase(place);
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(at));
  } else if (block.size() > longestBlock) {
    // A block of 257 lines becomes 128 and 129.
    auto half = block.begin() + static_cast<std::ptrdiff_t>(block.size() / 2);
    auto second = std::make_shared<const Block>(std::make_move_iterator(half), std::make_move_iterator(block.end()));
    block.erase(half, block.end());
    *place = std::make_shared<const Block>(std::move(block));
    // Inserting may reallocate and invalidate `place`, so the first half is stored before this.
    blocks_.insert(place + 1, std::move(second));
    // The 0 only holds the slot until countFrom fills it in.
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(at) + 1, 0);
  } else {
    *place = std::make_shared<const Block>(std::move(block));
  }
  countFrom(at);
}

// Runs upward because each start builds on the one before; blocks ahead of `block` keep theirs.
void SharedLines::countFrom(std::size_t block) {
  for (std::size_t b = block; b < blocks_.size(); ++b)
    starts_[b] = b == 0 ? 0 : starts_[b - 1] + blocks_[b - 1]->size();
}

bool operator==(const SharedLines& a, const SharedLines& b) {
  if (a.size_ != b.size_) return false;
  // Compares pointers, not texts. Equal lists may still be divided differently, so the fallback
  // goes line by line.
  if (a.blocks_ == b.blocks_) return true;
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
