#include "ui/items.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
#endif

#include "text/text.h"

namespace ui {

namespace {

// Eight bytes of a key as a number that orders as they do, the first one highest.
std::uint64_t wordAt(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
    return w;
}

// Whether two heads tie.
bool sameHead(const std::uint64_t* h, const std::uint64_t* y) {
    return ((h[0] ^ y[0]) | (h[1] ^ y[1]) | (h[2] ^ y[2])) == 0;
}

// Whether head h sorts before head y: the borrow of the subtraction h - y, each head read as one
// number with its first word highest. No branch either way.
bool headBefore(const std::uint64_t* h, const std::uint64_t* y) {
#if defined(__x86_64__)
    unsigned long long d;
    unsigned char borrow = _subborrow_u64(0, h[2], y[2], &d);
    borrow = _subborrow_u64(borrow, h[1], y[1], &d);
    return _subborrow_u64(borrow, h[0], y[0], &d) != 0;
#else
    return (h[0] < y[0]) | ((h[0] == y[0]) & ((h[1] < y[1]) | ((h[1] == y[1]) & (h[2] < y[2]))));
#endif
}

// Adds `by` to v[j] for every j past `after` in v[0..n), n a multiple of four: the same steps
// whatever `after`, without a branch on it.
void addAfter(int* v, std::size_t n, std::size_t after, int by) {
#if defined(__SSE2__)
    const __m128i limit = _mm_set1_epi32(static_cast<int>(after));
    const __m128i add = _mm_set1_epi32(by);
    const __m128i four = _mm_set1_epi32(4);
    __m128i index = _mm_setr_epi32(0, 1, 2, 3);
    for (std::size_t j = 0; j < n; j += 4) {
        auto* p = reinterpret_cast<__m128i*>(v + j);
        _mm_storeu_si128(
            p, _mm_add_epi32(_mm_loadu_si128(p), _mm_and_si128(_mm_cmpgt_epi32(index, limit), add)));
        index = _mm_add_epi32(index, four);
    }
#else
    for (std::size_t j = 0; j < n; ++j) v[j] += by & -static_cast<int>(j > after);
#endif
}

} // namespace

void Items::check(int i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
}

std::pair<std::size_t, std::size_t> Items::locate(int i) const {
    std::size_t b = cursorBlock_;
    const auto inside = [&](std::size_t j) {
        return j < blocks_.size() && i >= start(j) &&
               i - start(j) < static_cast<int>(blocks_[j].cells.size());
    };
    if (!inside(b) && !inside(++b)) {
        const auto g = static_cast<std::size_t>(
            std::upper_bound(groupStarts_.begin(), groupStarts_.begin() + groups(), i) -
            groupStarts_.begin() - 1);
        const auto first = inGroup_.begin() + static_cast<std::ptrdiff_t>(g * groupBlocks);
        const auto last =
            inGroup_.begin() + static_cast<std::ptrdiff_t>(std::min(blocks_.size(), (g + 1) * groupBlocks));
        b = static_cast<std::size_t>(std::upper_bound(first, last, i - groupStarts_[g]) - inGroup_.begin() -
                                     1);
    }
    cursorBlock_ = b;
    return {b, static_cast<std::size_t>(i - start(b))};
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

std::uint32_t Items::keyLength(std::uint32_t key) const {
    if (key & shortKey) return key & ~shortKey;
    std::uint32_t length;
    std::memcpy(&length, keys_.data() + key, sizeof length);
    return length;
}

std::size_t Items::recordSize(std::uint32_t key) const {
    if (key & shortKey) return 0; // `none` too
    return sizeof(std::uint32_t) + (keyLength(key) - headBytes + 7) / 8 * 8;
}

bool Items::less(const Slot& a, const Slot& b) const {
    static_assert(headWords == 3, "sameHead and headBefore read heads of three words");
    // A zero byte inside a key reads like its end: the heads may tie where the keys differ.
    return sameHead(a.head, b.head) ? tieLess(a, b) : headBefore(a.head, b.head);
}

bool Items::tieLess(const Slot& a, const Slot& b) const {
    // The heads tie: the keys agree on their first bytes, or both end within them. The rest a
    // word at a time.
    const std::uint32_t m = keyLength(a.key);
    const std::uint32_t n = keyLength(b.key);
    const std::uint32_t shorter = std::min(m, n);
    if (shorter > headBytes) {
        const char* x = keys_.data() + a.key + sizeof m;
        const char* y = keys_.data() + b.key + sizeof n;
        for (std::uint32_t i = headBytes; i < shorter; i += 8, x += 8, y += 8) {
            const std::uint64_t p = wordAt(x);
            const std::uint64_t q = wordAt(y);
            if (p != q) return p < q;
        }
    }
    // One key begins the other: the shorter first; the texts only for keys that tie too.
    if (m != n) return m < n;
    return text::codePageLess(entries_[a.place].text, entries_[b.place].text);
}

void Items::dropKey(Slot& s) {
    deadKeys_ += recordSize(s.key);
    s = Slot{{}, s.place, none};
}

void Items::makeKey(Slot& s) {
    dropKey(s);
    if (deadKeys_ > 4096 && deadKeys_ > keys_.size() / 2) {
        // Mostly keys of items gone: keep the live ones only.
        std::string live;
        live.reserve(keys_.size() - deadKeys_);
        for (Block& block : blocks_)
            for (Slot& t : block.cells)
                if ((t.key & shortKey) == 0) {
                    const std::size_t at = live.size();
                    live.append(keys_, t.key, recordSize(t.key));
                    t.key = static_cast<std::uint32_t>(at);
                }
        for (Block& block : blocks_) block.refresh();
        keys_ = std::move(live);
        deadKeys_ = 0;
    }
    // Written where it fits first (no character's key takes more than three bytes per byte of the
    // text), over zeros that fill the head of a short key.
    const std::string& text = entries_[s.place].text;
    char near[256 + headBytes + 8];
    std::string far;
    const std::size_t room = 3 * text.size() + headBytes + 8;
    char* const start = room <= sizeof near ? near : (far.resize(room), far.data());
    std::memset(start, 0, headBytes);
    char* const end = text::writeCollationKey(start, text);
    std::memset(end, 0, 8); // the last word of the record
    const auto length = static_cast<std::uint32_t>(end - start);
    for (std::size_t w = 0; w < headWords; ++w) s.head[w] = wordAt(start + 8 * w);
    if (length <= headBytes) {
        s.key = shortKey | length;
        return;
    }
    // Records stay below 2 GiB (the bit of shortKey): the texts of a list are far shorter.
    s.key = static_cast<std::uint32_t>(keys_.size());
    keys_.append(reinterpret_cast<const char*>(&length), sizeof length);
    keys_.append(start + headBytes, (length - headBytes + 7) / 8 * 8);
}

void Items::setAt(int i, std::string text) {
    check(i);
    const auto [b, k] = locate(i);
    Slot& s = blocks_[b].cells[k];
    entries_[s.place].text = std::move(text);
    if (s.key != none) makeKey(s);
    blocks_[b].refresh();
    leadsValid_ = false;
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
    Block& block = *blocks_.emplace(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
    block.cells.reserve(blockMax + 1);
    return block;
}

void Items::restart(std::size_t b) {
    const std::size_t n = blocks_.size();
    const auto g = static_cast<std::size_t>(groups());
    groupStarts_.resize((g + 3) / 4 * 4);
    inGroup_.resize(g * groupBlocks);
    // The numbers past the blocks are moved by grow and never read: kept from drifting far.
    std::fill(groupStarts_.begin() + static_cast<std::ptrdiff_t>(g), groupStarts_.end(), 0);
    std::fill(inGroup_.begin() + static_cast<std::ptrdiff_t>(n), inGroup_.end(), 0);
    int at = b == 0 ? 0 : start(b - 1) + static_cast<int>(blocks_[b - 1].cells.size());
    for (std::size_t j = b; j < n; ++j) {
        if (j % groupBlocks == 0) groupStarts_[j / groupBlocks] = at;
        inGroup_[j] = at - groupStarts_[j / groupBlocks];
        at += static_cast<int>(blocks_[j].cells.size());
    }
}

void Items::grow(std::size_t b, int by) {
    if (b + 1 == blocks_.size()) return; // the last block: none start after it
    const std::size_t g = b / groupBlocks;
    addAfter(inGroup_.data() + g * groupBlocks, groupBlocks, b % groupBlocks, by);
    addAfter(groupStarts_.data(), groupStarts_.size(), g, by);
}

void Items::insertSlot(std::size_t b, std::size_t at, Slot s) {
    if (blocks_.empty()) {
        newBlock(0);
        restart(0);
        leadsValid_ = false;
    }
    const std::uint64_t was = blocks_[b].last.head[0];
    std::vector<Slot>& cells = blocks_[b].cells;
    cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at), s);
    ++count_;
    grow(b, 1);
    bool moved = false;
    if (cells.size() > blockMax) {
        // The second half becomes a block of its own.
        Block& rest = newBlock(b + 1);
        std::vector<Slot>& first = blocks_[b].cells;
        rest.cells.assign(first.begin() + blockMax / 2, first.end());
        first.resize(blockMax / 2);
        rest.refresh();
        restart(b + 1);
        if (leadsValid_) addLead(rest.last.head[0], 1);
        moved = true;
    }
    moved |= blocks_[b].refresh();
    if (moved && leadsValid_) {
        addLead(was, -1);
        addLead(blocks_[b].last.head[0], 1);
    }
    cursorBlock_ = b;
}

// The number of the first n slots (in order) that do not sort after s: the position of the
// first that does; by their heads alone (equal heads do not sort after) unless `exact`. Each
// step halves the run and chooses its half without a branch.
template <bool exact, class T, class SlotOf>
std::size_t Items::afterLast(const Slot& s, const T* first, std::size_t n, SlotOf slotOf) const {
    if (n == 0) return 0;
    const auto notAfter = [&](const Slot& x) {
        if (exact && sameHead(s.head, x.head)) return !tieLess(s, x);
        return !headBefore(s.head, x.head);
    };
    const T* base = first;
    while (n > 1) {
        const std::size_t half = n / 2;
        base = notAfter(slotOf(base[half])) ? base + half : base;
        n -= half;
    }
    return static_cast<std::size_t>(base - first) + notAfter(slotOf(*base));
}

void Items::buildLeads() {
    std::size_t j = 0;
    for (std::size_t c = 0; c <= 256; ++c) {
        while (j < blocks_.size() && (blocks_[j].last.head[0] >> 56) < c) ++j;
        byLead_[c] = static_cast<int>(j);
    }
    leadsValid_ = true;
}

void Items::addLead(std::uint64_t head0, int by) {
    addAfter(byLead_, leads, static_cast<std::size_t>(head0 >> 56), by);
}

int Items::Add(std::string text, int data) {
    const std::uint32_t p = store(std::move(text), data);
    if (!owner_.itemsSorted()) {
        // At the end of the last block, or of a new one when it is full: no block starts after
        // it. The leads are made again if the list is sorted later on.
        if (blocks_.empty() || blocks_.back().cells.size() >= blockMax) {
            newBlock(blocks_.size());
            restart(blocks_.size() - 1);
        }
        leadsValid_ = false;
        const int at = count_++;
        Block& block = blocks_.back();
        block.last = block.cells.emplace_back(Slot{{}, p, none});
        cursorBlock_ = blocks_.size() - 1;
        changed();
        owner_.itemInserted(at);
        return at;
    }
    Slot s{{}, p, none};
    makeKey(s);
    // After any equal texts: in the first block whose last item sorts after the new one (else at
    // the end of the last), at the first position whose item does.
    std::size_t b = 0;
    std::size_t k = 0;
    if (!blocks_.empty()) {
        const std::size_t n = blocks_.size();
        const auto last = [](const Block& block) -> const Slot& { return block.last; };
        const auto cell = [](const Slot& x) -> const Slot& { return x; };
        if (!leadsValid_) buildLeads();
        const auto lead = static_cast<std::size_t>(s.head[0] >> 56);
        const auto lo = static_cast<std::size_t>(byLead_[lead]);
        b = std::min(lo + afterLast<false>(s, blocks_.data() + lo,
                                           static_cast<std::size_t>(byLead_[lead + 1]) - lo, last),
                     n - 1);
        k = afterLast<false>(s, blocks_[b].cells.data(), blocks_[b].cells.size(), cell);
        // The heads tell the place (the items of smaller heads before it, of greater heads after)
        // unless the item before it has the same head: then the whole keys do.
        const Slot* before = k > 0 ? &blocks_[b].cells[k - 1] : b > 0 ? &blocks_[b - 1].last : nullptr;
        if (before != nullptr && sameHead(before->head, s.head)) {
            b = std::min(afterLast<true>(s, blocks_.data(), n, last), n - 1);
            k = afterLast<true>(s, blocks_[b].cells.data(), blocks_[b].cells.size(), cell);
        }
    }
    const int at = (blocks_.empty() ? 0 : start(b)) + static_cast<int>(k);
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
    insertSlot(b, k, Slot{{}, p, none});
    changed();
    owner_.itemInserted(i);
}

void Items::Delete(int i) {
    check(i);
    const auto [b, k] = locate(i);
    std::vector<Slot>& cells = blocks_[b].cells;
    Slot gone = cells[k];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(k));
    grow(b, -1);
    if (cells.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        restart(b);
        cursorBlock_ = 0;
    } else {
        blocks_[b].refresh();
    }
    leadsValid_ = false;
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
    groupStarts_.clear();
    inGroup_.clear();
    leadsValid_ = false;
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
    // Clear and Add each notify the owner, and in a sorted list Add puts the texts in order.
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
    for (std::size_t k = 0; k < all.size(); k += blockMax / 2) {
        Block& block = blocks_.emplace_back();
        block.cells.reserve(blockMax + 1);
        block.cells.assign(all.begin() + static_cast<std::ptrdiff_t>(k),
                           all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), k + blockMax / 2)));
        block.refresh();
    }
    restart(0);
    leadsValid_ = false;
    cursorBlock_ = 0;
    changed();
    if (!following) return -1;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k].place == followed) return static_cast<int>(k);
    return -1;
}

} // namespace ui
