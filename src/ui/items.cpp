#include "ui/items.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "text/text.h"

namespace ui {

namespace {

// The first eight bytes of a key, the first one highest, blanks past its end as zeros.
std::uint64_t headOf(std::string_view key) {
    std::uint64_t h = 0;
    if (key.size() >= 8 && std::endian::native == std::endian::little) {
        std::memcpy(&h, key.data(), 8);
        return __builtin_bswap64(h);
    }
    for (std::size_t i = 0; i < 8; ++i)
        h = h << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return h;
}

} // namespace

void Items::check(int i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
}

std::pair<std::size_t, std::size_t> Items::locate(int i) const {
    std::size_t b = cursorBlock_;
    const auto inside = [&](std::size_t j) {
        return j < blocks_.size() && i >= starts_[j] &&
               i - starts_[j] < static_cast<int>(blocks_[j].cells.size());
    };
    if (!inside(b) && !inside(++b))
        b = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) -
            1;
    cursorBlock_ = b;
    return {b, static_cast<std::size_t>(i - starts_[b])};
}

Items::Slot& Items::slot(int i) {
    const auto [b, k] = locate(i);
    return blocks_[b].cells[k];
}

const Items::Entry& Items::entry(int i) const {
    check(i);
    const auto [b, k] = locate(i);
    return entries_[blocks_[b].cells[k].place];
}

const std::string& Items::at(int i) const {
    return entry(i).text;
}

const std::vector<std::string>& Items::texts() const {
    if (!textsValid_) {
        texts_.resize(static_cast<std::size_t>(count_));
        std::size_t n = 0;
        for (const Block& block : blocks_)
            for (const Slot& s : block.cells) texts_[n++] = entries_[s.place].text;
        textsValid_ = true;
    }
    return texts_;
}

std::string_view Items::key(std::uint32_t at) const {
    std::uint32_t length;
    std::memcpy(&length, keys_.data() + at, sizeof length);
    return std::string_view(keys_.data() + at + sizeof length, length);
}

bool Items::tieLess(const Slot& a, const Slot& b) const {
    // The heads tie: the keys agree on their first eight bytes, or both end within them. The rest
    // eight bytes at a time, as numbers that order as the bytes do.
    const std::string_view x = key(a.key);
    const std::string_view y = key(b.key);
    const std::size_t shorter = std::min(x.size(), y.size());
    for (std::size_t i = 8; i < shorter; i += 8) {
        const std::uint64_t p = headOf(x.substr(i));
        const std::uint64_t q = headOf(y.substr(i));
        if (p != q) return p < q;
    }
    // One key begins the other: the shorter first; the texts only for keys that tie too.
    if (x.size() != y.size()) return x.size() < y.size();
    return text::codePageLess(entries_[a.place].text, entries_[b.place].text);
}

void Items::dropKey(Slot& s) {
    if (s.key != none) deadKeys_ += sizeof(std::uint32_t) + key(s.key).size();
    s.key = none;
    s.head = 0;
}

void Items::makeKey(Slot& s) {
    dropKey(s);
    if (deadKeys_ > 4096 && deadKeys_ > keys_.size() / 2) {
        // Mostly keys of items gone: keep the live ones only.
        std::string live;
        live.reserve(keys_.size() - deadKeys_);
        for (Block& block : blocks_)
            for (Slot& t : block.cells)
                if (t.key != none) {
                    const std::size_t n = sizeof(std::uint32_t) + key(t.key).size();
                    const std::size_t at = live.size();
                    live.append(keys_, t.key, n);
                    t.key = static_cast<std::uint32_t>(at);
                }
        for (Block& block : blocks_) block.refresh();
        keys_ = std::move(live);
        deadKeys_ = 0;
    }
    // Written where it fits first (no character's key takes more than three bytes per byte of the
    // text), then appended as long as it is: the store holds no room it does not use.
    const std::string& text = entries_[s.place].text;
    char near[256];
    std::string far;
    char* const start = 3 * text.size() <= sizeof near ? near : (far.resize(3 * text.size()), far.data());
    const auto length = static_cast<std::uint32_t>(text::writeCollationKey(start, text) - start);
    s.key = static_cast<std::uint32_t>(keys_.size());
    keys_.append(reinterpret_cast<const char*>(&length), sizeof length);
    keys_.append(start, length);
    s.head = headOf(std::string_view(start, length));
}

void Items::setAt(int i, std::string text) {
    check(i);
    const auto [b, k] = locate(i);
    Slot& s = blocks_[b].cells[k];
    entries_[s.place].text = std::move(text);
    if (s.key != none) makeKey(s);
    blocks_[b].refresh();
    changed();
    owner_.itemsChanged();
}

int Items::Data(int i) const {
    return entry(i).data;
}

void Items::setData(int i, int data) {
    check(i);
    entries_[slot(i).place].data = data;
    owner_.itemsChanged();
}

std::uint32_t Items::store(std::string text, int data) {
    std::uint32_t p;
    if (!free_.empty()) {
        p = free_.back();
        free_.pop_back();
    } else {
        p = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[p];
    e.text = std::move(text);
    e.data = data;
    return p;
}

Items::Block& Items::newBlock(std::size_t b) {
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(b),
                   b < starts_.size() ? starts_[b] : count_);
    Block& block = *blocks_.emplace(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
    block.cells.reserve(blockMax + 1);
    return block;
}

void Items::shiftStarts(std::size_t b, int by) {
    for (std::size_t j = b + 1; j < starts_.size(); ++j) starts_[j] += by;
}

void Items::insertSlot(std::size_t b, std::size_t at, Slot s) {
    if (blocks_.empty()) newBlock(0);
    std::vector<Slot>& cells = blocks_[b].cells;
    cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at), s);
    ++count_;
    shiftStarts(b, 1);
    if (cells.size() > blockMax) {
        // The second half becomes a block of its own.
        Block& rest = newBlock(b + 1);
        std::vector<Slot>& first = blocks_[b].cells;
        rest.cells.assign(first.begin() + blockMax / 2, first.end());
        first.resize(blockMax / 2);
        rest.refresh();
        starts_[b + 1] = starts_[b] + static_cast<int>(blockMax / 2);
    }
    blocks_[b].refresh();
    cursorBlock_ = b;
}

// The number of the first n slots (in order) that do not sort after s: the position of the
// first that does. Each step chooses without a branch, except where the heads tie: which way a
// comparison of two names goes is what a processor cannot guess.
template <class At> std::size_t Items::afterLast(const Slot& s, std::size_t n, At at) const {
    std::size_t first = 0;
    while (n > 0) {
        const std::size_t half = n / 2;
        const Slot& x = at(first + half);
        std::size_t after = s.head > x.head;
        if (s.head == x.head) after = !tieLess(s, x);
        first += (half + 1) & (0 - after);
        n = half - (after & ~n & 1);
    }
    return first;
}

int Items::Add(std::string text, int data) {
    const std::uint32_t p = store(std::move(text), data);
    if (!owner_.itemsSorted()) {
        // At the end of the last block, or of a new one when it is full.
        if (blocks_.empty() || blocks_.back().cells.size() >= blockMax) newBlock(blocks_.size());
        const int at = count_;
        insertSlot(blocks_.size() - 1, blocks_.back().cells.size(), Slot{0, p, none});
        changed();
        owner_.itemInserted(at);
        return at;
    }
    Slot s{0, p, none};
    makeKey(s);
    // After any equal texts: in the first block whose last item sorts after the new one (else at
    // the end of the last), at the first position whose item does.
    std::size_t b = 0;
    std::size_t k = 0;
    if (!blocks_.empty()) {
        const std::size_t n = blocks_.size();
        b = std::min(afterLast(s, n, [this](std::size_t j) -> const Slot& { return blocks_[j].last; }),
                     n - 1);
        const Slot* cells = blocks_[b].cells.data();
        k = afterLast(s, blocks_[b].cells.size(), [cells](std::size_t j) -> const Slot& { return cells[j]; });
    }
    const int at = (blocks_.empty() ? 0 : starts_[b]) + static_cast<int>(k);
    insertSlot(b, k, s);
    changed();
    owner_.itemInserted(at);
    return at;
}

void Items::Insert(int i, std::string text, int data) {
    if (owner_.itemsSorted()) throw std::logic_error("Operation not allowed on sorted list");
    if (i < 0 || i > Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    if (i == Count()) {
        Add(std::move(text), data);
        return;
    }
    const std::uint32_t p = store(std::move(text), data);
    const auto [b, k] = locate(i);
    insertSlot(b, k, Slot{0, p, none});
    changed();
    owner_.itemInserted(i);
}

void Items::Delete(int i) {
    check(i);
    const auto [b, k] = locate(i);
    std::vector<Slot>& cells = blocks_[b].cells;
    Slot gone = cells[k];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(k));
    shiftStarts(b, -1);
    if (cells.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(b));
        cursorBlock_ = 0;
    } else {
        blocks_[b].refresh();
    }
    --count_;
    entries_[gone.place].text = std::string();
    dropKey(gone);
    free_.push_back(gone.place);
    changed();
    owner_.itemDeleted(i);
}

void Items::Clear() {
    entries_.clear();
    free_.clear();
    blocks_.clear();
    starts_.clear();
    count_ = 0;
    keys_.clear();
    deadKeys_ = 0;
    cursorBlock_ = 0;
    changed();
    owner_.itemsCleared();
}

int Items::IndexOf(std::string_view text) const {
    int i = 0;
    for (const Block& block : blocks_)
        for (const Slot& s : block.cells) {
            if (entries_[s.place].text == text) return i;
            ++i;
        }
    return -1;
}

void Items::setTexts(const std::vector<std::string>& texts) {
    Clear();
    for (const std::string& t : texts) Add(t);
}

int Items::sortFollowing(int follow) {
    // Keys first, in place: making one may move the others (makeKey drops the keys of items gone).
    for (Block& block : blocks_)
        for (Slot& s : block.cells)
            if (s.key == none) makeKey(s);
    std::vector<Slot> all;
    all.reserve(static_cast<std::size_t>(count_));
    for (const Block& block : blocks_)
        for (const Slot& s : block.cells) all.push_back(s);
    const bool following = follow >= 0 && follow < Count();
    const std::uint32_t followed = following ? all[static_cast<std::size_t>(follow)].place : 0;
    std::stable_sort(all.begin(), all.end(), [this](const Slot& a, const Slot& b) { return less(a, b); });
    blocks_.clear();
    starts_.clear();
    for (std::size_t k = 0; k < all.size(); k += blockMax / 2) {
        starts_.push_back(static_cast<int>(k));
        Block& block = blocks_.emplace_back();
        block.cells.reserve(blockMax + 1);
        block.cells.assign(all.begin() + static_cast<std::ptrdiff_t>(k),
                           all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), k + blockMax / 2)));
        block.refresh();
    }
    cursorBlock_ = 0;
    changed();
    if (!following) return -1;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k].place == followed) return static_cast<int>(k);
    return -1;
}

} // namespace ui
